// Coupling beams over wall openings and concealed beams in shear walls, for the current
// component.
#include <cmath>

#include "cad/AcDbPolyline.h"
#include "cad/AdsDefs.h"
#include "common/CommonLogic_Components.h"
#include "common/CommonLogic_Layers.h"
#include "common/OperationKeys.h"
#include "mfc/CArray.h"
#include "suite/entities/CreateEntityPubFun.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/geometry/AreaOpr.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/PropVariants.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangExport.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "wall_column/QiangLogic.h"
#include "win32/Crt.h"

namespace {

// Refresh modes of the coupling-beam and the concealed-beam operation after creation.
constexpr int kLianLiangRefresh = 18;
constexpr int kAnLiangRefresh = 27;
// A beam shorter than this is none.
constexpr double kShortest = 1.0;

// Section kinds that carry no width of their own: the beam keeps the width it starts with,
// centred on its axis.
bool keepsStartWidth(const CString& kind) { return kind == L"10611" || kind == L"10511" || kind == L"11201"; }

// The pointer starts as null, and callers test it before use.
CGjOp* opOf(int key)
{
    CGjOp* op = nullptr;
    CRegistOpSingle::GetMe(key, op);
    return op;
}

// Builds either kind of beam; the class only has to offer the same constructor and setters. The
// width passed in is a start value that the section may replace. Answers 1 with newId set by the
// append, or 0 when no beam was added.
template <class Beam>
int createBeam(int comId, const AcGePoint3d& start, const AcGePoint3d& end, double bulge, double width,
               AcDbObjectId& newId)
{
    const CString name = CommonLogic::GetComponentName(comId);
    const CString layer = CommonLogic::GetRebarLayerByComId(comId, L"0");
    double height = 0.0, leftWidth = 0.0;
    // The answer is not tested: when an attribute is missing the beam goes on with what was read
    // so far. With a Width of 200 but no Length it gets width 200, height 0 and left width 0.
    CQiangLogic::Instance()->GetLiangSection(comId, width, height, leftWidth);
    // This is the straight distance between the ends, so a curved beam is judged by its chord, not
    // by its arc.
    if (start.distanceTo(end) < kShortest)
        return 0;
    auto* beam = new Beam(start, end, bulge);
    if (!beam->SetComId(comId)) {
        delete beam;
        return 0;
    }
    beam->setLayer(layer.GetString(), true, false);
    beam->SetName(name);
    beam->setWidth(width);
    beam->SetLeftWidth(leftWidth);
    beam->SetHeight(height);
    beam->SetShowInfo(255);
    beam->InitTextPosition(100.0);
    // Until the drawing takes the beam it belongs to this function, so a refusal here, like one by
    // SetComId above, has to delete it.
    if (SLPubFun::AppendToDb(beam, newId) != 1) {
        delete beam;
        return 0;
    }
    return 1;
}

} // namespace

// Reads in a fixed order, width, height, then left part, and writes each value as soon as it is
// known. The width must hold a usable start value on entry, because some section kinds leave it
// untouched and halve it.
int CQiangLogic::GetLiangSection(int comId, double& width, double& height, double& leftWidth)
{
    CString kind, text;
    CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::VectorID, kind);
    const bool fromWall = keepsStartWidth(kind);
    if (!fromWall) {
        if (!CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Width, text))
            return 0;
        width = _wtof(text.GetString());
    }
    // The height of the section comes from the component's Length attribute.
    if (!CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Length, text))
        return 0;
    height = _wtof(text.GetString());
    // These kinds need no section outline: a start width of 240 gives 120 left of the axis.
    if (fromWall) {
        leftWidth = width / 2.0;
        return 1;
    }
    AcDbPolyline section;
    if (!CreateEntityPubFun::GetSectionPolyLine(comId, section))
        return 0;
    // The dot product with (-1, 0, 0) negates x, so a far point at x = -150 gives a left width of
    // 150. When no far point is found, leftWidth stays as the caller passed it and the answer is
    // still 1.
    const AcGeVector3d left(-1.0, 0.0, 0.0);
    AcGePoint3d far;
    if (KvPoly::GetFarPoint(section, left, far))
        leftWidth = far.asVector().dotProduct(left);
    return 1;
}

int CQiangLogic::CreateLianLiangEnt(int comId, const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                                    AcDbObjectId& newId)
{
    // There is no wall width to start from, so a section kind without its own width gives a beam
    // of width 0.
    return createBeam<CKvAcLianLiang>(comId, start, end, bulge, 0.0, newId);
}

int CQiangLogic::CreateAnLiangEnt(int comId, const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                                  double wallWidth, AcDbObjectId& newId)
{
    // The wall's width stands only for section kinds without their own; otherwise the component's
    // Width replaces it.
    return createBeam<CKvAcAnLiang>(comId, start, end, bulge, wallWidth, newId);
}

// An opening without an operation or a centre outline is passed over and the rest go on. New ids
// are added to newIds without clearing it, so ids already in the list go through the final refresh
// too.
int CQiangLogic::CreateLianLiangOnDwh(const AcArray<AcDbObjectId>& dwhIds, AcArray<AcDbObjectId>& newIds)
{
    const int comId = CommonLogic::GetCurComponentId();
    for (int i = 0; i < dwhIds.length(); ++i) {
        CGjOp* op = SLPubFun::GetGJOpSuitable(dwhIds[i]);
        CPropVariants props;
        CPropVariant centre;
        if (!op || !op->GetVariant(dwhIds[i], L"centPly", props) || !props.GetValue(L"centPly", centre) ||
            !centre.GetAsPolylineRef())
            continue;
        CArray<CGeBorder> segments;
        AreaOpr::GetBorderFrom(*centre.GetAsPolylineRef(), segments);
        for (INT_PTR k = 0; k < segments.GetSize(); ++k) {
            AcDbObjectId id;
            if (CreateLianLiangEnt(comId, segments[k].GetPointBegin(), segments[k].GetPointEnd(),
                                   segments[k].GetBulge(), id))
                newIds.append(id);
        }
    }
    if (CGjOp* op = opOf(EOp_LianLiang))
        op->UpDateFromDb(newIds, kLianLiangRefresh);
    return RTNORM;
}

// Each joined segment names one wall as its attached object; that wall supplies the start width
// and is the one the beam gets linked to.
int CQiangLogic::CreateAnLiang(const AcArray<AcDbObjectId>& qiangIds, AcArray<AcDbObjectId>& newIds)
{
    const int comId = CommonLogic::GetCurComponentId();
    CGjOp* wallOp = opOf(EOp_Qiang);
    CArray<CGeBorder> segments;
    CGeLineOpr::Instance()->JoinQiang(qiangIds, segments);
    for (INT_PTR k = 0; k < segments.GetSize(); ++k) {
        const AcDbObjectId wallId = segments[k].GetAttachObj();
        int wallComId = -1;
        if (wallOp)
            wallOp->GetComId(wallId, wallComId);
        CString text = L"0";
        CComponentsContainer::GetComAttribute(wallComId, CComParmsSet_ParmName::Width, text);
        // The fraction is cut off, not rounded: "199.6" gives 199.
        const double wallWidth = std::trunc(_wtof(text.GetString()));
        AcDbObjectId id;
        if (!CreateAnLiangEnt(comId, segments[k].GetPointBegin(), segments[k].GetPointEnd(), segments[k].GetBulge(),
                              wallWidth, id))
            continue;
        newIds.append(id);
        // The link needs the id the beam got when it was appended, so refused beams never reach
        // it.
        CLiangExport::SetSuitQiang_QL(id, wallId);
    }
    // One refresh serves the whole list and runs after the links to the walls are set.
    if (CGjOp* op = opOf(EOp_AnLiang))
        op->UpDateFromDb(newIds, kAnLiangRefresh);
    return RTNORM;
}
