/*
 * Holds the per-document data manager and frees what each document's data owns.
 */
#include "shell/DocData.h"

#include "slab/CheckGJZone.h"

// Defined here because delete needs the complete type from CheckGJZone.h.
CDocData::~CDocData()
{
    delete m_pCheckGJZone;
    m_pCheckGJZone = nullptr;
}

AsdkDataManager<CDocData> theDocDataManager;
