#pragma once
// Script lines for modeless dialogs: they act on a dialog that shows while the program waits
// for something else (a pick, say), and write what it shows to a transcript.
#include "win32/WinTypes.h"

#include <string>
#include <string_view>
#include <vector>

class CDialog;

namespace tessarel::mfc {

// The shown modeless dialog made from that template; null when none shows.
CDialog* findShownModelessDialog(UINT templateId);

// Applies one dialog line ("<cell 1141 0 1 KL2>", "<press IDOK>", ...) to the dialog as a person
// would, then delivers what its handlers posted: "" when done, else why the line does not fit.
std::string applyModelessDialogLine(CDialog& dialog, std::wstring_view line);

// What the dialog shows: "[panel ID]" (a modal dialog: "[dialog ID]") and its caption, then one
// line per shown control in tab order (id, the name its template gives it, kind, text, check
// state, items, and a grid's header and rows).
std::vector<std::wstring> describeShownDialog(const CDialog& dialog);

} // namespace tessarel::mfc
