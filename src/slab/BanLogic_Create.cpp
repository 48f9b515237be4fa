// Slab bar entities: a bar between two points or a ring, with its class, layer and
// application name by the rebar kind of its component.
#include <cmath>
#include <numbers>

#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbPolyline.h"
#include "cad/AdsDb.h"
#include "common/CommonLogic_Components.h"
#include "common/CommonLogic_Layers.h"
#include "slab/BanJinKinds.h"
#include "slab/BanLogic.h"
#include "slab/BanLogic_Rebar.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CProjectVar.h"
#include "suite/project/CSLComponentManager.h"

namespace {

// A direction within 5 degrees of the Y axis counts as along it when the positive sense is taken.
constexpr double kPositiveTol = 0.0872664626;
// A bar whose bulge is at most this is straight.
constexpr double kStraightBulge = 0.01;
constexpr double kTextOffset = 200.0;

void MarkDrawnByCommand(CKvAcBanJin& bar)
{
    if (CProjectVar::IsInCmdDrawBanJin())
        bar.SetShowState(bar.GetShowState() | CKvAcBanJin::kShowInDrawCmd);
}

struct Placement {
    AcGePoint3d text, insert;
    AcGeVector3d dirX;
};

// The bar's remaining properties, the append and its application name. A bar the drawing does
// not take is deleted; the answer is what the append answered.
int AppendBar(CKvAcBanJin* bar, int comId, const Placement& at, const AcDbPolyline& bound, AcDbObjectId& newId)
{
    bar->SetTextPosition(at.text);
    bar->SetInsertPt(at.insert);
    bar->SetVctX(at.dirX);
    bar->setLayer(CommonLogic::GetRebarLayerByComId(comId, L"0").GetString(), true, false);
    bar->SetBound(bound);
    bar->Invalidate();
    // The application data goes on before the append, so the bar is filed whole: a write open of
    // a bar just filed would send the drawing's reactors and index a modified notice for an entity
    // that is new anyway. The name is registered after the append, so that a record made for it
    // follows the bar in handle order, as saved drawings hold it.
    const wchar_t* app = BanJinKindOf(CSLComponentManager::Instance()->GetComType(comId)).app;
    CKVGeoOpr::AppendAppName(bar, app, 1, comId, CString());
    const int appended = SLPubFun::AppendToDb(bar, newId, acdbHostApplicationServices()->workingDatabase());
    if (appended != 1) {
        delete bar;
        return appended;
    }
    acdbRegApp(app);
    return appended;
}

} // namespace

AcGePoint3d CBanLogic::GetDefaultBanJinPos(int kind, const AcGePoint3d& a, const AcGePoint3d& b)
{
    return a + (b - a) * BanJinKindOf(kind).share;
}

int CBanLogic::CreateBanJin(const AcDbPolyline& outline, int comId, AcGePoint3d& begin, AcGePoint3d& end,
                            double bulge, AcDbObjectId& newId)
{
    if (KvPoly::IsPointPoly(outline, 1.0))
        return 0;
    AcDbPolyline bound;
    slabrebar::CleanOutline(outline, bound);
    return CreateBanJinInBound(bound, comId, begin, end, bulge, newId);
}

int CBanLogic::CreateBanJinInBound(const AcDbPolyline& bound, int comId, AcGePoint3d& begin, AcGePoint3d& end,
                                   double bulge, AcDbObjectId& newId)
{
    const int kind = CSLComponentManager::Instance()->GetComType(comId);

    const CGeBorder border(begin, end, bulge);
    const AcGePoint3d middle = border.GetPointLCent();
    AcGeVector3d dir = border.GetVectorLCent();
    AcGeVector3d left(-dir.y, dir.x, 0.0);
    const AcGeVector3d positive = kvcommon::GetPositiveVector(dir, kPositiveTol);
    if (!dir.isEqualTo(positive)) {
        // A straight bar runs in the positive sense; an arc keeps its drawn ends and text side.
        if (std::abs(bulge) <= kStraightBulge) {
            std::swap(begin, end);
            bulge = -bulge;
            left = -left;
        }
        dir = positive;
    }

    CKvAcBanJin* bar = BanJinKindOf(kind).crossSlab ? new CKvAcBanKBFJ : new CKvAcBanJin;
    bar->AddPoint(begin, bulge);
    bar->AddPoint(end, 0.0);
    MarkDrawnByCommand(*bar);
    if (!bar->SetComId(comId)) {
        delete bar;
        return 0;
    }
    bar->UpdateFromDb(1);
    return AppendBar(bar, comId, {middle + left * kTextOffset, middle, dir}, bound, newId);
}

int CBanLogic::CreateBanJinCircle(const AcDbPolyline& outline, int comId, const AcGePoint3d& centre, double radius,
                                  AcDbObjectId& newId)
{
    if (KvPoly::IsPointPoly(outline, 1.0))
        return 0;
    AcDbPolyline bound;
    slabrebar::CleanOutline(outline, bound);

    // The circle's start point and the point half way round it (normal (0, 0, 1)).
    const AcGePoint3d a = centre + AcGeVector3d(radius, 0.0, 0.0);
    const AcGePoint3d b = centre - AcGeVector3d(radius, 0.0, 0.0);
    const CGeBorder half(a, b, 1.0);
    const AcGePoint3d middle = half.GetPointLCent();
    AcGeVector3d dir = half.GetVectorLCent();
    const AcGeVector3d positive = kvcommon::GetPositiveVector(dir, kPositiveTol);
    if (!dir.isEqualTo(positive))
        dir = positive;

    auto* bar = new CKvAcBanJin;
    bar->AddPoint(a, 1.0);
    bar->AddPoint(b, 1.0);
    bar->SetClosed(1);
    MarkDrawnByCommand(*bar);
    if (!bar->SetComId(comId)) {
        delete bar;
        return 0;
    }
    bar->SetName(CommonLogic::GetComponentName(comId));
    bar->SetDesc(CommonLogic::GetComponentBz(comId));
    return AppendBar(bar, comId, {centre + AcGeVector3d(0.0, kTextOffset, 0.0), middle, dir}, bound, newId);
}
