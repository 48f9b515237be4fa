#pragma once
// What the entities of model space draw, as an SVG picture a browser shows.
#include <filesystem>
#include <string>

class AcDbDatabase;

namespace tessarel::host {

// Answers "" or the reason the file could not be written.
std::string writeSvg(AcDbDatabase& database, const std::filesystem::path& path);

} // namespace tessarel::host
