#pragma once
// The modal loop of a headless dialog: applies the script's dialog lines until it ends.
#include <optional>
#include <string>

class CDialog;

namespace tessarel::mfc {
struct DialogLine;
}

namespace tessarel::mfc::detail {

void runModalScript(CDialog& dialog);

// Acts on the dialog as the line says, as a person would: "" when done, else why the line does
// not fit the dialog.
std::string applyDialogLine(CDialog& dialog, const DialogLine& line);

// The item a <menu> line chose while its right click opens a popup: TrackPopupMenu takes it
// before it reads the queue.
std::optional<std::wstring>& pendingMenuChoice();

} // namespace tessarel::mfc::detail
