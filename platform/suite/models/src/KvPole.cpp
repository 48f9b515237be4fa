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

struct Stored {
    bool found = false;
    int type = 0;
    int manual = 0;
};

Stored stored(AcDbObjectId id)
{
    Stored s;
    CString text;
    s.found = CKVGeoOpr::GetSimpleInfo(id, KvPole::kZhuLxApp, s.type, s.manual, text) != 0;
    if (!s.found)
        s.type = s.manual = 0;
    return s;
}

int store(AcDbObjectId id, int type, int manual)
{
    return isColumn(id) ? CKVGeoOpr::AppendAppName(id, KvPole::kZhuLxApp, type, manual, CString()) : 0;
}

} // namespace

namespace KvPole {

int GetZhuLx(AcDbObjectId id, int& type)
{
    const Stored s = stored(id);
    type = s.type;
    return s.found && isColumn(id) ? 1 : 0;
}

int SetZhuLx(AcDbObjectId id, int type) { return store(id, type, stored(id).manual); }

int IsHasZhuLx(AcDbObjectId id) { return stored(id).found && isColumn(id) ? 1 : 0; }

int IsManualSzZhuLx(AcDbObjectId id) { return stored(id).manual != 0 && isColumn(id) ? 1 : 0; }

int SetManualSzZhuLx(AcDbObjectId id, int manual) { return store(id, stored(id).type, manual ? 1 : 0); }

} // namespace KvPole
