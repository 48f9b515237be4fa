#pragma once
// Menus: loaded from the menu templates a module registers (DialogResources.h) or built in code.
// A popup tracked with TrackPopupMenu is answered by the script: the next line <menu item>
// chooses an item by its command id or its text (as written, without its & marks, or without
// a bracketed mnemonic such as "(&Z)"); <esc> or
// <cancel>, or a script at its end, closes the popup without a choice. Any other line, an item
// the popup lacks, or a greyed item fails the script.
#include "mfc/CObject.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

#include <vector>

class CWnd;

#define MF_BYCOMMAND 0x0000
#define MF_BYPOSITION 0x0400
#define MF_STRING 0x0000
#define MF_ENABLED 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_UNCHECKED 0x0000
#define MF_CHECKED 0x0008
#define MF_POPUP 0x0010
#define MF_SEPARATOR 0x0800
#define MFS_GRAYED 0x0003

#define TPM_LEFTBUTTON 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_LEFTALIGN 0x0000
#define TPM_CENTERALIGN 0x0004
#define TPM_RIGHTALIGN 0x0008
#define TPM_TOPALIGN 0x0000
#define TPM_VCENTERALIGN 0x0010
#define TPM_BOTTOMALIGN 0x0020
#define TPM_NONOTIFY 0x0080
#define TPM_RETURNCMD 0x0100

class CMenu : public CObject {
    DECLARE_DYNAMIC(CMenu)

public:
    CMenu() = default;
    ~CMenu() override; // destroys the menu it holds

    HMENU m_hMenu = nullptr;
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }
    static CMenu* FromHandle(HMENU menu);

    BOOL LoadMenu(UINT resourceId);
    BOOL CreatePopupMenu();
    BOOL CreateMenu();
    BOOL DestroyMenu();
    BOOL Attach(HMENU menu);
    HMENU Detach();

    BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
    BOOL DeleteMenu(UINT position, UINT flags);
    BOOL RemoveMenu(UINT position, UINT flags);
    // Answer the previous state (MF_GRAYED, MF_DISABLED, MF_CHECKED bits), -1 for no such item.
    UINT EnableMenuItem(UINT item, UINT enable);
    UINT CheckMenuItem(UINT item, UINT check);
    UINT GetMenuState(UINT item, UINT flags) const;

    int GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const; // -1 for a popup, 0 for a separator
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    // The popup at a position; the object lives as long as the menu.
    CMenu* GetSubMenu(int position) const;

    // With TPM_RETURNCMD answers the chosen command (0 for none); otherwise sends the owner
    // WM_COMMAND for the choice, through the message queue, and answers whether one was made.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);
};

namespace tessarel::mfc {

struct TrackedMenu {
    HMENU menu;
    UINT chosen; // 0 when dismissed
};

// Every popup tracked since the log was last cleared, in order.
std::vector<TrackedMenu>& trackedMenuLog();

// Answers a tracked popup from the script as TrackPopupMenu does: the chosen command, 0 when none.
UINT choosePopupItem(HMENU menu);

} // namespace tessarel::mfc
