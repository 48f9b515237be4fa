/*
 * Checks the editor's status bar and its panes: where an inserted pane lands, that it can be taken
 * out again, and which popup menu choice a pane reports. The tests work on the bar that
 * acedGetApplicationStatusBar returns, so each one that inserts a pane removes it before the local
 * pane goes out of scope. Menu choices are read from a scripted input queue instead of from a
 * user.
 */
#include "cad/AcApStatusBar.h"
#include "mfc/CMenu.h"
#include "win32/ScriptQueue.h"

#include <gtest/gtest.h>

namespace {

int indexOfText(AcApStatusBar* bar, const wchar_t* text)
{
    for (int i = 0; i < bar->GetPaneCount(); ++i)
        if (bar->GetPane(i)->GetText() == CString(text))
            return i;
    return -1;
}

TEST(EditorStatusBar, InsertAtIndex_RemoveLeavesTheProgramsPanes)
{
    AcApStatusBar* bar = acedGetApplicationStatusBar();
    int before = bar->GetPaneCount();
    ASSERT_GE(indexOfText(bar, L"对象捕捉"), 0);
    int updates = bar->updateCount();

    AcPane pane;
    pane.SetText(L"双视口");
    pane.SetToolTipText(L"双视口");
    pane.SetStyle(2);
    pane.SetMinWidth(40);
    EXPECT_TRUE(bar->Insert(8, &pane, TRUE));
    // The refused second insert leaves the pane at 8 and adds no update, so the count below rises
    // by one in total.
    EXPECT_FALSE(bar->Insert(3, &pane, TRUE)); // once only
    EXPECT_EQ(bar->GetIndex(&pane), 8);
    EXPECT_EQ(bar->GetPane(8)->GetText(), CString(L"双视口"));
    EXPECT_EQ(bar->GetPane(8)->GetStyle(), 2);
    EXPECT_EQ(bar->updateCount(), updates + 1);

    EXPECT_TRUE(bar->Remove(&pane, TRUE));
    EXPECT_FALSE(bar->Remove(&pane, TRUE));
    EXPECT_EQ(bar->GetPaneCount(), before);
    EXPECT_EQ(bar->GetIndex(&pane), -1);
}

TEST(EditorStatusBar, InsertPastTheEndAppends)
{
    AcApStatusBar* bar = acedGetApplicationStatusBar();
    AcPane pane;
    ASSERT_TRUE(bar->Insert(1000, &pane, FALSE));
    EXPECT_EQ(bar->GetIndex(&pane), bar->GetPaneCount() - 1);
    bar->Remove(&pane, FALSE);
}

TEST(EditorStatusBar, PopupMenuChoiceComesFromTheScript_GreyedItemsCannotBeChosen)
{
    auto& queue = tessarel::script::InputQueue::instance();
    queue.clear();
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 455, L"开");
    menu.AppendMenu(MF_STRING | MF_GRAYED, 293, L"关");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, 287, L"设置");
    AcPane pane;
    queue.push(L"<menu 287>");
    queue.push(L"<esc>");
    EXPECT_EQ(pane.DisplayPopupPaneMenu(menu), 287u);
    EXPECT_EQ(pane.DisplayPopupPaneMenu(menu), 0u);
    EXPECT_EQ(pane.DisplayPopupPaneMenu(menu), 0u); // empty queue
    // A greyed item yields 0 like an escape, but it also records a failure in the queue.
    queue.push(L"<menu 293>");
    EXPECT_EQ(pane.DisplayPopupPaneMenu(menu), 0u);
    EXPECT_TRUE(queue.failure().has_value());
    queue.clear();
}

} // namespace
