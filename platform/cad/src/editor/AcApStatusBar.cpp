/*
 * Keeps the status bar's panes as an ordered list of pointers, which callers change through Insert
 * and Remove. The bar owns the panes it makes itself, while one added by a caller is only pointed
 * to and must outlive its place in the list.
 */
#include "cad/AcApStatusBar.h"

#include "mfc/CMenu.h"

#include <algorithm>

AcStatusBarItem::~AcStatusBarItem() = default;

BOOL AcStatusBarItem::Enable(BOOL enable)
{
    // The earlier state is answered, so a caller can put it back.
    BOOL was = enabled_;
    enabled_ = enable != FALSE;
    return was;
}

void AcStatusBarItem::OnLButtonDown(UINT, CPoint) {}
void AcStatusBarItem::OnRButtonDown(UINT, CPoint) {}
void AcStatusBarItem::OnLButtonDblClk(UINT, CPoint) {}

UINT AcPane::DisplayPopupPaneMenu(CMenu& menu)
{
    // TPM_RETURNCMD makes the chosen command the return value, and TPM_NONOTIFY keeps it from
    // being sent as a message.
    return menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, 0, 0, nullptr);
}

AcApStatusBar::AcApStatusBar()
{
    // GUESS: the program's own toggle panes, in its order; applications look "对象捕捉" up by text.
    for (const wchar_t* text : {L"捕捉模式", L"栅格显示", L"正交模式", L"极轴追踪", L"对象捕捉", L"对象捕捉追踪",
                                L"动态输入", L"线宽", L"快捷特性"}) {
        own_.push_back(std::make_unique<AcPane>());
        own_.back()->SetText(text);
        own_.back()->SetToolTipText(text);
        panes_.push_back(own_.back().get());
    }
}

AcApStatusBar::~AcApStatusBar() = default;

AcPane* AcApStatusBar::GetPane(int index) const
{
    return index >= 0 && index < GetPaneCount() ? panes_[static_cast<size_t>(index)] : nullptr;
}

int AcApStatusBar::GetIndex(const AcPane* pane) const
{
    auto it = std::find(panes_.begin(), panes_.end(), pane);
    return it == panes_.end() ? -1 : static_cast<int>(it - panes_.begin());
}

BOOL AcApStatusBar::Add(AcPane* pane, BOOL update)
{
    return Insert(GetPaneCount(), pane, update);
}

BOOL AcApStatusBar::Insert(int index, AcPane* pane, BOOL update)
{
    // A pane is listed once at most, so GetIndex has a single answer.
    if (!pane || GetIndex(pane) >= 0)
        return FALSE;
    // With 9 panes, index 20 becomes 9 and appends, and -3 becomes 0.
    index = std::clamp(index, 0, GetPaneCount());
    panes_.insert(panes_.begin() + index, pane);
    if (update)
        Update();
    return TRUE;
}

BOOL AcApStatusBar::Remove(AcPane* pane, BOOL update)
{
    int index = GetIndex(pane);
    return index >= 0 ? Remove(index, update) : FALSE;
}

BOOL AcApStatusBar::Remove(int index, BOOL update)
{
    if (!GetPane(index))
        return FALSE;
    // Only the pointer goes; one of the bar's own panes stays alive in own_.
    panes_.erase(panes_.begin() + index);
    if (update)
        Update();
    return TRUE;
}

AcApStatusBar* acedGetApplicationStatusBar()
{
    static AcApStatusBar bar;
    return &bar;
}
