// The rebar-notation parser and the natural order of names, on every line of the input.
#include "FuzzSupport.h"

#include "common/RebarNotation.h"
#include "mfc/Arrays.h"
#include "suite/base/CParms.h"
#include "win32/Utf8.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using tessarel::fuzz::require;
    std::wstring text = tessarel::fromUtf8(tessarel::fuzz::bytesOf(data, size));
    CStringArray names;
    // A name list of a floor's size: more lines only slow the search down.
    constexpr int kMaxLines = 32;
    // With <= an empty text still gives one empty line, and so does the end of a text that closes
    // with a line break: "a\n" gives "a" and "".
    for (size_t start = 0; start <= text.size() && names.GetSize() < kMaxLines;) {
        // The last line has no line break, so npos is cut down to the text's length.
        size_t end = std::min(text.find(L'\n', start), text.size());
        CString line(text.substr(start, end - start).c_str());
        CParms parms;
        int parsed = CommonLogic::ParseRebarNotation(line, parms);
        require(parsed == 0 || parsed == 1, "ParseRebarNotation answers 1 or 0");
        require(parms.GetCount() == (parsed ? 5 : 0), "a notation gives five parameters, a failure none");
        require(!CommonLogic::CompareStringsNatural(line, line), "no name orders before itself");
        names.Add(line);
        start = end + 1;
    }
    std::vector<CString> sorted = CommonLogic::SortStringsNatural(names);
    require(sorted.size() == static_cast<size_t>(names.GetSize()), "sorting keeps every name");
    // Equal sizes alone would miss a swapped name. Counting up for the input and down for the
    // result shows it: a, a, b sorted into a, b, b leaves a at 1 and b at -1. A name not in the
    // input starts at 0 and ends below it.
    std::map<std::wstring, int> count;
    for (int i = 0; i < names.GetSize(); ++i)
        ++count[names[i].GetString()];
    for (const auto& name : sorted)
        --count[name.GetString()];
    require(std::all_of(count.begin(), count.end(), [](const auto& c) { return c.second == 0; }),
            "sorting gives the same names back");
    return 0;
}
