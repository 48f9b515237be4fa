// The drawing-file reader: read, save, re-read, export. A drawing that reads saves and exports
// as DXF, and what it saves reads back and saves the same bytes again.
#include "FuzzSupport.h"

#include "cad/AcDbDatabase.h"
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
    const auto input = scratchFile("input.dwg", bytesOf(data, size));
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
