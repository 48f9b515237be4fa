// DXF in. What it reads, DXF out writes and DXF in reads again.
#include "FuzzSupport.h"

#include "cad/AcDbDatabase.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "win32/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tessarel::fuzz;
    // The function runs once per input, but a static local is initialised only once, so the
    // classes are registered a single time per process.
    static bool registered = (tessarel::suite::registerEntityClasses(), true);
    (void)registered;
    const auto input = scratchFile("input.dxf", bytesOf(data, size));
    AcDbDatabase db(true, true);
    // Refused input is a normal outcome, not a finding; only a drawing that was read owes the
    // round trip through a second, fresh database.
    if (db.dxfIn(tessarel::fromUtf8(input.string()).c_str()) != Acad::eOk)
        return 0;
    const auto written = scratchFile("written.dxf");
    require(db.dxfOut(tessarel::fromUtf8(written.string()).c_str()) == Acad::eOk, "a DXF read is written");
    AcDbDatabase again(true, true);
    require(again.dxfIn(tessarel::fromUtf8(written.string()).c_str()) == Acad::eOk, "a DXF written reads back");
    return 0;
}
