#pragma once
// The pieces a dialog template of the module's resources is made of.
#include "common/ModuleExtensionRecord.h"
#include "mfc/DialogResources.h"
#include "mfc/WinStyles.h"

#include <initializer_list>

namespace tessarel::module {

using tessarel::mfc::ControlKind;
using tessarel::mfc::ControlTemplate;
using tessarel::mfc::DialogTemplate;

// A rectangle as a resource script gives it: left, top, width and height in dialog units.
inline RECT templateArea(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

// A dialog template without its controls yet.
inline tessarel::mfc::DialogTemplate templateDialog(UINT id, const wchar_t* caption, RECT rect, DWORD style = 0)
{
    tessarel::mfc::DialogTemplate made;
    made.id = id;
    made.caption = caption;
    made.style = style;
    made.rect = rect;
    return made;
}

using tessarel::mfc::templateControl;

inline tessarel::mfc::ControlTemplate templateButton(UINT id, const wchar_t* text, RECT rect,
                                                     DWORD style = BS_PUSHBUTTON)
{
    return templateControl(tessarel::mfc::ControlKind::Button, id, text, style | WS_TABSTOP, rect);
}

inline tessarel::mfc::ControlTemplate templateRadio(UINT id, const wchar_t* text, RECT rect)
{
    return templateControl(tessarel::mfc::ControlKind::Button, id, text, BS_AUTORADIOBUTTON | WS_TABSTOP, rect);
}

inline tessarel::mfc::ControlTemplate templateCheck(UINT id, const wchar_t* text, RECT rect)
{
    return templateControl(tessarel::mfc::ControlKind::Button, id, text, BS_AUTOCHECKBOX | WS_TABSTOP, rect);
}

// A group box or a label: no id of its own.
inline tessarel::mfc::ControlTemplate templateGroup(const wchar_t* text, RECT rect)
{
    return templateControl(tessarel::mfc::ControlKind::Button, 0xFFFF, text, BS_GROUPBOX, rect);
}
inline tessarel::mfc::ControlTemplate templateLabel(const wchar_t* text, RECT rect)
{
    return templateControl(tessarel::mfc::ControlKind::Static, 0xFFFF, text, 0, rect);
}

inline tessarel::mfc::ControlTemplate templateDropList(UINT id, RECT rect)
{
    return templateControl(tessarel::mfc::ControlKind::ComboBox, id, L"",
                           CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, rect);
}

inline tessarel::mfc::ControlTemplate templateEdit(UINT id, RECT rect)
{
    return templateControl(tessarel::mfc::ControlKind::Edit, id, L"", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                           rect);
}

// Registers the templates among the module's resources.
inline void registerModuleDialogs(std::initializer_list<tessarel::mfc::DialogTemplate> dialogs)
{
    const HINSTANCE module = theModuleExtension().moduleResourceHandle;
    for (const tessarel::mfc::DialogTemplate& dialog : dialogs)
        tessarel::mfc::registerDialogTemplate(module, dialog);
}

} // namespace tessarel::module
