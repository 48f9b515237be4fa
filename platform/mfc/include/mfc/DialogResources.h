#pragma once
// Dialog and menu resources. A module registers what its resource script would hold: each dialog
// template with its controls, each menu with its items. Dialogs and menus are then made from them
// by id, looked up as MFC finds a resource: the current resource handle, the modules of the
// resource chain, then the application.
#include "win32/WinTypes.h"

#include <string>
#include <vector>

namespace tessarel::mfc {

enum class ControlKind {
    Button, // push, check, radio and group boxes: the BS_ type in the style says which
    Edit,
    Static,
    ComboBox,
    ListBox,
    TabControl,
    TreeControl,
    Custom, // a registered window class (e.g. a grid), named by className
};

struct ControlTemplate {
    UINT id = 0;
    ControlKind kind = ControlKind::Static;
    std::wstring text;
    DWORD style = 0; // WS_, BS_, ES_, CBS_ bits; WS_VISIBLE is added unless hidden is set
    bool hidden = false;
    RECT rect{0, 0, 0, 0};
    std::wstring className;          // for Custom
    std::vector<std::wstring> items; // initial list of a combo or list box
    std::wstring name;               // a name script lines may use for the id
};

// A control of the kind with its id, text, style and rectangle, shown unless hidden.
inline ControlTemplate templateControl(ControlKind kind, UINT id, const wchar_t* text, DWORD style, RECT rect,
                                       bool hidden = false)
{
    ControlTemplate made;
    made.kind = kind;
    made.id = id;
    made.text = text;
    made.style = style;
    made.rect = rect;
    made.hidden = hidden;
    return made;
}

struct DialogTemplate {
    UINT id = 0;
    std::wstring caption;
    DWORD style = 0; // WS_CHILD for a page; WS_VISIBLE shows a modeless dialog once created
    RECT rect{0, 0, 0, 0};
    std::vector<ControlTemplate> controls;
};

// Registers (or replaces) a dialog template of a module; a null module means the host program.
void registerDialogTemplate(HINSTANCE module, DialogTemplate dialog);
void clearDialogTemplates(HINSTANCE module);
// The template of that id, looked up from `first` when given, else from the resource handle on.
const DialogTemplate* findDialogTemplate(UINT id, HINSTANCE first = nullptr);

struct MenuItemTemplate {
    UINT id = 0; // command id; 0 for a separator or a popup
    std::wstring text;
    UINT flags = 0; // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR
    std::vector<MenuItemTemplate> popup; // a submenu when not empty
};

struct MenuTemplate {
    UINT id = 0;
    std::vector<MenuItemTemplate> items;
};

void registerMenuTemplate(HINSTANCE module, MenuTemplate menu);
void clearMenuTemplates(HINSTANCE module);
const MenuTemplate* findMenuTemplate(UINT id, HINSTANCE first = nullptr);

} // namespace tessarel::mfc
