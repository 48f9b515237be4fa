// Placement of masonry-wall reinforcement along masonry walls: the reach of each support into the
// clear spans, the pieces it makes, the grouping by elevation span and the erasing of repeats.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "beam/logic/tests/RecogniseFloor.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbHostApplicationServices.h"
#include "common/CommonLogic_Components.h"
#include "common/OperationKeys.h"
#include "export/QTJJZZ.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeBorder.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"
#include "wall_column/QiangLogic.h"

namespace {

// The fixture keeps the component ids that the tests give to supports and walls; SetUp makes them
// anew for each test. The tests run placement through the CQiangLogic singleton and then look up
// the resulting pieces in the drawing by their operation key, because CreateQTJJ_Cross is not
// expected to list them in its output array.
class QiangLogicPlacement : public RecogniseFloor {
protected:
    void SetUp() override
    {
        // The base goes first: component() and the drawing helpers used below belong to it.
        RecogniseFloor::SetUp();
        zhu = component(201);
        gzz = component(202);
        shear = component(302);
        masonry = component(304, {{L"", L"Width", L"200"}});
    }

    // The current reinforcement component, with its two reaches.
    void reinforcement(const std::wstring& qsrcd, const std::wstring& gsrcd = L"0")
    {
        // CreateQTJJ_Cross takes no component argument; it works with the current component, so
        // this has to run before a placement. S_qsrcd and S_gsrcd are texts that may hold a
        // formula in Ln, the clear span, such as Ln/4.
        CSLComponentManager::Instance()->SetCurComID(
            component(312, {{L"", L"S_qsrcd", qsrcd}, {L"", L"S_gsrcd", gsrcd}}));
    }

    // One piece reduced to what a test on a line along x needs. The y is dropped, so pieces of two
    // parallel lines cannot be told apart here; madePieces keeps both coordinates.
    struct Piece {
        int kind;
        double begin, end; // x along the wall line
        double left, right;
    };
    // The order is that of GetObjsOfKey, and tests compare by index, so they depend on it. A piece
    // that cannot be opened is skipped and shows only as a smaller count.
    static std::vector<Piece> pieces()
    {
        AcDbObjectIdArray ids;
        SLPubFun::GetObjsOfKey(EOp_QTJJ, ids);
        std::vector<Piece> out;
        for (int i = 0; i < ids.length(); ++i) {
            CKvAcQTJJ* bar = nullptr;
            if (acdbOpenObject(bar, ids[i], AcDb::kForRead) != Acad::eOk)
                continue;
            out.push_back({bar->GetType(), bar->GetBeginPt().x, bar->GetEndPt().x, bar->GetZSRCD(), bar->GetYSRCD()});
            // Each piece is closed before the next is opened; one left open for read could not be
            // opened for write later, and so could not be erased.
            bar->close();
        }
        return out;
    }
    static AcDbObjectIdArray one(AcDbObjectId id)
    {
        AcDbObjectIdArray ids;
        ids.append(id);
        return ids;
    }

    // Every piece of the drawing: kind, begin, end, reaches and width.
    static std::vector<std::vector<double>> madePieces()
    {
        AcDbObjectIdArray ids;
        SLPubFun::GetObjsOfKey(EOp_QTJJ, ids);
        std::vector<std::vector<double>> out;
        for (int i = 0; i < ids.length(); ++i) {
            CKvAcQTJJ* bar = nullptr;
            if (acdbOpenObject(bar, ids[i], AcDb::kForRead) != Acad::eOk)
                continue;
            // Plain vectors of numbers let a whole placement be compared with one EXPECT_EQ. That
            // comparison is exact, without a tolerance, and also covers the order of the pieces,
            // so two placements agree only when they do the same arithmetic in the same order.
            out.push_back({double(bar->GetType()), bar->GetBeginPt().x, bar->GetBeginPt().y, bar->GetEndPt().x,
                           bar->GetEndPt().y, bar->GetZSRCD(), bar->GetYSRCD(), bar->GetWidth()});
            bar->close();
        }
        return out;
    }
    // Erases the pieces of the drawing, or everything in it.
    void eraseAll(bool piecesOnly)
    {
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, acdbHostApplicationServices()->workingDatabase()->modelSpaceId(),
                                 AcDb::kForRead),
                  Acad::eOk);
        // The ids are copied and the block table record closed before anything is erased, so the
        // loop neither walks a container that it changes nor holds the record open.
        const AcDbObjectIdArray ids = space->entityIds();
        space->close();
        for (int i = 0; i < ids.length(); ++i)
            if (!piecesOnly || KvFun::ent::IsKindOf(ids[i], CKvAcQTJJ::desc()))
                KvFun::ent::Erase(ids[i]);
    }

    // A change of a floor built afresh; after, when given, ends what the change holds open once
    // each placement is done.
    template <class Floor>
    struct Change {
        const char* name;
        // Runs once on each of the two floors of a case, so it may use only the floor it is given
        // and has to have the same effect both times.
        std::function<void(Floor&)> change;
        // Set to false where the change leaves the placed pieces as they were, or where the
        // comparison with the first placement would say nothing about the change.
        bool otherPieces = true; // the change makes other pieces than the first placement's
        // Runs after the placement that follows the change and before the drawing is emptied,
        // because an entity still held for write could not be erased.
        std::function<void(Floor&)> after{};
    };
    // For each change: a placement on a floor built and changed gives the same pieces as the same
    // placement on a floor built, placed once, its pieces erased and then changed.
    template <class Floor, class Build>
    void expectAgainAsAfresh(Build build, const std::vector<Change<Floor>>& cases)
    {
        for (const Change<Floor>& c : cases) {
            SCOPED_TRACE(c.name);
            AcDbObjectIdArray out;
            // This floor sees a single placement, made after the change, so its pieces are the
            // reference that owes nothing to an earlier placement on the same entities.
            Floor fresh = build();
            c.change(fresh);
            CQiangLogic::Instance()->CreateQTJJ_Cross(fresh.walls, out);
            if (c.after)
                c.after(fresh);
            const auto expected = madePieces();
            eraseAll(false);

            Floor again = build();
            CQiangLogic::Instance()->CreateQTJJ_Cross(again.walls, out);
            const auto first = madePieces();
            // Only the pieces go; the columns and walls keep their ids. The second placement
            // therefore meets entities it has already read once, which is the situation under
            // test.
            eraseAll(true);
            c.change(again);
            CQiangLogic::Instance()->CreateQTJJ_Cross(again.walls, out);
            if (c.after)
                c.after(again);
            EXPECT_EQ(madePieces(), expected);
            // Without this check, a change that had no effect on placement would pass the
            // comparison above even if the second placement merely repeated the first.
            if (c.otherPieces) {
                EXPECT_NE(first, expected) << "the change makes other pieces";
            }
            eraseAll(false);
        }
    }

    int zhu = 0, gzz = 0, shear = 0, masonry = 0;
};

// The kind has to match exactly; the ends and reaches may differ by less than 1e-6, since they
// come out of geometry.
MATCHER_P5(IsPiece, kind, begin, end, left, right, "")
{
    return arg.kind == kind && std::abs(arg.begin - begin) < 1e-6 && std::abs(arg.end - end) < 1e-6 &&
           std::abs(arg.left - left) < 1e-6 && std::abs(arg.right - right) < 1e-6;
}

TEST_F(QiangLogicPlacement, CalcSRCD_ReachesIntoTheClearSpan)
{
    struct Case {
        const char* name;
        const wchar_t* qsrcd;
        const wchar_t* gsrcd;
        int firstType, secondType; // 202: a constructional column, 302: a concrete wall
        double firstRight, secondLeft;
        int met;
    };
    // The clear span between the two supports is 1500.
    const Case cases[] = {
        {"Ln/4 is a quarter of the span", L"Ln/4", L"0", 201, 201, 375, 375, 0},
        {"reaches that meet", L"1000", L"0", 201, 201, 1000, 1000, 1},
        {"a reach longer than the span is cut to it", L"3000", L"0", 201, 201, 1500, 1500, 1},
        {"a constructional column reaches by S_gsrcd", L"600", L"200", 202, 201, 200, 600, 0},
        {"a concrete wall reaches by S_qsrcd", L"600", L"200", 302, 202, 600, 200, 0},
        {"a text that is no arithmetic gives 0", L"system(\"rm\")", L"0", 201, 201, 0, 0, 0},
        {"a division by zero gives 0", L"Ln/0", L"0", 201, 201, 0, 0, 0},
    };
    // The faces are set by hand at 250 and 1750, so Ln is 1500 whatever the support, and Ln/4
    // gives 375. Two reaches of 1000 add up to 2000, more than the span, so they meet yet stay
    // 1000 each. With 600 and 200 the sum is 800 and a gap remains. Only a reach longer than the
    // whole span is shortened, as 3000 is to 1500.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A concrete wall stands across the wall line, from y -1000 to 1000, while a column is
        // centred on it. The kind of the support decides which of the two reach texts applies.
        auto support = [&](int type, double x) {
            return type == 302 ? wall(component(302), {x, -1000, 0}, {x, 1000, 0}, 500)
                               : column(type == 202 ? gzz : zhu, x, 0);
        };
        CQTJJZZ first, second;
        first.m_nType = second.m_nType = 1;
        first.m_id = support(c.firstType, 0);
        second.m_id = support(c.secondType, 2000);
        first.m_ptOut = AcGePoint3d(250, 0, 0);
        second.m_ptIn = AcGePoint3d(1750, 0, 0);
        // Starts at a value that is neither of the expected answers, so a call that left it unset
        // would fail the check.
        int met = -1;
        EXPECT_EQ(CQiangLogic::Instance()->CalcSRCD(CGeBorder({0, 0, 0}, {6000, 0, 0}), c.qsrcd, c.gsrcd, first,
                                                    second, met),
                  1);
        EXPECT_DOUBLE_EQ(first.m_dExtOut, c.firstRight);
        EXPECT_DOUBLE_EQ(second.m_dExtIn, c.secondLeft);
        // Only the sides facing the span get a reach; the outer side of the first support stays at
        // 0.
        EXPECT_DOUBLE_EQ(first.m_dExtIn, 0.0);
        EXPECT_EQ(met, c.met);
    }
}

TEST_F(QiangLogicPlacement, CreateQTJJ_Cross_PiecesBySupportsAndTheirReaches)
{
    struct Case {
        const char* name;
        const wchar_t* qsrcd;
        std::vector<double> columns; // x of the columns on the line from 0 to the last one
        std::vector<Piece> pieces;
    };
    // The columns reach 250 to each side of their centre. With centres 2500 apart the clear span
    // is 2000, so Ln/4 is 500: the end columns get kind 0 with a single reach, the middle one kind
    // 1 from face to face with both. With centres 2000 apart the clear span is 1500, two reaches
    // of 1000 meet, and one piece of kind 3 runs from 250 to 1750 with no reaches of its own.
    const Case cases[] = {
        {"reaches that do not meet: a piece per column, one-sided at the line's ends",
         L"Ln/4",
         {0, 2500, 5000},
         {{0, 250, 350, 0, 500}, {1, 2250, 2750, 500, 500}, {0, 4750, 4850, 500, 0}}},
        {"reaches that meet: one piece from column to column", L"1000", {0, 2000}, {{3, 250, 1750, 0, 0}}},
        {"no reach: no piece", L"0", {0, 2000}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reinforcement(c.qsrcd);
        AcDbObjectIdArray made;
        for (double x : c.columns)
            made.append(column(zhu, x, 0));
        const AcDbObjectId line = wall(masonry, {0, 0, 0}, {c.columns.back(), 0, 0});
        AcDbObjectIdArray out;
        EXPECT_EQ(CQiangLogic::Instance()->CreateQTJJ_Cross(one(line), out), RTNORM);
        EXPECT_TRUE(out.isEmpty());
        const std::vector<Piece> got = pieces();
        // The sizes have to agree before the loop, which indexes both lists by the same i.
        ASSERT_EQ(got.size(), c.pieces.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_THAT(got[i], IsPiece(c.pieces[i].kind, c.pieces[i].begin, c.pieces[i].end, c.pieces[i].left,
                                        c.pieces[i].right))
                << "piece " << i;
        made.append(line);
        // The pieces are collected for erasing along with the columns and the wall. All cases
        // share one drawing, and anything left over would be counted or act as a support in the
        // next.
        AcDbObjectIdArray bars;
        SLPubFun::GetObjsOfKey(EOp_QTJJ, bars);
        made.append(bars);
        for (int i = 0; i < made.length(); ++i)
            KvFun::ent::Erase(made[i]);
    }
}

TEST_F(QiangLogicPlacement, CreateQTJJEnt_ThePieceCarriesTheComponentTheWallAndItsPlacement)
{
    const int qtjj = component(312);
    // The remark is set before the piece is made; the piece is expected to give it back as its
    // description.
    project->setComponentRemark(qtjj, L"2A6@500");
    const AcDbObjectId w = wall(masonry, {0, 0, 0}, {6000, 0, 0});
    AcDbObjectId id;
    // The ends are 1000 and 1500, so the insertion point expected for kind 1 is their middle,
    // 1250. The wall is passed as a handle string, not as an object id.
    ASSERT_EQ(CQiangLogic::Instance()->CreateQTJJEnt(qtjj, 1, {1000, 0, 0}, {1500, 0, 0}, 0.0, 200, 300, 400,
                                                     KvFun::cad::Handle2Str(w), id),
              1);
    CKvAcQTJJ* bar = nullptr;
    ASSERT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(bar->GetComId(), qtjj);
    EXPECT_EQ(bar->GetName(), CString(L"C312"));
    EXPECT_EQ(bar->GetDesc(), CString(L"2A6@500"));
    EXPECT_EQ(bar->GetWallHdl(), KvFun::cad::Handle2Str(w));
    EXPECT_DOUBLE_EQ(bar->GetWidth(), 200);
    EXPECT_THAT(bar->GetInsertPt(), NearPoint(1250, 0)) << "the middle of a piece of kind 1";
    bar->close();

    // Kind 0 is inserted at its begin point. The piece runs along y here, so its direction vector
    // is checked on an axis other than the default x, and an empty wall handle is accepted.
    ASSERT_EQ(CQiangLogic::Instance()->CreateQTJJEnt(qtjj, 0, {1000, 0, 0}, {1000, 100, 0}, 0.0, 200, 0, 400,
                                                     L"", id),
              1);
    ASSERT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
    EXPECT_THAT(bar->GetInsertPt(), NearPoint(1000, 0)) << "the start of a piece of kind 0";
    EXPECT_TRUE(bar->GetVctX().isEqualTo(AcGeVector3d::kYAxis));
    bar->close();

    // Refusal is reported by a return of 0: once for ends that coincide, and once, below, for a
    // component id that is not valid.
    EXPECT_EQ(CQiangLogic::Instance()->CreateQTJJEnt(qtjj, 1, {1000, 0, 0}, {1000, 0, 0}, 0.0, 200, 0, 0, L"", id), 0)
        << "a null piece";
    EXPECT_EQ(CQiangLogic::Instance()->CreateQTJJEnt(-5, 1, {0, 0, 0}, {100, 0, 0}, 0.0, 200, 0, 0, L"", id), 0)
        << "a refused component";
}

TEST_F(QiangLogicPlacement, IsSameQTJJ_SameWallAndDirectionOrTheOpposite)
{
    const int qtjj = component(312);
    const AcDbObjectId w = wall(masonry, {0, 0, 0}, {6000, 0, 0});
    const CString hdl = KvFun::cad::Handle2Str(w);
    // Makes a piece 500 long from (1000, 0), turned by the given angle. At 180 degrees the
    // computed sine is not quite 0, so the end lies about 6e-14 off the axis and the direction is
    // opposite only up to rounding.
    auto piece = [&](double degrees, const CString& wallHdl) {
        const double a = degrees * 3.14159265358979323846 / 180.0;
        AcDbObjectId id;
        CQiangLogic::Instance()->CreateQTJJEnt(qtjj, 1, {1000, 0, 0}, {1000 + 500 * std::cos(a), 500 * std::sin(a), 0},
                                               0.0, 200, 0, 0, wallHdl, id);
        return id;
    };
    struct Case {
        const char* name;
        double degrees;
        bool otherWall;
        int same;
    };
    // The angles bracket the limit from both sides: 9 degrees still counts as the same direction
    // and 11 does not. The opposite direction is treated alike, as 171 and 169 are 9 and 11 short
    // of 180. The last case keeps the direction and changes only the wall handle.
    const Case cases[] = {
        {"reversed (exactly pi)", 180, false, 1}, {"9 degrees", 9, false, 1},   {"11 degrees", 11, false, 0},
        {"171 degrees", 171, false, 1},           {"169 degrees", 169, false, 0}, {"another wall", 0, true, 0},
    };
    const AcDbObjectId base = piece(0, hdl);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AcDbObjectId other = piece(c.degrees, c.otherWall ? CString(L"1") : hdl);
        EXPECT_EQ(CQiangLogic::Instance()->IsSameQTJJ(base, other), c.same);
    }
    // An id that opens as something other than a piece has to give 0, not fail.
    EXPECT_EQ(CQiangLogic::Instance()->IsSameQTJJ(base, w), 0) << "not a piece";
}

TEST_F(QiangLogicPlacement, GroupByBGRange_EqualSpansShareAGroupInTheOrderOfTheirFirstWall)
{
    // Grouping only carries the ids along, so the symbol tables of a default database serve as
    // three distinct valid ids and no walls are needed.
    AcDbDatabase db(true);
    const AcDbObjectId a = db.layerTableId(), b = db.blockTableId(), c = db.linetypeTableId();
    AcArray<CQiangLogic::BG_Obj> objs;
    objs.append({-3000, 0, a});
    objs.append({-3000, 500, b});
    // Its lower end is 1e-9 away from that of the first, so it joins that group: spans are
    // compared with a tolerance, not bit for bit.
    objs.append({-3000 + 1e-9, 0, c});
    AcArray<CQiangLogic::BGRange> ranges;
    CQiangLogic::Instance()->GroupByBGRange(objs, ranges);
    ASSERT_EQ(ranges.length(), 2);
    ASSERT_EQ(ranges[0].ids.length(), 2);
    EXPECT_EQ(ranges[0].ids[0], a);
    EXPECT_EQ(ranges[0].ids[1], c);
    EXPECT_EQ(ranges[1].ids[0], b);
    EXPECT_DOUBLE_EQ(ranges[1].upper, 500);
    // The upper end matches the second group but the lower does not, and both have to; -1 means
    // that no group fits.
    EXPECT_EQ(CQiangLogic::Instance()->FindBGRange(ranges, {0, 500, a}), -1);
}

TEST_F(QiangLogicPlacement, CreateQTJJ_Cross_TwiceLeavesOneSet_WallsOfTwoSpansEachGetTheirs)
{
    reinforcement(L"Ln/4");
    column(zhu, 0, 0);
    column(zhu, 2500, 0);
    column(zhu, 0, 3000);
    column(zhu, 2500, 3000);
    const AcDbObjectId low = wall(masonry, {0, 0, 0}, {2500, 0, 0});
    const AcDbObjectId high = wall(masonry, {0, 3000, 0}, {2500, 3000, 0});
    // Gives the second wall another elevation span than the first, so the two fall into separate
    // groups and each group has to be placed.
    setElevation(high, -3000, 500);
    AcDbObjectIdArray walls = one(low), out;
    walls.append(high);
    CQiangLogic::Instance()->CreateQTJJ_Cross(walls, out);
    EXPECT_EQ(pieces().size(), 4u) << "two on each wall";
    // Nothing is erased between the two calls. The second placement makes its pieces again, finds
    // them to repeat those already there and removes them, so the count stays at 4.
    CQiangLogic::Instance()->CreateQTJJ_Cross(walls, out);
    EXPECT_EQ(pieces().size(), 4u) << "the second set was erased as repeats";
}

TEST_F(QiangLogicPlacement, CreateQTJJ_Cross_WallsOfOneSpan_EachPieceCarriesItsOwnWallAndWidth)
{
    // Three separate lines in one elevation span, each of its own width: the pieces of every line
    // come in the line's turn and take that line's wall and width.
    reinforcement(L"Ln/4");
    const int wider = component(304, {{L"", L"Width", L"300"}});
    struct Line {
        int comId;
        double y;
        double width;
    };
    // The middle line differs in width, so a width carried over from a neighbour shows. The first
    // and third share a component and a width, and only the wall handle tells those two apart.
    const Line lines[] = {{masonry, 0, 200}, {wider, 4000, 300}, {masonry, 8000, 200}};
    AcDbObjectIdArray walls, out;
    for (const Line& l : lines) {
        column(zhu, 0, l.y);
        column(zhu, 2500, l.y);
        column(zhu, 5000, l.y);
        walls.append(wall(l.comId, {0, l.y, 0}, {5000, l.y, 0}));
    }
    CQiangLogic::Instance()->CreateQTJJ_Cross(walls, out);
    AcDbObjectIdArray ids;
    SLPubFun::GetObjsOfKey(EOp_QTJJ, ids);
    ASSERT_EQ(ids.length(), 9) << "three on each line";
    std::vector<int> lineOf;
    for (int i = 0; i < ids.length(); ++i) {
        CKvAcQTJJ* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, ids[i], AcDb::kForRead), Acad::eOk);
        // The line of a piece is recovered from its y alone, independently of the wall handle and
        // width that are then checked against it.
        const double y = bar->GetBeginPt().y;
        int at = -1;
        for (int l = 0; l < 3; ++l)
            if (std::abs(lines[l].y - y) < 1e-6)
                at = l;
        ASSERT_GE(at, 0) << "piece " << i << " lies on no line";
        EXPECT_EQ(bar->GetWallHdl(), KvFun::cad::Handle2Str(walls[at])) << "piece " << i;
        EXPECT_DOUBLE_EQ(bar->GetWidth(), lines[at].width) << "piece " << i;
        bar->close();
        lineOf.push_back(at);
    }
    // Wherever the line changes from one piece to the next, the new line must not have occurred
    // earlier. The order 0 0 0 1 1 1 2 2 2 passes; 0 1 0 fails at the third piece, because find
    // stops at the first 0 instead of reaching before.
    for (size_t i = 1; i < lineOf.size(); ++i) {
        const auto before = lineOf.begin() + static_cast<long>(i);
        if (lineOf[i] != lineOf[i - 1]) {
            EXPECT_EQ(std::find(lineOf.begin(), before, lineOf[i]), before)
                << "the pieces of line " << lineOf[i] << " are not made together";
        }
    }
}

// After a placement and its pieces erased, a change, then the same placement again: the pieces
// are those of a placement of the changed floor made afresh, whatever changed: a piece (nothing
// the placement reads), a column or a wall, the project's data, the current component.
TEST_F(QiangLogicPlacement, CreateQTJJ_Cross_AgainAfterAChange_AsAFreshPlacementOfTheChangedFloor)
{
    // The ids that the changes act on; the floor is built twice per case, so they cannot be fixed
    // in advance.
    struct Floor {
        int masonryCom = 0;
        AcDbObjectIdArray walls;
        AcDbObjectIdArray columns;
    };
    // In the unchanged floor every clear span is 2000 and Ln/4 is 500. Moving the second column by
    // 500 makes the spans beside it 2500 and 1500, with reaches of 625 and 375, so pieces at the
    // neighbouring columns change too, not only those at the moved one.
    const std::vector<Change<Floor>> cases = {
        {"nothing", [](Floor&) {}, false},
        {"a piece elsewhere",
         [&](Floor&) {
             AcDbObjectId id;
             // The piece is made before the last placement on both floors, so it takes the same
             // place in both lists. The first placement's list lacks it, hence the false below.
             CQiangLogic::Instance()->CreateQTJJEnt(CommonLogic::GetCurComponentId(), 1, {0, 9000, 0}, {800, 9000, 0},
                                                    0.0, 200, 0, 0, L"", id);
         },
         false},
        {"a column moved", [](Floor& f) { moveBy(f.columns[1], AcGeVector3d(500, 0, 0)); }},
        {"a column erased", [](Floor& f) { KvFun::ent::Erase(f.columns[1]); }},
        {"a column added", [&](Floor&) { column(zhu, 3750, 0); }},
        {"a column of another kind",
         [&](Floor& f) {
             CKvAcEntity* entity = nullptr;
             ASSERT_EQ(acdbOpenObject(entity, f.columns[1], AcDb::kForWrite), Acad::eOk);
             // Component gzz is a constructional column, which reaches by S_gsrcd; its reach
             // becomes 300 instead of 500 although its geometry stays the same.
             entity->SetComId(gzz);
             entity->close();
         }},
        {"a wall moved along its line", [](Floor& f) { moveBy(f.walls[0], AcGeVector3d(1000, 0, 0)); }},
        {"the reach of the component",
         [](Floor&) {
             // Changes project data only; no entity of the drawing is touched, so a placement
             // cannot learn of it from changes to entities.
             CComponentsContainer::SetComAttribute(CommonLogic::GetCurComponentId(), L"S_qsrcd", L"Ln/3");
         }},
        {"the width of the wall's component",
         [](Floor& f) { CComponentsContainer::SetComAttribute(f.masonryCom, L"Width", L"300"); }},
        {"another current component", [&](Floor&) { reinforcement(L"1000", L"300"); }},
    };
    // Both components are made again for every floor, so an attribute that one case overwrites
    // does not carry into the next. That is also why the wall does not use the fixture's masonry
    // component.
    auto build = [&] {
        Floor f;
        reinforcement(L"Ln/4", L"300");
        f.masonryCom = component(304, {{L"", L"Width", L"200"}});
        for (double x : {0.0, 2500.0, 5000.0, 7500.0})
            f.columns.append(column(zhu, x, 0));
        f.walls.append(wall(f.masonryCom, {0, 0, 0}, {7500, 0, 0}));
        return f;
    };
    expectAgainAsAfresh<Floor>(build, cases);
}

// The same for the walls' elevation spans: two walls end to end on one line make one line of
// pieces while they share a span and two lines apart; what a wall's span is read from changes, the
// wall is held for write (its span is not read), or a change of it is undone.
TEST_F(QiangLogicPlacement, CreateQTJJ_Cross_AgainAfterAWallChange_AsAFreshPlacementOfTheChangedFloor)
{
    struct Floor {
        AcDbObjectIdArray walls;
    };
    // Shared by the change that opens the wall and the step that closes it, so it has to outlive
    // both calls.
    AcDbEntity* held = nullptr;
    auto raise = [](AcDbObjectId id) { setElevation(id, -3000, 500); };
    const std::vector<Change<Floor>> cases = {
        {"nothing", [](Floor&) {}, false},
        {"a wall raised", [&](Floor& f) { raise(f.walls[1]); }},
        {"a wall's bottom raised",
         [](Floor& f) {
             CKvAcEntity* entity = nullptr;
             ASSERT_EQ(acdbOpenObject(entity, f.walls[1], AcDb::kForWrite), Acad::eOk);
             entity->SetDiBG(-2000);
             entity->close();
         }},
        {"a wall erased", [](Floor& f) { KvFun::ent::Erase(f.walls[1]); }},
        {"a wall held for write",
         [&](Floor& f) { ASSERT_EQ(acdbOpenObject(held, f.walls[1], AcDb::kForWrite), Acad::eOk); }, true,
         [&](Floor&) {
             if (held)
                 held->close();
             held = nullptr;
         }},
        {"a wall raised, placed and the raise undone",
         [&](Floor& f) {
             // The placement in between runs on the raised wall, so what was read last is the
             // raised span. The undo then takes the wall back, and the next placement has to
             // follow the restored state.
             AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
             db->startUndoGroup();
             raise(f.walls[1]);
             db->endUndoGroup();
             AcDbObjectIdArray out;
             CQiangLogic::Instance()->CreateQTJJ_Cross(f.walls, out);
             eraseAll(true);
             ASSERT_EQ(db->undo(), Acad::eOk);
         },
         false},
    };
    // The walls meet at 3750, midway between the columns at 2500 and 5000. Whether they form one
    // line therefore decides whether that clear span is whole or broken.
    auto build = [&] {
        Floor f;
        reinforcement(L"Ln/4", L"300");
        for (double x : {0.0, 2500.0, 5000.0, 7500.0})
            column(zhu, x, 0);
        f.walls.append(wall(masonry, {0, 0, 0}, {3750, 0, 0}));
        f.walls.append(wall(masonry, {3750, 0, 0}, {7500, 0, 0}));
        return f;
    };
    expectAgainAsAfresh<Floor>(build, cases);
}

// A member held for write while a placement reads it, then let go without a change (no change is
// logged): the next placement reads it again, as a placement afresh does. One of two walls end to
// end, a column, a concrete wall across the line, or the only wall of a floor (whose span group
// stays the same).
TEST_F(QiangLogicPlacement, CreateQTJJ_Cross_AMemberHeldAtAPlacementAndLetGo_IsReadAgainAtTheNext)
{
    struct Floor {
        AcDbObjectIdArray columns, walls;
        AcDbObjectId concrete;
    };
    auto build = [&](bool twoWalls) {
        Floor f;
        reinforcement(L"Ln/4", L"300");
        for (double x : {0.0, 2500.0, 5000.0, 7500.0})
            f.columns.append(column(zhu, x, 0));
        // Stands across the line between the columns at 5000 and 7500, so it divides that clear
        // span and its absence from a reading changes the pieces.
        f.concrete = wall(shear, {6250, -1000, 0}, {6250, 1000, 0});
        if (twoWalls) {
            f.walls.append(wall(masonry, {0, 0, 0}, {3750, 0, 0}));
            f.walls.append(wall(masonry, {3750, 0, 0}, {7500, 0, 0}));
        } else {
            f.walls.append(wall(masonry, {0, 0, 0}, {7500, 0, 0}));
        }
        return f;
    };
    const struct {
        const char* name;
        bool twoWalls;
        // A function, because the ids exist only once a floor has been built.
        std::function<AcDbObjectId(const Floor&)> member;
    } cases[] = {
        {"one of two walls", true, [](const Floor& f) { return f.walls[1]; }},
        {"a column", true, [](const Floor& f) { return f.columns[1]; }},
        {"a concrete wall", true, [](const Floor& f) { return f.concrete; }},
        {"the only wall", false, [](const Floor& f) { return f.walls[0]; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AcDbObjectIdArray out;
        CQiangLogic::Instance()->CreateQTJJ_Cross(build(c.twoWalls).walls, out);
        const auto expected = madePieces();
        eraseAll(false);

        const Floor f = build(c.twoWalls);
        AcDbEntity* held = nullptr;
        ASSERT_EQ(acdbOpenObject(held, c.member(f), AcDb::kForWrite), Acad::eOk);
        CQiangLogic::Instance()->CreateQTJJ_Cross(f.walls, out);
        const auto whileHeld = madePieces();
        // cancel() ends the opening for write without committing anything, so the drawing records
        // no modification that could announce that the entity is readable again.
        held->cancel();
        eraseAll(true);
        CQiangLogic::Instance()->CreateQTJJ_Cross(f.walls, out);
        EXPECT_EQ(madePieces(), expected);
        // Shows that holding the member did change the answer; otherwise the check above would
        // prove nothing about reading it again.
        EXPECT_NE(whileHeld, expected) << "the held member was not read";
        eraseAll(false);

        // Held at the placement after one that kept its answer: read past as afresh.
        const Floor g = build(c.twoWalls);
        CQiangLogic::Instance()->CreateQTJJ_Cross(g.walls, out);
        eraseAll(true);
        ASSERT_EQ(acdbOpenObject(held, c.member(g), AcDb::kForWrite), Acad::eOk);
        CQiangLogic::Instance()->CreateQTJJ_Cross(g.walls, out);
        const auto heldAfterKept = madePieces();
        held->cancel();
        // The earlier full placement must not fill in for the member that cannot be read: the
        // pieces equal those of a floor where it was held from the start.
        EXPECT_EQ(heldAfterKept, whileHeld);
        eraseAll(false);
    }
}

} // namespace
