#include "calc/CalParmPreparer.h"

#include "common/NotBuilt.h"

void CCalParmPreparer::GetCalParm(int /*floorId*/, CArray<const CCalParmJoined*>& /*joined*/,
                                  CExtraCalInfo& /*extra*/, CArray<CCalError*>& /*errors*/)
{
    TESSAREL_NOT_BUILT();
}
