// The drawing-file reader: read, save, re-read, export. A drawing that reads saves and exports
// as DXF, and what it saves reads back and saves the same bytes again. The direct reader takes
// no text the general reader refuses, and builds the drawing the general reader builds.
#include "FuzzSupport.h"

#include <sstream>

#include "cad/AcDbDatabase.h"
#include "cad/DrawingFileReaders.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "win32/Utf8.h"

namespace {

std::wstring wide(const std::filesystem::path& file)
{
    return tessarel::fromUtf8(file.string());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tessarel::fuzz;
    static bool registered = (tessarel::suite::registerEntityClasses(), true);
    (void)registered;
    const auto bytes = bytesOf(data, size);
    {
        AcDbDatabase direct(false, true);
        std::istringstream directIn{std::string(bytes)};
        if (tessarel::cad::readDrawingDirect(&direct, directIn)) {
            AcDbDatabase general(false, true);
            std::istringstream generalIn{std::string(bytes)};
            require(tessarel::cad::readDrawingGeneral(&general, generalIn).status == Acad::eOk,
                    "a text the direct reader takes, the general reader takes");
            const auto directSaved = scratchFile("direct.dwg");
            const auto generalSaved = scratchFile("general.dwg");
            require(direct.saveAs(wide(directSaved).c_str(), false) == Acad::eOk &&
                        general.saveAs(wide(generalSaved).c_str(), false) == Acad::eOk,
                    "a drawing either reader read saves");
            require(readBytes(directSaved) == readBytes(generalSaved), "both readers build the same drawing");
        }
    }
    const auto input = scratchFile("input.dwg", bytes);
    AcDbDatabase db(false, true);
    if (db.readDwgFile(wide(input).c_str()) != Acad::eOk)
        return 0;
    const auto first = scratchFile("first.dwg");
    require(db.saveAs(wide(first).c_str(), false) == Acad::eOk, "a drawing that reads saves");

    AcDbDatabase again(false, true);
    require(again.readDwgFile(wide(first).c_str()) == Acad::eOk, "a saved drawing reads back");
    const auto second = scratchFile("second.dwg");
    require(again.saveAs(wide(second).c_str(), false) == Acad::eOk, "a re-read drawing saves");
    require(readBytes(first) == readBytes(second), "a re-read drawing saves the same bytes");
    const auto exported = scratchFile("exported.dxf");
    require(db.dxfOut(wide(exported).c_str()) == Acad::eOk, "a drawing that reads exports");
    return 0;
}
