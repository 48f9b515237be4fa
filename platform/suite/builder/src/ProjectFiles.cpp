/*
 * Decides whether a drawing name may be used within a project folder, and turns it into a full
 * path. drawingNameProblem judges the text alone and answers an empty string when nothing is
 * wrong; resolveDrawing runs it first, then repeats the folder and database checks on the path the
 * file system yields.
 */
#include "suite/builder/ProjectFiles.h"

#include "suite/project/ProjectDb.h"
#include "win32/Utf8.h"

#include <system_error>

namespace fs = std::filesystem;

namespace tessarel::suite {
namespace {

// The project database and the files SQLite keeps beside it.
bool isProjectDatabase(const fs::path& relative)
{
    const std::string name = relative.generic_string();
    const std::string db = ProjectDb::kFileName;
    return name == db || name == db + "-journal" || name == db + "-wal" || name == db + "-shm";
}

bool staysInside(const fs::path& relative)
{
    // On Windows a path such as "C:plan.dwg" is not absolute yet has a root name, so both are
    // asked.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name())
        return false;
    for (const auto& part : relative)
        if (part == "..")
            return false;
    return true;
}

} // namespace

bool hasControlCharacter(const std::wstring& text)
{
    for (wchar_t c : text)
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            return true;
    return false;
}

std::string drawingNameProblem(const std::wstring& drawing)
{
    if (drawing.empty())
        return "is empty";
    if (hasControlCharacter(drawing))
        return "holds a control character";
    // Paths are UTF-8 bytes here: no conversion through the process locale.
    const fs::path relative = fs::path(toUtf8(drawing)).lexically_normal();
    // The name is already normalised: "a/../b.dwg" has become "b.dwg" and passes, while "../b.dwg"
    // keeps its ".." and is refused.
    if (!staysInside(relative))
        return "lies outside the project folder";
    // "sub/" has no filename and "a/.." normalises to ".", so both end here.
    if (!relative.has_filename() || relative.filename() == "." || relative.filename() == "..")
        return "names a folder";
    if (isProjectDatabase(relative))
        return "is the project database";
    return {};
}

fs::path resolveDrawing(const fs::path& folder, const std::wstring& drawing, std::string& problem)
{
    problem = drawingNameProblem(drawing);
    if (!problem.empty())
        return {};
    std::error_code ec;
    // weakly_canonical follows links in the part that exists and accepts a missing tail, so a
    // drawing not yet written can be resolved too.
    const fs::path root = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    const fs::path file = ec ? fs::path() : fs::weakly_canonical(root / fs::path(toUtf8(drawing)), ec);
    if (ec) {
        problem = "cannot be resolved (" + ec.message() + ")";
        return {};
    }
    // A link inside the folder can lead out of it although the name looks fine; the relative path
    // then starts with "..". It is empty when the roots differ, which staysInside also refuses,
    // and "." when the file is the folder itself.
    const fs::path inside = file.lexically_relative(root);
    if (!staysInside(inside) || inside == ".")
        problem = "lies outside the project folder";
    else if (isProjectDatabase(inside))
        problem = "is the project database";
    return problem.empty() ? file : fs::path();
}

} // namespace tessarel::suite
