#include "suite/arxbase/KvFunEnt.h"

#include <algorithm>
#include <cwctype>
#include <memory>
#include <numbers>
#include <unordered_set>
#include <string>
#include <utility>
#include <vector>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbCurve.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeVector3d.h"
#include "suite/base/GUtilDb.h"
#include "OpenedObject.h"

namespace KvFun::ent {

using tessarel::arxbase::OpenedObject;

namespace {

template <class Points>
int countOf(const Points& pts)
{
    if constexpr (requires { pts.GetSize(); })
        return static_cast<int>(pts.GetSize());
    else
        return pts.length();
}

template <class Points>
void truncate(Points& pts, int n)
{
    if constexpr (requires { pts.SetSize(n); })
        pts.SetSize(n);
    else
        pts.setLogicalLength(n);
}

// In place: the points are sorted and thinned by the thousand.
template <class Points>
int moveSame(Points& pts, double tol)
{
    const int n = countOf(pts);
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        const AcGePoint3d p = pts[i];
        bool same = false;
        for (int k = 0; k < kept && !same; ++k)
            same = pts[k].distanceTo(p) <= tol;
        if (!same)
            pts[kept++] = p;
    }
    truncate(pts, kept);
    return kept;
}

template <class Points, class Key>
void sortByKey(Points& pts, Key key)
{
    const int n = countOf(pts);
    if (n < 2)
        return;
    if (n == 2) { // the stable sort's one comparison, most lists being a pair
        if (key(pts[1]) < key(pts[0])) {
            const AcGePoint3d first = pts[0];
            pts[0] = pts[1];
            pts[1] = first;
        }
        return;
    }
    std::vector<std::pair<double, AcGePoint3d>> keyed;
    keyed.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        keyed.emplace_back(key(pts[i]), pts[i]);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < n; ++i)
        pts[i] = keyed[static_cast<std::size_t>(i)].second;
}

template <class Points>
int sortAlong(Points& pts, const AcDbPolyline& poly)
{
    if (poly.numVerts() == 0)
        return 0;
    sortByKey(pts, [&poly](const AcGePoint3d& p) {
        AcGePoint3d on;
        double param = 0.0;
        if (poly.getClosestPointTo(p, on) == Acad::eOk)
            poly.getParamAtPoint(on, param);
        return param;
    });
    return 1;
}

std::wstring upper(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

std::vector<std::wstring> splitNames(const ACHAR* names)
{
    std::vector<std::wstring> out;
    std::wstring current;
    for (const ACHAR* c = names ? names : L""; ; ++c) {
        if (*c == L',' || *c == 0) {
            if (!current.empty())
                out.push_back(upper(current));
            current.clear();
            if (*c == 0)
                break;
        } else if (*c != L' ') {
            current += *c;
        }
    }
    return out;
}

} // namespace

int CloneObject(AcDbObjectId id, AcDbObjectId& cloneId)
{
    AcDbEntity* source = nullptr;
    if (acdbOpenAcDbEntity(source, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    AcDbDatabase* db = source->database();
    std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(source->clone()));
    source->close();
    AcDbBlockTableRecord* space = nullptr;
    if (!copy || !db || acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk)
        return 0;
    AcDbObjectId added;
    const Acad::ErrorStatus es = space->appendAcDbEntity(added, copy.get());
    space->close();
    if (es != Acad::eOk)
        return 0;
    copy.release()->close();
    cloneId = added;
    return 1;
}

Acad::ErrorStatus Erase(AcDbObjectId id, bool erase)
{
    if (id.isNull())
        return Acad::eNullObjectId;
    if (id.isErased() == erase)
        return Acad::eOk;
    OpenedObject<AcDbObject> object(id, AcDb::kForWrite, true);
    if (!object)
        return object.status();
    return object->erase(erase);
}

bool IsObjectValid(AcDbObjectId id) { return id.isValid(); }

int GetObjectValid(AcDbObjectIdArray& ids)
{
    AcDbObjectIdArray valid;
    GetObjectValid(ids, valid);
    ids = std::move(valid);
    return ids.length();
}

int GetObjectValid(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid)
{
    AcDbObjectIdArray out;
    for (AcDbObjectId id : ids)
        if (IsObjectValid(id))
            out.append(id);
    valid = std::move(out);
    return valid.length();
}

int IsKindOf(AcDbObjectId id, const AcRxClass* cls)
{
    AcRxClass* of = id.objectClass();
    return of && cls && of->isDerivedFrom(cls) ? 1 : 0;
}

AcDbDatabase* GetDbFromId(AcDbObjectId id) { return id.database(); }

int MoveSamePoints(AcGePoint3dArray& pts, double tol) { return moveSame(pts, tol); }
int MoveSamePoints(CArray<AcGePoint3d>& pts, double tol) { return moveSame(pts, tol); }

int SortPoints(AcGePoint3dArray& pts, const AcDbPolyline& poly) { return sortAlong(pts, poly); }
int SortPoints(CArray<AcGePoint3d>& pts, const AcDbPolyline& poly) { return sortAlong(pts, poly); }

int SortPoints(AcGePoint3dArray& pts, const AcGeVector3d& direction)
{
    sortByKey(pts, [&direction](const AcGePoint3d& p) { return p.asVector().dotProduct(direction); });
    return 1;
}

void SortPointsAlong(AcGePoint3dArray& pts, const AcGePoint3d& base, const AcGeVector3d& direction)
{
    sortByKey(pts, [&](const AcGePoint3d& p) { return (p - base).dotProduct(direction); });
}

void SortByDist(AcGePoint3dArray& pts, const AcGePoint3d& base)
{
    sortByKey(pts, [&base](const AcGePoint3d& p) { return p.distanceTo(base); });
}

void SortByAng(const AcGePoint3d& centre, const AcGeVector3d& normal, const AcGePoint3d& ref, AcGePoint3dArray& pts)
{
    const AcGeVector3d from = ref - centre;
    sortByKey(pts, [&](const AcGePoint3d& p) {
        const AcGeVector3d to = p - centre;
        if (from.isZeroLength() || to.isZeroLength())
            return 0.0;
        const double angle = from.angleTo(to, normal);
        return angle >= 2.0 * std::numbers::pi - 1e-12 ? 0.0 : angle;
    });
}

int GetParamAtPoint(const AcDbCurve& curve, const AcGePoint3d& pt, double& param)
{
    return curve.getParamAtPoint(pt, param) == Acad::eOk ? 1 : 0;
}

int GetParamAtPoint(AcDbObjectId curveId, const AcGePoint3d& pt, double& param)
{
    OpenedObject<AcDbCurve> curve(curveId, AcDb::kForRead);
    return curve ? GetParamAtPoint(*curve.get(), pt, param) : 0;
}

int RemoveObjIdArray(AcDbObjectIdArray& ids, const AcDbObjectIdArray& toRemove)
{
    int removed = 0;
    for (int i = ids.length() - 1; i >= 0; --i)
        if (toRemove.contains(ids[i])) {
            ids.removeAt(i);
            ++removed;
        }
    return removed;
}

int RemoveSameObjs(AcDbObjectIdArray& ids)
{
    // The first of each id stays, in place. Most lists hold a few ids: each is compared with the
    // ones kept before it instead of being put in a set.
    constexpr int kCompared = 16;
    const bool few = ids.length() <= kCompared;
    std::unordered_set<AcDbObjectId> seen;
    int kept = 0;
    for (int i = 0; i < ids.length(); ++i) {
        const AcDbObjectId id = ids[i];
        if (few ? std::find(ids.begin(), ids.begin() + kept, id) == ids.begin() + kept : seen.insert(id).second)
            ids[kept++] = id;
    }
    ids.setLogicalLength(kept);
    return kept;
}

int GetObjsOfKind(const AcDbObjectIdArray& ids, const AcRxClass* cls, AcDbObjectIdArray& out)
{
    int found = 0;
    for (AcDbObjectId id : ids)
        if (IsKindOf(id, cls)) {
            out.append(id);
            ++found;
        }
    return found;
}

int GetObjectsOfKind(const ACHAR* typeNames, AcDbObjectIdArray& ids, AcDbDatabase* db)
{
    ids.removeAll();
    if (!db)
        db = acdbHostApplicationServices()->workingDatabase();
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
    if (!it)
        return 0;
    std::vector<std::wstring> names = splitNames(typeNames);
    for (; !it->done(); it->step()) {
        AcDbObjectId id;
        if (it->getEntityId(id) != Acad::eOk)
            continue;
        AcRxClass* cls = id.objectClass();
        if (!cls)
            continue;
        std::wstring dxf = upper(cls->dxfName());
        std::wstring name = upper(cls->name());
        if (std::find_if(names.begin(), names.end(), [&](const std::wstring& n) { return n == dxf || n == name; }) !=
            names.end())
            ids.append(id);
    }
    return ids.length();
}

Acad::ErrorStatus OffSetCurve(const AcDbCurve* curve, double distance, AcDbVoidPtrArray& curves)
{
    if (!curve)
        return Acad::eNullObjectPointer;
    if (distance == 0.0) {
        curves.append(curve->clone());
        return Acad::eOk;
    }
    return curve->getOffsetCurves(distance, curves);
}

} // namespace KvFun::ent
