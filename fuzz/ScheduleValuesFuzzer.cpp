// The schedule cells' value parsers: an elevation range parses to finite bounds or not at all,
// and a size found in a text is one the text holds.
#include "FuzzSupport.h"

#include "tables/ScheduleValueParsers.h"
#include "win32/Utf8.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using tessarel::fuzz::require;
    const CString text(tessarel::fromUtf8(tessarel::fuzz::bytesOf(data, size)).c_str());
    CString lowText = L"unset", highText = L"unset";
    const int isRange = ParseRangeText(text, lowText, highText);
    require(isRange || (lowText == L"unset" && highText == L"unset"), "a text that is no range sets no bound");

    double low = 7.0, high = 7.0;
    if (ParseRangeValues(text, low, high)) {
        require(isRange, "a range of numbers is a range of texts");
        require(std::isfinite(low) && std::isfinite(high), "range bounds are finite");
    } else {
        require(low == 7.0 && high == 7.0, "a failed parse sets no bound");
    }

    for (int allowSingle : {0, 1}) {
        CString found = L"unset";
        ExtractSizeText(text, found, allowSingle);
        if (found != L"unset")
            for (int i = 0; i < found.GetLength(); ++i)
                require((found[i] >= L'0' && found[i] <= L'9') || found[i] == L'*', "a size is digits and '*'");
    }
    return 0;
}
