#include "common/RebarNotation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <string_view>
#include <unordered_map>
#include <vector>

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

namespace {

// Whole numbers of up to 15 digits read exactly as doubles, so two of them compare equal
// exactly when their values are equal.
constexpr int kMaxExactDigits = 15;

// A name made of a text without digits and a whole number running to its end ("KZ12",
// "L007"): its prefix length and a key ordering value first, then the shorter spelling. A null
// met in the prefix sets nullInside (one in the number makes it no such name).
bool prefixNumberKey(const CString& text, int& prefixLength, uint64_t& key, bool& nullInside)
{
    const wchar_t* chars = text.GetString();
    const int length = text.GetLength();
    int at = 0;
    while (at < length && !std::iswdigit(static_cast<wint_t>(chars[at]))) {
        nullInside = nullInside || chars[at] == L'\0';
        ++at;
    }
    const int digits = length - at;
    if (digits == 0 || digits > kMaxExactDigits)
        return false;
    prefixLength = at;
    uint64_t value = 0;
    for (; at < length; ++at) {
        if (chars[at] < L'0' || chars[at] > L'9')
            return false;
        value = value * 10 + static_cast<uint64_t>(chars[at] - L'0');
    }
    key = value * 16 + static_cast<uint64_t>(digits);
    return true;
}

// The stable natural order in linear time where every name is empty or a prefix and a whole
// number; false, with nothing done, for any other name. Empty names come first. Two names
// with different prefixes never reach their numbers, so whole groups of one prefix order as
// any two of their names do; within a group the natural order is by value, then by length.
template <class At>
bool sortPrefixNumbers(size_t count, At at, std::vector<size_t>& order, bool& nullInside)
{
    std::vector<uint64_t> keys(count);
    std::vector<uint32_t> groupOf(count);
    std::vector<size_t> firstOfGroup;
    std::vector<size_t> empties, named;
    std::unordered_map<std::wstring_view, uint32_t> groups;
    std::wstring_view lastPrefix;
    uint32_t lastGroup = 0;
    uint64_t minKey = UINT64_MAX, maxKey = 0;
    for (size_t i = 0; i < count; ++i) {
        const CString& text = at(i);
        if (text.IsEmpty()) {
            empties.push_back(i);
            continue;
        }
        int prefixLength = 0;
        if (!prefixNumberKey(text, prefixLength, keys[i], nullInside))
            return false;
        const std::wstring_view prefix(text.GetString(), static_cast<size_t>(prefixLength));
        // Names of one prefix mostly stand together: the one before is asked first.
        if (named.empty() || prefix != lastPrefix) {
            const auto inserted = groups.emplace(prefix, static_cast<uint32_t>(firstOfGroup.size()));
            if (inserted.second)
                firstOfGroup.push_back(i);
            lastPrefix = prefix;
            lastGroup = inserted.first->second;
        }
        groupOf[i] = lastGroup;
        minKey = std::min(minKey, keys[i]);
        maxKey = std::max(maxKey, keys[i]);
        named.push_back(i);
    }

    std::vector<uint32_t> groupOrder(firstOfGroup.size());
    for (uint32_t g = 0; g < groupOrder.size(); ++g)
        groupOrder[g] = g;
    tessarel::stableMergeSort(groupOrder, [&](uint32_t x, uint32_t y) {
        return CompareStringsNatural(at(firstOfGroup[x]), at(firstOfGroup[y]));
    });
    std::vector<uint32_t> rank(groupOrder.size());
    for (uint32_t r = 0; r < groupOrder.size(); ++r)
        rank[groupOrder[r]] = r;

    // Least significant byte first, each pass stable, then the groups by rank: stable in all.
    std::vector<size_t> buffer(named.size());
    auto countingPass = [&](auto bucketOf, size_t buckets) {
        std::vector<size_t> start(buckets + 1, 0);
        for (size_t i : named)
            ++start[bucketOf(i) + 1];
        for (size_t b = 0; b < buckets; ++b)
            start[b + 1] += start[b];
        for (size_t i : named)
            buffer[start[bucketOf(i)]++] = i;
        named.swap(buffer);
    };
    const uint64_t span = named.empty() ? 0 : maxKey - minKey;
    for (unsigned shift = 0; shift < 64 && (span >> shift) != 0; shift += 8)
        countingPass([&](size_t i) { return static_cast<size_t>(((keys[i] - minKey) >> shift) & 0xFF); }, 256);
    if (groupOrder.size() > 1)
        countingPass([&](size_t i) { return static_cast<size_t>(rank[groupOf[i]]); }, groupOrder.size());

    order = std::move(empties);
    order.insert(order.end(), named.begin(), named.end());
    return true;
}

// Any names: each name's numbers are read once, at every digit, so that the sort's comparisons
// parse nothing; the order is CompareStringsNatural's, sorted the same way.
template <class At>
std::vector<size_t> sortAnyNatural(size_t count, At at, bool& nullInside)
{
    std::vector<std::vector<std::pair<double, int>>> numbers(count);
    for (size_t i = 0; i < count; ++i) {
        const CString& text = at(i);
        numbers[i].resize(static_cast<size_t>(text.GetLength()));
        for (int at = 0; at < text.GetLength(); ++at) {
            if (std::iswdigit(static_cast<wint_t>(text[at])))
                numbers[i][static_cast<size_t>(at)] = numberAt(text, at);
            nullInside = nullInside || text[at] == L'\0';
        }
    }
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i)
        order[i] = i;
    tessarel::stableMergeSort(order, [&](size_t x, size_t y) {
        return naturalLess(at(x), at(y),
                           [&](int at) { return numbers[x][static_cast<size_t>(at)]; },
                           [&](int at) { return numbers[y][static_cast<size_t>(at)]; });
    });
    return order;
}

// Every string's every code unit is read on the way, so whether any holds a null before its end
// comes with the order.
template <class At>
std::vector<size_t> naturalOrder(size_t count, At at, bool& nullInside)
{
    std::vector<size_t> order;
    nullInside = false;
    if (!sortPrefixNumbers(count, at, order, nullInside)) {
        nullInside = false;
        order = sortAnyNatural(count, at, nullInside);
    }
    return order;
}

} // namespace

std::vector<size_t> NaturalOrder(const std::vector<const CString*>& strings, bool& nullInside)
{
    return naturalOrder(strings.size(), [&](size_t i) -> const CString& { return *strings[i]; }, nullInside);
}

std::vector<CString> SortStringsNatural(const CStringArray& strings)
{
    const size_t count = static_cast<size_t>(strings.GetSize());
    bool nullInside = false;
    const std::vector<size_t> order = naturalOrder(
        count, [&](size_t i) -> const CString& { return strings.GetAt(static_cast<INT_PTR>(i)); }, nullInside);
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
