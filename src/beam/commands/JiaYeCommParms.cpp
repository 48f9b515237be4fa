/*
 * Frees heap records; KvAcLiang.h is included because delete needs the complete type.
 */
#include "beam/commands/JiaYeCommParms.h"

#include "suite/entities/KvAcLiang.h"

void FreeJiaYeCommParms(CArray<CJiaYeCommParm*>& parms)
{
    for (INT_PTR i = 0; i < parms.GetSize(); ++i)
        delete parms[i];
    parms.RemoveAll();
}
