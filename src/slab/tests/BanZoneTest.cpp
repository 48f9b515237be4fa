// The zone views: every slab coloured by how the bars of a kind lie on it, the two panels that
// show them, and the single-bar zone monitor.
#include <gmock/gmock.h>

#include <random>

#include "beam/panels/ModelessDlgManager.h"
#include "cad/AcApDocManager.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcEdInputPointManager.h"
#include "cad/DocumentHost.h"
#include "common/DocData.h"
#include "mfc/ModelessDialogScript.h"
#include "slab/CheckGJZone.h"
#include "slab/DlgCheckBanJin.h"
#include "slab/DlgFBanJinCheck.h"
#include "slab/tests/SlabCommandFloor.h"
#include "suite/arxbase/HighlightRecord.h"
#include "suite/geometry/CheckRepeat.h"
#include "suite/geometry/GeArea.h"

namespace {

using ::testing::HasSubstr;

class BanZoneTest : public SlabCommandFloor {
protected:
    void SetUp() override
    {
        SlabCommandFloor::SetUp();
        slabCom = component(401);
    }
    void TearDown() override
    {
        // Highlights are recorded outside the fixture and would carry over into the next test, so
        // they are cleared before the floor is torn down.
        tessarel::arxbase::clearHighlights();
        SlabCommandFloor::TearDown();
    }
    // The bar's zone covers x0 to x1 by 0 to 3000 whichever way it runs; only the line through the
    // middle of the zone changes with the direction. Bars along X and along Y thus cover a slab
    // equally.
    AcDbObjectId bar(int comType, double x0, double x1, bool alongX)
    {
        AcDbPolyline poly;
        polyOf(rect(x0, 0, x1, 3000), poly);
        AcGePoint3d begin = alongX ? AcGePoint3d(x0, 1500, 0) : AcGePoint3d((x0 + x1) / 2, 0, 0);
        AcGePoint3d end = alongX ? AcGePoint3d(x1, 1500, 0) : AcGePoint3d((x0 + x1) / 2, 3000, 0);
        // Bars of one kind share one component, made on first use and remembered under the kind's
        // number.
        if (!coms.count(comType))
            coms[comType] = component(comType);
        AcDbObjectId id;
        EXPECT_EQ(logic().CreateBanJin(poly, coms[comType], begin, end, 0.0, id), 1);
        return id;
    }
    static int colorOf(AcDbObjectId id)
    {
        AcDbEntity* ent = nullptr;
        // An object that cannot be opened gives -1, which equals none of the colours expected in
        // these tests, so the comparison fails visibly.
        if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk)
            return -1;
        const int color = ent->colorIndex();
        ent->close();
        return color;
    }
    static CDlgCheckBanJin& slabPanel() { return *CModelessDlgManager::Instance()->GetDlgCheckBanJin(); }
    static CDlgFBanJinCheck& raftPanel() { return *CModelessDlgManager::Instance()->GetDlgFBanJinCheck(); }
    // The helper returns void because a fatal assertion needs that. A failure leaves the helper
    // but not the test that called it.
    static void apply(CDialog& panel, const wchar_t* line)
    {
        ASSERT_EQ(tessarel::mfc::applyModelessDialogLine(panel, line), "") << std::wstring(line);
    }
    static bool checked(CWnd& panel, int id) { return panel.IsDlgButtonChecked(id) == BST_CHECKED; }
    // Looked up afresh on each call, because the pointer in the document's data is null before the
    // view starts and again after it ends.
    CCheckGJZone* monitor() { return theDocDataManager.GetDocData(document).m_pCheckGJZone; }

    std::map<int, int> coms;
    int slabCom = 0;
};

TEST_F(BanZoneTest, Colouring_ByKindAndDirection)
{
    // Direction 1 views X alone and 3 views both. In these rows 0 means no bar of the kind in the
    // viewed direction, 3 covered once, 1 covered more than once and 200 one of two directions
    // missing. A single double-layer bar satisfies both directions, where a single bottom bar
    // gives 200; laid over a bottom X and Y pair it makes the cover double, hence 1.
    struct Case {
        const char* what;
        int comType, dirc;
        std::vector<std::pair<int, bool>> bars; // kind, along X
        int color;
    };
    const Case cases[] = {
        {"no bar", 1101, 3, {}, 0},
        {"bars only along Y, viewed for X", 1101, 1, {{1101, false}}, 0},
        {"one X bar viewed for X", 1101, 1, {{1101, true}}, 3},
        {"two X bars viewed for X", 1101, 1, {{1101, true}, {1101, true}}, 1},
        {"one X bar, both directions", 1101, 3, {{1101, true}}, 200},
        {"two X bars over one slab, no Y bar", 1101, 3, {{1101, true}, {1101, true}}, 1},
        {"one X and one Y bottom bar", 1101, 3, {{1101, true}, {1101, false}}, 3},
        {"bottom bars under a double-layer bar", 1101, 3, {{1101, true}, {1101, false}, {1104, true}}, 1},
        {"one double-layer bar", 1104, 3, {{1104, true}}, 3},
        {"two double-layer bars along X", 1104, 3, {{1104, true}, {1104, true}}, 1},
        {"double-layer bars along X and Y", 1104, 3, {{1104, true}, {1104, false}}, 3},
        {"top bars are another kind", 1102, 3, {{1101, true}}, 0},
    };
    std::vector<AcDbObjectId> slabs;
    for (const Case& c : cases) {
        // The number of slabs made so far is the row's index, so each row gets its own slab and
        // bars 10000 further along X.
        const double x0 = 10000.0 * slabs.size();
        slabs.push_back(slab(slabCom, rect(x0, 0, x0 + 3000, 3000)));
        for (const auto& [kind, alongX] : c.bars)
            bar(kind, x0, x0 + 3000, alongX);
    }
    // A check recolours the slabs of the whole drawing, so all rows are built first and each pass
    // reads just the slab of its own row before the next check overwrites it.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(logic().CheckBanJinZone(cases[i].comType, cases[i].dirc), 1);
        EXPECT_EQ(colorOf(slabs[i]), cases[i].color);
    }
    logic().RestoreBanColor(20);
    // Colour 256 is by layer, the slabs' colour when no view is shown.
    for (const AcDbObjectId& s : slabs)
        EXPECT_EQ(colorOf(s), 256);
}

TEST_F(BanZoneTest, KeepBanJinOnBan_KeepsBarsSharingAtLeastTheAreaTolerance)
{
    const AcDbObjectId s = slab(slabCom, rect(0, 0, 3000, 3000));
    const AcDbObjectId inside = bar(1101, 0, 3000, true);
    // The shared area is 50 x 3000 = 150000, below the tolerance of 300000, so this bar is
    // dropped.
    const AcDbObjectId sliver = bar(1101, 2950, 6000, true); // 50 x 3000 over the slab
    // Here the shared area is 100 x 3000 = 300000, exactly the tolerance, which still counts as
    // enough.
    const AcDbObjectId enough = bar(1101, 2900, 6000, true); // 100 x 3000
    AcDbObjectIdArray bars = ids({inside, sliver, enough});
    // The list is filtered in place and the bars that stay keep their order.
    logic().KeepBanJinOnBan(s, bars);
    EXPECT_EQ(bars, ids({inside, enough}));
}

// The bars kept on a slab from the kernel's kept outlines are those kept when every bar's and the
// slab's outline is read afresh: bars inside, across a side, slivers, round sides (the slab's
// too), before and after a query kept their outlines, after moves and erasures.
TEST_F(BanZoneTest, KeepBanJinOnBan_KeptOutlinesKeepWhatFreshReadsKeep)
{
    // This is the yardstick: it reads the slab's and each bar's outline anew and applies the same
    // area tolerance of 300000, so it cannot be misled by an outline kept from before a change.
    const auto freshlyKept = [](AcDbObjectId slabId, const AcDbObjectIdArray& bars) {
        CGeArea slabArea;
        SLPubFun::GetBound(slabId, slabArea);
        AcDbObjectIdArray kept;
        for (const AcDbObjectId& id : bars) {
            CGeArea area; // an erased bar's stays empty
            SLPubFun::GetBound(id, area);
            if (CCheckRepeat::IsAreaRepeat(slabArea, area, 1, 1.0, 0, 300000.0))
                kept.append(id);
        }
        return kept;
    };
    std::vector<tessarel::suite::BuilderVertex> round = rect(5000, 0, 8000, 3000);
    // A bulge of 0.6 on a side 3000 long gives an arc 0.6 * 1500 = 900 high, so the slab reaches x
    // = 8900.
    round[1].bulge = 0.6; // the side x = 8000 bulges out
    const AcDbObjectId slabs[] = {slab(slabCom, rect(0, 0, 3000, 3000)), slab(slabCom, round)};
    // The seed is fixed so that a failing layout can be produced again.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> along(-600.0, 3600.0), width(5.0, 3200.0), bulge(-0.8, 0.8);
    AcDbObjectIdArray bars[2];
    for (int s = 0; s < 2; ++s)
        for (int n = 0; n < 60; ++n) {
            const double x0 = 5000.0 * s + along(random), y0 = along(random);
            const double x1 = n % 9 == 0 ? 5000.0 * s + 3000.0 : x0 + width(random); // some reach a side exactly
            // A straight bar 50 high shares at most 50 x 3000 = 150000 with the square slab, which
            // is too little to be kept.
            const double y1 = n % 13 == 0 ? y0 + 50.0 : y0 + width(random);        // some slivers
            std::vector<tessarel::suite::BuilderVertex> outline = rect(x0, y0, x1, y1);
            // A quarter of the bars get one round side, bulging either in or out, and the side
            // changes with n, so arcs are met in different places.
            if (n % 4 == 1)
                outline[n % 3].bulge = bulge(random);
            AcDbPolyline poly;
            polyOf(outline, poly);
            if (!coms.count(1101))
                coms[1101] = component(1101);
            AcGePoint3d begin(x0, (y0 + y1) / 2, 0), end(x1, (y0 + y1) / 2, 0);
            AcDbObjectId id;
            ASSERT_EQ(logic().CreateBanJin(poly, coms[1101], begin, end, 0.0, id), 1);
            bars[s].append(id);
        }
    const auto compare = [&](const char* step) {
        SCOPED_TRACE(step);
        for (int s = 0; s < 2; ++s) {
            const AcDbObjectIdArray expected = freshlyKept(slabs[s], bars[s]);
            // The call edits its list, so it works on a copy and the full list stays available for
            // the next step.
            AcDbObjectIdArray kept = bars[s];
            logic().KeepBanJinOnBan(slabs[s], kept);
            EXPECT_EQ(kept, expected) << "slab " << s;
            // Equal lists would prove little if all bars or none were kept; these two bounds make
            // sure that the layout has a fair number kept and some dropped.
            EXPECT_GT(expected.length(), 5);
            EXPECT_LT(expected.length(), bars[s].length());
        }
    };
    compare("nothing kept yet");
    // The result of the query is not looked at. It is run so that the outlines are kept from here
    // on and the next comparisons meet them instead of an empty store.
    for (int s = 0; s < 2; ++s) {
        AcDbObjectIdArray near;
        SLPubFun::GetObjIn(slabs[s], bars[s], near, -5.0);
    }
    compare("outlines kept by a query");
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < bars[s].length(); i += 3) {
            CKvAcBanJin* ent = nullptr;
            ASSERT_EQ(acdbOpenObject(ent, bars[s][i], AcDb::kForWrite), Acad::eOk);
            ent->transformBy(AcGeMatrix3d::translation(AcGeVector3d(i % 2 ? 400.0 : -1500.0, 0, 0)));
            ent->close();
        }
    compare("a third moved");
    for (int s = 0; s < 2; ++s)
        for (int i = 1; i < bars[s].length(); i += 7) {
            AcDbEntity* ent = nullptr;
            ASSERT_EQ(acdbOpenObject(ent, bars[s][i], AcDb::kForWrite), Acad::eOk);
            ent->erase();
            ent->close();
        }
    compare("some erased");
}

TEST_F(BanZoneTest, SlabPanel_CommandColoursBottomBars_BoxesNarrowAndClearTheView)
{
    const AcDbObjectId s = slab(slabCom, rect(0, 0, 3000, 3000));
    bar(1101, 0, 3000, true);
    run(L"CHECKBANJINAREA", {});
    // The panel is one shared object, so this reference stays good when the command is run again
    // further down.
    CDlgCheckBanJin& panel = slabPanel();
    EXPECT_TRUE(panel.IsWindowVisible());
    // The command starts with the bottom bars' radio 250 and both of its direction boxes, 325 for
    // X and 326 for Y. With a bar along X alone, the Y direction is missing, hence colour 200.
    EXPECT_TRUE(checked(panel, 250) && checked(panel, 325) && checked(panel, 326));
    EXPECT_EQ(colorOf(s), 200) << "X only";

    // Unticking Y leaves X as the whole question, and one X bar answers it once: the colour goes
    // from 200 to 3 with no change to the bars.
    apply(panel, L"<press 326>");
    EXPECT_EQ(colorOf(s), 3) << "viewed for X alone";
    EXPECT_TRUE(checked(panel, 250));
    // With no direction left there is nothing to view, so the slab returns to its by-layer colour
    // 256 and not to 0, which would say that bars are lacking.
    apply(panel, L"<press 325>");
    EXPECT_FALSE(checked(panel, 250)) << "the last box of the kind clears its radio";
    EXPECT_EQ(colorOf(s), 256);

    // Ticking a direction while no kind is chosen also selects the kind that the box belongs to.
    apply(panel, L"<press 326>");
    EXPECT_EQ(colorOf(s), 0) << "viewed for Y alone";
    EXPECT_TRUE(checked(panel, 250));
    // Choosing another kind unticks the boxes of the previous one, so just one kind is viewed at a
    // time.
    apply(panel, L"<press 249>");
    EXPECT_FALSE(checked(panel, 326));
    EXPECT_EQ(colorOf(s), 0) << "no double-layer bar";
    apply(panel, L"<press 251>");
    EXPECT_TRUE(checked(panel, 328) && checked(panel, 329));
    EXPECT_EQ(colorOf(s), 0) << "no top bar";

    // A second run while the panel is up does not continue with the top bars last chosen but
    // begins again with the bottom ones.
    run(L"CHECKBANJINAREA", {});
    EXPECT_TRUE(checked(panel, 250) && !checked(panel, 251)) << "reset to bottom bars";
    EXPECT_EQ(colorOf(s), 200);
}

TEST_F(BanZoneTest, SingleZone_OneMonitorHighlightingTheBarUnderTheCursor)
{
    slab(slabCom, rect(0, 0, 3000, 3000));
    const AcDbObjectId a = bar(1101, 0, 3000, true), b = bar(1101, 0, 3000, false);
    run(L"CHECKBANJINAREA", {});
    tessarel::cad::clearCommandLine();
    apply(slabPanel(), L"<press 212>");
    // The second press finds the monitor running and must not start another; the start message
    // below therefore appears once.
    apply(slabPanel(), L"<press 212>");
    EXPECT_EQ(tessarel::cad::commandLine(), L"开启查看单个钢筋区域\n");
    ASSERT_NE(monitor(), nullptr);
    EXPECT_TRUE(document->inputPointManager()->hasPointMonitor(monitor()));

    // Masked to the zone bit, as the show state can hold other bits that have no part in this
    // view.
    auto showState = [](AcDbObjectId id) {
        CKvAcSteelBarEnt* ent = nullptr;
        EXPECT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
        const int state = ent->GetShowState() & CKvAcSteelBarEnt::kShowZone;
        ent->close();
        return state;
    };
    // Feeds the monitor a list of picked objects as though the cursor lay over them, and checks on
    // each call that no tooltip text is added.
    auto hover = [&](AcDbObjectIdArray picked) {
        AcEdInputPointMonitorResult result;
        AcEdInputPoint input(document, true, AcGePoint3d(), AcGePoint3d(), picked);
        EXPECT_EQ(monitor()->monitorInputPoint(input, result), Acad::eOk);
        EXPECT_STREQ(result.additionalTooltipString(), L"");
    };
    hover(ids({a}));
    EXPECT_TRUE(tessarel::arxbase::isHighlighted(a));
    EXPECT_EQ(showState(a), CKvAcSteelBarEnt::kShowZone);
    // Both bars lie under the cursor and the first in the list wins. The bar shown before must
    // lose its highlight and its zone even though it is still among those picked.
    hover(ids({b, a}));
    EXPECT_FALSE(tessarel::arxbase::isHighlighted(a));
    EXPECT_EQ(showState(a), 0);
    EXPECT_TRUE(tessarel::arxbase::isHighlighted(b));
    // With nothing under the cursor the last bar is put back and the remembered id becomes null.
    hover(AcDbObjectIdArray());
    EXPECT_FALSE(tessarel::arxbase::isHighlighted(b));
    EXPECT_EQ(showState(b), 0);
    EXPECT_EQ(monitor()->GetHighlighted(), AcDbObjectId());
    // One bar is left shown on purpose, so that stopping the view below has a zone display to take
    // away.
    hover(ids({b}));

    tessarel::cad::clearCommandLine();
    // The address is saved because the document's pointer is null after the stop. Afterwards it is
    // used just to ask whether it is still registered and is not followed.
    CCheckGJZone* running = monitor();
    apply(slabPanel(), L"<press 213>");
    EXPECT_EQ(tessarel::cad::commandLine(), L"\n关闭查看单个钢筋区域\n");
    EXPECT_EQ(monitor(), nullptr);
    EXPECT_FALSE(document->inputPointManager()->hasPointMonitor(running));
    EXPECT_EQ(showState(b), 0) << "the zone display ends with the view";
    EXPECT_FALSE(slabPanel().IsWindowVisible());
}

TEST_F(BanZoneTest, SingleZone_DocumentClosedFirst_PanelHasNothingToStop)
{
    run(L"CHECKBANJINAREA", {});
    AcDbDatabase other(true);
    AcApDocument* second = tessarel::cad::openDocument(&other);
    // The press acts on the current document, by now the second one, as the next assertion
    // confirms.
    apply(slabPanel(), L"<press 212>");
    ASSERT_NE(theDocDataManager.GetDocData(second).m_pCheckGJZone, nullptr);
    tessarel::cad::closeDocument(second);
    // The first document, which never had a monitor, becomes current again before the stop is
    // pressed.
    acDocManagerPtr()->setCurDocument(document);
    tessarel::cad::clearCommandLine();
    apply(slabPanel(), L"<press 213>");
    // The closing message is printed when a monitor is really stopped, so an empty command line
    // shows that nothing was left to stop.
    EXPECT_EQ(tessarel::cad::commandLine(), L"") << "the monitor went with its document";
}

TEST_F(BanZoneTest, RaftPanel_RefreshShowsBottomBarsAgain_CloseRestores)
{
    const AcDbObjectId raft = mat(component(500), rect(0, 0, 3000, 3000));
    // One bar along X and one along Y cover the raft once in both directions, which gives 3 as it
    // does for slabs.
    bar(1201, 0, 3000, true);
    bar(1201, 0, 3000, false);
    run(L"KVG_FB_CHECKBANJINAREA", {});
    CDlgFBanJinCheck& panel = raftPanel();
    EXPECT_TRUE(panel.IsWindowVisible());
    EXPECT_EQ(colorOf(raft), 3);
    apply(panel, L"<press 251>");
    EXPECT_EQ(colorOf(raft), 0) << "no raft top bar";
    // Running the command with the panel open returns it to the bottom bars, although top bars
    // were chosen last.
    run(L"KVG_FB_CHECKBANJINAREA", {});
    EXPECT_TRUE(checked(panel, 250));
    EXPECT_EQ(colorOf(raft), 3);
    // Closing the window has to put the raft's own colour back, because no later step of the view
    // would do so.
    panel.SendMessage(WM_CLOSE);
    EXPECT_EQ(colorOf(raft), 256);
}

} // namespace
