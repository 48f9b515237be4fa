/*
 * Runs popup menus and file dialogs from queued script lines instead of a user. The menu tests
 * open a popup from a dialog and check whether the choice comes back as a command or as the return
 * value of TrackPopupMenu. The file tests turn a scripted name into a path and answer the
 * overwrite question with further lines. Menu, file dialog and message box logs are shared between
 * tests, so they are cleared before their entries are counted or indexed.
 */
#include "DialogFixture.h"
#include "mfc/CDialog.h"
#include "mfc/CFileDialog.h"
#include "mfc/CMenu.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "win32/MessageBox.h"

namespace {

using namespace testing_ui;
using tessarel::mfc::MenuItemTemplate;
using tessarel::mfc::MenuTemplate;

// A table dialog's context menu: menu 217, its first popup renamed and greyed as the grid does.
class CTableDialog : public CDialog {
public:
    CTableDialog() : CDialog(940) {}
    // Ids that arrived through the message map, in order of arrival.
    std::vector<UINT> commands;
    // What the latest TrackPopupMenu answered: with TPM_RETURNCMD the chosen id, or 0 when the
    // menu was dismissed.
    UINT returned = 0;
    // Stays true in these tests, so item 213 is greyed whenever the menu opens.
    bool empty = true;

protected:
    // Returns void because a failing ASSERT macro leaves the function with a plain return.
    void OpenMenu(UINT flags)
    {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(217));
        CMenu* popup = menu.GetSubMenu(0);
        ASSERT_NE(popup, nullptr);
        // Changes the text under the same id 212, so scripts must choose the item by its new text
        // while the command handler stays the same.
        popup->ModifyMenu(212, MF_BYCOMMAND | MF_STRING, 212, L"增加桩(&Z)");
        popup->EnableMenuItem(213, MF_BYCOMMAND | (empty ? MF_GRAYED : MF_ENABLED));
        returned = static_cast<UINT>(popup->TrackPopupMenu(flags | TPM_LEFTBUTTON, 0, 0, this));
        // The popup belongs to menu and goes with it, so this has to follow the last use of popup.
        menu.DestroyMenu();
    }
    // Without TPM_RETURNCMD the choice is sent to this dialog as a command and reaches OnAdd or
    // OnCopy.
    afx_msg LRESULT OnContextMenu(WPARAM, LPARAM)
    {
        OpenMenu(TPM_LEFTALIGN);
        return 0;
    }
    afx_msg void OnAsk() { OpenMenu(TPM_RETURNCMD); }
    afx_msg void OnAdd() { commands.push_back(212); }
    afx_msg void OnCopy() { commands.push_back(259); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTableDialog, CDialog)
ON_MESSAGE(WM_CONTEXTMENU, &CTableDialog::OnContextMenu)
ON_BN_CLICKED(300, &CTableDialog::OnAsk)
ON_COMMAND(212, &CTableDialog::OnAdd)
ON_COMMAND(259, &CTableDialog::OnCopy)
END_MESSAGE_MAP()

class MenuTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        registerDialog(940, {control(300, ControlKind::Button, BS_PUSHBUTTON)});
        MenuTemplate menu;
        menu.id = 217;
        // One top-level popup with four entries. The separator counts as a position, so 提取柱属性 is
        // at position 3.
        menu.items = {MenuItemTemplate{0, L"柱表弹出菜单", 0,
                                       {MenuItemTemplate{212, L"增加柱(&Z)", 0, {}},
                                        MenuItemTemplate{213, L"删除(&D)", 0, {}},
                                        MenuItemTemplate{0, L"", MF_SEPARATOR, {}},
                                        MenuItemTemplate{259, L"提取柱属性(&P)", 0, {}}}}};
        tessarel::mfc::registerMenuTemplate(nullptr, menu);
        tessarel::mfc::trackedMenuLog().clear();
    }
};

TEST_F(MenuTest, ContextMenuChoice_ByTextOrId_ReachesTheOwnerAsCommand)
{
    // No button is pressed: a "<menu>" line brings up the context menu itself, through
    // OnContextMenu, and each of the two lines opens it anew.
    script({L"<menu 增加桩>", L"<menu 259>", L"<press IDCANCEL>"});
    CTableDialog dialog;

    dialog.DoModal();

    std::vector<UINT> expected{212, 259};
    EXPECT_EQ(dialog.commands, expected) << "renamed item chosen by its text without the & mark";
    EXPECT_FALSE(queue().failure().has_value());
    ASSERT_EQ(tessarel::mfc::trackedMenuLog().size(), 2u);
    EXPECT_EQ(tessarel::mfc::trackedMenuLog()[1].chosen, 259u);
}

TEST_F(MenuTest, ReturnCmdPopup_AnswersTheChoiceOrZeroWhenDismissed)
{
    // Button 300 opens the popup through OnAsk, and the next line answers it. Here the text is
    // given in full with its & mark, which matches as well.
    script({L"<press 300>", L"<menu 增加桩(&Z)>", L"<press IDCANCEL>"});
    CTableDialog dialog;
    dialog.DoModal();
    EXPECT_EQ(dialog.returned, 212u);
    EXPECT_TRUE(dialog.commands.empty()) << "TPM_RETURNCMD sends no command";

    queue().clear();
    script({L"<press 300>", L"<esc>", L"<press IDCANCEL>"});
    CTableDialog dismissed;
    dismissed.DoModal();
    EXPECT_EQ(dismissed.returned, 0u);
    EXPECT_FALSE(queue().failure().has_value());
}

TEST_F(MenuTest, GreyedOrMissingItem_FailsTheScript)
{
    // 删除 names item 213, which exists but is greyed; 999 is not in the menu at all. Both must stop
    // the script without a command.
    const wchar_t* lines[] = {L"<menu 删除>", L"<menu 999>"};
    for (const wchar_t* line : lines) {
        queue().clear();
        script({line, L"<press IDCANCEL>"});
        CTableDialog dialog;
        dialog.DoModal();
        EXPECT_TRUE(dialog.commands.empty());
        EXPECT_EQ(failedLine(), line);
    }
    // Read after the loop, so this is the reason for the last line, "<menu 999>".
    EXPECT_EQ(failureReason(), "the menu has no item 999");
}

TEST_F(MenuTest, LoadedMenu_ReadsBackItsItems)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(217));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_EQ(popup->GetMenuItemCount(), 4);
    EXPECT_EQ(popup->GetMenuItemID(0), 212u);
    EXPECT_EQ(popup->GetMenuItemID(2), 0u);
    CString text;
    popup->GetMenuString(259, text, MF_BYCOMMAND);
    EXPECT_EQ(text, L"提取柱属性(&P)");
    // EnableMenuItem answers the state from before the call, here enabled; the next line reads the
    // new one. MF_BYCOMMAND is 0, so leaving it out still means lookup by id.
    EXPECT_EQ(popup->EnableMenuItem(213, MF_GRAYED), static_cast<UINT>(MF_ENABLED));
    EXPECT_EQ(popup->GetMenuState(213, MF_BYCOMMAND) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
    EXPECT_FALSE(CMenu().LoadMenu(453)) << "no such menu resource";
}

class FileDialogTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        tessarel::mfc::fileDialogLog().clear();
    }
};

TEST_F(FileDialogTest, ScriptedPath_IsTakenInTheInitialFolderWithTheDefaultExtension)
{
    // The path is put together from the initial folder, the scripted name and the default
    // extension: /tmp/project/sysdata, 腰筋表 and .xml.
    script({L"腰筋表"});
    CFileDialog save(FALSE, L".xml", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, L"xml文档(*.xml)|*.xml||");
    save.m_ofn.lpstrInitialDir = L"/tmp/project/sysdata";

    ASSERT_EQ(save.DoModal(), IDOK);

    EXPECT_EQ(save.GetPathName(), L"/tmp/project/sysdata/腰筋表.xml");
    EXPECT_EQ(save.GetFileName(), L"腰筋表.xml");
    EXPECT_EQ(save.GetFileExt(), L"xml");
    EXPECT_EQ(save.GetFileTitle(), L"腰筋表");
    ASSERT_EQ(tessarel::mfc::fileDialogLog().size(), 1u);
    const auto& record = tessarel::mfc::fileDialogLog()[0];
    EXPECT_FALSE(record.open);
    // OFN_HIDEREADONLY (4) and OFN_OVERWRITEPROMPT (2) make 6, so the log holds the flags just as
    // they were passed.
    EXPECT_EQ(record.flags, 6u);
    EXPECT_EQ(record.filter, L"xml文档(*.xml)|*.xml||");
    EXPECT_EQ(record.initialFolder, L"/tmp/project/sysdata");
}

TEST_F(FileDialogTest, AbsolutePathWithExtension_IsKeptAsGiven)
{
    // An absolute path needs no initial folder, and a name that already has an extension does not
    // get .xml added.
    script({L"/data/table.old"});
    CFileDialog open(TRUE, L".xml");
    ASSERT_EQ(open.DoModal(), IDOK);
    EXPECT_EQ(open.GetPathName(), L"/data/table.old");
}

TEST_F(FileDialogTest, CancelOrScriptEnd_CancelsAndAnotherBracketLineFails)
{
    script({L"<cancel>"});
    CFileDialog first(TRUE);
    EXPECT_EQ(first.DoModal(), IDCANCEL);
    // The only line is used up by now. Running out of script cancels the dialog without recording
    // a failure, unlike the "<yes>" below.
    CFileDialog atEnd(TRUE);
    EXPECT_EQ(atEnd.DoModal(), IDCANCEL);
    EXPECT_FALSE(queue().failure().has_value());

    script({L"<yes>"});
    CFileDialog wrong(TRUE);
    EXPECT_EQ(wrong.DoModal(), IDCANCEL);
    EXPECT_EQ(failedLine(), L"<yes>");
    EXPECT_EQ(wrong.GetPathName(), L"");
}

TEST_F(FileDialogTest, SavingOverAnExistingFile_AsksFirstAndNoPicksAgain)
{
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("tessarel-file-dialog-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "old.xml") << "kept";
    // lpstrInitialDir is a plain pointer, so the string is kept in a variable that outlives the
    // dialogs.
    const CString initial = folder.wstring().c_str();
    tessarel::win32::messageBoxLog().clear();

    // The first dialog takes "old", finds old.xml, gets "<no>", asks for a name again and ends
    // with "new". The second takes "old" and "<yes>". That makes two questions in all.
    script({L"old", L"<no>", L"new", L"old", L"<yes>"});
    CFileDialog first(FALSE, L".xml", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    first.m_ofn.lpstrInitialDir = initial;
    ASSERT_EQ(first.DoModal(), IDOK);
    EXPECT_EQ(first.GetFileName(), L"new.xml");
    CFileDialog second(FALSE, L".xml", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    second.m_ofn.lpstrInitialDir = initial;
    ASSERT_EQ(second.DoModal(), IDOK);
    EXPECT_EQ(second.GetFileName(), L"old.xml");
    // A reference to the live log, so the size check after the third dialog would see a further
    // question.
    const auto& boxes = tessarel::win32::messageBoxLog();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, L"old.xml 已存在。\r\n要替换它吗?");
    EXPECT_EQ(boxes[0].answer, IDNO);
    EXPECT_EQ(boxes[1].answer, IDYES);

    script({L"old"}); // opening, or saving without the flag, asks nothing
    CFileDialog open(TRUE, L".xml");
    open.m_ofn.lpstrInitialDir = initial;
    EXPECT_EQ(open.DoModal(), IDOK);
    EXPECT_EQ(boxes.size(), 2u);
    std::filesystem::remove_all(folder);
}

} // namespace
