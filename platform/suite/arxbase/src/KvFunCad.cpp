#include "suite/arxbase/KvFunCad.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLinetypeTable.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcedInput.h"
#include "cad/AcedSelection.h"
#include "cad/AcedSysVar.h"
#include "cad/AcedView.h"
#include "cad/AdsDb.h"
#include "cad/AdsRb.h"
#include "suite/arxbase/DisplayRecord.h"
#include "suite/arxbase/KVSystemVar.h"
#include "win32/Window.h"
#include "OpenedObject.h"
#include "WorkingDatabase.h"

namespace KvFun::cad {

using tessarel::arxbase::orWorking;

namespace {

void toAds(const AcGePoint3d& p, ads_point out)
{
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
}

// A point from the editor's request, from the base point when there is one; point takes it
// only when the request answers RTNORM.
int askPoint(int (*request)(const ads_point, const ACHAR*, ads_point), const AcGePoint3d* base, const CString& prompt,
             AcGePoint3d& point)
{
    ads_point from = {0, 0, 0};
    if (base)
        toAds(*base, from);
    ads_point result = {0, 0, 0};
    const int status = request(base ? from : nullptr, prompt.GetString(), result);
    if (status == RTNORM)
        point = AcGePoint3d(result[0], result[1], result[2]);
    return status;
}

double realVar(const ACHAR* name)
{
    resbuf rb{};
    return acedGetVar(name, &rb) == RTNORM ? rb.resval.rreal : 0.0;
}

AcGePoint3d pointVar(const ACHAR* name)
{
    resbuf rb{};
    if (acedGetVar(name, &rb) != RTNORM)
        return AcGePoint3d();
    return AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
}

} // namespace

ArxDbgSelSet::ArxDbgSelSet() = default;
ArxDbgSelSet::~ArxDbgSelSet() { freeSet(); }

void ArxDbgSelSet::setSelectPrompts(const CString& addPrompt, const CString& removePrompt)
{
    addPrompt_ = addPrompt;
    removePrompt_ = removePrompt;
}

void ArxDbgSelSet::setAllowSingleOnly(bool singleOnly) { singleOnly_ = singleOnly; }

void ArxDbgSelSet::freeSet()
{
    if (hasSet_)
        acedSSFree(set_);
    hasSet_ = false;
    set_[0] = set_[1] = 0;
}

int ArxDbgSelSet::select(const ACHAR* mode, const void* pt1, const resbuf* filter)
{
    freeSet();
    int status = acedSSGet(mode, pt1, nullptr, filter, set_);
    if (status == RTNORM) {
        hasSet_ = true;
        return 0;
    }
    return status == RTERROR ? 1 : -1; // RTERROR: nothing was selected
}

int ArxDbgSelSet::userSelect(const resbuf* filter)
{
    if (singleOnly_)
        return userSingleSelect(filter);
    if (addPrompt_.IsEmpty())
        return select(nullptr, nullptr, filter);
    const ACHAR* prompts[2] = {addPrompt_.GetString(), removePrompt_.IsEmpty() ? addPrompt_.GetString()
                                                                               : removePrompt_.GetString()};
    return select(L":$", prompts, filter);
}

int ArxDbgSelSet::userSingleSelect(const resbuf* filter)
{
    if (addPrompt_.IsEmpty())
        return select(L":S", nullptr, filter);
    const ACHAR* prompts[2] = {addPrompt_.GetString(), addPrompt_.GetString()};
    return select(L":$:S", prompts, filter);
}

int ArxDbgSelSet::allSelect(const resbuf* filter) { return select(L"X", nullptr, filter); }
int ArxDbgSelSet::impliedSelect(const resbuf* filter) { return select(L"I", nullptr, filter); }

int SelectLineAndArcFromUser(const CString& prompt, AcDbObjectIdArray& ids, bool single)
{
    ArxDbgSelSet set;
    set.setSelectPrompts(prompt, CString());
    set.setAllowSingleOnly(single);
    resbuf* filter = acutBuildList(RTDXF0, L"LINE,ARC", 0);
    const int answer = set.userSelect(filter);
    acutRelRb(filter);
    if (answer != 0)
        return answer > 0 ? RTERROR : RTCAN;
    set.asArray(ids);
    return RTNORM;
}

void ArxDbgSelSet::asArray(AcDbObjectIdArray& ids) const
{
    ids.removeAll();
    if (hasSet_)
        ChangeSS2ID(set_, ids);
}

int ArxDbgSelSet::length() const
{
    Adesk::Int32 n = 0;
    if (hasSet_)
        acedSSLength(set_, &n);
    return static_cast<int>(n);
}

int ChangeID2SS(const AcDbObjectIdArray& ids, ads_name ss)
{
    ss[0] = ss[1] = 0;
    bool made = false;
    for (AcDbObjectId id : ids) {
        ads_name entity;
        if (!id.isValid() || acdbGetAdsName(entity, id) != Acad::eOk)
            continue;
        if (!made) {
            made = acedSSAdd(entity, nullptr, ss) == RTNORM;
        } else {
            acedSSAdd(entity, ss, ss);
        }
    }
    return made ? RTNORM : RTERROR;
}

int ChangeSS2ID(const ads_name ss, AcDbObjectIdArray& ids)
{
    ids.removeAll();
    Adesk::Int32 n = 0;
    if (acedSSLength(ss, &n) != RTNORM)
        return RTERROR;
    for (Adesk::Int32 i = 0; i < n; ++i) {
        ads_name entity;
        AcDbObjectId id;
        if (acedSSName(ss, i, entity) == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk)
            ids.append(id);
    }
    return RTNORM;
}

CString Handle2Str(const AcDbHandle& handle)
{
    wchar_t text[17] = {};
    handle.getIntoAsciiBuffer(text, 17);
    return CString(text);
}

CString Handle2Str(AcDbObjectId id) { return Handle2Str(id.handle()); }
AcDbHandle Str2Handle(const CString& text) { return AcDbHandle(text.GetString()); }
AcDbHandle Id2Handle(AcDbObjectId id) { return id.handle(); }

int Handle2Id(const AcDbHandle& handle, AcDbObjectId& id, AcDbDatabase* db)
{
    id = AcDbObjectId::kNull;
    db = orWorking(db);
    if (!db || handle.isNull())
        return 0;
    return db->getAcDbObjectId(id, false, handle) == Acad::eOk && !id.isNull() ? 1 : 0;
}

int Str2Id(const CString& text, AcDbObjectId& id, AcDbDatabase* db) { return Handle2Id(Str2Handle(text), id, db); }

void GetScreenPt(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight)
{
    AcGePoint3d centre = pointVar(L"VIEWCTR");
    double height = realVar(L"VIEWSIZE");
    AcGePoint3d screen = pointVar(L"SCREENSIZE");
    double width = screen.y > 0.0 ? height * screen.x / screen.y : height;
    lowerLeft = AcGePoint3d(centre.x - width / 2.0, centre.y - height / 2.0, 0.0);
    upperRight = AcGePoint3d(centre.x + width / 2.0, centre.y + height / 2.0, 0.0);
}

int ZoomInCenter(const AcGePoint3d& centre, double height, double width)
{
    // The viewport it zooms (CVPORT) is recorded after the view.
    int viewport = 0;
    CKVSystemVar().GetVar(L"CVPORT", viewport);
    tessarel::arxbase::recordDisplayCall(L"ZoomInCenter", {centre.x, centre.y, height, width, double(viewport)});
    return RTNORM;
}

void FlashGraphics() { tessarel::arxbase::recordDisplayCall(L"FlashGraphics"); }

int KvAcedGetPoint(const CString& prompt, AcGePoint3d& point)
{
    return askPoint(&acedGetPoint, nullptr, prompt, point);
}

int KvAcedGetPoint(const AcGePoint3d& base, const CString& prompt, AcGePoint3d& point)
{
    return askPoint(&acedGetPoint, &base, prompt, point);
}

int KvAcedGetCorner(const AcGePoint3d& base, const CString& prompt, AcGePoint3d& point)
{
    return askPoint(&acedGetCorner, &base, prompt, point);
}

int GetLineTypeBySysPath(const CString& name, AcDbObjectId& linetypeId, AcDbDatabase* db)
{
    db = orWorking(db);
    if (!db || name.IsEmpty())
        return 0;
    AcDbLinetypeTable* table = nullptr;
    if (db->getLinetypeTable(table, AcDb::kForWrite) != Acad::eOk)
        return 0;
    tessarel::arxbase::OpenedObject<AcDbLinetypeTable> linetypes(table);
    if (linetypes->getAt(name.GetString(), linetypeId) == Acad::eOk)
        return 1;
    // Guess: the system's linetype file is not on this platform; every named linetype loads, as
    // a record of that name (drawn continuous).
    auto* record = new AcDbLinetypeTableRecord;
    record->setName(name.GetString());
    if (linetypes->add(linetypeId, record) != Acad::eOk) {
        delete record;
        return 0;
    }
    record->close();
    return 1;
}

} // namespace KvFun::cad

namespace KvFun::cad {

int CoordPtFromCADtoScreent(const AcGePoint3d& pt, CPoint& screen)
{
    ads_point world = {pt.x, pt.y, pt.z};
    CPoint pixel;
    if (!acedCoordFromWorldToPixel(-1, world, pixel))
        return 0;
    // The pixel is in the drawing window's client area; the screen is the desktop's.
    ClientToScreen(adsw_acadDocWnd(), &pixel);
    screen = pixel;
    return 1;
}

} // namespace KvFun::cad
