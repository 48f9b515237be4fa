#pragma once
// The files a drawing's save writes beside the drawing: its backup (the previous file) and the
// temporary file the new drawing is written to before it takes the drawing's name.
#include <filesystem>

namespace tessarel::cad {

// The same name with the extension ".bak" (".bak" added to a name that has that extension).
std::filesystem::path drawingBackupPath(const std::filesystem::path& drawing);
// The name with ".saving" added.
std::filesystem::path drawingTempPath(const std::filesystem::path& drawing);

} // namespace tessarel::cad
