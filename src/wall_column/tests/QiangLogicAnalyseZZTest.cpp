// The supports of a masonry-wall line: which columns and concrete walls count, in what order,
// and where the line enters and leaves them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "beam/logic/tests/RecogniseFloor.h"
#include "common/OperationKeys.h"
#include "export/QTJJZZ.h"
#include "mfc/CArray.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/geometry/GeBorder.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "wall_column/QiangLogic.h"

namespace {

// Sends the 6000 long line of a masonry wall through CQiangLogic with chosen columns and concrete
// walls, and checks the supports found. SetUp places the wall; a test then builds members under
// short names, and analyse() passes their ids to AnalyseQTJJZZ and translates the answer back into
// kind, name and position. The untranslated answer stays in lastFound for the tests that look at
// entry and exit points. Two tests hold the results against a second computation, pair by pair or
// by the full outline test, and one of them calls GetZZPointOnLine directly.
class QiangLogicAnalyseZZ : public RecogniseFloor {
protected:
    void SetUp() override
    {
        RecogniseFloor::SetUp();
        zhu = component(201);
        shear = component(302);
        masonry = component(304);
        masonryWall = wall(masonry, {0, 0, 0}, {6000, 0, 0});
        // The column in SupportAboveTheWallIsIgnored is measured against this span: 500 to 3000
        // shares no height with it, -3000 to 0 matches it.
        ownSpan(masonryWall, -3000, 0);
    }

    // The member's own bottom and top, by its elevation mode.
    static void ownSpan(AcDbObjectId id, double bottom, double top)
    {
        CKvAcEntity* entity = nullptr;
        // A failed ASSERT leaves this helper only; the calling test records the failure and goes
        // on.
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
        entity->SetBGMode(3);
        entity->SetDiBG(bottom);
        entity->SetDingBG(top);
        // The entity has to be closed before the analysis, since an object still open for write
        // cannot be opened again for reading.
        entity->close();
    }

    struct End {
        // In the expected lists 1 marks a column or concrete wall and 0 a free end of the line.
        int kind;
        std::string member; // "" for a free end
        double x;           // where the line meets it
    };
    using Members = std::map<std::string, AcDbObjectId>;

    // Gives AnalyseQTJJZZ's own return value and appends the ends in the order found. The vector
    // is not cleared here, so a caller passes an empty one.
    int analyse(const Members& columns, const Members& walls, std::vector<End>& ends)
    {
        AcDbObjectIdArray zhuIds, qiangIds;
        // A map is walked by name, not by insertion, so the names decide the order of the ids.
        // That is why the 80-apart cases use "a" and "b" prefixes to put the larger column second
        // or first.
        for (const auto& [name, id] : columns)
            zhuIds.append(id);
        for (const auto& [name, id] : walls)
            qiangIds.append(id);
        CArray<CQTJJZZ, CQTJJZZ&> found;
        // Has the same two ends as the wall placed in SetUp; if one is changed, the other has to
        // follow.
        const CGeBorder line({0, 0, 0}, {6000, 0, 0}, 0.0, masonryWall);
        const int result = CQiangLogic::Instance()->AnalyseQTJJZZ(line, zhuIds, qiangIds, found);
        for (INT_PTR i = 0; i < found.GetSize(); ++i) {
            std::string name;
            // An id found in neither map leaves the name empty, which is how a free end is
            // recognised.
            for (const Members* list : {&columns, &walls})
                for (const auto& [n, id] : *list)
                    if (id == found[i].m_id)
                        name = n;
            ends.push_back({found[i].m_nType, name, found[i].m_pt.x});
        }
        // Replaces the result of the previous call, so lastFound speaks for the latest analyse()
        // only.
        lastFound.Copy(found);
        return result;
    }

    int zhu = 0, shear = 0, masonry = 0;
    AcDbObjectId masonryWall;
    CArray<CQTJJZZ, CQTJJZZ&> lastFound;
};

// Kind and name must agree exactly; the position is a computed crossing and may differ by less
// than 1e-6.
MATCHER_P3(IsEnd, kind, member, x, "")
{
    return arg.kind == kind && arg.member == member && std::abs(arg.x - x) < 1e-6;
}

TEST_F(QiangLogicAnalyseZZ, SupportsAlongTheLine)
{
    // The build function fills the two maps, and the ends are listed in order along the line from
    // x 0 to x 6000.
    struct Case {
        const char* name;
        std::function<void(Members& columns, Members& walls)> build;
        std::vector<End> ends;
    };
    const Case cases[] = {
        {"a line starting inside a column has no free start end",
         [&](Members& c, Members&) {
             // A column without a given size is 500 wide, so this one covers x -250 to 250 and
             // takes the place of the free end at 0. Nothing covers 6000, so that end stays free.
             c["a"] = column(zhu, 0, 0);
             c["b"] = column(zhu, 3000, 0);
         },
         {{1, "a", 0}, {1, "b", 3000}, {0, "", 6000}}},
        {"a column standing on a crossing concrete wall is the support, the wall dropped",
         [&](Members& c, Members& w) {
             // Both members meet the line at x 3000, so distance alone could not choose between
             // them.
             c["col"] = column(zhu, 3000, 0);
             w["wall"] = wall(shear, {3000, -2000, 0}, {3000, 2000, 0});
         },
         {{0, "", 0}, {1, "col", 3000}, {0, "", 6000}}},
        {"of two columns 80 apart the larger outline stays (the later one)",
         [&](Members& c, Members&) {
             // The outlines overlap: 2750 to 3250 for the 500 column and 2780 to 3380 for the 600
             // one. Neither coming first in the list nor lying first on the line saves the
             // smaller.
             c["a small"] = column(zhu, 3000, 0, 500);
             c["b large"] = column(zhu, 3080, 0, 600);
         },
         {{0, "", 0}, {1, "b large", 3080}, {0, "", 6000}}},
        {"of two columns 80 apart the larger outline stays (the earlier one)",
         [&](Members& c, Members&) {
             c["a large"] = column(zhu, 3000, 0, 600);
             c["b small"] = column(zhu, 3080, 0, 500);
         },
         {{0, "", 0}, {1, "a large", 3000}, {0, "", 6000}}},
        {"two concrete walls crossing 99 apart give one support",
         [&](Members&, Members& w) {
             // Together with the next case this pins the limit: crossings 99 apart merge and the
             // first stays, while crossings exactly 100 apart remain two.
             w["a"] = wall(shear, {3000, -2000, 0}, {3000, 2000, 0});
             w["b"] = wall(shear, {3099, -2000, 0}, {3099, 2000, 0});
         },
         {{0, "", 0}, {1, "a", 3000}, {0, "", 6000}}},
        {"two concrete walls crossing 100 apart give two",
         [&](Members&, Members& w) {
             w["a"] = wall(shear, {3000, -2000, 0}, {3000, 2000, 0});
             w["b"] = wall(shear, {3100, -2000, 0}, {3100, 2000, 0});
         },
         {{0, "", 0}, {1, "a", 3000}, {1, "b", 3100}, {0, "", 6000}}},
        {"a line ending in a concrete wall has no free end there",
         [&](Members& c, Members& w) {
             // The wall crosses at x 6000, the very end of the line, so it closes the list in
             // place of a free end.
             c["col"] = column(zhu, 2000, 0);
             w["wall"] = wall(shear, {6000, -2000, 0}, {6000, 2000, 0});
         },
         {{0, "", 0}, {1, "col", 2000}, {1, "wall", 6000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Members of earlier cases remain in the drawing, but the analysis is handed just the ids
        // gathered in these fresh maps.
        Members columns, walls;
        c.build(columns, walls);
        std::vector<End> ends;
        EXPECT_EQ(analyse(columns, walls, ends), 1);
        // Must stop the test on a mismatch, because the loop below indexes the expected list by
        // the found one.
        ASSERT_EQ(ends.size(), c.ends.size());
        for (size_t i = 0; i < ends.size(); ++i)
            EXPECT_THAT(ends[i], IsEnd(c.ends[i].kind, c.ends[i].member, c.ends[i].x)) << "end " << i;
    }
}

TEST_F(QiangLogicAnalyseZZ, EntryAndExitPointsOfNeighbouringEnds)
{
    // The columns' faces lie 250 either side of their centres, so the clear spans run from 250 to
    // 2750 and from 3250 to the free end at 6000.
    Members columns{{"a", column(zhu, 0, 0)}, {"b", column(zhu, 3000, 0)}};
    std::vector<End> ends;
    ASSERT_EQ(analyse(columns, {}, ends), 1);
    ASSERT_EQ(lastFound.GetSize(), 3);
    EXPECT_THAT(lastFound[0].m_ptOut, NearPoint(250, 0));
    EXPECT_THAT(lastFound[1].m_ptIn, NearPoint(2750, 0));
    EXPECT_THAT(lastFound[1].m_ptOut, NearPoint(3250, 0));
    EXPECT_THAT(lastFound[2].m_ptIn, NearPoint(6000, 0)) << "a free end keeps the line's end";
    EXPECT_THAT(lastFound[2].m_ptOut, NearPoint(6000, 0));
    EXPECT_DOUBLE_EQ(lastFound[1].m_dExtIn + lastFound[1].m_dExtOut, 0.0);
}

TEST_F(QiangLogicAnalyseZZ, SupportAboveTheWallIsIgnored)
{
    const AcDbObjectId above = column(zhu, 3000, 0);
    ownSpan(above, 500, 3000);
    std::vector<End> ends;
    // With no support left the answer is 0 and the list is empty: the line's free ends are not
    // reported on their own.
    EXPECT_EQ(analyse({{"above", above}}, {}, ends), 0);
    EXPECT_TRUE(ends.empty());
    // The same column lowered to the wall's span now counts, which shows that height alone had
    // ruled it out. The three ends are free, column, free.
    ownSpan(above, -3000, 0);
    EXPECT_EQ(analyse({{"above", above}}, {}, ends), 1);
    EXPECT_EQ(ends.size(), 3u);
}

// Each support's crossings are found once for both clear spans beside it; the answer must be
// the one the pair-by-pair rule gives, bit for bit.
TEST_F(QiangLogicAnalyseZZ, EntryAndExitPointsMatchThePairByPairRule)
{
    struct Case {
        const char* name;
        std::function<void(Members& columns, Members& walls)> build;
    };
    const Case cases[] = {
        {"columns at both ends and between",
         [&](Members& c, Members&) {
             c["a"] = column(zhu, 0, 0);
             c["b"] = column(zhu, 3000, 0);
             c["c"] = column(zhu, 6000, 0);
         }},
        {"a row of columns close together",
         [&](Members& c, Members&) {
             // Centres run from 700 to 4900 in steps of 600, which leaves 100 between the faces of
             // neighbouring columns.
             for (int i = 0; i < 8; ++i)
                 c[std::to_string(i)] = column(zhu, 700.0 + i * 600.0, 0);
         }},
        {"a column the line runs along the side of",
         [&](Members& c, Members&) {
             // With its centre at y 250 the column's lower side lies exactly on the line.
             c["along"] = column(zhu, 3000, 250);
             c["b"] = column(zhu, 4500, 0);
         }},
        {"a column the line only grazes at its side, with neighbours",
         [&](Members& c, Members&) {
             c["a"] = column(zhu, 1500, 0);
             // The lower side now stands 1e-7 above the line: a near miss that a tolerance may
             // still take for a touch.
             c["graze"] = column(zhu, 3000, 250.0000001);
             c["b"] = column(zhu, 4500, 0);
         }},
        {"concrete walls across, one ending on the line, and a column",
         [&](Members& c, Members& w) {
             // "ending" starts on the line and goes to one side only, and "slanting" crosses it at
             // x 5300, halfway along its own length.
             c["col"] = column(zhu, 1500, 0);
             w["across"] = wall(shear, {3000, -2000, 0}, {3000, 2000, 0});
             w["ending"] = wall(shear, {4500, 0, 0}, {4500, 2000, 0});
             w["slanting"] = wall(shear, {5000, -1000, 0}, {5600, 1000, 0});
         }},
        {"a concrete wall along the line past its end",
         [&](Members& c, Members& w) {
             c["col"] = column(zhu, 2000, 0);
             w["along"] = wall(shear, {5000, 0, 0}, {9000, 0, 0});
         }},
        {"one column in the middle only",
         [&](Members& c, Members&) { c["mid"] = column(zhu, 3000, 0, 300); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Members columns, walls;
        c.build(columns, walls);
        std::vector<End> ends;
        ASSERT_EQ(analyse(columns, walls, ends), 1);
        CArray<CQTJJZZ, CQTJJZZ&> expected;
        // Only kind, id and position are taken from the result; entry and exit points are put back
        // to starting values so that the pair rule has to find them itself.
        for (INT_PTR i = 0; i < lastFound.GetSize(); ++i) {
            CQTJJZZ end;
            end.m_nType = lastFound[i].m_nType;
            end.m_id = lastFound[i].m_id;
            end.m_pt = end.m_ptIn = end.m_ptOut = lastFound[i].m_pt;
            // Supports start at the origin and free ends at their own position. A point that no
            // pair writes is therefore compared at this value.
            if (end.m_nType == 1)
                end.m_ptIn = end.m_ptOut = AcGePoint3d();
            expected.Add(end);
        }
        const CGeBorder line({0, 0, 0}, {6000, 0, 0}, 0.0, masonryWall);
        // Ends must be taken in line order, since an inner one takes part twice, first as the far
        // end of a pair and then as the near end of the next. For a, b and a free end the pairs
        // are (a, b) and (b, free).
        for (INT_PTR i = 0; i + 1 < expected.GetSize(); ++i)
            CQiangLogic::Instance()->SetZZCrossPoints(line, expected[i], expected[i + 1]);
        const auto same = [](const AcGePoint3d& a, const AcGePoint3d& b) {
            return a.x == b.x && a.y == b.y && a.z == b.z;
        };
        for (INT_PTR i = 0; i < expected.GetSize(); ++i) {
            EXPECT_TRUE(same(lastFound[i].m_ptIn, expected[i].m_ptIn)) << "end " << i << " entry";
            EXPECT_TRUE(same(lastFound[i].m_ptOut, expected[i].m_ptOut)) << "end " << i << " exit";
        }
    }
}

// A line end beyond a column's box is answered without testing the outline: the answer must be
// the one the full inside-or-on test gives, for ends on the outline, just within and just beyond
// its tolerances, and far off.
TEST_F(QiangLogicAnalyseZZ, LineEndsNearAColumnMatchTheFullOutlineTest)
{
    const AcDbObjectId col = column(zhu, 3000, 0); // sides at x 2750 / 3250, y -250 / 250
    CGjOp* op = nullptr;
    CRegistOpSingle::GetMe(EOp_Zhu, op);
    ASSERT_NE(op, nullptr);
    AcDbPolyline outline;
    ASSERT_TRUE(op->GetBoundary(col, outline));
    // The reference answer: a point counts when it is inside the outline or when a parameter can
    // be found for it on the outline itself.
    auto inOrOn = [&](const AcGePoint3d& pt) {
        double param = 0.0;
        return CKVGeoOpr::IsPtIn(pt, outline) || KvFun::ent::GetParamAtPoint(outline, pt, param);
    };
    // Distances outwards from a side: negative is inside, 0 is on it, and the steps crowd around
    // 1e-6 and 1e-5, where an answer is most likely to change.
    const double offsets[] = {-1.0, -1e-6, 0.0, 5e-7, 1e-6, 1.5e-6, 2e-6, 9e-6, 1e-5, 1.1e-5, 1e-3, 1.0};
    struct Line {
        AcGePoint3d from, to;
    };
    std::vector<Line> lines;
    for (double d : offsets) {
        // With d = -1 this line starts at x 3249, inside the column; with d = 1 it starts at 3251,
        // outside.
        lines.push_back({{3250 + d, 0, 0}, {6000, 0, 0}});          // begins at the right side
        lines.push_back({{0, 0, 0}, {2750 - d, 0, 0}});             // ends at the left side
        lines.push_back({{3000, 250 + d, 0}, {3000, 3000, 0}});     // begins at the top side
        lines.push_back({{3250 + d, 250 + d, 0}, {6000, 3000, 0}}); // begins at a corner
        // This line runs from right to left, and for d = -1 both its ends, 3249 and 2751, are
        // inside, which leads to the answer 0 below.
        lines.push_back({{3250 + d, -100, 0}, {2750 - d, 100, 0}}); // both ends at the sides
    }
    for (const Line& l : lines) {
        SCOPED_TRACE(::testing::Message() << "from " << l.from.x << "," << l.from.y << " to " << l.to.x << ","
                                          << l.to.y);
        const CGeBorder line(l.from, l.to, 0.0, masonryWall);
        const bool beginIn = inOrOn(l.from), endIn = inOrOn(l.to);
        // The lines lie at z 0, so a point left unwritten cannot pass for an expected one.
        AcGePoint3d pt(-1, -1, -1);
        const int met = CQiangLogic::Instance()->GetZZPointOnLine(line, col, pt);
        // A line that does not leave the column has no meeting point, so the point is not looked
        // at.
        if (beginIn && endIn) {
            EXPECT_EQ(met, 0);
            continue;
        }
        ASSERT_EQ(met, 1);
        // At most one end is in the column here. That end is the meeting point; with neither in,
        // it is the line's closest point to the column's centre.
        const AcGePoint3d expected = beginIn ? l.from : endIn ? l.to : line.GetClosestPoint({3000, 0, 0}, 0);
        EXPECT_TRUE(pt.x == expected.x && pt.y == expected.y && pt.z == expected.z)
            << pt.x << "," << pt.y << " expected " << expected.x << "," << expected.y;
    }
}

} // namespace
