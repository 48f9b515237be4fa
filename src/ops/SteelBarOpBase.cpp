#include "ops/SteelBarOpBase.h"

#include "beam/commands/DiaoJinLinks.h"
#include "cad/AcDbPolyline.h"
#include "cad/AdsRb.h"
#include "common/CommonLogic_Layers.h"
#include "common/CommonLogic_Objects.h"
#include "common/KvAcDbOpenAction.h"
#include "common/OperationKeys.h"
#include "ops/SteelBarKinds.h"
#include "slab/BanLogic.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"
#include "wall_column/QiangLogic.h"

using tessarel::ops::Attach;
using tessarel::ops::EntTest;
using tessarel::ops::FilterForm;
using tessarel::ops::Outline;
using tessarel::ops::SingleRefresh;
using tessarel::ops::Widths;

namespace {

constexpr const wchar_t* kSource = L"SteelBarOpBase";
constexpr int kXDataApp = 1001;
constexpr int kLayerGroup = 8;
constexpr int kFilterOperator = -4;
constexpr int kReattachFlag = 8;

// Opens the entity for read when it is of the class. The source goes as its literal, which the
// guard keeps without a copy: a key's first lookup asks this of every bar of the drawing.
bool openAs(TKvAcDbOpenAcTion<CKvAcEntity>& open, CKvAcEntity*& ent, AcDbObjectId id, const AcRxClass* cls,
            const wchar_t* source, int line)
{
    return open.Open(ent, id, AcDb::kForRead, false, source, line) == Acad::eOk && ent->isKindOf(cls);
}

// The class every test of IsMyEnt begins with: the kind's, or any bar's for no kind.
AcRxClass* entClassOf(const tessarel::ops::SteelBarKind* kind)
{
    return kind ? kind->entityClass() : CKvAcSteelBarEnt::desc();
}

} // namespace

CSteelBarOpBase::CSteelBarOpBase(int key) : m_kind(tessarel::ops::FindSteelBarKind(key)) {}

int CSteelBarOpBase::IsMyEnt(AcDbObjectId id)
{
    AcRxClass* cls = entClassOf(m_kind);
    if (!m_kind)
        return CommonLogic::IsObjectKindOf(id, cls);
    switch (m_kind->test) {
    case EntTest::kClassThenType: {
        // The class is known from the id: objects of other classes are not opened.
        if (!KvFun::ent::IsKindOf(id, cls))
            return 0;
        // Every bar of the floor is asked at a key's first lookup: its component is read in place
        // where an open for read would give it, and the guard opens only where that would fail,
        // so a failure answers and traces as it did.
        int comId = -1;
        if (!CKvAcEntity::ComIdOf(id, comId)) {
            TKvAcDbOpenAcTion<CKvAcEntity> open;
            CKvAcEntity* ent = nullptr;
            if (!openAs(open, ent, id, cls, kSource, __LINE__))
                return 0;
            comId = ent->GetComId();
        }
        return CSLComponentManager::Instance()->GetComType(comId) == m_kind->comType ? 1 : 0;
    }
    case EntTest::kTypeAndClass: {
        // The class first: the kernel's type lookup of an object of another class asks every
        // operation, this one included, whether the object is theirs.
        if (!CommonLogic::IsObjectKindOf(id, cls))
            return 0;
        int type = 0;
        SLPubFun::GetComTypeFromObjId(id, type);
        return type == m_kind->comType ? 1 : 0;
    }
    case EntTest::kClass: return CommonLogic::IsObjectKindOf(id, cls);
    }
    return 0;
}

const AcRxClass* CSteelBarOpBase::GetMyEntClass()
{
    return entClassOf(m_kind);
}

int CSteelBarOpBase::IsMyComType(int comType)
{
    return m_kind && m_kind->comType != 0 && comType == m_kind->comType ? 1 : 0;
}

int CSteelBarOpBase::GetSelFilter(resbuf*& filter)
{
    if (!m_kind)
        return 0;
    switch (m_kind->filter) {
    case FilterForm::kAppName: filter = acutBuildList(kXDataApp, m_kind->appName, 0); return 1;
    case FilterForm::kTypedAppName:
        filter = acutBuildList(kFilterOperator, L"<and", RTDXF0, m_kind->typeName(), kXDataApp, m_kind->appName,
                               kFilterOperator, L"and>", 0);
        return 1;
    case FilterForm::kNameAndLayer: {
        const CString layer = CommonLogic::GetRebarLayerNameByComType(m_kind->comType);
        filter = acutBuildList(RTDXF0, m_kind->typeName(), kLayerGroup, layer.GetString(), 0);
        return 1;
    }
    case FilterForm::kEntity: return m_kind->classFilter(filter);
    }
    return 0;
}

// An entity without an outline answers 0 and leaves the arrays alone, whatever its kind.
int CSteelBarOpBase::GetBoundary(AcDbObjectId id, AcGePoint3dArray& pts, AcGeDoubleArray& bulges)
{
    const Outline form = m_kind ? m_kind->outline : Outline::kEntity;
    AcDbPolyline poly;
    int bound = 0;
    {
        TKvAcDbOpenAcTion<CKvAcEntity> open;
        CKvAcEntity* ent = nullptr;
        if (form == Outline::kEntity) {
            if (open.Open(ent, id, AcDb::kForRead, false, CString(), 0) != Acad::eOk)
                return 0;
        } else if (!openAs(open, ent, id, m_kind->entityClass(), kSource, __LINE__)) {
            return 0;
        }
        bound = ent->GetBound(poly);
    }
    if (!bound)
        return 0;
    const int vertices = KvPoly::GetPlPtAndBugle(poly, pts, bulges);
    switch (form) {
    case Outline::kEntity: return bound;
    case Outline::kChair: return vertices;
    case Outline::kOwnClass: return 1;
    }
    return 0;
}

bool CSteelBarOpBase::BoundaryIsOwnBound(AcDbObjectId id) const
{
    if (!m_kind || m_kind->outline == Outline::kEntity)
        return true;
    return CommonLogic::IsObjectKindOf(id, m_kind->entityClass()) != 0;
}

int CSteelBarOpBase::SetUseDefaultBG(AcDbObjectId) { return 0; }

int CSteelBarOpBase::RefreshBar(AcDbObjectId id, int flags)
{
    TKvAcDbOpenAcTion<CKvAcSteelBarEnt> open;
    CKvAcSteelBarEnt* bar = nullptr;
    if (open.Open(bar, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    bar->UpdateFromDb(flags);
    bar->Invalidate();
    return 1;
}

void CSteelBarOpBase::RefreshBars(const AcDbObjectIdArray& ids, int flags)
{
    for (int i = 0; i < ids.length(); ++i)
        RefreshBar(ids[i], flags);
}

int CSteelBarOpBase::UpDateFromDbImp(AcDbObjectId id, int flags)
{
    const SingleRefresh form = m_kind ? m_kind->refresh : SingleRefresh::kRebar;
    if (form == SingleRefresh::kFloorBoard) {
        TKvAcDbOpenAcTion<CKvAcFloorBoard> open;
        CKvAcFloorBoard* band = nullptr;
        if (open.Open(band, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        band->UpdateFromDb(flags);
        return 1;
    }
    if (form == SingleRefresh::kRadial)
        return RefreshRadialBar(id, flags);
    if (!RefreshBar(id, flags))
        return 0;
    if (form == SingleRefresh::kChair && (flags & kReattachFlag))
        CBanLogic::Instance()->UpdateAttachCJ(id);
    if (form == SingleRefresh::kHangerBar) {
        AcDbObjectIdArray beams;
        SLPubFun::GetObjsOfKey(KvFun::ent::GetDbFromId(id), EOp_Liang, beams);
        AcDbObjectIdArray bar;
        bar.append(id);
        UpdateAttachImp(bar, beams);
    }
    return 1;
}

void CSteelBarOpBase::UpdateAttachImp(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& hosts)
{
    switch (m_kind ? m_kind->attach : Attach::kSlabHosts) {
    case Attach::kSlabHosts:
        for (int i = 0; i < ids.length(); ++i)
            CBanLogic::Instance()->UpdateAttachBanJin(ids[i], hosts);
        return;
    case Attach::kHangerBeams: UpdateDJLinks(ids, hosts); return;
    case Attach::kMasonryWall:
        for (int i = 0; i < ids.length(); ++i)
            CQiangLogic::Instance()->AttachQTJJWall(ids[i], hosts);
        return;
    case Attach::kRadialHosts:
        for (int i = 0; i < ids.length(); ++i)
            CBanLogic::Instance()->UpdateAttachFSJ(ids[i], hosts);
        return;
    }
}

// Slab support bars refresh through the kernel's list refresh, raft support bars bar by bar.
int CSteelBarOpBase::UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags)
{
    const Widths widths = m_kind ? m_kind->widths : Widths::kNone;
    if (widths == Widths::kNone)
        return CGjOp::UpDateFromDbImp(ids, flags);
    if (widths == Widths::kSupportKernelList)
        CGjOp::UpDateFromDbImp(ids, flags);
    else
        RefreshBars(ids, flags);
    if (widths == Widths::kNegative || widths == Widths::kNegativeListOnly)
        CBanLogic::Instance()->UpdateKBFJWidth(ids, flags);
    else
        CBanLogic::Instance()->UpdateZZSteelWidth(ids, flags);
    return 1;
}

int CSteelBarOpBase::UpDateGeoFromRelativeImp(const AcDbObjectIdArray& ids, int flags,
                                              const AcDbObjectIdArray& related)
{
    const Widths widths = m_kind ? m_kind->widths : Widths::kNone;
    if (widths == Widths::kNone || widths == Widths::kNegativeListOnly)
        return CGjOp::UpDateGeoFromRelativeImp(ids, flags, related);
    RefreshBars(ids, flags);
    if (widths == Widths::kNegative)
        CBanLogic::Instance()->UpdateKBFJWidthBy(ids, flags, related);
    else
        CBanLogic::Instance()->UpdateZZSteelWidthBy(ids, flags, related);
    return 1;
}

int CSteelBarOpBase::GetTipInfoImp(AcDbObjectId id, CString& text1, CString& text2, CString& text3, CString& text4)
{
    switch (m_kind ? m_kind->widths : Widths::kNone) {
    case Widths::kNone: return CGjOp::GetTipInfoImp(id, text1, text2, text3, text4);
    case Widths::kNegative:
    case Widths::kNegativeListOnly: return NegativeBarTip(id, text2);
    case Widths::kSupport:
    case Widths::kSupportKernelList: return SupportBarTip(id, text2);
    }
    return 0;
}
