#include "suite/models/KvPole.h"

#include "cad/AcDbObject.h"
#include "mfc/CString.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/entities/KvAcMembers.h"

namespace {

bool isColumn(AcDbObjectId id)
{
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk)
        return false;
    const bool column = CKvAcPole::cast(object) != nullptr;
    object->close();
    return column;
}

// The application's name as the extended-data calls take it, made once: every column's read and
// write asks it.
const CString& appName()
{
    static const CString name(KvPole::kZhuLxApp);
    return name;
}

struct Stored {
    bool found = false;
    int type = 0;
    int manual = 0;
};

Stored stored(AcDbObjectId id)
{
    Stored s;
    CString text;
    s.found = CKVGeoOpr::GetSimpleInfo(id, appName(), s.type, s.manual, text) != 0;
    if (!s.found)
        s.type = s.manual = 0;
    return s;
}

// The column's stored type and manual mark, changed and written back in one open for write: the
// class is told by the id, so a member that is no column is not opened.
template <class Change>
int rewrite(AcDbObjectId id, Change change)
{
    const AcRxClass* cls = id.objectClass();
    if (!cls || !cls->isDerivedFrom(CKvAcPole::desc()))
        return 0;
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk)
        return 0;
    Stored s;
    CString text;
    if (!CKVGeoOpr::GetSimpleInfo(object, appName(), s.type, s.manual, text))
        s.type = s.manual = 0;
    change(s.type, s.manual);
    static const CString noText;
    const int written = CKVGeoOpr::AppendAppName(object, appName(), s.type, s.manual, noText);
    object->close();
    return written;
}

} // namespace

namespace KvPole {

int GetZhuLx(AcDbObjectId id, int& type)
{
    const Stored s = stored(id);
    type = s.type;
    return s.found && isColumn(id) ? 1 : 0;
}

int SetZhuLx(AcDbObjectId id, int type)
{
    return rewrite(id, [type](int& stored, int&) { stored = type; });
}

int IsHasZhuLx(AcDbObjectId id) { return stored(id).found && isColumn(id) ? 1 : 0; }

int IsManualSzZhuLx(AcDbObjectId id) { return stored(id).manual != 0 && isColumn(id) ? 1 : 0; }

int SetManualSzZhuLx(AcDbObjectId id, int manual)
{
    return rewrite(id, [manual](int&, int& stored) { stored = manual ? 1 : 0; });
}

} // namespace KvPole
