#pragma once
// The files of a project folder a floor's drawing may be: never the project database, never a
// file another floor holds, never outside the folder, links included.
#include <filesystem>
#include <string>

namespace tessarel::suite {

// "" when the name can be a drawing of the project, else why not: it is empty, holds a control
// character, names a folder, leads out of the project folder or is the project database.
std::string drawingNameProblem(const std::wstring& drawing);

// The drawing's file inside the folder with every link resolved; "" in `problem` when it stays
// inside the folder and is not the project database, else why not.
std::filesystem::path resolveDrawing(const std::filesystem::path& folder, const std::wstring& drawing,
                                     std::string& problem);

// True for a name holding a character below U+0020, U+007F or U+0080 to U+009F.
bool hasControlCharacter(const std::wstring& text);

} // namespace tessarel::suite
