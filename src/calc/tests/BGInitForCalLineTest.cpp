// Elevation rules of line members, finishes and haunches.
#include "ElevationFloor.h"

#include <cmath>

#include "suite/entities/KvAcFinishes.h"
#include "suite/entities/KvAcHaunches.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcOpeningParts.h"
#include "suite/project/CAccessProject_ProjectInfoTable.h"
#include "suite/project/CProjectVar.h"

namespace {

// Checks the elevations of members that run along a line, at both ends through CalcLineBG or at
// each vertex through CalcLineJDBG. A test places members on the floor, calls refresh(), and
// compares the values with worked numbers. Members that follow a host read what is stored on it,
// so storedHost() places and computes the host before its dependants are placed, and refresh()
// runs again after that. One test instead passes ids to Init, which computes and stores them all
// in a single set-up.
struct Ends {
    double startBottom, endBottom, startTop, endTop;
};

class LineRules : public ElevationFloor {
protected:
    // The empty id list means no member is computed here; a host whose stored values are needed
    // must go through store() afterwards.
    void refresh() { init.Init(floorId, database.get(), AcDbObjectIdArray(), 0); }
    // Computes and stores the member on the refreshed floor cache.
    void store(AcDbObjectId id)
    {
        double t = 0, b = 0;
        // A failed ASSERT leaves only store(), so storedHost() still returns its id and the test
        // goes on to report its own mismatches.
        ASSERT_EQ(init.CalcEntBG(id, t, b), 1);
    }
    Ends ends(AcDbObjectId id, int expected = 1)
    {
        Ends e{};
        // CalcLineBG gives top before bottom for each end, whereas Ends and EndsAre list both
        // bottoms first.
        EXPECT_EQ(init.CalcLineBG(id, e.startTop, e.startBottom, e.endTop, e.endBottom), expected);
        return e;
    }
    // Returns the bottoms first and the tops second, one value for each vertex of the member's
    // axis.
    std::pair<AcGeDoubleArray, AcGeDoubleArray> vertices(AcDbObjectId id)
    {
        AcGeDoubleArray bottoms, tops;
        EXPECT_EQ(init.CalcLineJDBG(id, bottoms, tops), 1);
        return {bottoms, tops};
    }
    static std::vector<double> values(const AcGeDoubleArray& a)
    {
        return std::vector<double>(a.asArrayPtr(), a.asArrayPtr() + a.length());
    }
    // A host placed on the refreshed floor with its elevations stored, as the members on it read them.
    template <class T>
    AcDbObjectId storedHost(int comId, std::unique_ptr<OdBGData> data, std::function<void(T&)> setup = {})
    {
        const AcDbObjectId id = place<T>(comId, std::move(data), std::move(setup));
        // The set-up must see the new host before store() can compute it; whoever then places a
        // member on the host has to refresh again.
        refresh();
        store(id);
        return id;
    }
    // A wall along x from 0 to 4000 whose stored tops run from startTop to endTop.
    AcDbObjectId storedWall(double startTop, double endTop, double bottom = 0)
    {
        const int comId = component(302, {{L"dibg", L"0"}, {L"dbg", L"3000"}});
        // Mode 3 supplies both faces, so the tops given here count and not the component's 3000.
        return storedHost<CKvAcWall>(comId, line(3, bottom, bottom, startTop, endTop));
    }
    AcDbObjectId slabFrom2880To3000()
    {
        // The faces are set directly, so the slab needs neither a thickness nor a store() before
        // haunches read it.
        return place<CKvAcBan>(component(1001), area(), [](CKvAcBan& b) {
            b.SetDiBG(2880);
            b.SetDingBG(3000);
        });
    }
    // A haunch of the component along x from 0 to 4000 on the slab, following its default rule.
    AcDbObjectId haunchOn(AcDbObjectId slab, int comId)
    {
        return place<CKvAcJiaYe_QB>(comId, std::make_unique<OdBGLine_JD>(), [&](CKvAcJiaYe_QB& h) {
            // Three vertices, so the expected lists of a haunch hold three values even though the
            // line is straight.
            h.SetAxis(*polyline({{0, 0, 0}, {2000, 0, 0}, {4000, 0, 0}}, false));
            h.SetBanHandle(slab.handle());
        });
    }
    CBGInitForCal init;
};

MATCHER_P4(EndsAre, startBottom, endBottom, startTop, endTop, "")
{
    *result_listener << "bottoms " << arg.startBottom << ", " << arg.endBottom << " tops " << arg.startTop << ", "
                     << arg.endTop;
    auto near = [](double a, double b) { return std::abs(a - b) < 1e-3; };
    return near(arg.startBottom, startBottom) && near(arg.endBottom, endBottom) && near(arg.startTop, startTop) &&
           near(arg.endTop, endTop);
}

TEST_F(LineRules, DefaultRule_OwnBottomsRaiseTheHeightAlongTheSlope)
{
    const int comId = component(102, {{L"dibg", L"0"}, {L"hd", L"500"}});
    const AcDbObjectId sloped = place<CKvAcOneLineEnt>(comId, line(1, 0, 3000));
    const AcDbObjectId level = place<CKvAcOneLineEnt>(comId, line(1, 1000, 1000));
    // No length: a rise over nothing leaves the height unscaled.
    const AcDbObjectId point = place<CKvAcOneLineEnt>(comId, line(1, 0, 300), [](CKvAcOneLineEnt& m) {
        m.SetBorder(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0)));
    });
    refresh();
    // Rising 3000 over 4000 gives a factor of 0.8, so the height of 500 becomes 625 vertically at
    // both ends. The level member keeps 500.
    EXPECT_THAT(ends(sloped), EndsAre(0, 3000, 625, 3625));
    EXPECT_THAT(ends(level), EndsAre(1000, 1000, 1500, 1500));
    EXPECT_THAT(ends(point), EndsAre(0, 300, 500, 800));
}

TEST_F(LineRules, DefaultRule_WithNothingGiven_HangsFromTheDefaultTop)
{
    const int comId = component(102, {{L"dbg", L"2950"}, {L"hd", L"600"}});
    const AcDbObjectId id = place<CKvAcOneLineEnt>(comId, line());
    refresh();
    // With no elevations of its own and no dibg, the member takes dbg as its top and its bottom is
    // 2950 - 600 = 2350.
    EXPECT_THAT(ends(id), EndsAre(2350, 2350, 2950, 2950));
}

TEST_F(LineRules, Lintel_StandsOnItsOpeningsStoredTop)
{
    const int door = component(601, {{L"dibg", L"0"}, {L"dbg", L"2100"}});
    // The lintel reads the opening's stored top, so the opening has to be computed before it.
    const AcDbObjectId opening = storedHost<CKvAcDoor>(door, dot());
    const int lintel = component(106, {{L"dbg", L"$qdkdbg"}, {L"hd", L"200"}});
    const AcDbObjectId id = place<CKvAcGuoLiang>(lintel, line(), [&](CKvAcGuoLiang& g) { g.SetAttach(opening); });
    const AcDbObjectId orphan = place<CKvAcGuoLiang>(lintel, line());
    refresh();
    // The symbol stands in dbg, yet it places the lintel's bottom: 2100 from the opening, then 200
    // up to 2300.
    EXPECT_THAT(ends(id), EndsAre(2100, 2100, 2300, 2300));
    // With no opening to answer the symbol, the lintel hangs its 200 below 3000 instead.
    EXPECT_THAT(ends(orphan), EndsAre(2800, 2800, 3000, 3000));
}

TEST_F(LineRules, ColumnFinish_TakesItsColumnsStoredTopAndBottom)
{
    // Values other than 0 and 3000 show that the finish really reads its column and does not fall
    // back on the storey.
    const int columnCom = component(201, {{L"dibg", L"-100"}, {L"dbg", L"2900"}});
    const AcDbObjectId column = storedHost<CKvAcPole>(columnCom, dot());
    const int finish = component(707, {{L"jdbg", L"$qzbwdingbg"}, {L"dibg", L"$qzbwdibg"}});
    const AcDbObjectId id = place<CKvAcPoleDerocate>(finish, line(), [&](CKvAcPoleDerocate& f) { f.SetAttach(column); });
    refresh();
    EXPECT_THAT(ends(id), EndsAre(-100, -100, 2900, 2900));
}

TEST_F(LineRules, Insulation_OnTheFirstStoreyReadsTheFirstStoreyBottom_TheOutdoorGroundSymbol)
{
    project->setProjectInfo(CAccessProject_ProjectInfoTable::kSWSJDPBG, L"-0.45");
    const int comId = component(710, {{L"jdbg", L"2000"}, {L"dibg", L"100"}, {L"scdibg", L"$sjswdp"}});
    const AcDbObjectId first = place<CKvAcBwc>(comId, line());
    refresh();
    // The project gives the ground level in metres, so -0.45 becomes -450. On the first storey
    // scdibg wins over the dibg of 100.
    EXPECT_THAT(ends(first), EndsAre(-450, -450, 2000, 2000));

    // refresh() passes floorId to Init, so from here on the set-up is for the second storey.
    floorId = secondFloor;
    const int upper = component(710, {{L"jdbg", L"2000"}, {L"dibg", L"$sjswdp"}});
    const AcDbObjectId second = place<CKvAcBwc>(upper, line());
    refresh();
    // Here the symbol comes from dibg, and the same ground lies one storey of 3000 lower as seen
    // from this floor: -450 - 3000.
    EXPECT_THAT(ends(second), EndsAre(-3450, -3450, 2000, 2000));
}

TEST_F(LineRules, WallFinish_FollowsItsWallAlongTheStretchItCovers)
{
    const AcDbObjectId wall = storedWall(3000, 3600);
    const int finish = component(703, {{L"jdbg", L"$qzbwdingbg"}, {L"dibg", L"$qzbwdibg"}});
    const AcDbObjectId secondHalf = place<CKvAcWallDerocate>(finish, line(), [&](CKvAcWallDerocate& f) {
        f.SetAttach(wall);
        // The finish lies 100 beside the wall, so its ends have to be projected onto the wall's
        // line before the wall's tops can be interpolated.
        f.SetBorder(CGeBorder(AcGePoint3d(2000, 100, 0), AcGePoint3d(4000, 100, 0)));
    });
    const AcDbObjectId firstHalf = place<CKvAcWallDerocate>(finish, line(), [&](CKvAcWallDerocate& f) {
        f.SetAttach(wall);
        f.SetBorder(CGeBorder(AcGePoint3d(0, 100, 0), AcGePoint3d(2000, 100, 0)));
    });
    refresh();
    // The wall rises 600 over 4000, so halfway along, at 2000, its top is 3300; the far end keeps
    // 3600.
    EXPECT_THAT(ends(secondHalf), EndsAre(0, 0, 3300, 3600));
    // A stretch from the wall's start takes the start's value there.
    EXPECT_THAT(ends(firstHalf), EndsAre(0, 0, 3000, 3300));
}

TEST_F(LineRules, WallFinish_ReadsTheFirstStoreyBottomOnlyForItsTypes_SkirtingsAndDadosTakeTheirHeight)
{
    const int type705 = component(705, {{L"jdbg", L"2800"}, {L"dibg", L"50"}, {L"scdibg", L"-20"}});
    const int type703 = component(703, {{L"jdbg", L"2800"}, {L"dibg", L"50"}, {L"scdibg", L"-20"}});
    const int skirting = component(704, {{L"jdbg", L"2800"}, {L"dibg", L"0"}, {L"TJXHigh", L"120"}});
    const int dado = component(704, {{L"jdbg", L"2800"}, {L"dibg", L"0"}, {L"QunHigh", L"900"}});
    const AcDbObjectId a = place<CKvAcWallDerocate>(type705, line());
    const AcDbObjectId b = place<CKvAcWallDerocate>(type703, line());
    const AcDbObjectId c = place<CKvAcWallDerocate>(skirting, line(), [](CKvAcWallDerocate& f) {
        f.SetKind(CKvAcWallDerocate::kTiJiao);
    });
    const AcDbObjectId d = place<CKvAcWallDerocate>(dado, line(), [](CKvAcWallDerocate& f) {
        f.SetKind(CKvAcWallDerocate::kQiangQun);
    });
    refresh();
    // Both components carry the same scdibg, but only type 705 uses it; type 703 stays at its dibg
    // of 50.
    EXPECT_THAT(ends(a), EndsAre(-20, -20, 2800, 2800));
    EXPECT_THAT(ends(b), EndsAre(50, 50, 2800, 2800));
    // For these two kinds the top is the bottom plus their own height, 120 or 900, and the jdbg of
    // 2800 has no effect.
    EXPECT_THAT(ends(c), EndsAre(0, 0, 120, 120));
    EXPECT_THAT(ends(d), EndsAre(0, 0, 900, 900));
}

TEST_F(LineRules, Insulation_OnADoorFrameWall_StandsTheFramesHeightAboveItsBottom)
{
    const int comId = component(317, {{L"dibg", L"0"}, {L"dbg", L"3000"}});
    const AcDbObjectId mkq = storedHost<CKvAcMKQ>(comId, line(3, 100, 100, 3000, 3000), [](CKvAcMKQ& m) {
        // This height differs from the wall's own 2900, so the result shows which of the two the
        // insulation follows.
        m.SetRfqHeight(2400);
    });
    const int bwc = component(710, {{L"jdbg", L"$qzbwdingbg"}, {L"scdibg", L"$qzbwdibg"}});
    const AcDbObjectId id = place<CKvAcBwc>(bwc, line(), [&](CKvAcBwc& b) { b.SetAttach(mkq); });
    refresh();
    // The top is the host's bottom plus the frame height, 100 + 2400 = 2500, although the symbol
    // in jdbg would give 3000 on an ordinary wall.
    EXPECT_THAT(ends(id), EndsAre(100, 100, 2500, 2500));
}

TEST_F(LineRules, BeamFinish_FollowsItsBeamAndItsArch)
{
    const int beamCom = component(101, {{L"jm", L"300*600"}});
    const AcDbObjectIdArray beam = builder->addBeam(beamCom, {{{0, 0, 0}}, {{4000, 0, 0}}}, 300, 600);
    edit<CKvAcLiang>(beam[0], [](CKvAcLiang& l) {
        l.SetDiBG(2400);
        l.SetDingBG(3000);
        l.SetGongGao(200);
    });
    // The component has no elevation attributes, so what the finish gets comes from the beam.
    const int finish = component(706);
    const AcDbObjectId id = place<CKvAcLiangDerocate>(finish, line(), [&](CKvAcLiangDerocate& f) {
        f.SetLiang(beam[0].handle(), CGeBorder(AcGePoint3d(1000, 0, 0), AcGePoint3d(3000, 0, 0)));
    });
    refresh();
    // The arch of 200 is added to the beam's top at both ends, 3000 + 200, and leaves the bottom
    // at 2400.
    EXPECT_THAT(ends(id), EndsAre(2400, 2400, 3200, 3200));
}

TEST_F(LineRules, SlabHaunch_HangsUnderOrStandsOnItsSlabByType)
{
    const AcDbObjectId slab = slabFrom2880To3000();
    const int downward = component(411, {{L"dbg", L"$bdibg"}, {L"VectorID", L"31901"}}, {{L"H", L"300"}});
    const int upward = component(411, {{L"dbg", L"$bdibg"}, {L"VectorID", L"31902"}}, {{L"H", L"300"}});
    const AcDbObjectId under = haunchOn(slab, downward);
    const AcDbObjectId on = haunchOn(slab, upward);
    refresh();
    // The first type takes the slab's bottom as its top and reaches H below it: 2880 - 300 = 2580.
    EXPECT_EQ(values(vertices(under).first), (std::vector<double>{2580, 2580, 2580}));
    EXPECT_EQ(values(vertices(under).second), (std::vector<double>{2880, 2880, 2880}));
    // The second type starts from the slab's top, although its dbg names the same symbol as the
    // first: 3000 up to 3000 + 300.
    EXPECT_EQ(values(vertices(on).first), (std::vector<double>{3000, 3000, 3000}));
    EXPECT_EQ(values(vertices(on).second), (std::vector<double>{3300, 3300, 3300}));
}

// A set-up reads each haunch component once; what it read must not outlive it, nor stand for
// another component.
TEST_F(LineRules, SlabHaunch_EachSetUpReadsEveryComponentAsItStandsThen)
{
    const AcDbObjectId slab = slabFrom2880To3000();
    const int deep = component(411, {{L"dbg", L"$bdibg"}, {L"VectorID", L"31901"}}, {{L"H", L"300"}});
    const int shallow = component(411, {{L"dbg", L"$bdibg"}, {L"VectorID", L"31901"}}, {{L"H", L"200"}});
    const int standing = component(411, {{L"dbg", L"$bdibg"}, {L"VectorID", L"31902"}}, {{L"H", L"300"}});
    const int fixedTop = component(411, {{L"dbg", L"2500"}, {L"VectorID", L"31901"}}, {{L"H", L"100"}});
    std::vector<std::pair<int, AcDbObjectId>> haunches;
    AcDbObjectIdArray ids;
    // Components repeat and alternate, so a value carried over from the previous haunch, or kept
    // for the wrong component, would show up in the stored results.
    for (int comId : {deep, shallow, deep, standing, fixedTop, shallow}) {
        const AcDbObjectId id = haunchOn(slab, comId);
        haunches.emplace_back(comId, id);
        ids.append(id);
    }
    struct Expected {
        int comId;
        double top, bottom;
    };
    auto expectStored = [&](const char* when, std::initializer_list<Expected> table) {
        // The table is keyed by component, so each row checks every haunch of that component,
        // including the repeated ones.
        for (const Expected& e : table)
            for (const auto& [comId, id] : haunches) {
                if (comId == e.comId) {
                    EXPECT_THAT(stored(id), StoredAs(e.top, e.bottom)) << when << ", component " << comId;
                }
            }
    };

    // Unlike refresh(), this passes the haunches' ids, so the set-up itself computes and stores
    // them.
    init.Init(floorId, database.get(), ids, 0);
    // With the slab at 2880 to 3000, deep ends at 2880 - 300, shallow at 2880 - 200, standing
    // rises from 3000, and fixedTop ignores the slab and hangs 100 below 2500.
    expectStored("first set-up", {{deep, 2880, 2580}, {shallow, 2880, 2680}, {standing, 3300, 3000},
                                  {fixedTop, 2500, 2400}});

    // A parameter, a type and a top change, each on a different component, while shallow stays as
    // it was and must keep its earlier result.
    project->setVectorParm(deep, {L"H", L"500", 0});
    project->setAttribute(standing, L"", L"VectorID", L"31901");
    project->setAttribute(fixedTop, L"", L"dbg", L"2700");
    CProjectVar::SetDumpTag(floorId);
    init.Init(floorId, database.get(), ids, 0);
    // Deep now reaches 2880 - 500 = 2380, standing has turned to hang under the slab at 2880 - 300
    // = 2580, and fixedTop ends 100 below 2700.
    expectStored("second set-up", {{deep, 2880, 2380}, {shallow, 2880, 2680}, {standing, 2880, 2580},
                                   {fixedTop, 2700, 2600}});

    // Outside a set-up the rule reads the component afresh on every call.
    project->setVectorParm(shallow, {L"H", L"100", 0});
    // Entry 1 is a shallow haunch. No Init runs between the edits, yet the bottom follows each
    // one: 2880 - 100, then 2880 - 400.
    EXPECT_EQ(values(vertices(haunches[1].second).first), (std::vector<double>{2780, 2780, 2780}));
    project->setVectorParm(shallow, {L"H", L"400", 0});
    EXPECT_EQ(values(vertices(haunches[1].second).first), (std::vector<double>{2480, 2480, 2480}));
}

TEST_F(LineRules, VertexLine_ShortArraysRepeatTheirLastValue_OwnBottomsRaiseTheHeight)
{
    const int comId = component(404, {{L"dibg", L"0"}, {L"dbg", L"3000"}, {L"hd", L"500"}});
    auto given = [](int mode, std::vector<double> bottoms, std::vector<double> tops) {
        auto data = std::make_unique<OdBGLine_JD>();
        AcGeDoubleArray b, t;
        for (double v : bottoms)
            b.append(v);
        for (double v : tops)
            t.append(v);
        data->SetBG(b, t);
        data->SetBGMode(mode);
        return data;
    };
    auto axis = [&](CKvAcMultiLineEnt& m) {
        m.SetAxis(*polyline({{0, 0, 0}, {4000, 0, 0}, {8000, 0, 0}}, false));
    };
    // One bottom and two tops for three vertices: 100 is repeated twice and 2800 once.
    const AcDbObjectId both = place<CKvAcMultiLineEnt>(comId, given(3, {100}, {2900, 2800}), axis);
    const AcDbObjectId own = place<CKvAcMultiLineEnt>(comId, given(1, {0, 3000, 3000}, {}), axis);
    refresh();
    EXPECT_EQ(values(vertices(both).first), (std::vector<double>{100, 100, 100}));
    EXPECT_EQ(values(vertices(both).second), (std::vector<double>{2900, 2800, 2800}));
    const auto raised = values(vertices(own).second);
    // The size is asserted first because the checks below index three elements.
    ASSERT_EQ(raised.size(), 3u);
    // The first segment rises 3000 over 4000, so 500 / 0.8 = 625 is added at its start. The middle
    // vertex already belongs to the level second segment and gets 3000 + 500.
    EXPECT_NEAR(raised[0], 625, 1e-6);
    EXPECT_NEAR(raised[1], 3500, 1e-6);
    EXPECT_NEAR(raised[2], 3500, 1e-6);
}

} // namespace
