#pragma once
// The pieces a dialog template of the module's resources is made of.
#include "mfc/DialogResources.h"
#include "mfc/WinStyles.h"

namespace tessarel::module {

inline tessarel::mfc::ControlTemplate templateControl(tessarel::mfc::ControlKind kind, UINT id, const wchar_t* text,
                                                      DWORD style, RECT rect)
{
    tessarel::mfc::ControlTemplate made;
    made.kind = kind;
    made.id = id;
    made.text = text;
    made.style = style;
    made.rect = rect;
    return made;
}

inline tessarel::mfc::ControlTemplate templateButton(UINT id, const wchar_t* text, RECT rect,
                                                     DWORD style = BS_PUSHBUTTON)
{
    return templateControl(tessarel::mfc::ControlKind::Button, id, text, style | WS_TABSTOP, rect);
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

} // namespace tessarel::module
