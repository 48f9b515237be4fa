#pragma once
// What every calculation run holds from taking the floor's database to the end: the document
// lock, the working database, and the clean-up on every way out.
#include <optional>
#include <string>

#include "cad/AcArray.h"
#include "cad/AcAxDocLock.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHandle.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbObjectId.h"
#include "mfc/CString.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvArray.h"

namespace tessarel::calc {

// What a run must undo however it ends: its temporary sub-entities, the working database it
// set, and a database it read from file (deleted unsaved when the run did not finish, so that
// the file stays as it was).
class RunScope {
public:
    RunScope(AcDbDatabase* db, int fromFile, AcArray<AcDbObjectId>& subEnts, AcArray<int>& types,
             KvArray<AcDbHandle>& handles)
        : m_db(db), m_fromFile(fromFile), m_subEnts(subEnts), m_types(types), m_handles(handles),
          m_previousWorking(acdbHostApplicationServices()->workingDatabase())
    {
        // The helpers that read "the drawing" read the floor's.
        acdbHostApplicationServices()->setWorkingDatabase(db);
        m_lock.emplace(db);
    }
    ~RunScope()
    {
        EraseSubEnts();
        m_lock.reset();
        acdbHostApplicationServices()->setWorkingDatabase(m_previousWorking);
        if (m_fromFile)
            delete m_db;
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

    void EraseSubEnts()
    {
        for (int i = 0; i < m_subEnts.length(); ++i)
            KvFun::ent::Erase(m_subEnts[i]);
        m_subEnts.setLogicalLength(0);
        m_types.setLogicalLength(0);
        m_handles.RemoveAll();
    }
    // The run's last step: a database read from file is saved under its own path.
    void Finish()
    {
        EraseSubEnts();
        if (!m_fromFile)
            return;
        const ACHAR* path = nullptr;
        if (m_db->getFilename(path) == Acad::eOk && path)
            m_db->saveAs(CString(path).GetString(), true, 29);
    }

private:
    AcDbDatabase* m_db;
    int m_fromFile;
    AcArray<AcDbObjectId>& m_subEnts;
    AcArray<int>& m_types;
    KvArray<AcDbHandle>& m_handles;
    AcDbDatabase* m_previousWorking;
    std::optional<AcAxDocLock> m_lock;
};

// The alert of a floor whose drawing cannot be had.
inline CString openFailedText(int floorId)
{
    return L"打开该层楼（" + CString(std::to_wstring(floorId).c_str()) + L"）对应的数据库失败!";
}

} // namespace tessarel::calc
