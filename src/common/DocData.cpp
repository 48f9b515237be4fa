/*
 * Deletes a record's zone monitor with the record and defines the records' manager.
 */
#include "common/DocData.h"

CDocData::~CDocData()
{
    DeleteCheckGJZone(m_pCheckGJZone);
    m_pCheckGJZone = nullptr;
}

AsdkDataManager<CDocData> theDocDataManager;
