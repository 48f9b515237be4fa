// The pieces of masonry-wall reinforcement along one wall line: how far each support reaches into
// the clear spans beside it, which supports share a piece, and the entity of each piece.
#include <algorithm>
#include <cmath>
#include <vector>

#include "cad/AdsDefs.h"
#include "common/CommonLogic_Components.h"
#include "common/CommonLogic_Layers.h"
#include "common/KvAcDbOpenAction.h"
#include "export/QTJJZZ.h"
#include "mfc/CArray.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunGeo.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "wall_column/QiangHeldMembers.h"
#include "wall_column/QiangLogic.h"
#include "wall_column/QiangPlacementPlans.h"
#include "wall_column/QiangPlacementRun.h"
#include "win32/Crt.h"

namespace {

using tessarel::wall_column::PlannedPiece;

// A literal, which the open guard keeps without a copy at each open.
const wchar_t* const kSource = L"QiangLogic_Pieces.cpp";
// A piece with one supported side reaches this far along the line.
constexpr double kOneSidedReach = 100.0;
// Directions closer than 10 degrees, or opposite within 10 degrees (pi itself included), repeat.
constexpr double kSameDirection = 0.17453292519943295;
constexpr double kOppositeFrom = 2.9670597283903604;
constexpr double kOppositeTo = 3.142592653589793;

CString attributeOf(int comId, const CString& name)
{
    CString value = L"0";
    CComponentsContainer::GetComAttribute(comId, name, value);
    return value;
}

// Groups the ends into pieces: a run of supports whose reaches meet makes one piece from its
// first to its last support; a support whose reach meets no neighbour's makes one of its own.
void groupEnds(const CArray<CQTJJZZ, CQTJJZZ&>& ends, const AcArray<int>& met, CArray<CQTJJBorder, CQTJJBorder&>& pieces)
{
    CQTJJBorder piece;
    bool starting = true;
    for (INT_PTR i = 0; i < ends.GetSize(); ++i) {
        if (starting) {
            piece.m_zz1 = ends[i];
            piece.m_nCount = ends[i].m_nType;
        } else {
            piece.m_zz2 = ends[i];
            piece.m_nCount += ends[i].m_nType;
        }
        if (met[static_cast<int>(i)] == 1) {
            starting = false;
            continue;
        }
        starting = true;
        if (piece.m_nCount != 0) {
            if (piece.m_nCount > 1)
                piece.m_nCount = 2;
            else if (piece.m_zz1.m_nType == 0)
                piece.m_zz1 = piece.m_zz2;
            pieces.Add(piece);
        }
        piece.Clear();
    }
}

struct PieceCourse {
    int kind = -1; // -1: no piece
    AcGePoint3d start, end;
    double bulge = 0.0;
    double left = 0.0, right = 0.0;
};

// Kind, start and end of a piece by which of its sides reach into the spans.
PieceCourse courseOf(const CGeBorder& line, const CQTJJBorder& piece)
{
    const CQTJJZZ& a = piece.m_zz1;
    const CQTJJZZ& b = piece.m_zz2;
    PieceCourse c;
    c.left = a.m_dExtIn;
    c.right = piece.m_nCount == 1 ? a.m_dExtOut : b.m_dExtOut;
    const bool left = kvcommon::CompareDbl(c.left, 0.0) != 0, right = kvcommon::CompareDbl(c.right, 0.0) != 0;
    bool oneSided = false;
    if (piece.m_nCount == 1) {
        if (left && right) {
            c = {1, a.m_ptIn, a.m_ptOut, 0.0, c.left, c.right};
        } else if (left || right) {
            c.kind = 0;
            c.start = right ? a.m_ptOut : a.m_ptIn;
            line.GetPtAtDist(c.start, kOneSidedReach, c.end, c.bulge);
            oneSided = true;
        }
    } else if (left == right) {
        c.kind = 3;
        c.start = left ? a.m_ptIn : a.m_ptOut;
        c.end = left ? b.m_ptOut : b.m_ptIn;
    } else {
        c.kind = 2;
        c.start = right ? a.m_ptOut : a.m_ptIn;
        c.end = right ? b.m_ptOut : b.m_ptIn;
    }
    if (!oneSided)
        c.bulge = 0.0;
    if (c.kind >= 0 && kvcommon::CompareDbl(line.GetBulge(), 0.0) != 0)
        c.bulge = line.GetBulgeBetween(c.start, c.end);
    return c;
}

// What every piece of a component carries: its name, rebar layer (made when missing) and remark.
struct PieceTexts {
    CString name, layer, remark;
};

PieceTexts textsOf(int comId)
{
    PieceTexts t;
    t.name = CommonLogic::GetComponentName(comId);
    t.layer = CommonLogic::GetRebarLayerByComId(comId, L"0");
    t.remark = CommonLogic::GetComponentBz(comId);
    return t;
}

int makePiece(const PieceTexts& texts, int comId, int kind, const AcGePoint3d& start, const AcGePoint3d& end,
              double bulge, double width, double left, double right,
              const tessarel::suite::entities::ShortText& wallHdl, AcDbObjectId& newId)
{
    const CGeBorder piece(start, end, bulge);
    if (piece.IsNull())
        return 0;
    auto* bar = new CKvAcQTJJ(kind, start, end, bulge);
    if (!bar->SetComId(comId)) {
        delete bar;
        return 0;
    }
    bar->SetWidth(width);
    bar->setLayer(texts.layer.GetString(), true, false);
    bar->SetName(texts.name);
    bar->SetDesc(texts.remark);
    bar->SetZSRCD(left);
    bar->SetYSRCD(right);
    bar->SetWallHdl(wallHdl);
    bar->SetInsertPt(kind == 0 ? start : piece.GetPointLCent());
    bar->SetVctX(kind == 0 ? piece.GetVectorBegin() : piece.GetVectorLCent());
    bar->InitTextPosition(100.0);
    if (SLPubFun::AppendToDb(bar, newId) != 1) {
        delete bar;
        return 0;
    }
    return 1;
}

// The pieces of every line of the walls, in line order. Every line is worked out before the
// first piece is made: a line reads only the walls and columns, which pieces do not change, and
// the drawing index then files the new pieces in one batch instead of one by one at each line's
// queries.
std::vector<PlannedPiece> planOf(const tessarel::wall_column::PlacementInputs& in)
{
    CArray<CGeBorder> lines;
    CGeLineOpr::Instance()->JoinQiang(in.walls, lines);
    std::vector<PlannedPiece> planned;
    tessarel::wall_column::QiangPlacementRun run;
    for (INT_PTR l = 0; l < lines.GetSize(); ++l) {
        const CGeBorder& line = lines[l];
        const AcDbObjectId wallId = line.GetAttachObj();
        CArray<CQTJJZZ, CQTJJZZ&> ends;
        const double width =
            _wtof(attributeOf(SLPubFun::GetComIdFromObjId(wallId), CComParmsSet_ParmName::Width).GetString());
        if (!tessarel::wall_column::AnalyseQTJJZZ(line, in.zhuIds, in.tqiangIds, ends, run))
            continue;
        AcArray<int> met;
        for (INT_PTR i = 0; i + 1 < ends.GetSize(); ++i) {
            int meets = 0;
            tessarel::wall_column::CalcSRCD(line, in.qsrcd, in.gsrcd, ends[i], ends[i + 1], meets, run);
            met.append(ends[i].m_nType == 0 || ends[i + 1].m_nType == 0 ? 0 : meets);
        }
        met.append(0);
        CArray<CQTJJBorder, CQTJJBorder&> pieces;
        groupEnds(ends, met, pieces);
        const tessarel::suite::entities::ShortText wallHdl = KvFun::cad::Handle2Str(wallId);
        for (INT_PTR p = 0; p < pieces.GetSize(); ++p) {
            const PieceCourse c = courseOf(line, pieces[p]);
            if (c.kind >= 0)
                planned.push_back({c.kind, c.start, c.end, c.bulge, c.left, c.right, width, wallHdl});
        }
    }
    return planned;
}

} // namespace

int CQiangLogic::CreateQTJJOfRange(const AcArray<AcDbObjectId>& qiangIds, const AcArray<AcDbObjectId>& zhuIds,
                                   const AcArray<AcDbObjectId>& tqiangIds, AcArray<AcDbObjectId>& newIds)
{
    tessarel::wall_column::HeldMembers held(qiangIds, zhuIds, tqiangIds);
    return tessarel::wall_column::CreateQTJJOfRange(qiangIds, zhuIds, tqiangIds, held, newIds);
}

int tessarel::wall_column::CreateQTJJOfRange(const AcArray<AcDbObjectId>& qiangIds, const AcArray<AcDbObjectId>& zhuIds,
                                             const AcArray<AcDbObjectId>& tqiangIds, HeldMembers& held,
                                             AcArray<AcDbObjectId>& newIds)
{
    const int comId = CommonLogic::GetCurComponentId();
    const PlacementInputs inputs{qiangIds, zhuIds, tqiangIds, comId, attributeOf(comId, L"S_qsrcd"),
                                 attributeOf(comId, L"S_gsrcd"), held};
    QiangPlacementPlans& plans = QiangPlacementPlans::instance();
    std::vector<PlannedPiece> planned;
    const std::vector<PlannedPiece>* pieces = plans.find(inputs);
    if (!pieces) {
        const QiangPlacementPlans::State at = QiangPlacementPlans::stateOf(inputs);
        planned = planOf(inputs);
        // What was read past a member held for write is not kept: letting it go logs nothing.
        const bool keepable = at.valid && !held.anyOf(inputs.walls);
        pieces = keepable ? &plans.keep(inputs, at, std::move(planned)) : &planned;
    }
    if (pieces->empty())
        return RTNORM;
    // Read once, at the first piece: its rebar layer is made then when missing.
    const PieceTexts texts = textsOf(comId);
    for (const PlannedPiece& c : *pieces) {
        AcDbObjectId id;
        if (makePiece(texts, comId, c.kind, c.start, c.end, c.bulge, c.width, c.left, c.right, c.wallHdl, id))
            newIds.append(id);
    }
    return RTNORM;
}

int CQiangLogic::CalcSRCD(CGeBorder line, const CString& qsrcd, const CString& gsrcd, CQTJJZZ& first,
                          CQTJJZZ& second, int& met)
{
    tessarel::wall_column::QiangPlacementRun run;
    return tessarel::wall_column::CalcSRCD(line, qsrcd, gsrcd, first, second, met, run);
}

int tessarel::wall_column::CalcSRCD(const CGeBorder& line, const CString& qsrcd, const CString& gsrcd,
                                    CQTJJZZ& first, CQTJJZZ& second, int& met, QiangPlacementRun& run)
{
    CGeBorder clear = line;
    clear.ResignInTrack(first.m_ptOut, second.m_ptIn);
    const double span = KvFun::geo::GetLenth(clear.GetPointBegin(), clear.GetPointEnd(), clear.GetBulge());
    const double q = std::min(run.reachOf(qsrcd, span), span);
    const double g = std::min(run.numberOf(gsrcd), span);
    if (first.m_nType == 1)
        first.m_dExtOut = run.zzKind(first.m_id) == 1 ? g : q;
    if (second.m_nType == 1)
        second.m_dExtIn = run.zzKind(second.m_id) == 1 ? g : q;
    met = span <= first.m_dExtOut + second.m_dExtIn ? 1 : 0;
    return 1;
}

int CQiangLogic::CreateQTJJEnt(int comId, int kind, const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                               double width, double left, double right, const CString& wallHdl,
                               AcDbObjectId& newId)
{
    return makePiece(textsOf(comId), comId, kind, start, end, bulge, width, left, right, wallHdl, newId);
}

int CQiangLogic::IsSameQTJJ(AcDbObjectId first, AcDbObjectId second)
{
    TKvAcDbOpenAcTion<CKvAcQTJJ> openA, openB;
    CKvAcQTJJ* a = nullptr;
    CKvAcQTJJ* b = nullptr;
    if (openA.Open(a, first, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk ||
        openB.Open(b, second, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    if (a->GetLevel() != b->GetLevel() || a->GetWallHdl() != b->GetWallHdl())
        return 0;
    return tessarel::wall_column::SameQTJJDirection(a->GetVctX(), b->GetVctX()) ? 1 : 0;
}

bool tessarel::wall_column::SameQTJJDirection(const AcGeVector3d& a, const AcGeVector3d& b)
{
    const double angle = a.angleTo(b);
    return angle < kSameDirection || (angle > kOppositeFrom && angle < kOppositeTo);
}
