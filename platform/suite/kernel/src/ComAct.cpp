/*
 * Reads and changes members by object id: widths, points, directions, show styles, layers and the
 * group handle kept in extended data. Functions that open an object take or set what they need and
 * close it before returning. An object that does not open as the class asked for gives a neutral
 * answer, or is passed over in a loop. The functions working on a whole database gather the
 * supports' ids first and then open them one at a time.
 */
#include "suite/kernel/ComAct.h"

#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbObject.h"
#include "cad/AdsDb.h"
#include "cad/AdsRb.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcDotEnt.h"
#include "suite/entities/KvAcLineEnt.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CAccessProject_LayerInfoTable.h"
#include "suite/project/CSLComponentManager.h"

namespace {

// The registered application under which a member keeps its group's handle.
constexpr const ACHAR* kGroupHandleApp = L"KV_GROUPHANDLE";

} // namespace

namespace ComAct {

// Any mode but 1 and 2 gives 35, including the 0 that ChangeLiangZZShowStyle starts from.
int GetLiangZZShowStyle(int controlMode)
{
    switch (controlMode) {
    case 1: return 3;
    case 2: return 16;
    default: return 35;
    }
}

int GetWidth(AcDbObjectId id, double& width, double& leftWidth)
{
    CKvAcLineEnt* line = nullptr;
    if (acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk) {
        // Only width is cleared on failure; leftWidth keeps what the caller had in it.
        width = 0.0;
        return 0;
    }
    width = line->GetWidth();
    leftWidth = line->GetLeftWidth();
    line->close();
    return 1;
}

int GetWidth(AcDbObjectId id, double& width)
{
    double left = 0.0;
    return GetWidth(id, width, left);
}

// The origin is also the answer for an entity that does not open, so it does not prove a member
// stands there.
AcGePoint3d GetInsertPt(AcDbObjectId id)
{
    CKvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return AcGePoint3d::kOrigin;
    const AcGePoint3d pt = entity->GetRefPoint();
    entity->close();
    return pt;
}

// A zero vector means no direction was found: the entity did not open, is neither a dot nor a line
// entity, or is a line without borders. Check for it before normalising.
AcGeVector3d GetVectorX(AcDbObjectId id)
{
    CKvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return AcGeVector3d(0.0, 0.0, 0.0);
    AcGeVector3d dir = AcGeVector3d(0.0, 0.0, 0.0);
    if (auto* dot = CKvAcDotEnt::cast(entity)) {
        dir = dot->GetVctX();
    } else if (auto* line = CKvAcLineEnt::cast(entity)) {
        CArray<CGeBorder> borders;
        line->GetBorderArr(borders);
        if (borders.GetSize() > 0)
            dir = borders[0].GetVectorBegin();
    }
    entity->close();
    return dir;
}

int HasLx(const AcDbObjectIdArray& ids)
{
    for (int i = 0; i < ids.length(); ++i) {
        CKvAcAreaEnt* member = nullptr;
        if (acdbOpenObject(member, ids[i], AcDb::kForRead) != Acad::eOk)
            continue;
        // The cast gives null for missing data or data of another kind, which counts as not
        // spiral. The data is reached through the member, so it is read before the close.
        const auto* area = dynamic_cast<const OdBGArea*>(member->GetBGData());
        const bool spiral = area && area->IsLx();
        member->close();
        if (spiral)
            return 1;
    }
    return 0;
}

int IsLean(AcDbObjectId id)
{
    CKvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    const OdBGData* data = entity->GetBGData();
    const int lean = data && data->IsLean() ? 1 : 0;
    entity->close();
    return lean;
}

namespace {
// Runs the test while the finish is open and keeps its answer past the close; an id that does not
// open as a wall finish answers 0.
template <class Test>
int wallFinishIs(AcDbObjectId id, Test test)
{
    CKvAcWallDerocate* finish = nullptr;
    if (acdbOpenObject(finish, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    const int answer = test(*finish);
    finish->close();
    return answer;
}
} // namespace

int IsQiangQun(AcDbObjectId id)
{
    return wallFinishIs(id, [](const CKvAcWallDerocate& f) { return f.IsQiangQun(); });
}

int IsTiJiao(AcDbObjectId id)
{
    return wallFinishIs(id, [](const CKvAcWallDerocate& f) { return f.IsTiJiao(); });
}

// Returns how many supports were refreshed, which is less than the list's length when some could
// not be opened for write. The mode has no effect; flag goes on to UpdateFromDb.
int RefreshJZBZ(int /*mode*/, const AcDbObjectIdArray& supports, int flag)
{
    int refreshed = 0;
    for (int i = 0; i < supports.length(); ++i) {
        CKvAcLiangZZ* support = nullptr;
        if (acdbOpenObject(support, supports[i], AcDb::kForWrite) != Acad::eOk)
            continue;
        support->UpdateFromDb(flag);
        support->Invalidate();
        support->close();
        ++refreshed;
    }
    return refreshed;
}

namespace {
std::vector<AcArray<int>>& refreshOfComIdCalls()
{
    static std::vector<AcArray<int>> calls;
    return calls;
}
} // namespace

const std::vector<AcArray<int>>& RefreshJZBZOfComIdCalls() { return refreshOfComIdCalls(); }

int RefreshJZBZOfComId(AcDbDatabase* db, const AcArray<int>& comIds)
{
    // Logged before the empty check, so a call without ids is recorded too.
    refreshOfComIdCalls().push_back(comIds);
    if (comIds.isEmpty())
        return 0;
    AcDbObjectIdArray all, chosen;
    SLPubFun::GetObjsOfKey(db, CKvAcLiangZZ::desc(), all);
    for (int i = 0; i < all.length(); ++i) {
        if (comIds.contains(SLPubFun::GetComIdFromObjId(all[i])))
            chosen.append(all[i]);
    }
    return RefreshJZBZ(-1, chosen, 1);
}

int ChangeLiangZZShowStyle(AcDbDatabase* db)
{
    AcDbObjectIdArray supports;
    SLPubFun::GetObjsOfKey(db ? db : acdbHostApplicationServices()->workingDatabase(), CKvAcLiangZZ::desc(), supports);
    int changed = 0;
    for (int i = 0; i < supports.length(); ++i) {
        const int comType = CSLComponentManager::Instance()->GetComType(SLPubFun::GetComIdFromObjId(supports[i]));
        CString layer, linetype;
        int color = 0, controlMode = 0, color3d = 0;
        CAccessProject_LayerInfoTable().GetLayerInfo(comType, layer, color, controlMode, linetype, color3d, -1000);
        // If the lookup leaves controlMode at 0, the style is 35.
        const int style = GetLiangZZShowStyle(controlMode);
        CKvAcLiangZZ* support = nullptr;
        if (acdbOpenObject(support, supports[i], AcDb::kForRead) != Acad::eOk)
            continue;
        // Opened for read and upgraded only when the style differs, so a support already right is
        // never opened for write. With mode 2 the style is 16: a support at 16 is left alone and
        // one at 35 is changed and counted. A refused upgrade is not counted.
        if (support->GetShowStyle() != style && support->upgradeOpen() == Acad::eOk) {
            support->SetShowStyle(style);
            ++changed;
        }
        support->close();
    }
    return changed;
}

int SetGroupHandle(AcDbObjectId id, const AcDbHandle& group)
{
    AcDbObject* object = nullptr;
    // An id without a database stops here, before that database would be made the working one.
    if (!id.database() || acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk)
        return 0;
    AcDbDatabase* previous = acdbHostApplicationServices()->workingDatabase();
    // acdbRegApp registers the name in the working database, so the object's own is made current
    // for that call and the previous one put back at once. Without the registration in the
    // object's database, setXData would refuse the data.
    acdbHostApplicationServices()->setWorkingDatabase(id.database());
    acdbRegApp(kGroupHandleApp);
    acdbHostApplicationServices()->setWorkingDatabase(previous);
    // Room for the 16 hex digits of a 64-bit handle and the closing null.
    ACHAR text[17];
    group.getIntoAsciiBuffer(text);
    // The name must come first, as it says whose data follows; the final 0 ends the argument list.
    resbuf* xdata = acutBuildList(AcDb::kDxfRegAppName, kGroupHandleApp, AcDb::kDxfXdHandle, text, 0);
    const Acad::ErrorStatus es = object->setXData(xdata);
    // setXData copies the chain, so it is released here whether or not the call succeeded.
    acutRelRb(xdata);
    object->close();
    return es == Acad::eOk ? 1 : 0;
}

int GetGroupHandle(AcDbObjectId id, AcDbHandle& group)
{
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    // The chain returned is the caller's own copy, so it can be read after the close and must be
    // released.
    resbuf* xdata = object->xData(kGroupHandleApp);
    object->close();
    int found = 0;
    // Without data the loop does not run and group stays as it was; if there were several handles,
    // the last would win.
    for (resbuf* rb = xdata; rb; rb = rb->rbnext) {
        if (rb->restype == AcDb::kDxfXdHandle && rb->resval.rstring) {
            group = AcDbHandle(rb->resval.rstring);
            found = 1;
        }
    }
    acutRelRb(xdata);
    return found;
}

CString GetComLayer(int comId, const CString& defaultLayer)
{
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    CString layer, linetype;
    int color = 7, controlMode = 0, color3d = 7;
    // An unknown component, a failed lookup and an empty layer name all fall back to the caller's
    // layer.
    if (comType < 0 || !CAccessProject_LayerInfoTable().GetLayerInfo(comType, layer, color, controlMode, linetype, color3d) ||
        layer.IsEmpty())
        return defaultLayer;
    return layer;
}

} // namespace ComAct
