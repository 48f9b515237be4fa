#include "CodeUnitOrder.h"

#include <algorithm>
#include <cwchar>

namespace tessarel::suite::dataset {

namespace {

// A run this short is sorted by comparing its texts.
constexpr std::ptrdiff_t kCompared = 32;
// Code units below this are counted out one bucket each; a run meeting any other unit at a depth
// (a wide character, a unit read as negative) is sorted by comparing its texts from there.
constexpr wchar_t kBuckets = 128;
// Past this many shared code units a run is compared too: each counted position past the first may
// nest one call deeper, and texts sharing ever-longer prefixes must not run the stack out.
constexpr size_t kCountedDepth = 256;

struct Run {
    const std::vector<CString>& texts;
    std::uint32_t* scratch; // as long as the whole range, lined up with its start
    std::uint32_t* start;

    wchar_t unitAt(std::uint32_t n, size_t depth) const { return texts[n - 1].GetString()[depth]; }

    void compare(std::uint32_t* first, std::uint32_t* last, size_t depth) const
    {
        std::sort(first, last, [&](std::uint32_t a, std::uint32_t b) {
            return std::wcscmp(texts[a - 1].GetString() + depth, texts[b - 1].GetString() + depth) < 0;
        });
    }

    // [first, last): texts equal in their first depth code units, none ended before depth.
    void sort(std::uint32_t* first, std::uint32_t* last, size_t depth) const
    {
        while (last - first > 1) {
            if (last - first <= kCompared || depth >= kCountedDepth)
                return compare(first, last, depth);
            size_t end[kBuckets] = {};
            for (const std::uint32_t* at = first; at != last; ++at) {
                const wchar_t unit = unitAt(*at, depth);
                if (unit < 0 || unit >= kBuckets)
                    return compare(first, last, depth);
                ++end[unit];
            }
            const wchar_t shared = unitAt(*first, depth);
            if (end[shared] == static_cast<size_t>(last - first)) {
                if (shared == 0)
                    return; // all ended: equal
                ++depth;
                continue;
            }
            for (wchar_t unit = 1; unit < kBuckets; ++unit)
                end[unit] += end[unit - 1];
            // Counted out from the last, each bucket keeps its texts' order.
            std::uint32_t* out = scratch + (first - start);
            for (std::uint32_t* at = last; at != first;) {
                --at;
                out[--end[unitAt(*at, depth)]] = *at;
            }
            std::copy(out, out + (last - first), first);
            // end[u] is now where bucket u begins; the ended texts (bucket 0) are equal.
            for (wchar_t unit = 1; unit < kBuckets; ++unit) {
                const size_t to = unit + 1 < kBuckets ? end[unit + 1] : static_cast<size_t>(last - first);
                sort(first + end[unit], first + to, depth + 1);
            }
            return;
        }
    }
};

} // namespace

void SortInCodeUnitOrder(std::uint32_t* first, std::uint32_t* last, const std::vector<CString>& texts)
{
    std::vector<std::uint32_t> scratch(static_cast<size_t>(last - first));
    Run{texts, scratch.data(), first}.sort(first, last, 0);
}

} // namespace tessarel::suite::dataset
