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

bool CompareStringsNatural(const CString& a, const CString& b)
{
    if (b.IsEmpty())
        return false;
    if (a.IsEmpty())
        return true;

    const wchar_t* pa = a.GetString();
    const wchar_t* pb = b.GetString();
    const wchar_t* endA = pa + a.GetLength();
    const wchar_t* endB = pb + b.GetLength();
    while (pa < endA && pb < endB) {
        const wchar_t ca = *pa;
        const wchar_t cb = *pb;
        if (std::iswdigit(static_cast<wint_t>(ca)) && std::iswdigit(static_cast<wint_t>(cb))) {
            wchar_t* numberEndA = nullptr;
            wchar_t* numberEndB = nullptr;
            const double na = std::wcstod(pa, &numberEndA);
            const double nb = std::wcstod(pb, &numberEndB);
            if (std::fabs(na - nb) >= 1e-4)
                return na < nb;
            pa = numberEndA;
            pb = numberEndB;
            continue;
        }
        ++pa;
        ++pb;
        if (ca != cb)
            return CodeUnitLess(ca, cb);
    }
    return a.GetLength() < b.GetLength();
}

std::vector<CString> SortStringsNatural(const CStringArray& strings)
{
    std::vector<CString> sorted;
    sorted.reserve(static_cast<size_t>(strings.GetSize()));
    for (int i = 0; i < strings.GetSize(); ++i)
        sorted.push_back(strings.GetAt(i));
    tessarel::stableMergeSort(sorted, CompareStringsNatural);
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
