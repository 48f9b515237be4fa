// The drawing-file reader: read, save, re-read, export. A drawing that reads saves and exports
// as DXF, and what it saves reads back and saves the same bytes again. The direct reader takes
// no text the general reader refuses, and builds the drawing the general reader builds; read in
// parts, it takes no text it refuses whole.
#include "FuzzSupport.h"

#include <cstdint>
#include <sstream>

#include "cad/AcDbDatabase.h"
#include "cad/DrawingFileReaders.h"
#include "filer/DrawingDirectReader.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "win32/Utf8.h"

namespace {

std::wstring wide(const std::filesystem::path& file)
{
    return tessarel::fromUtf8(file.string());
}

// Both drawings save, and save the same bytes.
void requireSameSaved(AcDbDatabase& a, AcDbDatabase& b, const char* bothSave, const char* same)
{
    using namespace tessarel::fuzz;
    const auto aSaved = scratchFile("a.dwg");
    const auto bSaved = scratchFile("b.dwg");
    require(a.saveAs(wide(aSaved).c_str(), false) == Acad::eOk && b.saveAs(wide(bSaved).c_str(), false) == Acad::eOk,
            bothSave);
    require(readBytes(aSaved) == readBytes(bSaved), same);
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
        const bool taken = tessarel::cad::readDrawingDirect(&direct, directIn);
        if (taken) {
            AcDbDatabase general(false, true);
            std::istringstream generalIn{std::string(bytes)};
            require(tessarel::cad::readDrawingGeneral(&general, generalIn).status == Acad::eOk,
                    "a text the direct reader takes, the general reader takes");
            requireSameSaved(direct, general, "a drawing either reader read saves", "both readers build the same drawing");
        }
        // The same text cut into parts, read on two threads from two streams: taken only
        // where the whole read takes it, and built the same.
        if (size >= 4) {
            AcDbDatabase parts(false, true);
            std::istringstream partsIn{std::string(bytes)}, secondIn{std::string(bytes)};
            // From a sixteenth of the text to a half, so that the cuts fall among the objects.
            const std::uint64_t partSize = 1 + (size / 2 - 1) * (1 + data[0] % 16) / 16;
            if (tessarel::cad::readDrawingDirectInParts(&parts, partsIn, &secondIn, partSize)) {
                require(taken, "a text read in parts, the direct reader takes whole");
                requireSameSaved(direct, parts, "a drawing read in parts saves",
                                 "a text read in parts builds the same drawing");
            }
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
