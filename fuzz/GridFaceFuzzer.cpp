// The grid-face reader: a face file's layout loads into a grid or is refused; a face that loads
// gives its columns their captions and sections, however deep its sections nest.
#include "FuzzSupport.h"

#include "suite/ui/GridCtrlForDataSet.h"
#include "win32/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using tessarel::fuzz::require;
    const CString text(tessarel::fromUtf8(tessarel::fuzz::bytesOf(data, size)).c_str());
    CGridCtrlForDataSet grid;
    if (!grid.LoadGridSet(text))
        return 0;
    for (int c = 0; c < grid.GetColumnCount(); ++c) {
        require(grid.GetColumn(c) != nullptr, "a column the grid counts is there");
        require(grid.GetHeader()->GetSection(c) != nullptr, "each column has its header section");
    }
    return 0;
}
