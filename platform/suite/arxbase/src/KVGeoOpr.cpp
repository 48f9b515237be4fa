#include "suite/arxbase/KVGeoOpr.h"

#include <cwchar>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbObject.h"
#include "cad/AcDbRegAppTable.h"
#include "cad/AcDbPolyline.h"
#include "cad/AdsDb.h"
#include "cad/AdsRb.h"
#include "mfc/CString.h"
#include "suite/geometry/GeArea.h"
#include "OpenedObject.h"
#include "OutlineBox.h"

using tessarel::arxbase::OpenedObject;

namespace {

// True when the name was registered already (then setXData finds it).
bool registerApplication(AcDbDatabase* db, const CString& appName)
{
    AcDbRegAppTable* table = nullptr;
    if (db->getRegAppTable(table, AcDb::kForWrite) != Acad::eOk)
        return false;
    OpenedObject<AcDbRegAppTable> apps(table);
    if (apps->has(appName.GetString()))
        return true;
    auto* record = new AcDbRegAppTableRecord;
    record->setName(appName.GetString());
    if (apps->add(record) == Acad::eOk)
        record->close();
    else
        delete record;
    return false;
}

bool sameText(const ACHAR* stored, const CString& text)
{
    return stored && std::wcscmp(stored, text.GetString()) == 0;
}

// The first group of the stored chain that xData and setXData find for the name (which they
// compare in any case), told by its spelling alone: false when a group of another spelling of the
// same length comes first, which may be the name in other case.
bool firstGroupOf(const resbuf* chain, const CString& name, const resbuf*& group)
{
    group = nullptr;
    const std::size_t length = std::wcslen(name.GetString());
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        if (rb->restype != 1001 || !rb->resval.rstring || std::wcslen(rb->resval.rstring) != length)
            continue;
        if (!sameText(rb->resval.rstring, name))
            return false;
        group = rb;
        break;
    }
    return true;
}

// A group's two numbers and text: its first three items after the name, when they are two 1071
// items and a 1000 item (a group ends at the next 1001 item, which none of them is).
struct SimpleItems {
    const resbuf* a = nullptr;
    const resbuf* b = nullptr;
    const resbuf* c = nullptr;
};
bool simpleItemsOf(const resbuf* group, SimpleItems& items)
{
    items.a = group->rbnext;
    items.b = items.a ? items.a->rbnext : nullptr;
    items.c = items.b ? items.b->rbnext : nullptr;
    return items.a && items.b && items.c && items.a->restype == 1071 && items.b->restype == 1071 &&
           items.c->restype == 1000;
}

// Whether setXData of the group [1001 appName, 1071 value1, 1071 value2, 1000 text] would store the
// chain as it is: the chain starts with a 1001 item (setXData drops what comes before; every stored
// item is a copy already, which setXData's copy leaves alike), and the first group setXData would
// replace holds those items, in that spelling, and nothing more.
bool holdsGroup(const resbuf* chain, const CString& appName, int value1, int value2, const CString& text)
{
    const resbuf* own = nullptr;
    SimpleItems items;
    if (!chain || chain->restype != 1001 || !firstGroupOf(chain, appName, own) || !own || !simpleItemsOf(own, items))
        return false;
    return items.a->resval.rlong == value1 && items.b->resval.rlong == value2 &&
           sameText(items.c->resval.rstring, text) && (!items.c->rbnext || items.c->rbnext->restype == 1001);
}

bool readSimpleItems(const resbuf* group, int& value1, int& value2, CString& text)
{
    SimpleItems items;
    if (!simpleItemsOf(group, items))
        return false;
    value1 = items.a->resval.rlong;
    value2 = items.b->resval.rlong;
    text = items.c->resval.rstring ? items.c->resval.rstring : L"";
    return true;
}

} // namespace

int CKVGeoOpr::AppendAppName(AcDbObjectId id, const CString& appName, int value1, int value2, const CString& text)
{
    if (appName.IsEmpty() || id.isNull())
        return 0;
    OpenedObject<AcDbObject> object(id, AcDb::kForWrite);
    if (!object)
        return 0;
    return AppendAppName(object.get(), appName, value1, value2, text);
}

int CKVGeoOpr::AppendAppName(AcDbObject* object, const CString& appName, int value1, int value2, const CString& text)
{
    if (!object || appName.IsEmpty() || !object->isWriteEnabled())
        return 0;
    AcDbDatabase* db = object->database();
    const bool registered = db ? registerApplication(db, appName) : true;
    // Stored already as setXData would store it: nothing to write. The object stays open for
    // write, so its modified notice still comes at its close.
    if (registered && holdsGroup(object->xDataChain(), appName, value1, value2, text))
        return 1;
    resbuf* chain = acutBuildList(1001, appName.GetString(), 1071, value1, 1071, value2, 1000, text.GetString(), 0);
    Acad::ErrorStatus es = object->setXData(chain);
    acutRelRb(chain);
    return es == Acad::eOk ? 1 : 0;
}

int CKVGeoOpr::GetSimpleInfo(AcDbObjectId id, const CString& appName, int& value1, int& value2, CString& text)
{
    OpenedObject<AcDbObject> object(id, AcDb::kForRead);
    return object ? GetSimpleInfo(object.get(), appName, value1, value2, text) : 0;
}

int CKVGeoOpr::GetSimpleInfo(const AcDbObject* object, const CString& appName, int& value1, int& value2,
                             CString& text)
{
    if (!object)
        return 0;
    // Read in place where the group is told by its spelling; a copy of it otherwise.
    if (const resbuf* group = nullptr; firstGroupOf(object->xDataChain(), appName, group))
        return group && readSimpleItems(group, value1, value2, text) ? 1 : 0;
    resbuf* chain = object->xData(appName.GetString());
    if (!chain)
        return 0;
    const int found = readSimpleItems(chain, value1, value2, text) ? 1 : 0;
    acutRelRb(chain);
    return found;
}

int CKVGeoOpr::IsPtIn(const AcGePoint3d& pt, const AcDbPolyline& poly) { return IsPtOut(pt, poly, 1e-6) ? 0 : 1; }

int CKVGeoOpr::IsPtOut(const AcGePoint3d& pt, const AcDbPolyline& poly, double tol)
{
    if (tessarel::arxbase::OutlineBox::of(poly).beyond(pt, tol))
        return 1;
    CGeArea area;
    if (!area.ResignFrom(poly))
        return 1;
    return area.IsPtOut(pt, tol);
}
