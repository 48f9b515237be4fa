#pragma once
// The application status bar and its panes. The bar starts with the program's own panes (see
// the source for their texts); an application inserts its panes among them and removes them
// again. The bar does not own the panes an application adds.
#include "mfc/CRect.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

#include <memory>
#include <vector>

class CMenu;

class AcStatusBarItem {
public:
    virtual ~AcStatusBarItem();

    void SetVisible(BOOL visible) { visible_ = visible != FALSE; }
    BOOL IsVisible() const { return visible_; }
    BOOL Enable(BOOL enable);
    BOOL IsEnabled() const { return enabled_; }
    void SetToolTipText(LPCTSTR text) { tooltip_ = text ? text : L""; }
    CString GetToolTipText() const { return tooltip_; }
    void SetIcon(HICON icon) { icon_ = icon; }
    HICON GetIcon() const { return icon_; }

    // Mouse presses on the item (the host or a test raises them).
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);

private:
    bool visible_ = true;
    bool enabled_ = true;
    CString tooltip_;
    HICON icon_ = nullptr;
};

class AcPane : public AcStatusBarItem {
public:
    void SetText(LPCTSTR text) { text_ = text ? text : L""; }
    CString GetText() const { return text_; }
    void SetStyle(int style) { style_ = style; }
    int GetStyle() const { return style_; }
    void SetMinWidth(int width) { minWidth_ = width; }
    int GetMinWidth() const { return minWidth_; }
    void SetMaxWidth(int width) { maxWidth_ = width; }
    int GetMaxWidth() const { return maxWidth_; }

    // Shows the menu at the pane and answers the chosen item's id, 0 for none: the choice comes
    // from the script as for any tracked popup menu (<menu ITEM>; a greyed item does not fit).
    UINT DisplayPopupPaneMenu(CMenu& menu);

private:
    CString text_;
    int style_ = 0;
    int minWidth_ = 0;
    int maxWidth_ = 0;
};

class AcApStatusBar {
public:
    AcApStatusBar();
    ~AcApStatusBar();

    int GetPaneCount() const { return static_cast<int>(panes_.size()); }
    AcPane* GetPane(int index) const;
    int GetIndex(const AcPane* pane) const; // -1 when the pane is not on the bar
    // FALSE for a null pane or one already on the bar; an index past the end appends.
    BOOL Add(AcPane* pane, BOOL update = TRUE);
    BOOL Insert(int index, AcPane* pane, BOOL update = TRUE);
    BOOL Remove(AcPane* pane, BOOL update = TRUE);
    BOOL Remove(int index, BOOL update = TRUE);
    void Update() { ++updates_; }

    int updateCount() const { return updates_; }

private:
    std::vector<AcPane*> panes_;
    std::vector<std::unique_ptr<AcPane>> own_; // the program's own panes
    int updates_ = 0;
};

AcApStatusBar* acedGetApplicationStatusBar();
