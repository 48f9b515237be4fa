// What the headless platform cannot show is recorded; the state the module reads back is kept.
#include "suite/arxbase/DisplayRecord.h"

#include "cad/AcGePoint3d.h"
#include "cad/AcedInput.h"
#include "cad/AdsDefs.h"
#include "win32/ScriptQueue.h"
#include "mfc/Arrays.h"
#include "mfc/CString.h"
#include "suite/arxbase/KVSystemVar.h"
#include "suite/arxbase/KvClsCad.h"
#include "suite/arxbase/KvDisplayTools.h"
#include "suite/arxbase/KvFunGeo.h"
#include "suite/arxbase/KvMfcFun.h"
#include "suite/arxbase/ManageKVOsnap.h"
#include "suite/arxbase/ViewportFun.h"
#include "DrawingFixture.h"

using tessarel::arxbase::displayCalls;

// Gives the tests a fresh drawing and an empty call record. The snap singleton, the viewport state
// and the record live outside the fixture object, so TearDown puts them back; otherwise one test's
// snap mode or split screen would show up in the next.
class DisplayTools : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        tessarel::arxbase::clearDisplayCalls();
    }
    void TearDown() override
    {
        // The record is cleared after the release and the reset, so a call recorded by either is
        // dropped too. The base teardown comes last because it destroys db.
        CManageKVOsnap::ReleaseInstance();
        tessarel::arxbase::resetViewports();
        tessarel::arxbase::clearDisplayCalls();
        DrawingTest::TearDown();
    }
};

TEST_F(DisplayTools, OwnSnap_SettingsAndHideScopeRestartsOnlyWhatRan)
{
    EXPECT_FALSE(CManageKVOsnap::CheckInstance());
    CManageKVOsnap* snap = CManageKVOsnap::Instance();
    EXPECT_TRUE(CManageKVOsnap::CheckInstance());
    EXPECT_EQ(snap, CManageKVOsnap::Instance());
    snap->SetKVOsnap(1);
    // The three bits add up to 1 + 32 + 128 = 161, which is the 0xA1 read back below.
    snap->SetKVOsnapMode(0x1 | 0x20 | 0x80);
    EXPECT_EQ(snap->IsKVOsnap(), 1);
    EXPECT_EQ(snap->GetKVOsnapMode(), 0xA1);

    { CHideKVOsnap hide; } // not running: nothing to suspend
    // An empty record also shows that setting the snap and its mode records nothing; the explicit
    // start below is therefore entry 0.
    EXPECT_TRUE(displayCalls().empty());
    snap->StartKVOsnap();
    {
        // The guard ends the running snap when constructed and starts it again when its block
        // closes. IsRunning is read inside the block because that is the only time the snap is
        // suspended.
        CHideKVOsnap hide;
        EXPECT_FALSE(snap->IsRunning());
    }
    EXPECT_TRUE(snap->IsRunning());
    // Entry 0 comes from the explicit start, entry 1 from the guard's constructor and entry 2 from
    // its destructor. The hide scope that ran before the start added none.
    ASSERT_EQ(displayCalls().size(), 3u);
    EXPECT_EQ(displayCalls()[1].name, L"EndKVOsnap");
    EXPECT_EQ(displayCalls()[2].name, L"StartKVOsnap");
}

TEST_F(DisplayTools, AlignByAxisOfNoIds_DoesNothing)
{
    CCorrectByAxis::AlignByAxis(db.get(), AcDbObjectIdArray());
    EXPECT_TRUE(displayCalls().empty());
    AcDbObjectIdArray ids;
    ids.append(line());
    CCorrectByAxis::AlignByAxis(db.get(), ids);
    // The count is still 1 after two calls, so the call with the empty array left no entry and
    // entry 0 belongs to the call with one id.
    ASSERT_EQ(displayCalls().size(), 1u);
    EXPECT_EQ(displayCalls()[0].ids, ids);
}

TEST_F(DisplayTools, FloorIn3D_CallsAreRecordedInOrder)
{
    AcDbObjectIdArray ids;
    ids.append(line());
    ids.append(line(0, 100));
    {
        // The manager records its Restore when it is destroyed, so this block has to close before
        // the names are collected.
        CKvLayerManager layers;
        CArray<int> types;
        types.Add(1001);
        layers.LayersOperate(types, 0);
        CShowControl::SetLayer3DShow();
        for (AcDbObjectId id : ids)
            CAcEnt3DEdit::Regen(id);
        CAcEnt3DEdit::Show3DFloor(ids);
    }
    std::vector<std::wstring> names;
    for (const auto& call : displayCalls())
        names.push_back(call.name);
    // Two ids give two Regen entries at 2 and 3, which puts Show3DFloor at index 4 and Restore
    // last at 5.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"CKvLayerManager::LayersOperate", L"CShowControl::SetLayer3DShow",
                                                 L"CAcEnt3DEdit::Regen", L"CAcEnt3DEdit::Regen",
                                                 L"CAcEnt3DEdit::Show3DFloor", L"CKvLayerManager::Restore"}));
    // The second argument of LayersOperate is recorded ahead of the types, hence 0 and then 1001.
    EXPECT_EQ(displayCalls()[0].numbers, (std::vector<double>{0, 1001}));
    EXPECT_EQ(displayCalls()[4].ids, ids);
}

TEST_F(DisplayTools, ShowLayersOnly_RecordsTheTypesAndIsRestoredWithTheManager)
{
    {
        CKvLayerManager layers;
        CArray<int> types;
        types.Add(507);
        types.Add(1201);
        layers.ShowLayersOnly(types);
        // Checked while the manager is still alive: one entry now, and the second only after the
        // block ends.
        ASSERT_EQ(displayCalls().size(), 1u);
    }
    ASSERT_EQ(displayCalls().size(), 2u);
    EXPECT_EQ(displayCalls()[0].name, L"CKvLayerManager::ShowLayersOnly");
    EXPECT_EQ(displayCalls()[0].numbers, (std::vector<double>{507, 1201}));
    EXPECT_EQ(displayCalls()[1].name, L"CKvLayerManager::Restore");
}

TEST_F(DisplayTools, Viewports_TwoSideBySideThenCombined)
{
    EXPECT_EQ(ViewportFun::IsCurrentMultiViewport(db.get()), 0);
    EXPECT_EQ(ViewportFun::IsHasViewport(db.get(), L"KvHello"), 0);
    AcGePoint3d centre;
    double width = 0, height = 0;
    // The centre and size filled in here feed both CreateLRViewPorts calls below, so a failure
    // ends the test.
    ASSERT_EQ(ViewportFun::GetCurViewportInfo(centre, width, height), 1);
    ASSERT_EQ(ViewportFun::CreateLRViewPorts(db.get(), L"KvHello", centre, width, height, 1, 0), 1);
    EXPECT_EQ(ViewportFun::IsCurrentMultiViewport(db.get()), 1);
    // Configuration names match without regard to case: KvHello is found as KVHELLO.
    EXPECT_EQ(ViewportFun::IsHasViewport(db.get(), L"KVHELLO"), 1);

    double ratio = 0;
    EXPECT_EQ(ViewportFun::GetLRViewRatio(db.get(), L"KvHello", ratio), 1);
    EXPECT_EQ(ratio, 0.5);
    EXPECT_EQ(ViewportFun::SetLRViewRatio(db.get(), L"KvHello", 0.25), 1);
    // CVPORT selects the viewport that the next two queries report on. The change goes no further
    // than this test, as the base teardown resets the system variables.
    CKVSystemVar().SetVar(L"CVPORT", 3);
    int number = 0, left = 0, right = 0, bottom = 0, top = 0;
    EXPECT_EQ(ViewportFun::GetCurrentViewportNumber(number), 1);
    EXPECT_EQ(number, 3);
    ASSERT_EQ(ViewportFun::GetCurrentViewportSize(left, right, bottom, top), 1);
    // With the ratio at 0.25, the dividing edge lies at 0.25 * 1600 = 400, so viewport 3 is the
    // right one and spans 400 to 1600.
    EXPECT_EQ(left, 400);
    EXPECT_EQ(right, 1600);
    // Bottom is the larger number because these are screen coordinates, with y growing downwards.
    EXPECT_GT(bottom, top);

    EXPECT_EQ(ViewportFun::CombineViewport(db.get()), 1);
    EXPECT_EQ(ViewportFun::IsCurrentMultiViewport(db.get()), 0);
    // Combining returns the screen to one viewport but keeps the named configuration, so this
    // look-up still answers 1.
    EXPECT_EQ(ViewportFun::IsHasViewport(db.get(), L"KvHello"), 1);
    // The sixth argument is 0 here and was 1 for KvHello. Creation succeeds all the same, but the
    // ratio look-up for this configuration answers 0.
    ASSERT_EQ(ViewportFun::CreateLRViewPorts(db.get(), L"KVPLAN", centre, width * 2, height * 2, 0, 0), 1);
    EXPECT_EQ(ViewportFun::GetLRViewRatio(db.get(), L"KVPLAN", ratio), 0);
}

TEST_F(DisplayTools, SystemVariables_ByTypeAndThePlanView)
{
    CKVSystemVar vars;
    int pickstyle = -1;
    ASSERT_TRUE(vars.GetVar(L"PICKSTYLE", pickstyle));
    // Only bit 0 is added and the other bits are written back as read, so the check holds whatever
    // value the variable started with.
    EXPECT_TRUE(vars.SetVar(L"PICKSTYLE", pickstyle | 1));
    EXPECT_TRUE(vars.GetVar(L"PICKSTYLE", pickstyle));
    EXPECT_EQ(pickstyle & 1, 1);
    int osmode = 0;
    ASSERT_TRUE(vars.GetVar(L"OSMODE", osmode));
    EXPECT_TRUE(vars.SetVar(L"OSMODE", osmode | 0x4000));
    // The value 42 is a marker: a failed look-up must leave the caller's variable as it was.
    int unknown = 42;
    EXPECT_FALSE(vars.GetVar(L"NO_SUCH_VARIABLE", unknown));
    EXPECT_EQ(unknown, 42);
    CString name;
    EXPECT_FALSE(vars.GetVar(L"OSMODE", name)); // another type
    EXPECT_FALSE(CKVSystemVar::Is3DMode());
}

TEST_F(DisplayTools, DocumentLockAndRightButtonGuard)
{
    {
        KvCls::cad::CRightBtForComplete guard;
        // The count covers guards alive at this moment, so it falls back to 0 once the block
        // closes.
        EXPECT_EQ(KvCls::cad::CRightBtForComplete::ActiveCount(), 1);
        EXPECT_EQ(guard.HasClickRightBt(), 0);
    }
    EXPECT_EQ(KvCls::cad::CRightBtForComplete::ActiveCount(), 0);

    // The script's empty line is the right button at an entity pick; Esc is not.
    auto& queue = tessarel::script::InputQueue::instance();
    queue.clear();
    // Lines are consumed in the order pushed: the empty one answers the first pick with RTNONE and
    // the Esc answers the second with RTCAN.
    queue.push(L"");
    queue.push(L"<esc>");
    ads_name name = {0, 0};
    ads_point pt = {0, 0, 0};
    {
        KvCls::cad::CRightBtForComplete guard;
        EXPECT_EQ(acedEntSel(L"\n选择:", name, pt), RTNONE);
        EXPECT_EQ(guard.HasClickRightBt(), 1);
        KvCls::cad::CRightBtForComplete later;
        EXPECT_EQ(later.HasClickRightBt(), 0) << "no pick since it started";
        EXPECT_EQ(acedEntSel(L"\n选择:", name, pt), RTCAN);
        // The guard reflects the latest pick and does not accumulate: it read 1 after the empty
        // line and drops to 0 after Esc.
        EXPECT_EQ(guard.HasClickRightBt(), 0);
    }
    queue.clear();
    KvCls::cad::CDocLock lock; // no document in this test: nothing to lock
    EXPECT_EQ(lock.lockStatus(), Acad::eNotApplicable);
}

TEST_F(DisplayTools, TextWidth_WideCharactersTakeTwoCells)
{
    int height = 0;
    int narrow = KvMfc::Fun::GetStringWith_Height(nullptr, L"KV", height);
    int wide = KvMfc::Fun::GetStringWith_Height(nullptr, L"捕捉", height);
    // Both texts have two characters, so the factor of two comes from the cell width alone.
    EXPECT_EQ(wide, 2 * narrow);
    EXPECT_GT(height, 0);
}

TEST_F(DisplayTools, DoubleToString_RoundsToTheDecimalsAsked)
{
    EXPECT_EQ(KvMfc::Fun::DoubleToString(250.0, 0), CString(L"250"));
    EXPECT_EQ(KvMfc::Fun::DoubleToString(249.6, 0), CString(L"250"));
    EXPECT_EQ(KvMfc::Fun::DoubleToString(0.0, 0), CString(L"0"));
    // Missing decimals are padded with zeros, so 1.5 at two decimals becomes 1.50.
    EXPECT_EQ(KvMfc::Fun::DoubleToString(1.5, 2), CString(L"1.50"));
}

TEST_F(DisplayTools, KvAcutPrintf_WritesTheCommandLine)
{
    tessarel::cad::clearCommandLine();
    // In this wide format %s takes a wide string, as in the Microsoft printf family.
    KvFun::oth::KvAcutPrintf(L"\n %s,<file:%s>,<Line:%d>", L"曲线偏移出现异常", L"CsSteelPline", 42);
    EXPECT_EQ(tessarel::cad::commandLine(), L"\n 曲线偏移出现异常,<file:CsSteelPline>,<Line:42>");
    EXPECT_GT(KvFun::geo::CalTol(), 0.0);
}

TEST(MfcHelpers, SplitCString_KeepsEmptyPiecesAnEmptyTextGivesNone)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* separator;
        std::vector<std::wstring> parts;
    };
    // Outside the empty text, n separators give n + 1 pieces: the two spaces in "a  b" enclose an
    // empty middle piece, and the newline ending "x\n" leaves an empty last one.
    const Case cases[] = {
        {L"A10\n4A10\n附加纵筋 X向 7C14(4)", L"\n", {L"A10", L"4A10", L"附加纵筋 X向 7C14(4)"}},
        {L"2*7C14(4)", L"*", {L"2", L"7C14(4)"}},
        {L"a  b", L" ", {L"a", L"", L"b"}},
        {L"x\n", L"\n", {L"x", L""}},
        {L"", L"\n", {}},
    };
    for (const Case& c : cases) {
        CStringArray parts;
        // The return value must equal the number of pieces stored; the cast avoids comparing
        // signed with unsigned.
        EXPECT_EQ(KvMfc::Fun::SplitCString(c.text, parts, c.separator), static_cast<int>(c.parts.size()));
        std::vector<std::wstring> got;
        for (INT_PTR i = 0; i < parts.GetSize(); ++i)
            got.push_back(parts[i].GetString());
        EXPECT_EQ(got, c.parts) << c.text;
    }
}
