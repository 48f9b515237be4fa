// The slab-bar entry points of the exported interface.
#include <memory>
#include <numbers>

#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeTol.h"
#include "cad/AcGeVector3d.h"
#include "common/CommonLogic_Selection.h"
#include "common/KvAcDbOpenAction.h"
#include "common/OperationKeys.h"
#include "export/TessarelOpExport.h"
#include "slab/BanCmds.h"
#include "slab/BanLogic.h"
#include "slab/BuildSteelBar.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"

namespace {

// Finds the slabs under a bar, builds span and support bars in the working drawing or on given
// slabs, and writes a bar's left or right label. Both slab searches run through BanOfBanJin, and
// the three support-bar overloads through BuildZZFJOn, where a null pointer stands for a value not
// given. BuildKBFJ first builds through BuildSLGJ and then reopens the new bar to set its widths.
// Results come back through reference arguments, which count only when the answer reports success.
constexpr const wchar_t* kSource = L"TessarelOpExport";
// The line through the point along the direction runs this far before it is extended.
constexpr double kOutlineLineLength = 100.0;
// A support bar's ends lie at least this far apart.
constexpr double kMinZZLength = 1.0;
// Within one degree a direction counts as its own positive sense.
constexpr double kOneDegree = std::numbers::pi / 180.0;

// The key of the hosts of the bar's kind: slabs for 11xx, raft slabs for 12xx; 0 for another.
int HostKeyOfBar(AcDbObjectId barId)
{
    int comId = -1;
    SLPubFun::GetComIdFromObjId(barId, comId);
    // Integer division leaves the leading digits of a four-digit kind: 1104 / 100 is 11 and gives
    // the slab key, 1208 / 100 is 12 and gives the raft key.
    switch (CSLComponentManager::Instance()->GetComType(comId) / 100) {
    case 11: return EOp_Ban;
    case 12: return EOp_FaBan;
    default: return 0;
    }
}

// Linked slabs first; else the candidates of the bar's kind (all of them when candidates is
// null) that the bar lies in.
int BanOfBanJin(AcDbObjectId barId, const AcDbObjectIdArray* candidates, AcDbObjectIdArray& slabIds)
{
    // The logic answers 0 when it has the linked slabs, the reverse of this function, so 0 there
    // becomes 1 here and the search by position is skipped.
    if (CBanLogic::Instance()->GetBanOnBanJin(barId, slabIds) == 0)
        return 1;
    const int key = HostKeyOfBar(barId);
    if (!key)
        return 0;
    AcDbObjectIdArray hosts;
    // Given candidates are narrowed to the key first, so a raft slab in the list is not taken for
    // a slab bar. Without a list the hosts come from the bar's own database, which need not be the
    // working one.
    if (candidates)
        SLPubFun::GetObjsSuitGjOp(key, *candidates, hosts);
    else
        SLPubFun::GetObjsOfKey(KvFun::ent::GetDbFromId(barId), key, hosts);
    return SLPubFun::GetObjIn(barId, hosts, slabIds);
}

// The common steps of the support-bar builders: width and insertion point only when given.
int BuildZZFJOn(AcDbObjectId& barId, int comId, const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                const double* width, const AcGePoint3d* insertPt)
{
    // Ends closer than kMinZZLength are refused before anything is created: 0.5 apart answers 0,
    // exactly 1.0 goes on.
    if (start.distanceTo(end) < kMinZZLength)
        return 0;
    CBuildZZJ builder(comId);
    // The builder works in plan and gets only x and y. The pointer owns the new bar until the
    // database takes it, so the early returns below leak nothing.
    std::unique_ptr<CKvAcSteelBarEnt> bar(
        builder.CreateSteelBar(AcGePoint2d(start.x, start.y), AcGePoint2d(end.x, end.y), bulge));
    if (!bar)
        return 0;
    // The insertion point is looked at only inside the width branch, so a caller that passes one
    // must pass a width too. A bar that is not a CKvAcZZSteel is still appended, without either.
    if (auto* support = CKvAcZZSteel::cast(bar.get()); support && width) {
        support->SetZZWidth(*width);
        if (insertPt) {
            support->SetInsertPt(*insertPt);
            support->SetCalInsertPt(0);
        }
    }
    AcDbObjectId id;
    // A bar the drawing refuses stays ours and is deleted.
    if (SLPubFun::AppendToDb(bar.get(), id, acdbHostApplicationServices()->workingDatabase()) != 1)
        return 0;
    // The database owns the bar once it is appended, so ownership must be given up here or the bar
    // would be deleted twice. barId is written only from this point on and keeps its old value on
    // each failure.
    bar.release();
    barId = id;
    return 1;
}

} // namespace

int CTessarelOpExport::GetBanOnBanJin(AcDbObjectId barId, AcArray<AcDbObjectId>& slabIds)
{
    return BanOfBanJin(barId, nullptr, slabIds);
}

int CTessarelOpExport::GetBanOnBanJin(AcDbObjectId barId, const AcArray<AcDbObjectId>& candidates,
                                      AcArray<AcDbObjectId>& slabIds)
{
    return BanOfBanJin(barId, &candidates, slabIds);
}

void CTessarelOpExport::CheckBanJinArea() { CBanCmds::Instance()->CheckBanJinArea(); }

int CTessarelOpExport::SelectBanJin(AcDbObjectId& barId)
{
    AcDbObjectIdArray picked;
    const int answer = CommonLogic::SelectComFromUser(picked, L"请选择板筋", L"KVDBBANJIN,KVACZZSTEEL,KVACBANKBFJ", true);
    // When nothing was picked barId keeps what the caller had in it, so the answer has to be
    // checked before the id is used.
    if (!picked.isEmpty())
        barId = picked.first();
    return answer;
}

int CTessarelOpExport::GetBanJinOnBan(AcDbObjectId slabId, AcArray<AcDbObjectId>& barIds)
{
    return CBanLogic::Instance()->GetBanJinOnBan(slabId, barIds);
}

int CTessarelOpExport::BuildSLGJ(int comId, AcArray<AcDbObjectId> slabIds, AcGePoint3d pt, AcGeVector3d dir,
                                 AcDbObjectId& barId)
{
    if (slabIds.isEmpty())
        return 0;
    // One slab takes the single-slab builder; two or more go together to the builder that lays one
    // bar over them all.
    if (slabIds.length() == 1)
        return CBanLogic::Instance()->BuildSLGJ(comId, slabIds.first(), pt, 1, dir, barId);
    return CBanLogic::Instance()->BuildSLGJ_MultiBan(comId, slabIds, pt, 1, dir, barId, 0);
}

int CTessarelOpExport::BuildSLGJ(int comId, const AcDbPolyline& outline, AcGePoint3d pt, AcGeVector3d dir,
                                 AcDbObjectId& barId)
{
    // A direction of no length would give a degenerate line: nothing is built.
    dir = dir.normal(AcGeContext::gTol);
    if (dir.isZeroLength())
        return 0;
    const AcDbLine line(pt, pt + dir * kOutlineLineLength);
    AcGePoint3dArray points;
    // kExtendArg lengthens the line, not the outline, so crossings on both sides of pt are found
    // however short the line is. With a square from 0 to 5000, pt (1000,2000) and dir along x, the
    // line ends at (1100,2000) but the points are (0,2000) and (5000,2000).
    outline.intersectWith(&line, AcDb::kExtendArg, points);
    // Sorting along dir makes the first and last points the outermost crossings, which become the
    // bar's ends.
    KvFun::ent::SortPoints(points, dir);
    // A line that misses the outline or only touches a corner has fewer than two points and gives
    // no bar.
    if (points.length() < 2)
        return 0;
    // On a concave outline with four crossings the two inner ones are ignored, so the bar runs
    // from the first to the fourth.
    AcGePoint3d first = points.first(), last = points.last();
    return CBanLogic::Instance()->CreateBanJin(outline, comId, first, last, 0.0, barId);
}

int CTessarelOpExport::BuildKBFJ(int comId, AcArray<AcDbObjectId> slabIds, AcGePoint3d pt, AcGeVector3d dir,
                                 double leftWidth, double rightWidth, AcDbObjectId& barId)
{
    const int built = BuildSLGJ(comId, slabIds, pt, dir, barId);
    if (!built)
        return built;
    // Bars of another kind than a cross-span negative one keep their widths.
    TKvAcDbOpenAcTion<CKvAcBanKBFJ> open;
    CKvAcBanKBFJ* bar = nullptr;
    // The bar already exists in the drawing, so a failed open does not turn the answer into a
    // failure.
    if (open.Open(bar, barId, AcDb::kForWrite, false, kSource, __LINE__) == Acad::eOk) {
        bar->SetZZWidthLeft(leftWidth);
        bar->SetZZWidthRight(rightWidth);
    }
    return built;
}

int CTessarelOpExport::BuildZZFJ(AcDbObjectId& barId, int comId, const AcGePoint3d& start, const AcGePoint3d& end,
                                 double bulge)
{
    return BuildZZFJOn(barId, comId, start, end, bulge, nullptr, nullptr);
}

int CTessarelOpExport::BuildZZFJ(AcDbObjectId& barId, int comId, const AcGePoint3d& start, const AcGePoint3d& end,
                                 double bulge, double width)
{
    return BuildZZFJOn(barId, comId, start, end, bulge, &width, nullptr);
}

int CTessarelOpExport::BuildZZFJ(AcDbObjectId& barId, int comId, const AcGePoint3d& start, const AcGePoint3d& end,
                                 double bulge, double width, const AcGePoint3d& insertPt)
{
    return BuildZZFJOn(barId, comId, start, end, bulge, &width, &insertPt);
}

int CTessarelOpExport::SetZYLable(AcDbObjectId barId, AcGeVector3d dir, double value)
{
    dir = dir.normal(AcGeContext::gTol);
    const AcGeVector3d positive =
        kvcommon::GetPositiveVector(dir, kOneDegree, AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0));
    // The side follows from the sense of dir: it is the left label when dir already equals its
    // positive vector, and the right one when the vector had to be turned.
    const bool left = dir.isEqualTo(positive, AcGeContext::gTol);
    const int comId = SLPubFun::GetComIdFromObjId(barId);
    CString zwz, ywz;
    CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::GJ_ParmType, L"zwz", zwz);
    CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::GJ_ParmType, L"ywz", ywz);
    const CString text = kvcommon::SimpleStr(value, 3);
    // The comparison is made on text, so the value counts as the default only when the component's
    // attribute is spelt as SimpleStr writes it.
    const bool isDefault = text.CompareNoCase(left ? zwz : ywz) == 0;

    TKvAcDbOpenAcTion<CKvAcSteelBarEnt> open;
    CKvAcSteelBarEnt* bar = nullptr;
    if (open.Open(bar, barId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    auto writeLabel = [&](const ACHAR* key) {
        bar->SetLabelValue(key, text);
        if (!isDefault)
            bar->HighLightLabel(key, 0);
    };
    if (auto* support = CKvAcZZSteel::cast(bar)) {
        writeLabel(left ? CKvAcZZSteel::LEFTLABEL : CKvAcZZSteel::RIGHTLABEL);
        // The flag can be cleared here but not set: a bar that follows its component goes on doing
        // so only while the default is written, and one that had stopped stays that way.
        support->SetFollowPro(isDefault && support->IsFollowPro());
    } else if (auto* negative = CKvAcBanKBFJ::cast(bar)) {
        writeLabel(left ? CKvAcBanKBFJ::LEFTLABEL : CKvAcBanKBFJ::RIGHTLABEL);
        // Type 0 survives only when the default is written onto a bar of type 0; in each other
        // case the type becomes 1.
        negative->SetStretchType(isDefault && negative->GetStretchType() == 0 ? 0 : 1);
    } else {
        return 0;
    }
    return 1;
}

int CTessarelOpExport::IsFSJ(AcDbObjectId barId)
{
    TKvAcDbOpenAcTion<CKvAcBanJin> open;
    CKvAcBanJin* bar = nullptr;
    // A bar that cannot be opened as a CKvAcBanJin also answers 0, so 0 does not prove that the id
    // is a valid bar.
    if (open.Open(bar, barId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    return bar->IsFSJ();
}

int CTessarelOpExport::GetFSJXData(AcDbObjectId barId, int& mode, AcGePoint3d& centre, double& radius,
                                   AcGePoint3d& edgePt)
{
    return CBanLogic::Instance()->GetFSJXData(barId, mode, centre, radius, edgePt);
}
