/*
 * Draws a bar by dragging one segment at a time. The jig's entity holds just the two-vertex
 * segment under the cursor, while the fixed points collect in a database polyline known by
 * m_resultId. RunSteelPlineJig begins with BeginAt, turns each answer of doItSub into AddPoint,
 * UndoPoint or ClosePline, and at the end keeps the bar or erases it through CancelPline. The
 * point stacks and the bar's vertices have to grow and shrink together, or undo would go back to
 * the wrong point.
 */
#include "tools/CsPlineJig.h"

#include "tools/CsSteelPline.h"

#include "cad/AcDbObjectAccess.h"
#include "suite/arxbase/KvClsCad.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/arxbase/KvFunGeo.h"
#include "suite/entities/AcEntPubFun.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/SLPubFun.h"

#include <memory>

namespace {

constexpr int kNoArcsPermit = 0x40;

AcGePoint2d plan(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

// The bar open for write as a polyline; null when it cannot be opened.
AcDbPolyline* openBar(const AcDbObjectId& id)
{
    // The bar comes back open for write, and the caller has to close it.
    AcDbEntity* entity = nullptr;
    if (id.isNull() || acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk)
        return nullptr;
    if (AcDbPolyline* bar = AcDbPolyline::cast(entity))
        return bar;
    // An entity of another class is closed here, because the caller gets null and could not do it.
    entity->close();
    return nullptr;
}

} // namespace

CCsPlineJig::CCsPlineJig() = default;
CCsPlineJig::CCsPlineJig(AcDbEntity* entity) : CKvContinuosJig(entity) {}
CCsPlineJig::CCsPlineJig(const AcGePoint3d& basePoint, AcDbEntity* entity) : CKvContinuosJig(basePoint, entity) {}
CCsPlineJig::~CCsPlineJig() = default;

void CCsPlineJig::BeginAt(const AcGePoint3d& point)
{
    ClearPtInfo();
    PtStack().clear();
    SetBasePt(point);
    SetPrePt(point);
    // The provisional end lies 10 units along x, so the first segment has a length before the
    // cursor moves.
    SetLastPt(point + AcGeVector3d(10.0, 0.0, 0.0));
    SetStartPt(point);
    PushPtInfo(point);
    PtStack().push_back(point);
    // AddPoint accepts a segment of exactly two vertices, so both are set up here.
    if (auto* segment = AcDbPolyline::cast(entity())) {
        segment->reset(false, 0);
        segment->addVertexAt(0, plan(point));
        segment->addVertexAt(1, plan(GetLastPt()));
    }
    if (auto* bar = CCsSteelPline::cast(entity()))
        bar->m_dWidth = 50.0;
}

Adesk::Boolean CCsPlineJig::update()
{
    AcGePoint3d begin, end;
    if (!entity() || !GetEntEndPt(end) || !GetEntBeginPt(begin))
        return false;
    auto* bar = CCsSteelPline::cast(entity());
    // The count is unsigned, so the checks on n below also keep n - 2 and n - 1 from wrapping
    // round.
    const unsigned int n = bar ? bar->numVerts() : 0;
    if (bar && n >= 2)
        bar->setPointAt(n - 2, plan(begin));
    if (bar && n >= 1)
        bar->setPointAt(n - 1, plan(end));
    SetEntPtWithCursor(end);
    // A bulge belongs to the vertex where its segment starts: with two vertices that is index 0,
    // not the end point.
    if (bar && n >= 2 && IsArcSeg() && !(GetInputPermit() & kNoArcsPermit))
        bar->setBulgeAt(n - 2, GetBulge());
    return true;
}

void CCsPlineJig::ResetDragSegment(const AcGePoint3d& point)
{
    auto* segment = AcDbPolyline::cast(entity());
    if (!segment)
        return;
    // Both vertices start on the same point; update() then moves the end with the cursor. The
    // reset also drops the bulge of the segment before.
    segment->reset(false, 0);
    segment->addVertexAt(0, plan(point));
    segment->addVertexAt(1, plan(point));
}

int CCsPlineJig::AddPoint()
{
    auto* segment = AcDbPolyline::cast(entity());
    if (!segment || segment->numVerts() != 2)
        return 0;
    const AcGePoint3d last = GetLastPt();
    const AcGePoint3d cursor = GetEntPtWithCursor();
    if (!PushPtInfo(last))
        return 0;
    PtStack().push_back(cursor);
    double bulge = 0.0;
    // Has to be read before ResetDragSegment below empties the segment.
    segment->getBulgeAt(0, bulge);
    // The first segment becomes the bar itself, as a clone with both its vertices; later points
    // only add one vertex each.
    if (m_resultId.isNull()) {
        auto* copy = static_cast<AcDbEntity*>(segment->clone());
        AcDbObjectId id;
        // Once appended, the copy belongs to the database; if that fails, it is still ours to
        // delete.
        if (copy && SLPubFun::AppendToDb(copy, id))
            m_resultId = id;
        else
            delete copy;
    } else if (AcDbPolyline* bar = openBar(m_resultId)) {
        // The count before the addition: a bar of 2 vertices gets the new one at index 2, and the
        // bulge goes to index 1, where the new segment starts.
        const unsigned int n = bar->numVerts();
        bar->addVertexAt(n, plan(cursor));
        if (n > 0)
            bar->setBulgeAt(n - 1, bulge);
        AcEntPubFun::SetModified(bar);
        bar->close();
    }
    ResetDragSegment(cursor);
    SetPrePt(last);
    return 2;
}

void CCsPlineJig::UndoPoint()
{
    unsigned int n = 0;
    AcGePoint3d p;
    AcDbPolyline* bar = openBar(m_resultId);
    if (bar)
        n = bar->numVerts();
    // The stacks give up a point only if the bar has one to take back.
    if (n >= 1) {
        PopPtInfo();
        if (!PtStack().empty())
            PtStack().pop_back();
    }
    // With 3 vertices, index 2 is removed and dragging goes on from index 1, whose bulge is
    // cleared because no segment starts there any more.
    if (n > 2) {
        bar->removeVertexAt(n - 1);
        bar->getPointAt(n - 2, p);
        bar->setBulgeAt(n - 2, 0.0);
        AcEntPubFun::SetModified(bar);
        bar->close();
    } else if (n >= 1) {
        // A bar of two vertices has just one segment, so undo removes it whole and drags from its
        // first point. With the id cleared, the next AddPoint creates a new bar.
        bar->getPointAt(0, p);
        bar->erase();
        bar->close();
        m_resultId = AcDbObjectId();
    } else if (bar) {
        bar->close();
    }
    if (n >= 1) {
        SetPrePt(p);
        ResetDragSegment(p);
    }
    if (auto* dragged = entity())
        AcEntPubFun::SetModified(dragged);
}

int CCsPlineJig::ClosePline()
{
    // The test runs on a closed copy in memory, so the closing segment counts too and a refused
    // bar stays unchanged in the drawing.
    AcDbPolyline outline;
    if (KvFun::GetPoly(m_resultId, outline)) {
        outline.setClosed(true);
        if (KvPoly::IsSelfIntersect(outline))
            return 0;
    }
    int closedNow = 0;
    if (AcDbPolyline* bar = openBar(m_resultId)) {
        // Two vertices enclose nothing; the answer 0 lets the user go on drawing.
        if (bar->numVerts() > 2) {
            bar->setClosed(true);
            closedNow = 1;
        }
        AcEntPubFun::SetModified(bar);
        bar->close();
    }
    if (auto* dragged = entity())
        AcEntPubFun::SetModified(dragged);
    return closedNow;
}

int CCsPlineJig::CancelPline()
{
    if (!m_resultId.isNull())
        KvFun::ent::Erase(m_resultId, true);
    m_resultId = AcDbObjectId();
    return 0;
}

int CCsPlineJig::GetResultId(AcDbObjectId& id) const
{
    if (!m_resultId.isValid())
        return 0;
    id = m_resultId;
    return 1;
}

int CCsPlineJig::WouldSelfIntersect() const
{
    AcDbPolyline outline;
    if (m_resultId.isNull() || !KvFun::GetPoly(m_resultId, outline))
        return 0;
    // The cursor point goes only into the copy, with the dragged segment's bulge on the vertex it
    // starts from.
    const unsigned int n = outline.numVerts();
    outline.addVertexAt(n, plan(GetEntPtWithCursor()));
    if (n > 0)
        outline.setBulgeAt(n - 1, GetBulge());
    return KvPoly::IsSelfIntersect(outline) ? 1 : 0;
}

int RunSteelPlineJig(CCsPlineJig& jig)
{
    AcGePoint3d start;
    if (KvFun::cad::KvAcedGetPoint(L"\n 请拾取起点:", start) != RTNORM)
        return -4;
    jig.BeginAt(start);
    int result = 0;
    do {
        KvCls::cad::CRightBtForComplete rightButton;
        const bool rightClicked = rightButton.HasClickRightBt() == 1;
        result = jig.doItSub(1);
        if (result == 0) {
            jig.AddPoint();
        } else if (result > 0 && jig.GetKeyWord() == L"U") {
            // If ClosePline refuses, the loop goes on and the bar stays open.
            jig.UndoPoint();
        } else if (result > 0 && jig.GetKeyWord() == L"C" && jig.ClosePline()) {
            result = 0;
            break;
        }
        if ((rightClicked || result == -1) && jig.CanFinish()) {
            result = 0;
            break;
        }
    } while (result != -4);
    // An illegal bar is treated as a cancel, so a single branch below removes it from the drawing.
    if (result == 0 && !jig.CheckLegal())
        result = -4;
    if (result == -4)
        jig.CancelPline();
    jig.PrintErrorInfo();
    jig.Clear();
    return result;
}
