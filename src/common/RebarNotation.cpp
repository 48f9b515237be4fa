#include "common/RebarNotation.h"

#include <cmath>
#include <cstdint>
#include <cwchar>
#include <cwctype>

#include "common/StableMergeSort.h"
#include "mfc/Arrays.h"
#include "suite/base/CParms.h"
#include "suite/base/KvRegOpr.h"

namespace CommonLogic {

namespace {

// Count, grade letter A to G, diameter (with an optional fraction), and a spacing after "@",
// after a "-" with optional white space before it, or straight after the diameter.
const wchar_t* const kNotationPattern = L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>(?>@|\\s*-)?(\\d+))?";

CString OrZero(const CString& text)
{
    return text.IsEmpty() ? CString(L"0") : text;
}

// The order of two characters by their UTF-16 code units: a character beyond the basic plane
// starts with a high surrogate, which sorts below the code units from U+E000 up.
bool CodeUnitLess(wchar_t a, wchar_t b)
{
    auto leadUnit = [](uint32_t c) -> uint32_t {
        return c > 0xFFFF ? 0xD800 + ((c - 0x10000) >> 10) : c;
    };
    const uint32_t ua = static_cast<uint32_t>(a);
    const uint32_t ub = static_cast<uint32_t>(b);
    if (leadUnit(ua) != leadUnit(ub))
        return leadUnit(ua) < leadUnit(ub);
    return ua < ub;
}

} // namespace

int ParseRebarNotation(const CString& notation, CParms& parms)
{
    parms.RemoveAll();
    CKvWhat groups;
    if (!CKvRegOpr::getValueForSteel(CString(kNotationPattern), notation, groups, 0))
        return 0;

    const CString spacing = OrZero(groups[4]);
    parms.Add(CParm(L"VEXA", OrZero(groups[1]), L"数量", 2));
    parms.Add(CParm(L"JB", groups[2], L"类型", 1));
    parms.Add(CParm(L"d", groups[3], L"直径", 2));
    parms.Add(CParm(L"jj", spacing, L"间距", 2));
    parms.Add(CParm(L"jmjj", spacing, L"加密间距", 2));
    return 1;
}

namespace {

// The natural order of two strings, walking both at once; numberA(i) gives the number a digit
// run at position i of a reads as (wcstod) and the position after it, numberB likewise.
template <class NumberA, class NumberB>
bool naturalLess(const CString& a, const CString& b, NumberA numberA, NumberB numberB)
{
    if (b.IsEmpty())
        return false;
    if (a.IsEmpty())
        return true;

    const wchar_t* textA = a.GetString();
    const wchar_t* textB = b.GetString();
    const int lengthA = a.GetLength(), lengthB = b.GetLength();
    int ia = 0, ib = 0;
    while (ia < lengthA && ib < lengthB) {
        const wchar_t ca = textA[ia];
        const wchar_t cb = textB[ib];
        if (std::iswdigit(static_cast<wint_t>(ca)) && std::iswdigit(static_cast<wint_t>(cb))) {
            const std::pair<double, int> na = numberA(ia), nb = numberB(ib);
            if (std::fabs(na.first - nb.first) >= 1e-4)
                return na.first < nb.first;
            ia = na.second;
            ib = nb.second;
            continue;
        }
        ++ia;
        ++ib;
        if (ca != cb)
            return CodeUnitLess(ca, cb);
    }
    return lengthA < lengthB;
}

std::pair<double, int> numberAt(const CString& text, int at)
{
    wchar_t* end = nullptr;
    const double value = std::wcstod(text.GetString() + at, &end);
    return {value, static_cast<int>(end - text.GetString())};
}

} // namespace

bool CompareStringsNatural(const CString& a, const CString& b)
{
    return naturalLess(a, b, [&](int at) { return numberAt(a, at); }, [&](int at) { return numberAt(b, at); });
}

std::vector<CString> SortStringsNatural(const CStringArray& strings)
{
    // Each string's numbers are read once, at every digit, so that the sort's comparisons
    // parse nothing; the order is CompareStringsNatural's, sorted the same way.
    const size_t count = static_cast<size_t>(strings.GetSize());
    std::vector<std::vector<std::pair<double, int>>> numbers(count);
    for (size_t i = 0; i < count; ++i) {
        const CString& text = strings.GetAt(static_cast<INT_PTR>(i));
        numbers[i].resize(static_cast<size_t>(text.GetLength()));
        for (int at = 0; at < text.GetLength(); ++at)
            if (std::iswdigit(static_cast<wint_t>(text[at])))
                numbers[i][static_cast<size_t>(at)] = numberAt(text, at);
    }
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i)
        order[i] = i;
    tessarel::stableMergeSort(order, [&](size_t x, size_t y) {
        return naturalLess(strings.GetAt(static_cast<INT_PTR>(x)), strings.GetAt(static_cast<INT_PTR>(y)),
                           [&](int at) { return numbers[x][static_cast<size_t>(at)]; },
                           [&](int at) { return numbers[y][static_cast<size_t>(at)]; });
    });
    std::vector<CString> sorted;
    sorted.reserve(count);
    for (size_t i : order)
        sorted.push_back(strings.GetAt(static_cast<INT_PTR>(i)));
    return sorted;
}

int FindStringIndex(const std::vector<CString>& strings, const CString& text)
{
    for (size_t i = 0; i < strings.size(); ++i) {
        if (strings[i].Compare(text.GetString()) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int CopyStringsToArray(const std::vector<CString>& strings, CStringArray& array)
{
    array.RemoveAll();
    for (const CString& text : strings)
        array.Add(text);
    return array.IsEmpty() ? 0 : 1;
}

} // namespace CommonLogic
