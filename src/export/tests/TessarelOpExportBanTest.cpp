// The slab-bar entry points: bars picked, listed by slab, built across slabs or a given outline,
// and read as radial bars.
#include <gmock/gmock.h>

#include "cad/AcDbPolyline.h"
#include "cad/AdsDefs.h"
#include "export/TessarelOpExport.h"
#include "slab/tests/SlabCommandFloor.h"
#include "win32/ScriptQueue.h"

namespace {

// Adds two components to the slab floor: slabCom for the slabs and bottom for the bars laid over
// them. Both are made anew in SetUp, after the base has built what component() relies on.
class TessarelOpExportBanTest : public SlabCommandFloor {
protected:
    void SetUp() override
    {
        SlabCommandFloor::SetUp();
        slabCom = component(401);
        bottom = component(1101);
    }
    static AcDbObjectIdArray slabBars() { return barIds(); }

    int slabCom = 0, bottom = 0;
};

TEST_F(TessarelOpExportBanTest, BuildSLGJ_OverSlabs_NoneOneOrARun)
{
    AcDbObjectId id;
    // With no slab to span, the point and direction are not enough: the call answers 0 and the
    // drawing gains no bar.
    EXPECT_EQ(CTessarelOpExport::BuildSLGJ(bottom, AcDbObjectIdArray(), {500, 500, 0}, {1, 0, 0}, id), 0);
    EXPECT_TRUE(slabBars().isEmpty());

    const AcDbObjectId a = slab(slabCom, rect(0, 0, 1000, 1000));
    // This slab shares the edge x = 1000 with the first, so together they form one unbroken run
    // from 0 to 2500.
    const AcDbObjectId b = slab(slabCom, rect(1000, 0, 2500, 1000));
    ASSERT_EQ(CTessarelOpExport::BuildSLGJ(bottom, ids({a}), {500, 300, 0}, {1, 0, 0}, id), 1);
    Bar bar = readBar(id);
    EXPECT_NEAR(bar.begin.y, 300, 1e-6) << "the given point is used";
    // Over the first slab alone the bar stops at that slab's edge, 1000, although the neighbour
    // touches it there.
    EXPECT_NEAR(bar.end.x, 1000, 1e-6);
    AcDbObjectIdArray slabs;
    EXPECT_EQ(CTessarelOpExport::GetBanOnBanJin(id, slabs), 1);
    EXPECT_EQ(slabs, ids({a}));

    // The same id variable is overwritten with the new bar. The bar built before stays in the
    // drawing and is counted at the end of the test.
    ASSERT_EQ(CTessarelOpExport::BuildSLGJ(bottom, ids({a, b}), {500, 300, 0}, {1, 0, 0}, id), 1);
    bar = readBar(id);
    EXPECT_NEAR(bar.begin.x, 0, 1e-6);
    EXPECT_NEAR(bar.end.x, 2500, 1e-6);
    // Emptied first, so the comparison below does not depend on whether the call appends or
    // replaces.
    slabs.setLogicalLength(0);
    CTessarelOpExport::GetBanOnBanJin(id, slabs);
    EXPECT_EQ(slabs, ids({a, b}));

    // Slabs apart: no bar and no message for the sibling module.
    const AcDbObjectId apart = slab(slabCom, rect(5000, 0, 6000, 1000));
    // The first slab ends at 1000 and this one starts at 5000. The gap makes the run impossible,
    // and the caller learns of it by the 0 alone.
    EXPECT_EQ(CTessarelOpExport::BuildSLGJ(bottom, ids({a, apart}), {500, 300, 0}, {1, 0, 0}, id), 0);
    EXPECT_TRUE(boxTexts().empty());
    // One bar over the first slab and one over the pair; neither refused call left a bar behind.
    EXPECT_EQ(slabBars().length(), 2);
}

TEST_F(TessarelOpExportBanTest, BuildSLGJ_OverAnOutline_FromItsFirstToItsLastCrossing)
{
    AcDbPolyline outline;
    polyOf(rect(0, 0, 3000, 2000), outline);
    AcDbObjectId id;
    // The line through the point is extended both ways.
    ASSERT_EQ(CTessarelOpExport::BuildSLGJ(bottom, outline, {-500, 800, 0}, {-3, 0, 0}, id), 1);
    // The point lies 500 to the left of the outline and the direction has length 3 and points away
    // from it. The bar still runs from 0 to 3000, so neither the length nor the sign of the
    // direction decides its ends here.
    const Bar bar = readBar(id);
    EXPECT_NEAR(bar.begin.x, 0, 1e-6);
    EXPECT_NEAR(bar.end.x, 3000, 1e-6);
    EXPECT_NEAR(bar.begin.y, 800, 1e-6);
    AcDbObjectIdArray slabs;
    // The rectangle is a bare polyline and no slab entity, so the bar has nothing to be linked to.
    EXPECT_EQ(CTessarelOpExport::GetBanOnBanJin(id, slabs), 0) << "linked to no slab";

    struct Case {
        const char* what;
        AcGePoint3d pt;
        AcGeVector3d dir;
    };
    // The line y = 800 meets this edge once, at (0, 800). A bar needs two different crossings for
    // its begin and end, so one crossing must be refused.
    AcDbPolyline edge; // an open outline of one edge
    edge.addVertexAt(0, AcGePoint2d(0, 0));
    edge.addVertexAt(1, AcGePoint2d(0, 2000));
    const Case cases[] = {
        {"a zero direction", {500, 800, 0}, {0, 0, 0}},
        {"a line missing the outline", {500, 5000, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so each case starts from a null id and the check below proves
        // that the refused call wrote nothing.
        AcDbObjectId none;
        EXPECT_EQ(CTessarelOpExport::BuildSLGJ(bottom, outline, c.pt, c.dir, none), 0) << c.what;
        EXPECT_TRUE(none.isNull()) << c.what;
    }
    AcDbObjectId none;
    EXPECT_EQ(CTessarelOpExport::BuildSLGJ(bottom, edge, {500, 800, 0}, {1, 0, 0}, none), 0) << "met once";
    EXPECT_EQ(slabBars().length(), 1);
}

TEST_F(TessarelOpExportBanTest, BuildKBFJ_WidthsOnANegativeBarOnly)
{
    const AcDbObjectId s = slab(slabCom, rect(0, 0, 3000, 2000));
    struct Case {
        int type;
        double left, right;
    };
    // Both types get the same 250 and 300. Only the bar of type 1103 casts to CKvAcBanKBFJ and has
    // widths to read, so the zeros of the 1101 case are never compared.
    for (const Case& c : {Case{1103, 250, 300}, Case{1101, 0, 0}}) {
        AcDbObjectId id;
        ASSERT_EQ(CTessarelOpExport::BuildKBFJ(component(c.type), ids({s}), {500, 300, 0}, {1, 0, 0}, 250, 300, id), 1)
            << c.type;
        // Opened through the common base class, because the two cases give entities of different
        // classes and the class itself is under test.
        CKvAcBanJin* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
        const auto* negative = CKvAcBanKBFJ::cast(bar);
        EXPECT_EQ(negative != nullptr, c.type == 1103);
        if (negative) {
            EXPECT_EQ(negative->GetZZWidthLeft(), c.left);
            EXPECT_EQ(negative->GetZZWidthRight(), c.right);
        }
        // An entity must be closed after each successful open, whichever branch ran, or later
        // opens for write will fail.
        bar->close();
    }
    AcDbObjectId none;
    // A refusal for lack of slabs leaves the id null, as BuildSLGJ does for a line that misses the
    // outline.
    EXPECT_EQ(CTessarelOpExport::BuildKBFJ(component(1103), AcDbObjectIdArray(), {500, 300, 0}, {1, 0, 0}, 250, 300,
                                           none),
              0);
    EXPECT_TRUE(none.isNull());
}

TEST_F(TessarelOpExportBanTest, BuildZZFJ_ASupportBarWithTheWidthAndInsertPointGiven)
{
    // These two parameters reach the bar as its left and right widths, 900 and 1100. No call below
    // passes them, so they can come only from the component.
    const int zzj = component(1105, {{L"GJ_ParmType", L"zwz", L"900"}, {L"GJ_ParmType", L"ywz", L"1100"}});
    const AcGePoint3d start(0, 0, 0), end(6000, 0, 0);
    struct Read {
        // Width and calc start at -1 because 0 is an expected answer for both; a failed read then
        // cannot pass for a real one.
        double left = 0, right = 0, width = -1;
        AcGePoint3d insert;
        int calc = -1;
    };
    auto read = [](AcDbObjectId id) {
        Read r;
        CKvAcZZSteel* bar = nullptr;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The null check below stops the read instead.
        EXPECT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
        if (!bar)
            return r;
        // The values are matched to the fields of Read by position, so this order has to follow
        // the declaration order in the struct.
        r = {bar->GetLeftWidth(), bar->GetRigthWidth(), bar->GetZZWidth(), bar->GetInsertPt(), bar->IsCalInsertPt()};
        bar->close();
        return r;
    };
    AcDbObjectId id;
    ASSERT_EQ(CTessarelOpExport::BuildZZFJ(id, zzj, start, end, 0.0), 1);
    Read r = read(id);
    EXPECT_EQ(r.left, 900);
    EXPECT_EQ(r.right, 1100);
    // Without a width argument the bar has width 0, and its insertion point is left to be
    // calculated.
    EXPECT_EQ(r.width, 0);
    EXPECT_EQ(r.calc, 1);
    ASSERT_EQ(CTessarelOpExport::BuildZZFJ(id, zzj, start, end, 0.0, 250), 1);
    EXPECT_EQ(read(id).width, 250);
    // An explicit insertion point turns the calculation off, so calc goes from 1 to 0 while the
    // width of 250 is stored as before.
    ASSERT_EQ(CTessarelOpExport::BuildZZFJ(id, zzj, start, end, 0.0, 250, {1000, 50, 0}), 1);
    r = read(id);
    EXPECT_EQ(r.width, 250);
    EXPECT_TRUE(r.insert.isEqualTo(AcGePoint3d(1000, 50, 0)));
    EXPECT_EQ(r.calc, 0) << "the insertion point stays where it was put";

    AcDbObjectId none;
    // A start and end only 0.5 apart make no bar. The second call repeats this along y with a
    // width and an insertion point, so the longer form has to refuse it too.
    EXPECT_EQ(CTessarelOpExport::BuildZZFJ(none, zzj, start, {0.5, 0, 0}, 0.0), 0) << "0.5 apart";
    EXPECT_EQ(CTessarelOpExport::BuildZZFJ(none, zzj, start, {0, 0.5, 0}, 0.0, 250, start), 0);
    EXPECT_TRUE(none.isNull());
    AcDbObjectIdArray made;
    SLPubFun::GetObjsOfKey(CKvAcZZSteel::desc(), made);
    // The three successful calls each made a bar of their own although they share the id variable;
    // the two refused ones added none.
    EXPECT_EQ(made.length(), 3);
}

TEST_F(TessarelOpExportBanTest, SetZYLable_TheSideByTheDirectionFollowingOnlyTheDefault)
{
    const int zzj = component(1105, {{L"GJ_ParmType", L"zwz", L"900"}, {L"GJ_ParmType", L"ywz", L"1100"}});
    // Has the same default extensions as the support component, so one table of steps can drive
    // both kinds of bar.
    const int kbfj = component(1103, {{L"GJ_ParmType", L"zwz", L"900"}, {L"GJ_ParmType", L"ywz", L"1100"}});
    AcDbObjectId support;
    ASSERT_EQ(CTessarelOpExport::BuildZZFJ(support, zzj, {0, 0, 0}, {6000, 0, 0}, 0.0), 1);
    const AcDbObjectId s = slab(slabCom, rect(0, 0, 3000, 2000));
    AcDbObjectId negative;
    ASSERT_EQ(CTessarelOpExport::BuildKBFJ(kbfj, ids({s}), {500, 300, 0}, {1, 0, 0}, 0, 0, negative), 1);

    struct State {
        CString left, right;
        // The two readings run in opposite senses: a following support bar gives 1, while a
        // following negative bar gives stretch type 0.
        int following; // the support bar's follow flag, the negative bar's stretch type
    };
    auto state = [](AcDbObjectId id) {
        // The dashes and -1 are values that no step expects, so a bar that was not read fails the
        // comparison.
        State st{L"-", L"-", -1};
        CKvAcSteelBarEnt* bar = nullptr;
        EXPECT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
        if (!bar)
            return st;
        // The bar is opened as the shared base class, and the cast that succeeds decides which
        // labels and which flag to read.
        if (auto* zz = CKvAcZZSteel::cast(bar)) {
            zz->GetLabelValue(CKvAcZZSteel::LEFTLABEL, st.left);
            zz->GetLabelValue(CKvAcZZSteel::RIGHTLABEL, st.right);
            st.following = zz->IsFollowPro() ? 1 : 0;
        } else if (auto* kb = CKvAcBanKBFJ::cast(bar)) {
            kb->GetLabelValue(CKvAcBanKBFJ::LEFTLABEL, st.left);
            kb->GetLabelValue(CKvAcBanKBFJ::RIGHTLABEL, st.right);
            st.following = kb->GetStretchType();
        }
        bar->close();
        return st;
    };
    struct Step {
        AcGeVector3d dir;
        double value;
        const wchar_t* left;
        // Null means the right label is not compared in that step.
        const wchar_t* right;
        int supportFollows;
        int stretchType;
    };
    // In order on the same two bars: the default keeps them following, another value does not,
    // and the default then does not bring it back.
    const Step steps[] = {
        {{1, 0, 0}, 900, L"900", nullptr, 1, 0},
        {{0, 1, 0}, 1500, L"1500", nullptr, 0, 1},
        {{-1, 0, 0}, 1100, L"1500", L"1100", 0, 1},
    };
    // State carries over from step to step. 900 equals the left default, so both bars follow; 1500
    // on the left differs, so both stop; 1100 equals the right default, yet the left 1500 remains
    // and they stay stopped. Reordering the steps changes the expected flags.
    for (const Step& step : steps)
        for (AcDbObjectId id : {support, negative}) {
            ASSERT_EQ(CTessarelOpExport::SetZYLable(id, step.dir, step.value), 1);
            const State st = state(id);
            // Directions +x and +y both write the left label and -x the right one, so the third
            // step has to find 1500 still on the left.
            EXPECT_EQ(st.left, CString(step.left)) << step.value;
            if (step.right) {
                EXPECT_EQ(st.right, CString(step.right)) << step.value;
            }
            EXPECT_EQ(st.following, id == support ? step.supportFollows : step.stretchType) << step.value;
        }
    AcDbObjectId bar;
    ASSERT_EQ(CTessarelOpExport::BuildSLGJ(bottom, ids({s}), {500, 300, 0}, {1, 0, 0}, bar), 1);
    EXPECT_EQ(CTessarelOpExport::SetZYLable(bar, {1, 0, 0}, 900), 0) << "a slab bar has no extension label";
    EXPECT_EQ(CTessarelOpExport::SetZYLable(AcDbObjectId(), {1, 0, 0}, 900), 0);
}

TEST_F(TessarelOpExportBanTest, BarsOfASlab_RadialBarsAndTheirData)
{
    const AcDbObjectId s = slab(slabCom, rect(0, 0, 3000, 2000));
    AcDbObjectIdArray bars;
    // Here 0 means that bars were found, the reverse of the Build calls, where 0 means nothing was
    // made.
    EXPECT_EQ(CTessarelOpExport::GetBanJinOnBan(s, bars), 11);
    EXPECT_TRUE(bars.isEmpty());
    AcDbObjectId id;
    ASSERT_EQ(CTessarelOpExport::BuildSLGJ(bottom, ids({s}), {500, 300, 0}, {1, 0, 0}, id), 1);
    EXPECT_EQ(CTessarelOpExport::GetBanJinOnBan(s, bars), 0);
    EXPECT_EQ(bars, ids({id}));

    EXPECT_EQ(CTessarelOpExport::IsFSJ(id), 0);
    EXPECT_EQ(CTessarelOpExport::IsFSJ(s), 0) << "not a slab bar";
    EXPECT_EQ(CTessarelOpExport::IsFSJ(AcDbObjectId()), 0);
    // These odd starting values make a write by the failing call visible: mode must still be 7 and
    // radius 8 after the answer 22.
    int mode = 7;
    AcGePoint3d centre(1, 2, 3), edgePt(4, 5, 6);
    double radius = 8;
    EXPECT_EQ(CTessarelOpExport::GetFSJXData(id, mode, centre, radius, edgePt), 22) << "no record";
    EXPECT_EQ(mode, 7);
    EXPECT_EQ(radius, 8);

    // The radial flag and the radial data are stored by separate calls. IsFSJ is checked against
    // the first and GetFSJXData against the second.
    logic().SetFSJ(id, 1);
    logic().SetFSJXData(id, 1, {1000, 1000, 0}, 2500, {0, 1000, 0});
    EXPECT_NE(CTessarelOpExport::IsFSJ(id), 0);
    EXPECT_EQ(CTessarelOpExport::GetFSJXData(id, mode, centre, radius, edgePt), 0);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(radius, 2500);
    EXPECT_TRUE(edgePt.isEqualTo(AcGePoint3d(0, 1000, 0)));
}

TEST_F(TessarelOpExportBanTest, SelectBanJin_TheSelectionsAnswerAndItsFirstBar)
{
    const AcDbObjectId s = slab(slabCom, rect(0, 0, 3000, 2000));
    AcDbObjectId id;
    ASSERT_EQ(CTessarelOpExport::BuildSLGJ(bottom, ids({s}), {500, 300, 0}, {1, 0, 0}, id), 1);
    AcDbObjectId picked;
    // The scripted selection has to be queued before the call, which takes its input from this
    // queue as if the user had picked the bar.
    tessarel::script::InputQueue::instance().push(selectLine(ids({id})));
    EXPECT_EQ(CTessarelOpExport::SelectBanJin(picked), RTNORM);
    EXPECT_EQ(picked, id);

    // A slab is no bar: nothing passes the filter.
    AcDbObjectId untouched = s;
    tessarel::script::InputQueue::instance().push(selectLine(ids({s})));
    EXPECT_NE(CTessarelOpExport::SelectBanJin(untouched), RTNORM);
    // The id started as the slab's own id, so finding it unchanged shows that a failed selection
    // does not clear or overwrite the caller's variable.
    EXPECT_EQ(untouched, s);
    // Nothing waiting: cancelled.
    EXPECT_NE(CTessarelOpExport::SelectBanJin(untouched), RTNORM);
    EXPECT_EQ(untouched, s);
    EXPECT_THAT(tessarel::cad::commandLine(), ::testing::HasSubstr(L"请选择板筋"));
}

} // namespace
