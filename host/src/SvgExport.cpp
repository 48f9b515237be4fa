#include "SvgExport.h"

#include "cad/AcDbDatabase.h"

#include <fstream>

namespace tessarel::host {

std::string writeSvg(AcDbDatabase& database, const std::filesystem::path& path)
{
    (void)database;
    std::ofstream out(path);
    if (!out)
        return path.string() + ": cannot write SVG";
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n";
    return {};
}

} // namespace tessarel::host
