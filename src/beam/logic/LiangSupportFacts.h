#pragma once
// What the support search reads of the same members again and again: their component type,
// elevation range, segments and own closed outline. A whole-floor recognition meets every column
// and beam once for each beam that reaches it. Each member's facts are kept until the drawing
// logs a change to it (every write of a model-space entity is logged by the drawing index), its
// segments and elevations until a change that moves its geometry stamp (the recognition's own
// marks and links on a beam do not); all are dropped when the drawing, the project's data or the
// registered operations change. A member the index does not hold is read afresh every time.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGePoint3dArray.h"
#include "mfc/CArray.h"
#include "suite/geometry/AxisBoxPoint.h"
#include "suite/geometry/GeBorder.h"
#include "suite/kernel/IndexFollowedEntries.h"

class AcDbExtents;
class AcDbPolyline;
class CGeArea;
class CKVPreparedOutline;

class CLiangSupportFacts {
public:
    CLiangSupportFacts();
    ~CLiangSupportFacts();
    CLiangSupportFacts(CLiangSupportFacts&&) noexcept;
    CLiangSupportFacts& operator=(CLiangSupportFacts&&) noexcept;

    // CommonLogic::GetComTypeOfEnt.
    int ComType(AcDbObjectId id);
    // BGOpr::GetBGMost(id, mode, lowest, highest, 0); the outputs are left alone on 0.
    int BGMost(AcDbObjectId id, int& mode, double& lowest, double& highest);
    // CGeLineOpr::CreateBorder(id, segments) without a copy: the kept segments, or for a member
    // not kept, read into spare. Valid while the drawing, the project's data and the operations
    // stay as they are.
    const std::vector<CGeBorder>& Segments(AcDbObjectId id, std::vector<CGeBorder>& spare);
    // CGeLineOpr::CreateBorder(id) from the member's segments as Segments reads them: the first,
    // or the empty border when it has none.
    static CGeBorder FirstSegment(const std::vector<CGeBorder>& segments, AcDbObjectId id);
    // Every coordinate well inside what a nearest point keeps to far below a millimetre.
    static bool IsWithinReach(const AcGePoint3d& pt);
    // One straight segment of some length, its ends within reach.
    static bool IsStraightAlone(const std::vector<CGeBorder>& segments);
    // The member's segments as Segments reads them (valid as its answer is), whether they are
    // straight alone, and then the direction their segment begins with (else zero).
    struct Course {
        const std::vector<CGeBorder>& segments;
        bool straight = false;
        AcGeVector3d direction;
    };
    Course CourseOf(AcDbObjectId id, std::vector<CGeBorder>& spare);
    // DrawingIndex::extentsOf(id, extents) of a member of a beam class (CKvAcLiang or derived),
    // whose indexed extents hold the outline SLPubFun::PtInBound asks; false for a member of any
    // other class, one the index does not hold, one that cannot be opened for read and one whose
    // own outline was left open with an arc from its last vertex (the point test closes the
    // outline with that arc, the extents leave it out).
    bool BeamExtents(AcDbObjectId id, AcDbExtents& extents);
    // SLPubFun::GetComIdFromObjId(id, comId) and, when it answers, the mode that
    // CComponentsContainer::CheckVectorMode_Zhu gives of that component into a mode of 0.
    struct Seat {
        int answer = 0;
        int comId = -1;
        int mode = 0;
    };
    Seat SeatOf(AcDbObjectId id);
    // CommonLogic::GetDotEntInsertPt(id, pt); the point is left alone on 0.
    int InsertPt(AcDbObjectId id, AcGePoint3d& pt);
    // CGeLineOpr::IntersectWith(lineId, memberId, pts, tol) with the line's segments as Segments
    // reads them already at hand.
    int Crossings(std::span<const CGeBorder> line, AcDbObjectId memberId, AcGePoint3dArray& pts, double tol = 1e-6);
    // True where Crossings(line, memberId, pts, tol) finds one crossing and that is plain without
    // the crossings: the line one straight segment from well inside the member's own outline, a
    // box along x and y, to well outside it, leaving it steeply, well away from its corners.
    // False says nothing.
    bool CrossesOnce(std::span<const CGeBorder> line, AcDbObjectId memberId, double tol = 1e-6);
    // True where SLPubFun::GetObjIn(memberId, {otherId}) answers otherId, told without the
    // outlines' test: the other's own outline is a box along x and y, and a vertex of the
    // member's own outline, which closes up without arcs, lies well inside that box, so the
    // filled outlines share it. False says nothing. In a steady stretch the member's outline is
    // read once for all the others asked about.
    bool PlainlyMeets(AcDbObjectId memberId, AcDbObjectId otherId);

    // The member's closed outline as SLPubFun::GetBound gives it into an empty polyline, with
    // that outline prepared for point questions; null when it has none.
    struct Outline {
        const AcDbPolyline* poly = nullptr;
        // The outline prepared for point questions, made the first time it is asked for.
        const CKVPreparedOutline& Prepared() const;
        // Prepared().IsPtIn(pt); an outline that is the member's own, its area read already and a
        // box along x and y, answers from the box where the box settles it.
        int IsPtIn(const AcGePoint3d& pt) const;
        // True where the point lies farther than reach from the outline: Prepared().IsBeyond(pt,
        // reach), or for such a box, off the box by more than reach and rounding. False may be so.
        bool IsApart(const AcGePoint3d& pt, double reach) const;
        const tessarel::geo::AxisBox* box = nullptr;
        std::unique_ptr<CKVPreparedOutline>* prepared = nullptr;
    };
    // Valid until the next call.
    Outline Bound(AcDbObjectId id);

    // What the support search covers others' points with: for a beam or trimmable member a box
    // of its width about each of its points, for another member its operation's outline.
    struct Footprint {
        bool claimed = false;   // an operation takes the member (SLPubFun::GetGJOpSuitable)
        bool alongLine = false; // a beam or trimmable member
        double width = 0.0;     // its ComAct::GetWidth (0 when it gives none)
        const CGeArea* area = nullptr; // else the area of CGjOp::GetBoundary; null when none
        // area->IsPtOut(pt, tol); an area of four straight borders round a box along x and y,
        // the box's corners read once, is answered from them where the box settles it.
        int IsPtOut(const AcGePoint3d& pt, double tol) const;
        bool axisBox = false;
        double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    };
    // Valid until the next call.
    Footprint FootprintOf(AcDbObjectId id);

    // A stretch of questions between which the caller writes nothing to a drawing, changes no
    // project data and registers no operation: the drawing, the project and the operations are
    // checked at its first question only.
    class Steady {
    public:
        explicit Steady(CLiangSupportFacts& facts) : m_facts(facts)
        {
            if (m_facts.m_steady++ == 0)
                m_facts.m_stretch = NextStretch();
        }
        ~Steady()
        {
            if (--m_facts.m_steady == 0)
                m_facts.m_checked = false;
        }
        Steady(const Steady&) = delete;
        Steady& operator=(const Steady&) = delete;

    private:
        CLiangSupportFacts& m_facts;
    };
    // The steady stretch open, numbered afresh at each outermost one, no number given twice in a
    // process; 0 when none is open. What a caller reads of a member under one number stands
    // while that number does.
    std::uint64_t Stretch() const { return m_steady > 0 ? m_stretch : 0; }

private:
    struct Facts;
    // The member's kept facts, brought in step with the drawing first; null when not kept. In a
    // steady stretch, a member answered before and not changed since answers at once.
    Facts* FactsOf(const AcDbObjectId& id)
    {
        if (m_checked) {
            if (const std::uint64_t now = m_facts.index()->generation(); now != m_answeredGeneration)
                ForgetChangedAnswers(now);
            const std::uint64_t key = tessarel::suite::kernel::idKey(id);
            const Answered& answered = m_answered[SlotOf(key)];
            if (answered.key == key && answered.follows == m_follows)
                return answered.facts;
        }
        return FactsOfAfresh(id);
    }
    static std::size_t SlotOf(std::uint64_t key) { return (key ^ (key >> 24)) % kAnswered; }
    // Lets go of the answers about members the index logged a change of since the answers were
    // last brought in step, and brings them in step with generation now.
    void ForgetChangedAnswers(std::uint64_t now);
    // The same with the drawing, the project and the operations checked as FactsOf needs.
    Facts* FactsOfAfresh(const AcDbObjectId& id);
    // The entry itself, brought in step.
    Facts* LookUp(const AcDbObjectId& id);
    // The entry of a member changed since: only what still stands kept; null when the drawing no
    // longer follows the member.
    Facts* BroughtInStep(const AcDbObjectId& id, Facts& facts);
    // The kept entry's segments, read the first time.
    const std::vector<CGeBorder>& KeptSegments(AcDbObjectId id, Facts& facts);
    // The member's facts with its own area read.
    const Facts& WithOwnArea(AcDbObjectId id);
    // Opens the beam once for its geometry stamp (into a kept entry that has none) and its own
    // outline: true when it was read and that outline is closed or closes without an arc.
    bool OutlineClosesInBox(AcDbObjectId id, Facts& facts);
    // Reads the member's geometry stamp into a kept entry that has none, before a reading the
    // stamp covers.
    void StampBeforeReading(AcDbObjectId id, Facts& facts);
    // The member's facts with the reading that `done` marks made: once for a kept member, afresh
    // into the loose entry (valid until the next call) for any other.
    template <class Read>
    Facts& Reading(AcDbObjectId id, bool Facts::*done, Read read);

    unsigned long long m_database = 0; // serial number of the drawing the facts are of
    std::uint64_t m_project = 0;
    std::uint64_t m_ops = 0;
    tessarel::suite::kernel::IndexFollowedEntries<Facts> m_facts;
    std::unique_ptr<Facts> m_loose;
    static std::uint64_t NextStretch();

    int m_steady = 0;       // Steady stretches open
    std::uint64_t m_stretch = 0;
    bool m_checked = false; // the drawing, project and operations checked in the one open
    // What FactsOf answered lately, by the member's stub slot, with the following it was
    // answered under: an answer stands until the index logs a change of that member or the
    // entries follow afresh (an entry is emptied or let go of only then), and a floor's search
    // asks about each member it meets many times, from one beam group to the next as well.
    std::uint64_t m_follows = 0;            // times the entries were made to follow afresh
    std::uint64_t m_answeredGeneration = 0; // of the index, when the answers were last in step
    struct Answered {
        std::uint64_t key = 0;
        std::uint64_t follows = 0;
        Facts* facts = nullptr;
    };
    static constexpr std::size_t kAnswered = 256;
    Answered m_answered[kAnswered];
    // The vertices PlainlyMeets read of a member's own outline, and the stretch it read them in.
    struct Corners {
        std::uint64_t stretch = 0;
        AcDbObjectId id;
        bool straight = false;
        std::vector<AcGePoint2d> points;
    };
    Corners m_corners;
};
