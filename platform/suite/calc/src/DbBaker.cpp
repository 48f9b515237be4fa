/*
 * Hands out floors' drawing databases through one shared instance, keeping those flagged as read
 * from file for later requests.
 */
#include "suite/calc/DbBaker.h"

#include "cad/AcDbDatabase.h"
#include "suite/project/CFloorDwg_Control.h"

namespace {
CDbBaker*& theBaker()
{
    static CDbBaker* baker = nullptr;
    return baker;
}
} // namespace

CDbBaker* CDbBaker::Instance()
{
    if (!theBaker())
        theBaker() = new CDbBaker;
    return theBaker();
}

void CDbBaker::Release()
{
    delete theBaker();
    theBaker() = nullptr;
}

CDbBaker::~CDbBaker() = default;

AcDbDatabase* CDbBaker::GetDb(int floorId)
{
    CString path;
    if (!CFloorDwg_Control::Instance()->GetDWGFilePath_FloorID(floorId, path))
        return nullptr;
    auto kept = m_read.find(floorId);
    if (kept != m_read.end())
        return kept->second.get();
    int fromFile = 1;
    AcDbDatabase* db = CFloorDwg_Control::Instance()->GetDWGFileDataBase(path, fromFile);
    // A database whose flag comes back zero is returned but not stored, so m_read does not delete
    // it and the next call asks again.
    if (db && fromFile)
        m_read[floorId].reset(db);
    return db;
}
