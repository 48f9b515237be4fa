// Breaking a recognised beam line at a span's ends, the haunches each piece keeps, and the
// span-to-beam map that puts the line together again.
#include <algorithm>

#include <gmock/gmock.h>

#include "LabelFloor.h"
#include "beam/logic/LiangKua2LiangId.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangGroup.h"

using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

using Extents = std::vector<std::pair<double, double>>;

class BreakOnKuaTest : public LabelFloor {
protected:
    // Sorted by left end, then right end, so that a comparison does not depend on the order in
    // which the pieces were listed.
    Extents extents(const AcDbObjectIdArray& ids)
    {
        Extents out;
        for (int i = 0; i < ids.length(); ++i)
            out.push_back(extentOf(ids[i]));
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(BreakOnKuaTest, OrdinaryLine_BreaksOnlyWhereTheSpanEndsFarFromTheBeamsEnds)
{
    struct Case {
        const char* name;
        std::vector<double> columns, course;
        int kua;
        Extents toCombine, inKua;
    };
    // Between them the rows bracket the distance at which a span end breaks a beam. An end 50 or
    // 80 from the beams' joint at 3000 leaves both beams whole, while one 150 away cuts 3000..9000
    // into 3000..3150 and 3150..9000. The short piece belongs to the line to combine but not to
    // the span.
    const Case cases[] = {
        {"span ends 80 past the end of the beam under it",
         {0, 3080, 6000},
         {0, 3000, 6000},
         0,
         {{0, 3000}, {3000, 6000}},
         {{0, 3000}}},
        {"span from 150 into a beam to its far end",
         {0, 3150, 9000},
         {0, 3000, 9000},
         1,
         {{0, 3000}, {3000, 3150}, {3150, 9000}},
         {{3150, 9000}}},
        {"span from 50 into a beam", {0, 3050, 9000}, {0, 3000, 9000}, 1, {{0, 3000}, {3000, 9000}}, {{3000, 9000}}},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Recognised r = lineOnRow(row++, c.columns, c.course);
        ASSERT_EQ(RTNORM, r.result);
        AcDbObjectIdArray toCombine, inKua;
        ASSERT_EQ(1, CLiangLogic::Instance()->BreakLiangOnKua(r.zzId, c.kua, toCombine, inKua));
        // The first list must hold the whole line, pieces and untouched beams alike, and the
        // second just what lies under the span asked for.
        EXPECT_EQ(c.toCombine, extents(toCombine));
        EXPECT_EQ(c.inKua, extents(inKua));
    }
}

TEST_F(BreakOnKuaTest, SpanPiece_IsThePieceNearestTheSpansMiddle)
{
    struct Case {
        const char* name;
        std::vector<double> columns, course;
        int kua;
    };
    // The first four rows cut a single beam. In the last the span 3000..6000 lies over the joint
    // at 4500, so two beams share it, and still one piece is to be answered.
    const Case cases[] = {
        {"first span of one beam", {0, 3000, 6000, 9000}, {0, 9000}, 0},
        {"middle span of one beam", {0, 3000, 6000, 9000}, {0, 9000}, 1},
        {"last span of one beam", {0, 3000, 6000, 9000}, {0, 9000}, 2},
        {"short middle span", {0, 4000, 4700, 9000}, {0, 9000}, 1},
        {"span over a joint of two beams", {0, 3000, 6000, 9000}, {0, 4500, 9000}, 1},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Recognised r = lineOnRow(row++, c.columns, c.course);
        ASSERT_EQ(RTNORM, r.result);
        AcGePoint3d middle;
        // The middle and the list of beams are read before the break, because the break changes
        // the line's beams and the length of the old list tells where the pieces start in the new
        // one.
        ASSERT_TRUE(CLiangLogic::Instance()->GetKuaLCent(r.zzId, c.kua, middle));
        AcDbObjectIdArray before, toCombine, inKua;
        ASSERT_TRUE(CLiangLogic::Instance()->GetLiang(r.zzId, before));
        ASSERT_EQ(1, CLiangLogic::Instance()->BreakLiangOnKua(r.zzId, c.kua, toCombine, inKua));
        ASSERT_EQ(1, inKua.length());
        // The pieces close the list: the broken beam, which keeps its id, then the new ones.
        AcDbObjectIdArray pieces;
        // All the old beams but the broken one stand ahead of the pieces: the loop starts at 0 for
        // a line of one beam and at 1 for the line of two.
        for (int i = before.length() - 1; i < toCombine.length(); ++i)
            pieces.append(toCombine[i]);
        // With a single piece the nearest one would be that piece whatever the logic chose, so the
        // comparison below would prove nothing.
        ASSERT_GE(pieces.length(), 2);
        AcDbObjectId nearest;
        ASSERT_TRUE(CLiangLogic::Instance()->GetClosestLiang(middle, pieces, nearest));
        EXPECT_EQ(nearest, inKua[0]);
    }
}

TEST_F(BreakOnKuaTest, SpanIndexOutOfRange_ShowsTheFailureAndAnswersZero)
{
    const Recognised r = line({0, 6000}, {0, 6000});
    // The line has one span, index 0, so -1 and 1 are the nearest indices outside the range on
    // either side.
    for (int bad : {-1, 1}) {
        // Emptied for each index, so that the count of one below speaks of this call alone.
        tessarel::win32::messageBoxLog().clear();
        AcDbObjectIdArray toCombine, inKua;
        EXPECT_EQ(0, CLiangLogic::Instance()->BreakLiangOnKua(r.zzId, bad, toCombine, inKua)) << bad;
        ASSERT_EQ(1u, tessarel::win32::messageBoxLog().size()) << bad;
        const auto& box = tessarel::win32::messageBoxLog()[0];
        EXPECT_EQ(L"界面更新失败!", box.text);
        EXPECT_EQ(L"", box.caption);
        EXPECT_EQ(64u, box.flags);
        EXPECT_TRUE(toCombine.isEmpty() && inKua.isEmpty());
    }
}

TEST_F(BreakOnKuaTest, SlopedBeam_SpanInsideItGivesThreePiecesAlongTheSlope)
{
    const Recognised r = line({0, 2000, 4000, 6000}, {0, 6000});
    ASSERT_EQ(3u, r.spans.size());
    // A rise of 600 over 6000 is 0.1 per unit of length, with the flag set at both ends. The cuts
    // at 2000 and 4000 must therefore stand at 200 and 400.
    ASSERT_TRUE(CLiangExport::SetZLiang(pieces[0], 0, 600, 1, 1));

    AcDbObjectIdArray all, inKua;
    ASSERT_EQ(1, CLiangLogic::Instance()->BreakLiangOnKua(r.zzId, 1, all, inKua));
    ASSERT_EQ(3, all.length());
    ASSERT_EQ(1, inKua.length());
    EXPECT_THAT(extentOf(inKua[0]), Pair(2000, 4000));
    struct Expected {
        double x0, bg0, bg1;
        int startFlag, endFlag;
    };
    // The flags stay at the ends they were set for: the first piece keeps the start flag, the last
    // one the end flag, and the ends made by the cuts carry none.
    const Expected expected[] = {{0, 0, 200, 1, 0}, {2000, 200, 400, 0, 0}, {4000, 400, 600, 0, 1}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.x0);
        // Looked up by its left end, since the order of the pieces in the list is not what is
        // tested. The id stays null when no piece starts there, which the assertion after the loop
        // catches.
        AcDbObjectId piece;
        for (int i = 0; i < all.length(); ++i)
            if (std::abs(extentOf(all[i]).first - e.x0) < 1e-6)
                piece = all[i];
        ASSERT_FALSE(piece.isNull());
        // Starting from -1, an elevation that was never written cannot pass for the expected 0 of
        // the first piece.
        double bg0 = -1, bg1 = -1;
        CLiangExport::GetBG(piece, bg0, bg1);
        EXPECT_DOUBLE_EQ(e.bg0, bg0);
        EXPECT_DOUBLE_EQ(e.bg1, bg1);
        EXPECT_EQ(e.startFlag, CLiangExport::IsLZLiang(piece));
        EXPECT_EQ(e.endFlag, CLiangExport::IsRZLiang(piece));
    }
    // The pieces stay one beam group with the support object.
    AcDbObjectId group;
    AcDbObjectIdArray members;
    ASSERT_TRUE(CLiangGroup::Instance()->GetGroup(r.zzId, group, members));
    EXPECT_EQ(4, members.length());
}

TEST_F(BreakOnKuaTest, SlopedBeamDrawnAgainstTheLine_PiecesKeepTheElevationsWhereTheyStand)
{
    // Drawn from 6000 to 0, its start (at 6000) at 600: the line runs from 0, where it is 0.
    const Recognised r = line({0, 2000, 4000, 6000}, {6000, 0});
    ASSERT_TRUE(CLiangExport::SetZLiang(pieces[0], 600, 0, 1, 0));
    AcDbObjectIdArray all, inKua;
    ASSERT_EQ(1, CLiangLogic::Instance()->BreakLiangOnKua(r.zzId, 0, all, inKua));
    ASSERT_EQ(1, inKua.length());
    // Spans are counted along the line and not along the beam as drawn, so span 0 is 0..2000
    // although the beam starts at 6000.
    EXPECT_THAT(extentOf(inKua[0]), Pair(0, 2000));
    for (int i = 0; i < all.length(); ++i) {
        const auto [x0, x1] = extentOf(all[i]);
        // The axis gives the direction the piece runs in now, which the sorted extent cannot tell.
        // The elevations and flags below are checked against that direction.
        const CGeBorder axis = CGeLineOpr::Instance()->CreateBorder(all[i]);
        double bg0 = 0, bg1 = 0;
        CLiangExport::GetBG(all[i], bg0, bg1);
        // Each end's elevation is 0.1 of its x, whichever way the piece now runs.
        EXPECT_NEAR(axis.GetPointBegin().x / 10, bg0, 1e-6) << x0;
        EXPECT_NEAR(axis.GetPointEnd().x / 10, bg1, 1e-6) << x1;
        // The flag of the beam's drawn start (at 6000) stays at 6000.
        const bool at6000Start = std::abs(axis.GetPointBegin().x - 6000) < 1e-6;
        const bool at6000End = std::abs(axis.GetPointEnd().x - 6000) < 1e-6;
        // A piece starting at 6000 has the flag as its start flag, one ending there as its end
        // flag. The ends at 0 and at the cut must have neither.
        EXPECT_EQ(at6000Start ? 1 : 0, CLiangExport::IsLZLiang(all[i])) << x0;
        EXPECT_EQ(at6000End ? 1 : 0, CLiangExport::IsRZLiang(all[i])) << x0;
    }
}

TEST_F(BreakOnKuaTest, SlopedTwoBeams_SpanPiecesByWhereTheSpanEnds)
{
    struct Case {
        const char* name;
        std::vector<double> columns;
        int kua;
        Extents inKua;
    };
    // Both rows cut the first beam at 1000 and leave the second whole. The span 1000..6000 is
    // answered with two pieces, 1000..3000 and 3000..6000, where the level line with a span over a
    // joint gives one.
    const Case cases[] = {
        {"from inside the first beam to the joint", {0, 1000, 3000, 6000}, 1, {{1000, 3000}}},
        {"from inside the first beam to the far end of the second", {0, 1000, 6000}, 1, {{1000, 3000}, {3000, 6000}}},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Recognised r = lineOnRow(row++, c.columns, {0, 3000, 6000});
        ASSERT_EQ(RTNORM, r.result);
        // The two beams meet at 300, so together they make one slope of 0.1 from 0 to 600.
        CLiangExport::SetBG(pieces[0], 0, 300);
        CLiangExport::SetBG(pieces[1], 300, 600);
        AcDbObjectIdArray all, inKua;
        ASSERT_EQ(1, CLiangLogic::Instance()->BreakLiangOnKua(r.zzId, c.kua, all, inKua));
        EXPECT_EQ(c.inKua, extents(inKua));
        // Two beams and a single cut make three, whichever pieces lie in the span.
        EXPECT_EQ(3, all.length());
    }
}

TEST_F(BreakOnKuaTest, Haunches_EachPieceKeepsThoseOfTheColumnsItTouchesOnItsSide)
{
    const Recognised r = line({0, 4500, 9000}, {0, 9000}, 500);
    ASSERT_EQ(2u, r.spans.size());
    AcDbObjectIdArray columns;
    SLPubFun::GetObjsOfKey(CKvAcPole::desc(), columns);
    // The haunches below are filed by position in this list, so columns[c] has to be the column
    // standing at 4500 * c.
    ASSERT_EQ(3, columns.length());
    {
        CKvAcLiang* liang = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, pieces[0], AcDb::kForWrite));
        // Each of the three columns gets all four marks, twelve haunches in all, so that the marks
        // missing from a piece afterwards are those the break took off.
        for (int c = 0; c < 3; ++c)
            for (int mark : {1, 2, 3, 4}) {
                auto* haunch = new CJiaYeCommParm;
                haunch->SetJiaYeCommParm(mark, 1, 500, 300, 200, L"2C16");
                liang->InsertJiaYeComm(columns[c].handle(), AcGePoint3d(4500.0 * c, 0, 0), haunch);
            }
        // Closed before the break, since an object still open for write cannot be opened by anyone
        // else.
        liang->close();
    }
    AcDbObjectIdArray all, inKua;
    ASSERT_EQ(1, CLiangLogic::Instance()->BreakLiangOnKua(r.zzId, 0, all, inKua));
    ASSERT_EQ(2, all.length());

    // Marks of each column's haunches on the piece; none: no record.
    auto marks = [&](AcDbObjectId piece) {
        // One list per column, in the order of columns. A column without a record, or a piece that
        // cannot be opened, leaves its lists empty.
        std::vector<std::vector<int>> out(3);
        CKvAcLiang* liang = nullptr;
        if (acdbOpenObject(liang, piece, AcDb::kForRead) != Acad::eOk)
            return out;
        KvArray<CJiaYeCommByZhu*> records;
        liang->GetJYRecord(records);
        // The beam can be closed before the records are read: they belong to the caller, who
        // deletes each one at the end of its turn.
        liang->close();
        for (INT_PTR i = 0; i < records.GetSize(); ++i) {
            for (int c = 0; c < 3; ++c) {
                if (records[i]->GetZhuHandle() != columns[c].handle())
                    continue;
                KvArray<CJiaYeCommParm> haunches;
                records[i]->GetJiaYeCommAry(haunches);
                for (INT_PTR k = 0; k < haunches.GetSize(); ++k)
                    out[static_cast<size_t>(c)].push_back(haunches[k].GetJiaYeCommMark());
            }
            delete records[i];
        }
        return out;
    };
    AcDbObjectId first = all[0], second = all[1];
    // Put in order along the line, as the expected marks differ between the left piece and the
    // right one.
    if (extentOf(first).first > extentOf(second).first)
        std::swap(first, second);
    // The first piece stands in the column at 0 only at its start (odd marks go), ends inside the
    // column at 4500 (even marks go) and no longer reaches the column at 9000.
    EXPECT_EQ((std::vector<std::vector<int>>{{2, 4}, {1, 3}, {}}), marks(first));
    // The second piece starts inside the column at 4500, so the odd marks go there and {2, 4}
    // stay. It ends at the column at 9000, where {1, 3} stay, and it does not reach the one at 0.
    EXPECT_EQ((std::vector<std::vector<int>>{{}, {2, 4}, {1, 3}}), marks(second));
}

TEST_F(BreakOnKuaTest, SpanToBeamMap_BreaksTheMiddleSpanAndPutsTheLineTogetherAtTheEnd)
{
    const Recognised r = line({0, 4000, 8000, 12000}, {0, 12000});
    ASSERT_EQ(3u, r.spans.size());
    {
        // The block bounds the map's life: leaving it destroys the map, and that is what puts the
        // line together again.
        CLiangKua2LiangId map(r.zzId, r.zzId, 1);
        AcDbObjectIdArray inKua, toCombine;
        ASSERT_EQ(1, map.GetLiangIdsInKua(inKua));
        ASSERT_EQ(1, map.GetLiangIdsToCombine(toCombine));
        EXPECT_EQ((Extents{{4000, 8000}}), extents(inKua));
        EXPECT_EQ((Extents{{0, 4000}, {4000, 8000}, {8000, 12000}}), extents(toCombine));
        // Between the two, the pieces are the beam group's.
        EXPECT_EQ((Extents{{0, 4000}, {4000, 8000}, {8000, 12000}}), lineOf(r.zzId));
        CLiangKua2LiangId copy = map; // every copy combines; the later one finds nothing to do
    }
    EXPECT_EQ((Extents{{0, 12000}}), lineOf(r.zzId));
    AcDbObjectId group;
    AcDbObjectIdArray members;
    ASSERT_TRUE(CLiangGroup::Instance()->GetGroup(r.zzId, group, members));
    // The support object and one beam are left, the two pieces made by the break being gone. The
    // beam is the one first recognised, under its old id.
    EXPECT_EQ(2, members.length());
    EXPECT_TRUE(members.contains(pieces[0]));
}

TEST_F(BreakOnKuaTest, SpanToBeamMap_FailedBreakAnswersNothingAndChangesNothing)
{
    const Recognised r = line({0, 6000}, {0, 6000});
    {
        CLiangKua2LiangId map(r.zzId, r.zzId, 3);
        AcDbObjectIdArray out;
        // An id put in beforehand shows that a failed question neither empties the caller's list
        // nor adds to it.
        out.append(r.zzId);
        EXPECT_EQ(0, map.GetLiangIdsInKua(out));
        EXPECT_EQ(0, map.GetLiangIdsToCombine(out));
        EXPECT_EQ(1, out.length());
    }
    // Two questions were put and one message was shown, so the failure is reported once for the
    // map and not at each question.
    EXPECT_EQ(1u, tessarel::win32::messageBoxLog().size());
    EXPECT_EQ((Extents{{0, 6000}}), lineOf(r.zzId));
}

TEST_F(BreakOnKuaTest, BeamsOnSupport_OnlyLiveIdsAnswer)
{
    const Recognised r = line({0, 6000}, {0, 6000});
    CLiangLogic* logic = CLiangLogic::Instance();
    AcDbObjectIdArray out;
    // Filing an empty list succeeds, yet the question afterwards answers 0, the same as for a
    // support whose beams are gone.
    ASSERT_EQ(1, logic->AddLiangToZZ(r.zzId, AcDbObjectIdArray()));
    EXPECT_EQ(0, logic->GetLiangOnZZ(r.zzId, out));
    EXPECT_TRUE(out.isEmpty());

    ASSERT_EQ(1, logic->AddLiangToZZ(r.zzId, pieces));
    ASSERT_EQ(1, logic->GetLiangOnZZ(r.zzId, out));
    EXPECT_EQ(pieces, out);

    KvFun::ent::Erase(pieces[0], true);
    // Emptied first, because the id from the earlier answer would otherwise still be in it. The
    // support's one beam is erased, so nothing live is left to answer.
    out.removeAll();
    EXPECT_EQ(0, logic->GetLiangOnZZ(r.zzId, out));
    EXPECT_TRUE(out.isEmpty());
}

} // namespace
