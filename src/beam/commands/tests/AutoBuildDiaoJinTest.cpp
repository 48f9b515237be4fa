// GENDJ from script lines: which crossings get hanger bars, on which beam, by the options.
#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

#include "beam/commands/AutoBuildDiaoJin.h"
#include "beam/commands/DiaoJinLinks.h"
#include "beam/commands/DlgDJ.h"
#include "beam/commands/tests/BeamCommandFloor.h"
#include "cad/AcDbLine.h"
#include "cad/AcGeDoubleArray.h"
#include "common/CommonLogic_Borders.h"
#include "common/ComponentAttributes.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/BGOpr.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangExport.h"
#include "suite/project/CSLComponentManager.h"

namespace {

// The check boxes of the options dialog and their option bits.
const struct {
    int id;
    int bit;
} kChecks[] = {{CDlgDJ::IDC_KJL_CL, 0x01}, {CDlgDJ::IDC_CL_CL, 0x02},     {CDlgDJ::IDC_KJL_KJL, 0x04},
               {CDlgDJ::IDC_DKL_DKL, 0x08}, {CDlgDJ::IDC_JCLL_JCLL, 0x10}, {CDlgDJ::IDC_DKL_CL, 0x20},
               {CDlgDJ::IDC_GZZ, 0x40}};

struct Bar {
    AcGePoint3d pt;
    AcDbObjectId mainLiang;
    AcDbObjectId secondaryLiang;
    AcGeVector3d vctX;
};

class AutoBuildDiaoJinTest : public BeamCommandFloor {
protected:
    void SetUp() override
    {
        BeamCommandFloor::SetUp();
        kjl = component(101);
        cl = component(102);
        CSLComponentManager::Instance()->SetCurComID(component(109));
    }

    // GENDJ with exactly the option bits ticked, the radio of equal beams, every member selected.
    void genDJ(int bits, bool buildBoth = true)
    {
        std::vector<std::wstring> lines;
        for (const auto& check : kChecks)
            lines.push_back(L"<check " + std::to_wstring(check.id) + L" " + ((bits & check.bit) ? L"1" : L"0") + L">");
        lines.push_back(buildBoth ? L"<check 202 1>" : L"<check 201 1>");
        lines.push_back(L"<press IDOK>");
        lines.push_back(L"<select all>");
        run(L"GENDJ", lines);
    }
    static std::vector<Bar> bars()
    {
        AcDbObjectIdArray ids;
        SLPubFun::GetObjsOfKey(CKvAcDiaoJin::desc(), ids);
        std::vector<Bar> out;
        for (int i = 0; i < ids.length(); ++i) {
            CKvAcDiaoJin* bar = nullptr;
            if (acdbOpenObject(bar, ids[i], AcDb::kForRead) != Acad::eOk)
                continue;
            Bar b{bar->GetInsertPt(), {}, {}, bar->GetVctX()};
            bar->close();
            GetDJLinks(ids[i], b.mainLiang, b.secondaryLiang);
            out.push_back(b);
        }
        return out;
    }

    // The one bar made, at the point, on the main beam under the secondary one.
    static void expectOneBar(double x, double y, AcDbObjectId main, AcDbObjectId secondary)
    {
        const std::vector<Bar> made = bars();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_THAT(made[0].pt, NearPoint(x, y));
        EXPECT_EQ(made[0].mainLiang, main);
        EXPECT_EQ(made[0].secondaryLiang, secondary);
    }

    // GENDJ with the option bits finds that many bars, the first on beam a; then a, b and the
    // bars are erased for the next case.
    void expectBarsOn(AcDbObjectId a, AcDbObjectId b, int bits, size_t count)
    {
        genDJ(bits);
        const std::vector<Bar> made = bars();
        EXPECT_EQ(made.size(), count);
        if (!made.empty()) {
            EXPECT_EQ(made[0].mainLiang, a);
        }
        clearCase({a, b});
    }

    // Erases the members of one case and every hanger bar, for the next case.
    static void clearCase(std::initializer_list<AcDbObjectId> members)
    {
        AcDbObjectIdArray all;
        SLPubFun::GetObjsOfKey(CKvAcDiaoJin::desc(), all);
        for (AcDbObjectId id : members)
            all.append(id);
        for (AcDbObjectId id : all)
            KvFun::ent::Erase(id);
    }

    int kjl = 0, cl = 0;
};

TEST_F(AutoBuildDiaoJinTest, FrameCrossingSecondary_OnlyFirstOption_OneBarOnTheFrameBeamWhateverTheHeights)
{
    const AcDbObjectId frame = beam(kjl, {{0, 0, 0}, {6000, 0, 0}}, 600)[0];
    const AcDbObjectId secondary = beam(cl, {{3000, -3000, 0}, {3000, 3000, 0}}, 800)[0];
    genDJ(0x01);
    ASSERT_NO_FATAL_FAILURE(expectOneBar(3000, 0, frame, secondary));

    genDJ(0x01);
    EXPECT_EQ(bars().size(), 1u) << "a second run adds no bar at the same place";
}

// A bar lies along its main beam's tangent at its point (CommonLogic::GetBorderTanVctAt of the
// beam), read off the centre line the build reads of the beam; that line answers the beam's
// tangent bit for bit everywhere, on and off the beam and beyond its ends.
TEST_F(AutoBuildDiaoJinTest, BarsLieAlongTheMainBeamsTangent_StraightSlantedAndArcBeams)
{
    const struct {
        const char* name;
        std::vector<tessarel::suite::BuilderVertex> main;
    } cases[] = {
        {"along x", {{{0, 0, 0}}, {{6000, 0, 0}}}},
        {"against x", {{{6000, 0, 0}}, {{0, 0, 0}}}},
        {"slanted", {{{0, -1000, 0}}, {{6000, 1300, 0}}}},
        {"arc to the left", {{{0, 0, 0}, 0.2}, {{6000, 0, 0}}}},
        {"arc to the right", {{{0, 0, 0}, -0.35}, {{6000, 0, 0}}}},
        {"raised", {{{0, 0, 1200}}, {{6000, 0, 1200}}}},
    };
    auto same = [](const AcGeVector3d& a, const AcGeVector3d& b) {
        return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(b.x) &&
               std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(b.y) &&
               std::bit_cast<std::uint64_t>(a.z) == std::bit_cast<std::uint64_t>(b.z);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AcDbObjectId main = builder->addBeam(kjl, c.main, 300, 600)[0];
        const AcDbObjectId secondary = beam(cl, {{3000, -3000, 0}, {3000, 3000, 0}}, 500)[0];
        const CGeBorder read = CGeLineOpr::Instance()->CreateBorder(main);
        for (const AcGePoint3d& pt : {read.GetPointBegin(), read.GetPointEnd(), AcGePoint3d(3000, 0, 0),
                                      AcGePoint3d(3000, 700, 0), AcGePoint3d(3000, -700, 0), AcGePoint3d(-2000, 50, 0),
                                      AcGePoint3d(9000, -50, 0), AcGePoint3d(3000, 0, 1200)})
            EXPECT_TRUE(same(CommonLogic::GetBorderTanVctAt(read, pt), CommonLogic::GetBorderTanVctAt(main, pt)))
                << pt.x << "," << pt.y << "," << pt.z;

        genDJ(0x01);
        AcDbObjectIdArray ids;
        SLPubFun::GetObjsOfKey(CKvAcDiaoJin::desc(), ids);
        ASSERT_EQ(ids.length(), 1);
        CKvAcDiaoJin* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, ids[0], AcDb::kForRead), Acad::eOk);
        const AcGePoint3d at = bar->GetInsertPt();
        const AcGeVector3d along = bar->GetVctX();
        bar->close();
        EXPECT_TRUE(same(along, CommonLogic::GetBorderTanVctAt(main, at)));
        clearCase({main, secondary});
    }
}

TEST_F(AutoBuildDiaoJinTest, CrossingSecondaryBeams_EqualHeightsByTheRadio_UnequalOnTheHigher)
{
    struct Case {
        double heightA, heightB;
        bool buildBoth;
        size_t bars;
        int carriedBy; // 0 the first beam, 1 the second, -1 not asked
    };
    const Case cases[] = {
        {500, 500, true, 2, -1},
        {500, 500, false, 0, -1},
        {500, 700, false, 1, 1},
        {700, 500, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.heightA) + " " + std::to_string(c.heightB) + " " + std::to_string(c.buildBoth));
        const AcDbObjectId a = beam(cl, {{0, 0, 0}, {6000, 0, 0}}, c.heightA)[0];
        const AcDbObjectId b = beam(cl, {{3000, -3000, 0}, {3000, 3000, 0}}, c.heightB)[0];
        genDJ(0x02, c.buildBoth);
        const std::vector<Bar> made = bars();
        ASSERT_EQ(made.size(), c.bars);
        if (c.carriedBy >= 0) {
            EXPECT_EQ(made[0].mainLiang, c.carriedBy == 0 ? a : b);
        }
        clearCase({a, b});
    }
}

TEST_F(AutoBuildDiaoJinTest, FoundationBeams_OnlyMainAndSecondaryKindsTakePart)
{
    const int main = component(104, {{L"", kAttrComponentType, L"131"}});
    const int secondary = component(104, {{L"", kAttrComponentType, L"132"}});
    const int other = component(104, {{L"", kAttrComponentType, L"133"}});
    struct Case {
        int crossing;
        size_t bars;
    };
    for (const Case& c : {Case{secondary, 1}, Case{other, 0}}) {
        const AcDbObjectId a = beam(main, {{0, 0, 0}, {6000, 0, 0}})[0];
        const AcDbObjectId b = beam(c.crossing, {{3000, -3000, 0}, {3000, 3000, 0}})[0];
        expectBarsOn(a, b, 0x01, c.bars);
    }
}

TEST_F(AutoBuildDiaoJinTest, SecondaryOutsideTheFrameBeamsElevations_NoBar_WithinOneMillimetreABar)
{
    // The frame beam spans -600..0; the secondary beam is 400 deep with its top at `top`.
    struct Case {
        double top;
        size_t bars;
    };
    const Case cases[] = {
        {0, 1},     {-300, 1},  {-600, 1},  {-600.5, 1}, {-601.5, 0}, {-2000, 0},
        {400.5, 1}, {401.5, 0}, {1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        const AcDbObjectId a = beam(kjl, {{0, 0, 0}, {6000, 0, 0}}, 600, 0)[0];
        const AcDbObjectId b = beam(cl, {{3000, -3000, 0}, {3000, 3000, 0}}, 400, c.top)[0];
        expectBarsOn(a, b, 0x01, c.bars);
    }
}

TEST_F(AutoBuildDiaoJinTest, SecondaryEndingInsideTheFrameBeam_OneBarAtItsEnd_LCornerNone)
{
    const AcDbObjectId frame = beam(kjl, {{0, 0, 0}, {6000, 0, 0}})[0];
    // Ends inside the frame beam, 100 short of its centre line.
    const AcDbObjectId tee = beam(cl, {{3000, 100, 0}, {3000, 3000, 0}})[0];
    // Meets the frame beam's centre line at their common end.
    beam(cl, {{0, 0, 0}, {0, -3000, 0}});
    genDJ(0x01);
    expectOneBar(3000, 100, frame, tee);
}

TEST_F(AutoBuildDiaoJinTest, FrameBeamInPiecesJoinedAtTheCrossing_OneBarAsInOnePiece_ARealEndThereNone)
{
    // A build given only some pieces still reads the pieces joined beyond them, selected or not.
    struct Case {
        const char* name;
        std::vector<double> joints; // x of the frame beam's piece ends along y = 0
        double crossingX;
        size_t bars;
        std::vector<int> selected = {}; // the pieces given with the secondary beam; none: GENDJ selects all
    };
    const std::vector<double> shortPieces = {0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000};
    const Case cases[] = {
        {"one piece", {0, 12000}, 6000, 1},
        {"two pieces joined at the crossing", {0, 6000, 12000}, 6000, 1},
        {"two pieces ending at the crossing", {0, 6000, 12000}, 12000, 0},
        {"the piece ending at the crossing alone", {0, 6000, 12000}, 6000, 1, {0}},
        {"the piece beginning there alone", {0, 6000, 12000}, 6000, 1, {1}},
        {"one of many short pieces", shortPieces, 6000, 1, {5}},
        {"every one of many short pieces", shortPieces, 6000, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"the last piece alone, ending there", {0, 6000, 12000}, 12000, 0, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AcGePoint3d> course;
        for (double x : c.joints)
            course.emplace_back(x, 0, 0);
        const AcDbObjectIdArray frame = beam(kjl, course);
        ASSERT_NE(0, CLiangExport::GroupLiang(frame));
        const AcDbObjectId secondary = beam(cl, {{c.crossingX, -3000, 0}, {c.crossingX, 3000, 0}}, 500)[0];
        if (c.selected.empty()) {
            genDJ(0x01);
        } else {
            CAutoBuildDiaoJin builder;
            builder.m_nFlags = 0x01;
            builder.m_nBuildBoth = 1;
            for (int piece : c.selected)
                builder.m_arrLiang.append(frame[piece]);
            builder.m_arrLiang.append(secondary);
            ASSERT_EQ(1, builder.Build());
        }
        const std::vector<Bar> made = bars();
        ASSERT_EQ(made.size(), c.bars);
        if (!made.empty()) {
            EXPECT_THAT(made[0].pt, NearPoint(c.crossingX, 0));
            EXPECT_TRUE(frame.contains(made[0].mainLiang));
            EXPECT_EQ(made[0].secondaryLiang, secondary);
        }
        AcDbObjectIdArray members = frame;
        members.append(secondary);
        for (AcDbObjectId id : members)
            KvFun::ent::Erase(id);
        clearCase({});
    }
}

TEST_F(AutoBuildDiaoJinTest, CrossingInsideAColumn_NoBar_InsideAConstructionalColumnOnlyWithCheck209)
{
    const int kz = component(201);
    const int gzz = component(202);
    struct Case {
        int column;
        int bits;
        size_t bars;
    };
    const Case cases[] = {{kz, 0x01, 0}, {kz, 0x41, 0}, {gzz, 0x01, 0}, {gzz, 0x41, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + " " + std::to_string(c.bits));
        const AcDbObjectId col = column(c.column, 3000, 0);
        const AcDbObjectId a = beam(kjl, {{0, 0, 0}, {6000, 0, 0}})[0];
        const AcDbObjectId b = beam(cl, {{3000, -3000, 0}, {3000, 3000, 0}})[0];
        genDJ(c.bits);
        EXPECT_EQ(bars().size(), c.bars);
        clearCase({a, b, col});
    }
}

TEST_F(AutoBuildDiaoJinTest, CrossingNearAColumnOrWallSide_BarOnlyBeyondItsOutline)
{
    const int kz = component(201);
    const int gzz = component(202);
    const int q = component(302);
    enum Kind { kColumn, kColumnCorner, kGZZ, kWall };
    struct Case {
        Kind kind;
        double gap; // from the crossing to the near side of the outline; < 0: the crossing lies inside
        size_t bars;
    };
    const Case cases[] = {
        {kColumn, -1.0, 0},   {kColumn, 0.0, 0},    {kColumn, 4e-7, 0},   {kColumn, 1e-6, 0},
        {kColumn, 1.5e-6, 1}, {kColumn, 3e-6, 1},   {kColumn, 0.5, 1},    {kColumn, 1.0, 1},
        {kColumn, 1.5, 1},    {kColumnCorner, 0.0, 0}, {kColumnCorner, 1e-6, 1}, {kColumnCorner, 3e-6, 1},
        {kColumnCorner, 0.7, 1}, {kGZZ, -1.0, 0},   {kGZZ, 0.0, 0},       {kGZZ, 3e-6, 1},
        {kWall, -1.0, 0},     {kWall, 0.0, 0},      {kWall, 1e-6, 0},     {kWall, 3e-6, 1},
        {kWall, 1.0, 1},
    };
    // Alone, and with columns far off (a point search among this many goes through the drawing's
    // index): the same either way.
    for (const bool many : {false, true}) {
        std::vector<AcDbObjectId> others;
        for (int i = 0; many && i < 16; ++i)
            others.push_back(column(kz, 50000 + 1000 * i, 50000));
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (many ? "many " : "alone ") << c.kind << " " << c.gap);
            AcDbObjectId blocking;
            switch (c.kind) {
            case kColumn: blocking = column(kz, 3000 + c.gap + 250, 0); break;
            case kColumnCorner: blocking = column(kz, 3000 + c.gap + 250, c.gap + 250); break;
            case kGZZ: blocking = column(gzz, 3000 + c.gap + 250, 0); break;
            case kWall: blocking = wall(q, {3000 + c.gap + 100, -3000, 0}, {3000 + c.gap + 100, 3000, 0}); break;
            }
            const AcDbObjectId a = beam(kjl, {{0, 0, 0}, {6000, 0, 0}})[0];
            const AcDbObjectId b = beam(cl, {{3000, -3000, 0}, {3000, 3000, 0}})[0];
            genDJ(0x01);
            EXPECT_EQ(bars().size(), c.bars);
            clearCase({a, b, blocking});
        }
        for (AcDbObjectId id : others)
            KvFun::ent::Erase(id);
    }
}

TEST_F(AutoBuildDiaoJinTest, ColumnsAndWallsChangedBetweenRuns_TheNextRunSeesThem)
{
    const int kz = component(201);
    const int gzz = component(202);
    const int q = component(302);
    const AcDbObjectId a = beam(kjl, {{0, 0, 0}, {6000, 0, 0}})[0];
    const AcDbObjectId b = beam(cl, {{3000, -3000, 0}, {3000, 3000, 0}})[0];
    const AcDbObjectId col = column(kz, 20000, 20000);
    const AcDbObjectId side = wall(q, {20000, -3000, 0}, {20000, 3000, 0});
    AcDbObjectId added;
    auto setComId = [](AcDbObjectId id, int comId) {
        CKvAcEntity* entity = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, id, AcDb::kForWrite));
        entity->SetComId(comId);
        entity->close();
    };
    // Each step changes the floor, then GENDJ runs with the options and finds that many bars.
    const struct {
        const char* name;
        std::function<void()> change;
        int bits;
        size_t bars;
    } steps[] = {
        {"nothing over the crossing", [] {}, 0x01, 1},
        {"the column moved onto it", [&] { moveBy(col, AcGeVector3d(-17000, -20000, 0)); }, 0x01, 0},
        {"made constructional, ticked not to stop", [&] { setComId(col, gzz); }, 0x41, 1},
        {"the same, not ticked", [] {}, 0x01, 0},
        {"the column moved away", [&] { moveBy(col, AcGeVector3d(17000, 20000, 0)); }, 0x01, 1},
        {"a column added on it", [&] { added = column(kz, 3000, 0); }, 0x01, 0},
        {"that column erased", [&] { KvFun::ent::Erase(added); }, 0x01, 1},
        {"the wall moved onto it", [&] { moveBy(side, AcGeVector3d(-17000, 0, 0)); }, 0x01, 0},
        {"the wall moved away", [&] { moveBy(side, AcGeVector3d(17000, 0, 0)); }, 0x01, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        genDJ(step.bits);
        EXPECT_EQ(bars().size(), step.bars);
        clearCase({});
    }
    clearCase({a, b, col, side});
}

TEST_F(AutoBuildDiaoJinTest, SecondaryBeamMovedBetweenRuns_TheNextRunTakesItsNewOutline)
{
    const AcDbObjectId frame = beam(kjl, {{0, 0, 0}, {6000, 0, 0}})[0];
    const AcDbObjectId secondary = beam(cl, {{3000, -3000, 0}, {3000, 3000, 0}})[0];
    const struct {
        const char* name;
        double moveX;
        size_t bars;
    } steps[] = {
        {"across the middle", 0, 1},
        {"where the frame beam ends in it", 3000, 0},
        {"back across the middle", -3000, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        moveBy(secondary, AcGeVector3d(step.moveX, 0, 0));
        genDJ(0x01);
        EXPECT_EQ(bars().size(), step.bars);
        clearCase({});
    }
    clearCase({frame, secondary});
}

TEST_F(AutoBuildDiaoJinTest, BeamsChangedBetweenRuns_TheNextRunFindsTheirPairsAnew)
{
    const AcDbObjectId a = beam(cl, {{0, 0, 0}, {6000, 0, 0}}, 500)[0];
    const AcDbObjectId b = beam(cl, {{3000, -3000, 0}, {3000, 3000, 0}}, 700)[0];
    // Ends 100 short of the frame beam's centre line: inside it only when it is wider than 200.
    const AcDbObjectId frame = beam(kjl, {{0, 20000, 0}, {6000, 20000, 0}})[0];
    const AcDbObjectId tee = beam(cl, {{3000, 20100, 0}, {3000, 23000, 0}})[0];
    auto change = [](AcDbObjectId id, const std::function<void(CKvAcLiang&)>& write) {
        CKvAcLiang* liang = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, id, AcDb::kForWrite));
        write(*liang);
        liang->close();
    };
    // Each step changes the floor, then GENDJ runs with the option and finds the bars on those
    // main beams.
    const struct {
        const char* name;
        std::function<void()> change;
        int bits;
        std::vector<AcDbObjectId> mains;
    } steps[] = {
        {"the higher crossing beam carries", [] {}, 0x02, {b}},
        {"the other one raised above it", [&] { change(a, [](CKvAcLiang& l) { l.SetHeight(900); }); }, 0x02, {a}},
        {"moved off the crossing", [&] { moveBy(b, AcGeVector3d(5000, 0, 0)); }, 0x02, {}},
        {"moved back", [&] { moveBy(b, AcGeVector3d(-5000, 0, 0)); }, 0x02, {a}},
        {"the frame beam too narrow to hold the end", [&] { change(frame, [](CKvAcLiang& l) { l.SetWidth(150); }); },
         0x01, {}},
        {"the frame beam widened", [&] { change(frame, [](CKvAcLiang& l) { l.SetWidth(300); }); }, 0x01, {frame}},
        // The secondary beams take part in both options' passes: a change seen by one pass is
        // seen by the other however many runs lie between.
        {"the other one lowered while only the frame beam's option runs",
         [&] { change(a, [](CKvAcLiang& l) { l.SetHeight(500); }); }, 0x01, {frame}},
        {"the crossing beams' option again", [] {}, 0x02, {b}},
        {"moved off the crossing while only the frame beam's option runs",
         [&] { moveBy(b, AcGeVector3d(5000, 0, 0)); }, 0x01, {frame}},
        {"the crossing beams' option again, off the crossing", [] {}, 0x02, {}},
        {"both options, moved back", [&] { moveBy(b, AcGeVector3d(-5000, 0, 0)); }, 0x03, {frame, b}},
        {"both options, the other one raised again", [&] { change(a, [](CKvAcLiang& l) { l.SetHeight(900); }); },
         0x03, {frame, a}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        genDJ(step.bits, false);
        const std::vector<Bar> made = bars();
        ASSERT_EQ(made.size(), step.mains.size());
        for (std::size_t i = 0; i < made.size(); ++i)
            EXPECT_EQ(made[i].mainLiang, step.mains[i]);
        clearCase({});
    }
    clearCase({a, b, frame, tee});
}

// The bars stay from run to run while the beams change: each run relinks the bars of the beams as
// they stand now and adds those of new crossings, whichever beams of the sets it read before.
TEST_F(AutoBuildDiaoJinTest, BeamsChangedUnderTheirBars_TheNextRunReadsThemAsTheyStand)
{
    const AcDbObjectId frame = beam(kjl, {{0, 0, 0}, {9000, 0, 0}})[0];
    const AcDbObjectId first = beam(cl, {{2000, -3000, 0}, {2000, 3000, 0}})[0];
    const AcDbObjectId second = beam(cl, {{4000, -3000, 0}, {4000, 3000, 0}})[0];
    const AcDbObjectId far = beam(kjl, {{0, 20000, 0}, {9000, 20000, 0}})[0];
    const AcDbObjectId third = beam(cl, {{8000, 40000, 0}, {8000, 46000, 0}})[0];
    // Each step changes the floor, then GENDJ runs with the frame beams' option and leaves these
    // bars, by their x: the main and the secondary beam each is linked to.
    struct Left {
        double x;
        AcDbObjectId main, secondary;
    };
    const struct {
        const char* name;
        std::function<void()> change;
        std::vector<Left> bars;
    } steps[] = {
        {"both made", [] {}, {{2000, frame, first}, {4000, frame, second}}},
        {"a third beam moved across the frame beam", [&] { moveBy(third, AcGeVector3d(0, -43000, 0)); },
         {{2000, frame, first}, {4000, frame, second}, {8000, frame, third}}},
        {"again as they stand", [] {}, {{2000, frame, first}, {4000, frame, second}, {8000, frame, third}}},
        {"the second beam moved along the frame beam",
         [&] { moveBy(second, AcGeVector3d(2000, 0, 0)); },
         {{2000, frame, first}, {4000, frame, second}, {8000, frame, third}, {6000, frame, second}}},
        {"the first beam moved across the far frame beam",
         [&] { moveBy(first, AcGeVector3d(0, 20000, 0)); },
         {{2000, frame, first},
          {4000, frame, second},
          {8000, frame, third},
          {6000, frame, second},
          {2000, far, first}}},
        {"the frame beam moved back off the bars at 6000 and 8000",
         [&] { moveBy(frame, AcGeVector3d(-4000, 0, 0)); },
         {{2000, frame, first},
          {4000, frame, second},
          {8000, frame, third},
          {6000, frame, second},
          {2000, far, first}}},
        // The bars on the frame beams' line are taken over by the far one, the later of the two.
        {"the far frame beam moved onto the frame beam's line, under every bar there",
         [&] { moveBy(far, AcGeVector3d(0, -20000, 0)); },
         {{2000, far, first}, {4000, far, second}, {8000, far, third}, {6000, far, second}, {2000, far, first}}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        genDJ(0x01);
        const std::vector<Bar> made = bars();
        ASSERT_EQ(made.size(), step.bars.size());
        for (std::size_t i = 0; i < made.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(made[i].pt.x, step.bars[i].x, 1e-6);
            EXPECT_EQ(made[i].mainLiang, step.bars[i].main);
            EXPECT_EQ(made[i].secondaryLiang, step.bars[i].secondary);
            // Both frame beams run along x from their first point: so does every bar on them.
            EXPECT_NEAR(made[i].vctX.x, 1.0, 1e-9);
        }
    }
    clearCase({frame, first, second, far, third});
}

TEST_F(AutoBuildDiaoJinTest, BarOfAnEarlierPass_KeepsALaterPassFromPlacingOneWithinTenOfIt)
{
    // The frame beam carries a secondary beam ending in it from above (the first option's pass)
    // and a lower frame beam ending in it from below, `dx` further along (the frame beams' pass,
    // run after it). The first pass's bar keeps the later pass from placing a bar within 10 of
    // it. From 10 on the later bar is made; where the two beams' tops are level the two bars are
    // then taken for repeats and the later one is kept.
    struct Case {
        double dx;
        double lowerTop;
        std::vector<int> carried; // the bars left, in order: 0 the secondary beam's, 1 the lower beam's
    };
    const Case cases[] = {
        {0, 0, {0}}, {0, -100, {0}}, {9.7, -100, {0}}, {9.7, 0, {0}}, {10, -100, {0, 1}}, {10, 0, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.lowerTop);
        const AcDbObjectId frame = beam(kjl, {{0, 0, 0}, {6000, 0, 0}}, 600)[0];
        const AcDbObjectId secondary = beam(cl, {{3000, 1, 0}, {3000, 3000, 0}}, 400)[0];
        const AcDbObjectId lower = beam(kjl, {{3000 + c.dx, -1, 0}, {3000 + c.dx, -3000, 0}}, 400, c.lowerTop)[0];
        genDJ(0x05);
        const std::vector<Bar> made = bars();
        ASSERT_EQ(made.size(), c.carried.size());
        for (std::size_t i = 0; i < made.size(); ++i) {
            const bool bySecondary = c.carried[i] == 0;
            EXPECT_THAT(made[i].pt, NearPoint(bySecondary ? 3000 : 3000 + c.dx, bySecondary ? 1 : -1));
            EXPECT_EQ(made[i].mainLiang, frame);
            EXPECT_EQ(made[i].secondaryLiang, bySecondary ? secondary : lower);
        }
        clearCase({frame, secondary, lower});
    }
}

// Two new bars on one frame beam under two secondary beams of one top, their outlines gap apart
// along it: where the outlines meet, the bars repeat each other and one is erased. Alone, and with
// 16 more bars made far off (then the search for bars lying in each other goes through the
// drawing's index): the same either way.
TEST_F(AutoBuildDiaoJinTest, NewBarsLyingInEachOther_OneErased_ByTheGapOfTheirOutlines)
{
    const double barLength = 2 * CKvAcDiaoJin::kHalfLength;
    struct Case {
        double gap;
        size_t left; // of the two
    };
    const Case cases[] = {{-10, 1}, {0, 1}, {1e-7, 1}, {1e-6, 1}, {2e-6, 2}, {0.5, 2}, {1.0, 2}, {1.5, 2}, {10, 2}};
    for (const bool many : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (many ? "many " : "two ") << c.gap);
            const AcDbObjectId frame = beam(kjl, {{0, 0, 0}, {6000, 0, 0}})[0];
            const double second = 3000 + barLength + c.gap;
            const AcDbObjectId a = beam(cl, {{3000, -3000, 0}, {3000, 3000, 0}})[0];
            const AcDbObjectId b = beam(cl, {{second, -3000, 0}, {second, 3000, 0}})[0];
            std::vector<AcDbObjectId> others;
            for (int i = 0; many && i < 16; ++i) {
                const double y = 20000.0 + 10000 * i;
                others.push_back(beam(kjl, {{0, y, 0}, {6000, y, 0}})[0]);
                others.push_back(beam(cl, {{3000, y - 3000, 0}, {3000, y + 3000, 0}})[0]);
            }
            genDJ(0x01);
            size_t left = 0;
            for (const Bar& bar : bars())
                if (bar.mainLiang == frame)
                    ++left;
            EXPECT_EQ(left, c.left);
            EXPECT_EQ(bars().size(), left + others.size() / 2);
            others.push_back(frame);
            others.push_back(a);
            others.push_back(b);
            for (AcDbObjectId id : others)
                KvFun::ent::Erase(id);
            clearCase({});
        }
    }
}

TEST_F(AutoBuildDiaoJinTest, BarOfAnEarlierPassOfALaterRun_KeepsItsLaterPassFromPlacingOneNearIt)
{
    // A first run gives the frame beam a bar under secondary beam a. Secondary beam b then ends in
    // the frame beam from above, and a lower frame beam ends in it from below 5 further along: the
    // next run finds a's bar where it was, its first pass gives the frame beam b's bar, and that
    // keeps its frame beams' pass from placing the lower beam's bar within 10 of it.
    const AcDbObjectId frame = beam(kjl, {{0, 0, 0}, {6000, 0, 0}}, 600)[0];
    const AcDbObjectId a = beam(cl, {{1500, 1, 0}, {1500, 3000, 0}}, 400)[0];
    genDJ(0x01);
    ASSERT_EQ(bars().size(), 1u);
    const AcDbObjectId b = beam(cl, {{4000, 1, 0}, {4000, 3000, 0}}, 400)[0];
    const AcDbObjectId lower = beam(kjl, {{4005, -1, 0}, {4005, -3000, 0}}, 400, -100)[0];
    genDJ(0x05);
    const std::vector<Bar> made = bars();
    ASSERT_EQ(made.size(), 2u);
    for (std::size_t i = 0; i < made.size(); ++i) {
        const bool first = made[i].secondaryLiang == a;
        EXPECT_THAT(made[i].pt, NearPoint(first ? 1500 : 4000, 1));
        EXPECT_EQ(made[i].mainLiang, frame);
        EXPECT_EQ(made[i].secondaryLiang, first ? a : b);
    }
    clearCase({frame, a, b, lower});
}

TEST_F(AutoBuildDiaoJinTest, BarsThereBeforeTheRun_KeepItFromPlacingOneNearThemOnTheirFrameBeam)
{
    // Bars are there before the run: one whose links hold on the frame beam, read first, and in
    // the second case one linked the wrong way round (its main beam the secondary one), which the
    // link refresh moves onto the frame beam after the frame beam's list was read (in the first
    // the run makes that bar). A lower secondary beam crosses the frame beam 5 beyond the last bar
    // there before the run: that bar keeps it from taking one.
    for (const bool relinked : {false, true}) {
        SCOPED_TRACE(relinked);
        const AcDbObjectId frame = beam(kjl, {{0, 0, 0}, {9000, 0, 0}})[0];
        const AcDbObjectId first = beam(cl, {{2000, -3000, 0}, {2000, 3000, 0}})[0];
        const AcDbObjectId second = beam(cl, {{4000, -3000, 0}, {4000, 3000, 0}})[0];
        const double lowerX = relinked ? 4005 : 2005;
        const AcDbObjectId lower = beam(cl, {{lowerX, -3000, 0}, {lowerX, 3000, 0}}, 400, -100)[0];
        const int comId = CSLComponentManager::Instance()->GetCurComID();
        AcDbObjectId holding, moved;
        ASSERT_TRUE(CreateDJOnLiang(comId, {2000, 0, 0}, AcGeVector3d::kXAxis, frame, first, holding));
        if (relinked) {
            ASSERT_TRUE(CreateDJOnLiang(comId, {4000, 0, 0}, AcGeVector3d::kXAxis, second, frame, moved));
        }
        genDJ(0x01);
        const std::vector<Bar> made = bars();
        ASSERT_EQ(made.size(), 2u);
        EXPECT_THAT(made[0].pt, NearPoint(2000, 0));
        EXPECT_EQ(made[0].mainLiang, frame);
        EXPECT_EQ(made[0].secondaryLiang, first);
        EXPECT_THAT(made[1].pt, NearPoint(4000, 0));
        EXPECT_EQ(made[1].mainLiang, frame);
        EXPECT_EQ(made[1].secondaryLiang, second);
        clearCase({frame, first, second, lower});
    }
}

TEST_F(AutoBuildDiaoJinTest, TwoSecondariesMeetingTheFrameBeamAtOnePoint_OnlyTheFirstAllowedOneTakesIt)
{
    // The frame beam runs from x = 2000 to its end at x = 3000; each secondary beam crosses it at
    // x, turned by `turn` degrees off the y axis. A narrow secondary beam there holds the frame
    // beam's end, so the frame beam ends in it and carries no bar there; a wide one (3000) holds
    // the whole frame beam, which then carries its bar. A crossing within 1 of an allowed one
    // before it whose secondary beam runs within 1 degree of its own repeats it and is dropped;
    // of two bars made this close, the final repeat removal keeps the later one.
    struct Secondary {
        double x, turn;
        bool wide;
    };
    struct Case {
        Secondary first, second;
        std::vector<int> left; // the bars left, in order: 0 the first secondary beam's, 1 the second's
    };
    const Case cases[] = {
        {{2998.5, 0, false}, {2998.5, 0, true}, {1}},    {{2998.5, 0, false}, {2999.0, 0, true}, {1}},
        {{2998.5, 0, false}, {2999.49, 0, true}, {1}},   {{2998.5, 0, false}, {2999.5, 0, true}, {1}},
        {{2998.5, 0, false}, {2998.5, 0.5, true}, {1}},  {{2998.5, 0, false}, {2998.5, 1.5, true}, {1}},
        {{2998.5, 0, true}, {2998.5, 0, false}, {0}},    {{2998.5, 0, true}, {2998.5, 0, true}, {0}},
        {{2998.5, 0, true}, {2999.0, 0, true}, {0}},     {{2998.5, 0, true}, {2999.49, 0, true}, {0}},
        {{2998.5, 0, true}, {2999.5, 0, true}, {1}},  {{2998.5, 0, true}, {2998.5, 0.5, true}, {0}},
        {{2998.5, 0, true}, {2998.5, 1.5, true}, {1}}, {{2998.5, 0, false}, {2998.5, 0, false}, {}},
    };
    auto secondaryBeam = [&](const Secondary& s) {
        const double turn = s.turn * 3.141592653589793 / 180.0;
        const AcGeVector3d along(std::sin(turn) * 3000, std::cos(turn) * 3000, 0);
        const AcGePoint3d at(s.x, 0, 0);
        const AcDbObjectId id = beam(cl, {at - along, at + along}, 400)[0];
        if (s.wide) {
            CKvAcLiang* liang = nullptr;
            EXPECT_EQ(Acad::eOk, acdbOpenObject(liang, id, AcDb::kForWrite));
            if (liang) {
                liang->SetWidth(3000);
                liang->close();
            }
        }
        return id;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first.x << " " << c.first.turn << " " << c.first.wide << " / "
                                        << c.second.x << " " << c.second.turn << " " << c.second.wide);
        const AcDbObjectId frame = beam(kjl, {{2000, 0, 0}, {3000, 0, 0}}, 600)[0];
        const AcDbObjectId secondaries[] = {secondaryBeam(c.first), secondaryBeam(c.second)};
        genDJ(0x01);
        const std::vector<Bar> made = bars();
        ASSERT_EQ(made.size(), c.left.size());
        for (std::size_t i = 0; i < made.size(); ++i) {
            const Secondary& s = c.left[i] == 0 ? c.first : c.second;
            EXPECT_THAT(made[i].pt, NearPoint(s.x, 0));
            EXPECT_EQ(made[i].mainLiang, frame);
            EXPECT_EQ(made[i].secondaryLiang, secondaries[c.left[i]]);
        }
        clearCase({frame, secondaries[0], secondaries[1]});
    }
}

// The build reads a member's elevations in place: the same readings as BGOpr::GetEntBG gives, for
// members of each kind and in each state of being held, and none where it gives none.
TEST_F(AutoBuildDiaoJinTest, ElevationAndHeightReadings_AsGetEntBGAndGetHeightGiveThem)
{
    const AcDbObjectId flat = beam(kjl, {{0, 0, 0}, {6000, 0, 0}}, 600, 150)[0];
    const AcDbObjectId sloped = beam(cl, {{0, 5000, 0}, {6000, 5000, 0}}, 500)[0];
    {
        CKvAcEntity* entity = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, sloped, AcDb::kForWrite));
        entity->SetBGData(std::make_unique<OdBGLine>(-200.0, 300.0));
        entity->close();
    }
    const AcDbObjectId col = column(component(201), 9000, 0);
    const AcDbObjectId slab = builder->addSlab(component(401), {{{0, 0, 0}}, {{6000, 0, 0}}, {{6000, 5000, 0}}, {{0, 5000, 0}}});
    const AcDbObjectId erased = beam(kjl, {{0, 9000, 0}, {6000, 9000, 0}})[0];
    KvFun::ent::Erase(erased);
    auto* plain = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
    const AcDbObjectId line = append(plain);

    auto readingsOf = [](const CEntBG& bg) {
        std::vector<double> out;
        for (int kind : {1, 2, 3}) {
            AcGeDoubleArray values;
            out.push_back(bg.GetBG(kind, 0, values));
            for (int i = 0; i < values.length(); ++i)
                out.push_back(values[i]);
        }
        int count = -1;
        AcGePoint3dArray points;
        out.push_back(bg.GetBG(count, points, 1, 0));
        out.push_back(count);
        for (int i = 0; i < points.length(); ++i)
            for (double v : {points[i].x, points[i].y, points[i].z})
                out.push_back(v);
        return out;
    };
    const struct {
        const char* name;
        AcDbObjectId id;
        AcDb::OpenMode held; // how the test holds the member while it is read (kForNotify: not held)
        bool found;
        double height;
    } cases[] = {
        {"a flat beam", flat, AcDb::kForNotify, true, 600},
        {"a sloped beam", sloped, AcDb::kForNotify, true, 500},
        {"a column", col, AcDb::kForNotify, true, 0},
        {"a slab", slab, AcDb::kForNotify, true, 0},
        {"a beam held for read", sloped, AcDb::kForRead, true, 500},
        {"a beam held for write", sloped, AcDb::kForWrite, false, 0},
        {"an erased beam", erased, AcDb::kForNotify, false, 0},
        {"a plain line", line, AcDb::kForNotify, false, 0},
        {"no member", AcDbObjectId(), AcDb::kForNotify, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AcDbObject* holding = nullptr;
        if (c.held != AcDb::kForNotify) {
            ASSERT_EQ(Acad::eOk, acdbOpenObject(holding, c.id, c.held));
        }
        const boost::shared_ptr<CEntBG> expected = BGOpr::GetEntBG(c.id);
        CEntBG read;
        const bool found = CAutoBuildDiaoJin::ElevationReadingsOf(c.id, read);
        const double expectedHeight = CLiangExport::GetHeight(c.id);
        const double height = CAutoBuildDiaoJin::HeightReadingOf(c.id);
        if (holding)
            holding->close();
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(height, expectedHeight);
        EXPECT_EQ(found, c.found);
        ASSERT_EQ(found, expected != nullptr);
        if (found) {
            EXPECT_EQ(readingsOf(read), readingsOf(*expected));
        }
    }
    clearCase({flat, sloped, col, slab, line});
}

TEST_F(AutoBuildDiaoJinTest, DialogOpens_ChecksTickedBut209_BothRadioSet_CancelMakesNothing)
{
    beam(kjl, {{0, 0, 0}, {6000, 0, 0}});
    beam(cl, {{3000, -3000, 0}, {3000, 3000, 0}});
    CDlgDJ dialog;
    EXPECT_EQ(dialog.GetDJFlags(), 0x3F);
    EXPECT_EQ(dialog.IsBuildBoth(), 1);
    run(L"GENDJ", {L"<press IDCANCEL>"});
    EXPECT_TRUE(bars().empty());
}

} // namespace
