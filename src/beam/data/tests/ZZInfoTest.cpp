// What carries each end of every span: the member, its kind and how far it reaches behind and
// ahead of the end, written into the table and onto the spans.
#include "ZZFloor.h"

namespace {

// Checks the support search end to end: a beam line is drawn and recognised into spans, member
// candidates are offered, and the table rows are compared with reaches worked out from the
// geometry. The small columns that make the spans are not offered as candidates, so a support
// appears in a row only if the test passes it to the fill. In a row, a1 and a2 are the reach
// behind and ahead of the span's left end, a3 and a4 the same at its right end. The start and end
// kinds begin at -7, so a value the fill never wrote is recognisable.
class ZZInfoTest : public ZZFloor {};

// The wall is listed before the column, so list order cannot explain the column being taken. The
// sizes tell them apart too: the 500 column reaches 250 to either side of the end. The same column
// must serve as the right end of the first row and the left end of the second.
TEST_F(ZZInfoTest, InteriorEnd_AColumnWinsOverAWallCrossingTheSquare)
{
    const Recognised r = lineOf(kjl, {0, 6000, 12000}, {0, 12000});
    ASSERT_EQ(2u, r.spans.size());
    const int q = component(302), kz = component(201);
    const AcDbObjectId w = wall(q, {6000, -3000, 0}, {6000, 3000, 0});
    const AcDbObjectId c = column(kz, 6000, 0, 500);
    const Filled f = fill(r.zzId, kjl, {w, c});
    ASSERT_EQ(2u, f.rows.size());
    EXPECT_EQ("0", text(f.rows[0].yzzType));
    EXPECT_EQ(kz, f.rows[0].yzzcomid);
    EXPECT_EQ("250", text(f.rows[0].a3));
    EXPECT_EQ("250", text(f.rows[0].a4));
    EXPECT_EQ("0", text(f.rows[1].zzzType));
    EXPECT_EQ("250", text(f.rows[1].a1));
    // The line's ends have no candidate: nothing found.
    EXPECT_EQ("8", text(f.rows[0].zzzType));
    // An end with no support is written as kind 8, component -1 and reach 0, which keeps it
    // distinct from a column, whose kind is 0.
    EXPECT_EQ(-1, f.rows[0].zzzcomid);
    EXPECT_EQ("0", text(f.rows[0].a1));
    EXPECT_EQ(8, f.startKind);
    EXPECT_EQ(8, f.endKind);
    EXPECT_EQ("-1", text(f.rows[0].zzctjl));
    EXPECT_EQ("0", text(f.rows[0].zzzk));
}

TEST_F(ZZInfoTest, FreeStart_TakesTheWidthOfASecondaryBeamRestingThereInParentheses)
{
    // The first support column stands at 2000 while the beam begins at 0, so the first of the two
    // spans is an overhang with a free start.
    const Recognised r = lineOf(kjl, {2000, 8000}, {0, 8000});
    ASSERT_EQ(2u, r.spans.size());
    EXPECT_EQ(1, r.xtlx);
    Filled f = fill(r.zzId, kjl, {});
    EXPECT_EQ("0", text(f.rows[0].a1));
    EXPECT_EQ("0", text(f.rows[0].zzzType));
    EXPECT_EQ(-1, f.rows[0].zzzcomid);
    // Only the returned kind stays untouched here; the row itself is still written, with kind 0
    // and component -1, so a kind of 0 alone does not prove that a column was found.
    EXPECT_EQ(-7, f.startKind) << "a free start reports nothing";

    // A recognised secondary beam across the free end.
    const int cl = component(102);
    column(zhu, 0, -3000, 100);
    column(zhu, 0, 3000, 100);
    const AcDbObjectIdArray secondary = beam(cl, {{0, -3000, 0}, {0, 3000, 0}});
    const Recognised s = recognise(secondary);
    ASSERT_EQ(RTNORM, s.result);
    // The crossing beam does not become a support: kind and component stay as before. Its whole
    // width of 300 is written, not 150 to either side as for a beam that carries the end, and the
    // parentheses mark the difference.
    f = fill(r.zzId, kjl, secondary);
    EXPECT_EQ("(300)", text(f.rows[0].a1));
    EXPECT_EQ("0", text(f.rows[0].zzzType));
    EXPECT_EQ(-1, f.rows[0].zzzcomid);
}

// An interior end of a foundation beam over a footing with a column on it.
TEST_F(ZZInfoTest, FootingUnderAColumn_ByBeamKindOrderAndRule)
{
    struct Case {
        const char* name;
        int type;
        std::vector<tessarel::suite::AttributeRecord> attributes;
        bool withColumn;
        const char *kind, *a3, *yzctjl, *yzzk;
    };
    // The numbers follow from the sizes offered below: a 1200 footing reaches 600 to either side
    // and a 500 column 250. The last two fields are the reach and width of a column standing on
    // the footing, 250 and 500, and fall back to -1 and 0 when that column is absent, ruled out or
    // itself the support, and for the foundation beam even when its footing is taken.
    const Case cases[] = {
        {"tie beam: the footing, the column's reach", 107, {}, true, "4", "600", "250", "500"},
        {"tie beam without column", 107, {}, false, "4", "600", "-1", "0"},
        {"tie beam, no footing carries", 107, {{L"", L"ldgz", L"10701"}}, true, "0", "250", "-1", "0"},
        {"tie beam, no column carries", 107, {{L"", L"ldgz", L"10702"}}, true, "4", "600", "-1", "0"},
        {"foundation beam: the column first", 104, {{L"", L"componenttype", L"131"}, {L"", L"ctzz", L"1"}}, true,
         "0", "250", "-1", "0"},
        {"foundation beam asking footings first",
         104,
         {{L"", L"componenttype", L"131"}, {L"", L"ctzz", L"1"}, {L"", L"zyxjsz", L"2"}},
         true, "4", "600", "-1", "0"},
    };
    const int dj = component(503), kz = component(201);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int comId = component(c.type, c.attributes);
        const double y = 10000.0 * (&c - cases);
        // Small columns and footings give the spans, whichever the beam's rule lets carry it.
        for (double x : {0.0, 6000.0, 12000.0}) {
            column(zhu, x, y, 100);
            footingAt(dj, x, y, 100);
        }
        const AcDbObjectIdArray line = beam(comId, {{0, y, 0}, {12000, y, 0}});
        const Recognised r = recognise(line);
        ASSERT_EQ(RTNORM, r.result);
        ASSERT_EQ(2u, r.spans.size());
        // The same at the line's start, where the end passes ask.
        AcDbObjectIdArray candidates;
        // No candidate is offered at 12000, so the far end of the second span is left unchecked.
        for (double x : {0.0, 6000.0}) {
            candidates.append(footingAt(dj, x, y));
            if (c.withColumn)
                candidates.append(column(kz, x, y, 500));
        }
        const Filled f = fill(r.zzId, comId, candidates);
        EXPECT_EQ(c.kind, text(f.rows[0].zzzType));
        EXPECT_EQ(c.a3, text(f.rows[0].a1));
        // One expected number serves both sides of an end because the supports are centred on it.
        EXPECT_EQ(c.a3, text(f.rows[0].a2));
        EXPECT_EQ(c.yzctjl, text(f.rows[0].zzctjl));
        EXPECT_EQ(c.yzzk, text(f.rows[0].zzzk));
        EXPECT_EQ(c.kind, text(f.rows[0].yzzType));
        EXPECT_EQ(c.a3, text(f.rows[0].a3));
        EXPECT_EQ(c.a3, text(f.rows[0].a4));
        EXPECT_EQ(c.yzctjl, text(f.rows[0].yzctjl));
        EXPECT_EQ(c.yzzk, text(f.rows[0].yzzk));
        EXPECT_EQ(c.kind, text(f.rows[1].zzzType));
        EXPECT_EQ(c.yzctjl, text(f.rows[1].zzctjl));
        EXPECT_EQ(c.yzzk, text(f.rows[1].zzzk));
        // Without the conversion to a string, the comparison would be between two pointers and not
        // between the texts.
        EXPECT_EQ(std::string(c.kind) == "4" ? dj : kz, f.rows[0].yzzcomid);
    }
}

TEST_F(ZZInfoTest, FirstStartOnAWallAlongTheBeam_IsKindOneUntilItReachesTheFarEnd)
{
    const Recognised r = lineOf(kjl, {0, 6000, 12000}, {0, 12000});
    const int q = component(302);
    // The wall runs from -2000 to 1000 and the span starts at 0, hence 2000 behind and 1000 ahead.
    Filled f = fill(r.zzId, kjl, {wall(q, {-2000, 0, 0}, {1000, 0, 0})});
    EXPECT_EQ("1", text(f.rows[0].zzzType));
    EXPECT_EQ(1, f.startKind);
    EXPECT_EQ("2000", text(f.rows[0].a1));
    EXPECT_EQ("1000", text(f.rows[0].a2));
    EXPECT_EQ(q, f.rows[0].zzzcomid);

    // Reaching to within 100 of the span's far end, the wall's inner dimension is 0 and it
    // stays the support only while no later pass finds one.
    const AcDbObjectId longWall = wall(q, {-2000, 0, 0}, {5950, 0, 0});
    f = fill(r.zzId, kjl, {longWall});
    EXPECT_EQ("1", text(f.rows[0].zzzType));
    EXPECT_EQ("0", text(f.rows[0].a2));
    const AcDbObjectIdArray across = beam(kjl, {{0, -3000, 0}, {0, 3000, 0}});
    // The beam across is 300 wide, so once it replaces the wall both reaches become 150 and the
    // wall's 2000 behind is gone.
    f = fill(r.zzId, kjl, {longWall, across[0]});
    EXPECT_EQ("3", text(f.rows[0].zzzType));
    EXPECT_EQ(3, f.startKind);
    EXPECT_EQ("150", text(f.rows[0].a1));
    EXPECT_EQ("150", text(f.rows[0].a2));
}

TEST_F(ZZInfoTest, WallAlongBeyondTheStart_TakesTheCrossingWallsReachIntoTheSpan)
{
    const Recognised r = lineOf(kjl, {0, 6000}, {0, 6000});
    const int q = component(302);
    const AcDbObjectId along = wall(q, {-2000, 0, 0}, {0, 0, 0});
    const AcDbObjectId across = wall(q, {0, -2000, 0}, {0, 2000, 0}, 300);
    Filled f = fill(r.zzId, kjl, {along});
    EXPECT_EQ("1", text(f.rows[0].zzzType));
    EXPECT_EQ("2000", text(f.rows[0].a1));
    EXPECT_EQ("0", text(f.rows[0].a2));
    // The crossing wall, 300 thick, adds only its half of 150 ahead of the end. The kind and the
    // 2000 behind still come from the wall along the beam.
    f = fill(r.zzId, kjl, {along, across});
    EXPECT_EQ("1", text(f.rows[0].zzzType));
    EXPECT_EQ("2000", text(f.rows[0].a1));
    EXPECT_EQ("150", text(f.rows[0].a2));
}

// A coupling beam of the kind 162 rests on the wall piers left between the openings.
TEST_F(ZZInfoTest, CouplingBeamOnWallPiers_MeasuresThePierUnderEachEnd)
{
    const int ll = component(111, {{L"", L"componenttype", L"162"}});
    const Recognised r = lineOf(ll, {2000, 6000, 9000}, {2000, 9000}, tessarel::suite::BeamKind::kCoupling);
    ASSERT_EQ(2u, r.spans.size());
    const int q = component(302), door = component(601);
    const AcDbObjectId w = wall(q, {0, 0, 0}, {10000, 0, 0});
    const AcDbObjectId opening = builder->addOpening(door, tessarel::suite::OpeningKind::kDoor, w, 3000, 2000);
    const Filled f = fill(r.zzId, ll, {w, opening});
    // Over the opening from 2000 to 6000: the piers 0-3000 and 5000-10000.
    EXPECT_EQ("1", text(f.rows[0].zzzType));
    // Left end at 2000 on pier 0-3000: 2000 - 0 behind, 3000 - 2000 ahead. Right end at 6000 on
    // pier 5000-10000: 6000 - 5000 back into the span, 10000 - 6000 beyond it.
    EXPECT_EQ("2000", text(f.rows[0].a1));
    EXPECT_EQ("1000", text(f.rows[0].a2));
    EXPECT_EQ("1000", text(f.rows[0].a3));
    EXPECT_EQ("4000", text(f.rows[0].a4));
    EXPECT_EQ(q, f.rows[0].zzzcomid);
    EXPECT_EQ(q, f.rows[0].yzzcomid);
    // From 6000 to 9000 the whole span lies over one pier.
    EXPECT_EQ("1000", text(f.rows[1].a1));
    // The reaches into the span are 0 here, not the 4000 the pier still runs on from 6000. Only
    // the outward parts remain: 6000 - 5000 and 10000 - 9000.
    EXPECT_EQ("0", text(f.rows[1].a2));
    EXPECT_EQ("0", text(f.rows[1].a3));
    EXPECT_EQ("1000", text(f.rows[1].a4));
    EXPECT_EQ(1, f.startKind);
    EXPECT_EQ(1, f.endKind);
}

TEST_F(ZZInfoTest, DoorFrameWallAtTheLineEnds_WinsOverTheColumnFound)
{
    const Recognised r = lineOf(kjl, {0, 6000}, {0, 6000});
    const int mkq = component(317), kz = component(201);
    const AcDbObjectId c = column(kz, 0, 0, 500), c2 = column(kz, 6000, 0, 500);
    // The frame wall shares the end at 6000 with the second column and is listed after it. Its
    // half thickness of 150 against the column's 250 shows which one was measured; the start, with
    // a column only, keeps the column.
    const AcDbObjectId frame = doorFrameWall(mkq, {6000, -1000, 0}, {6000, 1000, 0}, 300);
    const Filled f = fill(r.zzId, kjl, {c, c2, frame});
    EXPECT_EQ("0", text(f.rows[0].zzzType));
    EXPECT_EQ("250", text(f.rows[0].a1));
    EXPECT_EQ("9", text(f.rows[0].yzzType));
    EXPECT_EQ(mkq, f.rows[0].yzzcomid);
    EXPECT_EQ("150", text(f.rows[0].a3));
    EXPECT_EQ("150", text(f.rows[0].a4));
    EXPECT_EQ(9, f.endKind);
}

TEST_F(ZZInfoTest, LongSupportsAtTheLineEndsAreWrittenAs9999)
{
    const Recognised r = lineOf(kjl, {0, 6000}, {0, 6000});
    const int q = component(302);
    // The wall extends 20000 behind the start, which becomes 9999, while the 1000 ahead is written
    // as measured.
    const Filled f = fill(r.zzId, kjl, {wall(q, {-20000, 0, 0}, {1000, 0, 0})});
    EXPECT_EQ("9999", text(f.rows[0].a1));
    EXPECT_EQ("1000", text(f.rows[0].a2));
}

TEST_F(ZZInfoTest, RowsAndSpanGroupsDifferingInNumber_LeaveTheTableAlone)
{
    const Recognised r = lineOf(kjl, {0, 6000}, {0, 6000});
    const int kz = component(201);
    CLiangDatasetImp* imp = CLiangDatasetImp::Instance();
    ASSERT_EQ(1, imp->LoadZZ(r.zzId, kjl));
    CLiangDatasetImpState::relatedIds().append(column(kz, 0, 0, 500));
    table = tableFor(r.zzId);
    // The extra row makes the table disagree with the line's single span. The steps of the
    // fixture's fill are repeated by hand because it builds its own table and leaves no chance to
    // add a row before filling. The column offered at the start would otherwise give a reach of
    // 250, so an empty text proves nothing was written.
    table->InsertRow(0);
    imp->SetCurDataSet(table.get());
    int startKind = -7, endKind = -7;
    imp->FillKuaZZInfo(r.zzId, startKind, endKind);
    EXPECT_EQ("", text(table->GetAsString(LiangPFKey::a1, 1)));
    EXPECT_EQ(-7, startKind);
}

TEST_F(ZZInfoTest, SpansKeepTheirDimensionsAndTheSecondPassListsMembersAndBeams)
{
    // The beam is jointed at 2000 but supported at 6000, so the first span takes 2000 of the first
    // piece and 4000 of the second. The second span lies wholly on the second piece, which is why
    // that piece is the main one twice.
    const Recognised r = lineOf(kjl, {0, 6000, 12000}, {0, 2000, 12000});
    const int kz = component(201);
    // Three different sizes give the reaches 250, 300 and 200, so values written to the wrong end
    // or span would show.
    const AcDbObjectId c0 = column(kz, 0, 0, 500), c1 = column(kz, 6000, 0, 600), c2 = column(kz, 12000, 0, 400);
    CLiangDatasetImp* imp = CLiangDatasetImp::Instance();
    ASSERT_EQ(1, imp->LoadZZ(r.zzId, kjl));
    AcDbObjectIdArray candidates;
    for (AcDbObjectId id : {c0, c1, c2})
        candidates.append(id);
    CLiangDatasetImpState::relatedIds() = candidates;
    table = tableFor(r.zzId);
    imp->SetCurDataSet(table.get());
    int startKind = -7, endKind = -7;
    AcDbObjectIdArray mains, members, beams;
    imp->FillKuaZZInfoEx(r.zzId, startKind, endKind, mains, members, beams);
    ASSERT_EQ(2, mains.length());
    EXPECT_EQ(pieces[1], mains[0]) << "the longer piece of the first span";
    EXPECT_EQ(pieces[1], mains[1]);
    // The middle column carries an end of both spans yet is listed once.
    ASSERT_EQ(3, members.length());
    EXPECT_EQ(c0, members[0]);
    EXPECT_EQ(c1, members[1]);
    EXPECT_EQ(c2, members[2]);
    ASSERT_EQ(2, beams.length()) << "each beam once";

    CKvAcLiangZZ* zz = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, r.zzId, AcDb::kForRead));
    // These values are read from the spans of the support object and not from the table. The
    // checks up to the close do not stop the test when they fail, so the object is closed either
    // way.
    EXPECT_DOUBLE_EQ(250, zz->GetKua(0)->GetA1());
    EXPECT_DOUBLE_EQ(300, zz->GetKua(0)->GetA3());
    EXPECT_DOUBLE_EQ(300, zz->GetKua(1)->GetA2());
    EXPECT_DOUBLE_EQ(200, zz->GetKua(1)->GetA4());
    zz->close();
}

} // namespace
