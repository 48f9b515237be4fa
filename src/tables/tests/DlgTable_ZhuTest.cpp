// The column schedule dialog: opening, saving, clearing, extract, the duplicate check, apply and
// the window state.
#include "ScheduleDialogFixture.h"

#include "suite/project/CAccessPublicGj_ComponentsTable.h"
#include "suite/project/CGJ_UIControl.h"
#include "tables/DlgTable_Zhu.h"

namespace {

using namespace schedule_dialog_test;
using Dialog = CKept<CDlgTable_Zhu>;
using T = CKvZhuTable;

// The text is appended to kFourFloors, which has to leave the JSON object open for the
// "components" key. KZ1 reaches from its floor's surface (dibg 0) to 3000 millimetres above it.
const std::string kProject = std::string(kFourFloors) + R"(
  "components": [
    { "type": 201, "floor": "二层", "name": "KZ1",
      "attributes": { "": { "VectorMode": "2", "jm": "500*500", "dbg": "3000", "dibg": "0", "kj": "A8@100/200" } },
      "vectorParms": {} } ] })";

// Binary mode keeps the bytes as they are, so two reads can be compared exactly. A file that
// cannot be opened gives an empty string, not an error.
std::string readAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ColumnScheduleDialog : public ScheduleDialogTest {
protected:
    void SetUp() override
    {
        ScheduleDialogTest::SetUp();
        build(kProject);
        // The window-state test relies on this static flag passing from one dialog to the next;
        // all tests need it cleared at their start.
        CDlgTable_Zhu::s_bOpenMaximised = 0;
    }
    // The counter's text and which of the row-dependent controls are enabled, at closing.
    struct State {
        std::wstring counter;
        std::vector<int> enabled;
    };
    // Replaces whatever atClose held and keeps a reference to state, which therefore has to
    // outlive the run. The ids are visited in ascending order, so enabled can be compared with a
    // plain ordered list.
    static void recordState(Dialog& dialog, State& state)
    {
        dialog.atClose = [&state](Dialog& d) {
            state.counter = textOf(d.GetDlgItem(CDlgTable_Base::IDC_COUNTER));
            for (int id : {213, 214, 215, 257, 261})
                if (d.GetDlgItem(id)->IsWindowEnabled())
                    state.enabled.push_back(id);
        };
    }
    // The floor text goes into the LCBH column as typed and may be a floor's name or a range such
    // as "2~4". An empty section leaves the row's own JMCC cell blank, while the head row carries
    // 500*500.
    struct FloorRow {
        const wchar_t* name;
        const wchar_t* floorText;
        const wchar_t* section = L"";
    };
    // A schedule file of the members' floor rows, each member's rows after its head row.
    void writeSchedule(std::initializer_list<FloorRow> members)
    {
        // A head row is written whenever the name differs from the entry before, so the rows of
        // one member have to stand together in the list. KZ1 given three times in a row makes one
        // head and three floor rows. This method hides the fixture's template of the same name,
        // which a test has to call with its class name in front.
        CKvZhuTable table;
        CString last;
        for (auto [name, floorText, section] : members) {
            if (last != name) {
                const int head = table.InsertRow(0);
                table.SetAsInteger(T::ISJZBZ, head, 1);
                table.SetAsString(T::ZHUNAME, head, name);
                table.SetAsInteger(T::FloorID, head, -10000);
                table.SetAsDouble(T::FLOORSHOWID, head, -10000);
                table.SetAsString(T::JMCC, head, L"500*500");
                last = name;
            }
            const int r = table.InsertRow(0);
            table.SetAsInteger(T::ISJZBZ, r, 0);
            table.SetAsString(T::ZHUNAME, r, name);
            table.SetAsString(T::LCBH, r, floorText);
            table.SetAsString(T::JMCC, r, section);
            const int floor = floorOf(floorText);
            // A range such as "2~4" is no floor's name, so floorOf answers a negative number and
            // the row is stored with floor id 0. The apply then has only the LCBH text to find the
            // floors by.
            table.SetAsInteger(T::FloorID, r, floor < 0 ? 0 : floor);
        }
        CDlgTable_Zhu dialog;
        // Saving through the dialog gives the file the format that the dialog loads. A failed
        // ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(dialog.SaveTableFile(&table), 1);
    }
};

TEST_F(ColumnScheduleDialog, WithoutAFile_OpensEmptyWithTheRowControlsOffAndNoCounter)
{
    Dialog dialog;
    State state;
    // The counter is read before the script runs. It is blank here, unlike after clearing, where
    // it shows zero of zero.
    dialog.before = [&state](Dialog& d) {
        state.counter = textOf(d.GetDlgItem(CDlgTable_Base::IDC_COUNTER));
    };
    std::vector<int> enabled;
    dialog.atClose = [&enabled](Dialog& d) {
        for (int id : {213, 214, 215, 257, 261})
            if (d.GetDlgItem(id)->IsWindowEnabled())
                enabled.push_back(id);
    };
    run(dialog, {L"<press 2>"});
    EXPECT_EQ(state.counter, L"");
    EXPECT_EQ(enabled, std::vector<int>{});
    EXPECT_TRUE(dialog.rows.empty());
}

TEST_F(ColumnScheduleDialog, SaveKeepsTheDialogOpen_ClosingWritesTheSameContent)
{
    Dialog dialog;
    std::string afterSave;
    // This copy is taken after button 1 has saved and while the dialog is still open; the file is
    // read again once the dialog has closed.
    dialog.atClose = [&](Dialog&) { afterSave = fileText("zhutabledata.xml"); };
    run(dialog, {L"<press 212>", L"<press 1>", L"<press 2>"});
    // Finding the added member's name rules out that the comparison below is between two empty
    // files.
    EXPECT_NE(afterSave.find("KZ"), std::string::npos) << afterSave;
    EXPECT_EQ(fileText("zhutabledata.xml"), afterSave);
}

TEST_F(ColumnScheduleDialog, Clearing_ShowsZeroOfZeroAndTurnsTheRowControlsOff)
{
    Dialog dialog;
    State state;
    recordState(dialog, state);
    // A member is added first, so that clearing has something to remove and controls to turn off.
    run(dialog, {L"<press 212>", L"<press 263>", L"<yes>", L"<press 2>"});
    EXPECT_EQ(state.counter, L"第0行/共0行");
    EXPECT_EQ(state.enabled, std::vector<int>{});
    EXPECT_EQ(boxes(), Texts{L"是否确定要清空整张表格？"});
}

TEST_F(ColumnScheduleDialog, MenuEntryAndButton_GiveTheSameRows)
{
    Dialog byButton, byMenu;
    byButton.fields = byMenu.fields = {T::ZHUNAME, T::ISJZBZ};
    run(byButton, {L"<press 212>", L"<press 213>", L"<press 2>"});
    // Closing the first dialog wrote its rows to the file. Left in place, they would be loaded by
    // the second dialog and counted on top of its own.
    std::filesystem::remove(projectFolder() / "zhutabledata.xml");
    run(byMenu, {L"<menu 增加柱(&Z)>", L"<menu 增加楼层(&F)>", L"<press 2>"});
    EXPECT_EQ(byMenu.rows, byButton.rows);
    // The size shows that the equality above is not one between two empty lists.
    EXPECT_EQ(byButton.rows.size(), 2u);
}

TEST_F(ColumnScheduleDialog, UnreadableFile_IsLeftOnClosing_AndKeptAsBakOnSave)
{
    std::ofstream(projectFolder() / "zhutabledata.xml") << "not a schedule";
    Dialog left;
    // This run has to come first: it closes without saving, so the second dialog still finds the
    // unreadable text to set aside.
    run(left, {L"<press 2>"});
    EXPECT_EQ(fileText("zhutabledata.xml"), "not a schedule");

    Dialog saved;
    run(saved, {L"<press 1>", L"<press 2>"});
    EXPECT_EQ(fileText("zhutabledata.xml.bak"), "not a schedule");
    EXPECT_NE(fileText("zhutabledata.xml"), "not a schedule");
}

TEST_F(ColumnScheduleDialog, FailedWrite_ShowsSaveFailed)
{
    // A directory standing at the file's path makes the write fail. Button 1 and closing both try
    // to save, hence two messages and two "<ok>" lines.
    std::filesystem::create_directories(projectFolder() / "zhutabledata.xml");
    Dialog dialog;
    run(dialog, {L"<press 1>", L"<ok>", L"<press 2>", L"<ok>"});
    EXPECT_EQ(boxes(), (Texts{L"保存失败!", L"保存失败!"}));
}

// A schedule file that is a link is not written through when it leads onto the project
// database, a floor's drawing or out of the project folder.
TEST_F(ColumnScheduleDialog, LinkedFileLeadingOntoWhatTheProjectKeeps_IsNotWritten)
{
    const std::filesystem::path outside = folder / "outside.xml";
    std::ofstream(outside) << "kept";
    std::ofstream(projectFolder() / "首层.dwg") << "drawing";
    for (const std::filesystem::path& target : {projectFolder() / "project.db", projectFolder() / "首层.dwg", outside}) {
        SCOPED_TRACE(target.string());
        // The log keeps growing across runs, so it is emptied for each target to let exactly one
        // message be expected.
        tessarel::win32::messageBoxLog().clear();
        // Removing a symbolic link deletes the link and not its target, so the previous target
        // stays as it was. The path has to be free before the next link can be made.
        std::filesystem::remove(projectFolder() / "zhutabledata.xml");
        std::filesystem::create_symlink(target, projectFolder() / "zhutabledata.xml");
        const std::string before = readAll(target);
        Dialog dialog;
        // None of them loads as a schedule, so closing leaves the file; "OK" tries to save.
        run(dialog, {L"<press 1>", L"<ok>", L"<press 2>"});
        EXPECT_EQ(boxes(), Texts{L"保存失败!"});
        EXPECT_EQ(readAll(target), before);
        // The save is refused before the usual step of setting an unreadable file aside as .bak.
        EXPECT_FALSE(std::filesystem::exists(projectFolder() / "zhutabledata.xml.bak"));
    }
    EXPECT_FALSE(project->floors().empty()) << "the project database still reads";
}

// The folder's own backslash is part of its name, not a separator.
TEST_F(ColumnScheduleDialog, ProjectFolderWithABackslash_KeepsItsScheduleInside)
{
    // The project is closed before its folder is renamed and opened again under the new path. The
    // fixture's pointer is replaced too, since it still refers to the closed project.
    tessarel::suite::closeProject();
    const std::filesystem::path odd = folder / "pro\\ject";
    std::filesystem::rename(projectFolder(), odd);
    project = &tessarel::suite::openProject(odd);
    Dialog dialog;
    run(dialog, {L"<press 212>", L"<press 1>", L"<press 2>"});
    EXPECT_EQ(boxes(), Texts{});
    EXPECT_TRUE(std::filesystem::exists(odd / "zhutabledata.xml"));
    // Were the backslash taken as a separator, the path would lead into a folder "pro", so none
    // may have appeared.
    EXPECT_FALSE(std::filesystem::exists(folder / "pro"));
}

TEST_F(ColumnScheduleDialog, Extract_AsksOnlyOverRows_AndNoLeavesRowsAndFile)
{
    Dialog first;
    first.fields = {T::ZHUNAME, T::LCBH, T::BBG, T::TBG, T::JMCC};
    // The table is still empty, so the extract asks nothing and the script holds no answer for it.
    run(first, {L"<press 259>", L"<press 2>"});
    EXPECT_EQ(boxes(), Texts{});
    ASSERT_EQ(first.rows.size(), 2u);
    EXPECT_EQ(first.rows[1], (std::vector<std::wstring>{L"KZ1", L"二层", L"3.000", L"6.000", L"500*500"}));

    // The file as the first dialog left it is the reference; after "no" it must be the same byte
    // for byte, even though the second dialog has been closed as well.
    const std::string file = fileText("zhutabledata.xml");
    Dialog again;
    again.fields = {T::ZHUNAME};
    run(again, {L"<press 259>", L"<no>", L"<press 2>"});
    EXPECT_EQ(boxes(), Texts{L"柱表信息将被清空，是否继续"});
    EXPECT_EQ(again.rows.size(), 2u);
    EXPECT_EQ(fileText("zhutabledata.xml"), file);
}

TEST_F(ColumnScheduleDialog, ExtractOnAGroupOfFloors_MultipliesTheTopByTheStoreys)
{
    // The group starts at 12900 and stands for 3 storeys of 3000 each, so the column's top is
    // 12900 + 3 * 3000 = 21900, shown as 21.900.
    project->addFloor({0, L"标准层", 5, 3000, 12900, 5, 3, L"标准层.dwg"});
    Dialog dialog;
    dialog.fields = {T::BBG, T::TBG};
    // A column of the group from its surface to one storey above.
    project->addComponent({0, 201, floorOf(L"标准层"), L"KZ9", L""},
                          {{L"", L"VectorMode", L"2"}, {L"", L"jm", L"400*400"}, {L"", L"dbg", L"3000"},
                           {L"", L"dibg", L"0"}},
                          {});
    run(dialog, {L"<press 259>", L"<press 2>"});
    // KZ1 and KZ9 give a head row and a floor row each, which puts KZ9's floor row at index 3.
    ASSERT_EQ(dialog.rows.size(), 4u);
    EXPECT_EQ(dialog.rows[3], (std::vector<std::wstring>{L"12.900", L"21.900"}));
}

TEST_F(ColumnScheduleDialog, RepeatedFloorInOneMember_StopsTheApplyEvenApart)
{
    // 三层 stands between the two equal floors, so comparing neighbouring rows would not find the
    // repetition.
    writeSchedule({{L"KZ1", L"二层"}, {L"KZ1", L"三层"}, {L"KZ1", L"二层"}});
    Dialog dialog;
    run(dialog, {L"<press 257>", L"<ok>", L"<press 2>"});
    EXPECT_EQ(boxes(), Texts{L"构件KZ1出现重复楼层"});
    EXPECT_EQ(commandLines(), Texts{});
    // The early return has to restore the cursor too, not just the successful path.
    EXPECT_FALSE(waitCursorShown());
}

TEST_F(ColumnScheduleDialog, RowsOfOneMemberExpandingToOneFloor_StopTheApply)
{
    // Stored on two floors, but "2~3" names the third floor as well.
    ScheduleDialogTest::writeSchedule<CDlgTable_Zhu, CKvZhuTable>(
        {{{T::ISJZBZ, L"1"}, {T::ZHUNAME, L"KZ5"}, {T::FloorID, L"-10000"}, {T::FLOORSHOWID, L"-10000"},
          {T::JMCC, L"500*500"}},
         {{T::ISJZBZ, L"0"}, {T::ZHUNAME, L"KZ5"}, {T::FloorID, id(floorOf(L"二层"))}, {T::LCBH, L"2~3"}},
         {{T::ISJZBZ, L"0"}, {T::ZHUNAME, L"KZ5"}, {T::FloorID, id(floorOf(L"三层"))}, {T::LCBH, L"3"}}});
    Dialog dialog;
    run(dialog, {L"<press 257>", L"<ok>", L"<press 2>"});
    EXPECT_EQ(boxes(), Texts{L"构件KZ5出现重复楼层"});
    EXPECT_EQ(commandLines(), Texts{});
    // The check runs before anything is created, so not even the floors that occur once get a
    // column.
    EXPECT_EQ(idOf(L"KZ5"), -1);
    EXPECT_FALSE(waitCursorShown());
}

TEST_F(ColumnScheduleDialog, SameFloorInTwoMembers_AppliesWithSuccessAndRefresh)
{
    // Repetition is judged within one member; KZ1 and KZ2 may share a floor.
    writeSchedule({{L"KZ1", L"二层"}, {L"KZ2", L"二层"}});
    // Both logs outlive a dialog, so ids from earlier tests would otherwise stand in front of the
    // ones expected here.
    CGJ_UIControl::Instance()->RecognisedPillarLog().clear();
    CAccessPublicGj_ComponentsTable::RemovedOwnGanJinLog().clear();
    Dialog dialog;
    run(dialog, {L"<press 257>", L"<ok>", L"<press 2>"});
    EXPECT_EQ(boxes(), Texts{L"应用成功！"});
    EXPECT_EQ(commandLines(), Texts{L"REFRESHCOMTYPE2"});
    ASSERT_GT(idOf(L"KZ2"), 0);
    // The ids are read after the apply because KZ2 exists only from then on. Both logs have to
    // list the members in schedule order, the updated KZ1 as well as the new KZ2.
    const std::vector<int> ids{idOf(L"KZ1"), idOf(L"KZ2")};
    EXPECT_EQ(CAccessPublicGj_ComponentsTable::RemovedOwnGanJinLog(), ids);
    EXPECT_EQ(CGJ_UIControl::Instance()->RecognisedPillarLog(), ids);
    EXPECT_FALSE(waitCursorShown());
}

TEST_F(ColumnScheduleDialog, FloorRange_AppliesOneColumnPerFloorFromSurfaceToStoreyHeight)
{
    writeSchedule({{L"KZ5", L"2~4"}});
    Dialog dialog;
    run(dialog, {L"<press 257>", L"<ok>", L"<press 2>"});
    std::vector<std::pair<int, std::wstring>> made;
    for (const auto& component : project->components())
        if (component.name == L"KZ5")
            made.emplace_back(component.floorId, attr(component.id, L"dbg"));
    // The range gives one column on each of the three floors. Their top is stored as the text $cg
    // and not as a number such as 3000.
    EXPECT_EQ(made, (std::vector<std::pair<int, std::wstring>>{
                        {floorOf(L"二层"), L"$cg"}, {floorOf(L"三层"), L"$cg"}, {floorOf(L"四层"), L"$cg"}}));
}

TEST_F(ColumnScheduleDialog, OneInvalidCell_AppliesNothingAndOffersTheMessage)
{
    writeSchedule({{L"KZ1", L"二层"}, {L"KZ7", L"三层", L"乱码"}});
    Dialog dialog;
    run(dialog, {L"<press 257>", L"<yes>", L"<ok>", L"<press 2>"});
    const Texts shown = boxes();
    // With fewer than two messages, size() - 2 would wrap round to a huge index.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], L"部分应用失败！是否要显示具体错误信息？");
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the message and leaves the row and column open.
    EXPECT_EQ(shown.back().rfind(L"错误信息：第", 0), 0u) << std::string(shown.back().begin(), shown.back().end());
    EXPECT_EQ(idOf(L"KZ7"), -1);
    // One bad cell stops the valid KZ1 row as well, so no refresh is sent. The foundation dialog
    // differs: it applies its good rows and refreshes.
    EXPECT_EQ(commandLines(), Texts{});
    EXPECT_FALSE(waitCursorShown());
}

TEST_F(ColumnScheduleDialog, MaximisedReopensMaximised_RestoredAtNormalSize)
{
    Dialog first;
    // The window is maximised at the last moment before closing, which is when its state is kept
    // for the next dialog.
    first.atClose = [](Dialog& d) { d.ShowWindow(SW_MAXIMIZE); };
    run(first, {L"<press 2>"});
    bool zoomed = false;
    Dialog second;
    second.before = [&zoomed](Dialog& d) { zoomed = d.IsZoomed(); };
    second.atClose = [](Dialog& d) { d.ShowWindow(SW_RESTORE); };
    run(second, {L"<press 2>"});
    EXPECT_TRUE(zoomed);
    Dialog third;
    third.before = [&zoomed](Dialog& d) { zoomed = d.IsZoomed(); };
    // zoomed is still true from the second dialog, so the last check passes only if the third one
    // really opened at normal size.
    run(third, {L"<press 2>"});
    EXPECT_FALSE(zoomed);
}

} // namespace
