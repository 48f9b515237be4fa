#include "suite/dataset/NDataModelDataSet.h"

#include "CodeUnitOrder.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <numeric>
#include <optional>

namespace {

// The value of a text that is a sign and 1 to most digits and nothing else (the most common
// cells), without the general parse; nullopt for any other text.
std::optional<long long> wholeText(const CString& text, int most)
{
    const wchar_t* begin = text.GetString();
    const int length = text.GetLength();
    const bool sign = length > 0 && (begin[0] == L'-' || begin[0] == L'+');
    const int count = length - (sign ? 1 : 0);
    const wchar_t* digits = begin + (sign ? 1 : 0);
    if (count <= 0 || count > most || !std::all_of(digits, digits + count, [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        return std::nullopt;
    long long value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 10 + (digits[i] - L'0');
    return begin[0] == L'-' ? -value : value;
}

std::optional<double> asNumber(const CString& text)
{
    if (text.IsEmpty())
        return std::nullopt;
    if (const std::optional<long long> whole = wholeText(text, 15))
        return static_cast<double>(*whole);
    wchar_t* end = nullptr;
    double value = std::wcstod(text.GetString(), &end);
    while (end && std::iswspace(*end))
        ++end;
    if (end == text.GetString() || *end != L'\0')
        return std::nullopt;
    return value;
}

// The shortest text of a number, as to_chars writes it (digits, signs, point, exponent, inf, nan:
// ASCII, so each character widens as it stands).
struct NumberText {
    wchar_t text[64];
    size_t length = 0;
    template <class Number>
    explicit NumberText(Number value)
    {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        for (const char* c = buffer; c != result.ptr; ++c)
            text[length++] = static_cast<wchar_t>(*c);
    }
    std::wstring_view view() const { return std::wstring_view(text, length); }
};

// -1, 0 or 1: by value when both are numbers, else by code unit.
int compareValues(const CString& a, const CString& b)
{
    auto x = asNumber(a);
    auto y = asNumber(b);
    if (x && y)
        return *x < *y ? -1 : (*y < *x ? 1 : 0);
    int c = a.Compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool holds(const CString& op, int comparison)
{
    if (op == L"=" || op == L"==")
        return comparison == 0;
    if (op == L"<>" || op == L"!=")
        return comparison != 0;
    if (op == L"<")
        return comparison < 0;
    if (op == L"<=")
        return comparison <= 0;
    if (op == L">")
        return comparison > 0;
    if (op == L">=")
        return comparison >= 0;
    return false;
}

// count values as whole numbers with their lowest and highest, when every value is a whole number
// and they spread over no more values than a few times their count; nullopt otherwise.
struct CompactWholes {
    std::vector<long long> values;
    long long low = 0, high = 0;
};
template <class ValueOf>
std::optional<CompactWholes> compactWholes(size_t count, ValueOf valueOf)
{
    CompactWholes wholes;
    wholes.values.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const std::optional<double> value = valueOf(i);
        if (!value || !(std::fabs(*value) <= 1e15) || *value != std::floor(*value))
            return std::nullopt;
        const long long whole = static_cast<long long>(*value);
        wholes.values[i] = whole;
        wholes.low = i == 0 ? whole : std::min(wholes.low, whole);
        wholes.high = i == 0 ? whole : std::max(wholes.high, whole);
    }
    if (static_cast<unsigned long long>(wholes.high - wholes.low) > 4 * count + 64)
        return std::nullopt;
    return wholes;
}

// A stable sort of order (row numbers from 0, in row order) when the first key is a whole
// number in every row, spread over no more values than a few times the rows: the rows are
// counted out by the first key, then each run of equal first keys is sorted by the rest (a
// pass over the rows instead of a comparison sort). False, order untouched, for any other key.
template <class FirstKey, class RestLess>
bool sortByWholeFirstKey(std::vector<size_t>& order, bool ascending, bool hasRest, FirstKey first, RestLess rest)
{
    const size_t rows = order.size();
    std::optional<CompactWholes> wholes = compactWholes(rows, [&](size_t r) { return first(order[r]); });
    if (!wholes)
        return false;
    const std::vector<long long>& values = wholes->values;
    const long long low = wholes->low, high = wholes->high;
    std::vector<size_t> starts(static_cast<size_t>(high - low) + 2, 0);
    auto slot = [&](long long value) { return static_cast<size_t>(ascending ? value - low : high - value); };
    for (long long value : values)
        ++starts[slot(value) + 1];
    for (size_t i = 1; i < starts.size(); ++i)
        starts[i] += starts[i - 1];
    std::vector<size_t> sorted(rows);
    std::vector<size_t> next(starts.begin(), starts.end() - 1);
    for (size_t r = 0; r < rows; ++r)
        sorted[next[slot(values[r])]++] = order[r];
    if (hasRest)
        for (size_t i = 0; i + 1 < starts.size(); ++i)
            if (starts[i + 1] - starts[i] > 1)
                std::stable_sort(sorted.begin() + static_cast<std::ptrdiff_t>(starts[i]),
                                 sorted.begin() + static_cast<std::ptrdiff_t>(starts[i + 1]), rest);
    order = std::move(sorted);
    return true;
}

// The dense ranks of values (from 0 ascending, equal values one rank) into rankOf by the values'
// numbers, when every value is whole and they spread over no more values than a few times their
// count: a pass over a table of the values instead of a sort. Answers the highest rank; nullopt,
// rankOf untouched, for any other values.
template <class ValueOf>
std::optional<std::uint32_t> rankWholes(const std::vector<std::uint32_t>& numbers, ValueOf valueOf,
                                        std::vector<std::uint32_t>& rankOf)
{
    const std::optional<CompactWholes> wholes =
        compactWholes(numbers.size(), [&](size_t i) { return valueOf(numbers[i]); });
    if (numbers.empty() || !wholes)
        return std::nullopt;
    const std::vector<long long>& values = wholes->values;
    std::vector<std::uint32_t> rankAt(static_cast<size_t>(wholes->high - wholes->low) + 1, 0);
    for (long long value : values)
        rankAt[static_cast<size_t>(value - wholes->low)] = 1;
    std::uint32_t seen = 0;
    for (std::uint32_t& at : rankAt) {
        const std::uint32_t present = at;
        at = seen;
        seen += present;
    }
    for (size_t i = 0; i < numbers.size(); ++i)
        rankOf[numbers[i]] = rankAt[static_cast<size_t>(values[i] - wholes->low)];
    return seen - 1;
}

// A stable sort of order by the ranks of its rows, most significant key first: a counting pass
// per key from the last to the first, each keeping the order of equal ranks. highs[k] is at
// least key k's highest rank. The counts are taken in row order, which reads the ranks in turn.
void sortByRanks(std::vector<size_t>& order, const std::vector<std::vector<std::uint32_t>>& ranks,
                 const std::vector<std::uint32_t>& highs)
{
    std::vector<size_t> sorted(order.size());
    for (size_t k = ranks.size(); k-- > 0;) {
        const std::vector<std::uint32_t>& rank = ranks[k];
        std::vector<size_t> next(static_cast<size_t>(highs[k]) + 2, 0);
        for (std::uint32_t r : rank)
            ++next[r + 1];
        for (size_t i = 1; i < next.size(); ++i)
            next[i] += next[i - 1];
        for (size_t row : order)
            sorted[next[rank[row]]++] = row;
        order.swap(sorted);
    }
}

} // namespace

std::uint64_t NDataModelDataSet::NewStamp()
{
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

namespace {

// Out of the writes' way: their common path then saves and restores no registers.
[[gnu::noinline]] void growStamps(std::vector<std::uint64_t>& stamps, int col)
{
    stamps.resize(static_cast<size_t>(col) + 1, 0);
}

} // namespace

void NDataModelDataSet::TouchField(int col)
{
    if (col >= static_cast<int>(m_fieldStamps.size())) [[unlikely]]
        growStamps(m_fieldStamps, col);
    m_fieldStamps[col] = NewStamp();
}

void NDataModelDataSet::TouchRows() { m_rowsStamp = NewStamp(); }

const CString& NDataModelDataSet::Column::NoText()
{
    static const CString empty;
    return empty;
}

namespace {

std::wstring_view contentOf(const CString& text)
{
    return std::wstring_view(text.GetString(), static_cast<size_t>(text.GetLength()));
}

// A column of no more texts than this is searched in order: most parameter sets hold a few.
constexpr size_t kSearchedInOrder = 8;

} // namespace

void NDataModelDataSet::Column::Rehash()
{
    size_t size = 16;
    while (size < 2 * (texts.size() + 1))
        size *= 2;
    slots.assign(size, 0);
    const size_t mask = size - 1;
    for (size_t n = 1; n <= texts.size(); ++n) {
        size_t at = std::hash<std::wstring_view>()(contentOf(texts[n - 1])) & mask;
        while (slots[at])
            at = (at + 1) & mask;
        slots[at] = static_cast<std::uint32_t>(n);
    }
}

void NDataModelDataSet::Column::Compact()
{
    std::vector<std::uint32_t> renumbered(texts.size() + 1, 0);
    for (std::uint32_t n : rows)
        renumbered[n] = 1;
    renumbered[0] = 0; // the empty text stays 0
    std::vector<CString> kept;
    for (size_t n = 1; n <= texts.size(); ++n)
        if (renumbered[n]) {
            kept.push_back(std::move(texts[n - 1]));
            renumbered[n] = static_cast<std::uint32_t>(kept.size());
        }
    for (std::uint32_t& n : rows)
        n = renumbered[n];
    texts = std::move(kept);
    wholes.clear();
    lastWholeNumber = 0;
    byCodeUnit.clear();
    if (texts.size() > kSearchedInOrder)
        Rehash();
    else
        slots.clear();
}

std::uint32_t NDataModelDataSet::Column::Number(std::wstring_view content)
{
    if (content.empty())
        return 0;
    if (slots.empty()) {
        for (size_t n = 1; n <= texts.size(); ++n)
            if (contentOf(texts[n - 1]) == content)
                return static_cast<std::uint32_t>(n);
        if (texts.size() < kSearchedInOrder) {
            texts.emplace_back(content.data(), static_cast<int>(content.size()));
            return static_cast<std::uint32_t>(texts.size());
        }
    }
    const size_t hash = std::hash<std::wstring_view>()(content);
    auto find = [&] {
        const size_t mask = slots.size() - 1;
        size_t at = hash & mask;
        while (slots[at] && contentOf(texts[slots[at] - 1]) != content)
            at = (at + 1) & mask;
        return at;
    };
    if (slots.empty())
        Rehash();
    size_t at = find();
    if (slots[at])
        return slots[at];
    // Texts overwritten since stay until they are many: a field written again and again holds no
    // more than about two texts a row.
    if (texts.size() >= 2 * rows.size() + 64)
        Compact();
    if (2 * (texts.size() + 1) > slots.size())
        Rehash();
    at = find();
    texts.emplace_back(content.data(), static_cast<int>(content.size()));
    slots[at] = static_cast<std::uint32_t>(texts.size());
    return slots[at];
}

// One of the steps of a cell's write, called in this file only, where the compiler may inline it.
std::uint32_t NDataModelDataSet::Column::WholeNumber(int value, size_t rowCount)
{
    // The value written last, while the texts keep their numbers: a field that set after set
    // (or row after row) gets the same value finds it without writing it out.
    if (lastWholeNumber != 0 && value == lastWhole)
        return lastWholeNumber;
    const std::uint32_t number = NumberOfWhole(value, rowCount);
    lastWhole = value;
    lastWholeNumber = number;
    return number;
}

std::uint32_t NDataModelDataSet::Column::NumberOfWhole(int value, size_t rowCount)
{
    // A column of few texts is searched in order, which costs less than a table of its values.
    const size_t bound = 4 * rowCount + 64;
    if (slots.empty() || value < 0 || static_cast<size_t>(value) >= bound)
        return Number(NumberText(value).view());
    const size_t at = static_cast<size_t>(value);
    if (at < wholes.size() && wholes[at])
        return wholes[at];
    const std::uint32_t number = Number(NumberText(value).view()); // may renumber, emptying wholes
    if (at >= wholes.size())
        wholes.resize(std::min(bound, std::max(at + 1, 2 * wholes.size())), 0);
    wholes[at] = number;
    return number;
}

const std::vector<std::uint32_t>& NDataModelDataSet::Column::InCodeUnitOrder()
{
    const size_t known = byCodeUnit.size();
    if (known == texts.size())
        return byCodeUnit;
    auto before = [&](std::uint32_t a, std::uint32_t b) {
        return std::wcscmp(texts[a - 1].GetString(), texts[b - 1].GetString()) < 0;
    };
    for (size_t n = known + 1; n <= texts.size(); ++n)
        byCodeUnit.push_back(static_cast<std::uint32_t>(n));
    const auto added = byCodeUnit.begin() + static_cast<std::ptrdiff_t>(known);
    tessarel::suite::dataset::SortInCodeUnitOrder(byCodeUnit.data() + known, byCodeUnit.data() + byCodeUnit.size(),
                                                  texts);
    std::inplace_merge(byCodeUnit.begin(), added, byCodeUnit.end(), before);
    return byCodeUnit;
}

std::uint64_t NDataModelDataSet::GetFieldStamp(int col) const
{
    if (col < 0 || col >= GetFieldCount())
        return 0;
    const std::uint64_t field = col < static_cast<int>(m_fieldStamps.size()) ? m_fieldStamps[col] : 0;
    return std::max(field, m_rowsStamp);
}

int NDataModelDataSet::InitFieldStr() { return GetFieldCount(); }

NDataModelDataSet* NDataModelDataSet::Clone() const { return new NDataModelDataSet(*this); }

int NDataModelDataSet::InsertRow(int row)
{
    if (row == 0)
        row = GetRowCount() + 1;
    if (row < 1 || row > GetRowCount() + 1)
        return 0;
    // Every column written holds a number for each row, a reset table's too: its columns then
    // take the row as the empty text, without each first write after the reset filling them.
    for (int col : m_filled) {
        Column& column = m_columns[col];
        if (column.rows.size() != static_cast<size_t>(m_rowCount))
            continue;
        // Sets filled a row at a time start with room for a few rows.
        if (column.rows.size() == column.rows.capacity())
            column.rows.reserve(std::max<size_t>(16, 2 * column.rows.capacity()));
        column.rows.insert(column.rows.begin() + (row - 1), 0);
    }
    ++m_rowCount;
    return row;
}

int NDataModelDataSet::DeleteRow(int row)
{
    if (!IsRowValid(row))
        return 0;
    for (Column& column : m_columns)
        if (!column.rows.empty())
            column.rows.erase(column.rows.begin() + (row - 1));
    --m_rowCount;
    TouchRows();
    return 1;
}

void NDataModelDataSet::Reset()
{
    // The columns keep their room for the rows that come next. A column of a few texts keeps
    // them too: a set filled again and again (a support's table) mostly writes the same texts
    // again, found then in the short search instead of made anew. Texts no row holds read as
    // nothing; a column of many lets go of them, with its look-up and orders. Only the columns
    // written hold rows or many texts; they stay listed for the rows inserted next.
    for (int col : m_filled) {
        Column& column = m_columns[col];
        column.rows.clear();
        if (column.texts.size() <= kSearchedInOrder && column.slots.empty())
            continue;
        column.texts.clear();
        column.slots.clear();
        column.wholes.clear();
        column.lastWholeNumber = 0;
        column.byCodeUnit.clear();
    }
    m_rowCount = 0;
    TouchRows();
}

// The cell reads of this file are the hot path of every table: called here only, where the
// compiler may inline them.
bool NDataModelDataSet::HasColumn(int col) const
{
    return col >= 0 && col < static_cast<int>(m_columns.size()) && !m_columns[col].rows.empty();
}

bool NDataModelDataSet::IsCell(int col, int row) const
{
    return IsRowValid(row) && col >= 0 && col < GetFieldCount();
}

const CString* NDataModelDataSet::Cell(int col, int row) const
{
    if (!IsCell(col, row))
        return nullptr;
    return HasColumn(col) ? &m_columns[col].Text(m_columns[col].rows[row - 1]) : &Column::NoText();
}

CString NDataModelDataSet::GetAsString(int col, int row) const
{
    return GetAsStringRef(col, row);
}

const CString& NDataModelDataSet::GetAsStringRef(int col, int row) const
{
    const CString* cell = Cell(col, row);
    return cell ? *cell : Column::NoText();
}

CString NDataModelDataSet::GetAsString(const CString& field, int row) const
{
    return GetAsString(GetColNum(field), row);
}

int NDataModelDataSet::GetAsInteger(int col, int row) const
{
    const CString* cell = Cell(col, row);
    if (!cell)
        return 0;
    // Up to 9 digits fit an int, as wcstol reads them.
    if (const std::optional<long long> whole = wholeText(*cell, 9))
        return static_cast<int>(*whole);
    return static_cast<int>(std::wcstol(cell->GetString(), nullptr, 10));
}

int NDataModelDataSet::GetAsInteger(const CString& field, int row) const
{
    return GetAsInteger(GetColNum(field), row);
}

double NDataModelDataSet::GetAsDouble(int col, int row) const
{
    const CString* cell = Cell(col, row);
    if (!cell)
        return 0.0;
    // Up to 15 digits are exact in a double; "-0" keeps its sign, as wcstod reads it.
    if (const std::optional<long long> whole = wholeText(*cell, 15)) {
        const double magnitude = static_cast<double>(*whole < 0 ? -*whole : *whole);
        return cell->GetString()[0] == L'-' ? -magnitude : magnitude;
    }
    return std::wcstod(cell->GetString(), nullptr);
}

double NDataModelDataSet::GetAsDouble(const CString& field, int row) const
{
    return GetAsDouble(GetColNum(field), row);
}

int NDataModelDataSet::SetAsString(int col, int row, const CString& value)
{
    return SetText(col, row, contentOf(value));
}

int NDataModelDataSet::SetText(int col, int row, std::wstring_view value)
{
    if (!IsCell(col, row))
        return 0;
    // A column is made when a value is first written into it: most fields are never written, and
    // an empty text in a column not made yet reads as it did.
    if (value.empty() && !HasColumn(col)) {
        TouchField(col);
        return 1;
    }
    Store(col, row, ColumnToWrite(col).Number(value));
    return 1;
}

NDataModelDataSet::Column& NDataModelDataSet::ColumnToWrite(int col)
{
    // A column emptied by a reset keeps its room: most writes find their column made.
    if (col < static_cast<int>(m_columns.size()) && m_columns[col].texts.capacity() != 0) [[likely]]
        return m_columns[col];
    return MakeColumn(col);
}

NDataModelDataSet::Column& NDataModelDataSet::MakeColumn(int col)
{
    if (col >= static_cast<int>(m_columns.size()))
        m_columns.resize(static_cast<size_t>(col) + 1);
    Column& column = m_columns[col];
    // Room for the texts of a short set at once (a parameter set's values mostly differ).
    if (column.texts.capacity() == 0)
        column.texts.reserve(std::clamp<size_t>(static_cast<size_t>(m_rowCount), 8, 64));
    return column;
}

void NDataModelDataSet::FillRowsOf(int col)
{
    Column& column = m_columns[col];
    // The first write since the column was emptied: the reset kept its room.
    const size_t rows = static_cast<size_t>(m_rowCount);
    column.rows.reserve(std::max<size_t>(16, rows));
    // Appended within that room, without a call out, for the one or few rows most sets have.
    for (size_t r = 0; r < rows; ++r)
        column.rows.push_back(0);
    if (!column.filled) {
        column.filled = true;
        m_filled.push_back(col);
    }
}

// Inlined into the writes: a reset table's columns already hold the rows inserted since, so the
// common path is a store and a stamp, with the first write into an empty column out of line.
void NDataModelDataSet::Store(int col, int row, std::uint32_t number)
{
    Column& column = m_columns[col];
    if (column.rows.empty()) [[unlikely]]
        FillRowsOf(col);
    column.rows[row - 1] = number;
    TouchField(col);
}

int NDataModelDataSet::CopyRowCells(int from, int to)
{
    if (!IsRowValid(from) || !IsRowValid(to))
        return 0;
    // A column holds each distinct text once, so the text read from one row would be found again
    // as the number that row holds: the number is copied, no text looked up.
    for (int col = 0; col < GetFieldCount(); ++col) {
        if (HasColumn(col))
            Store(col, to, m_columns[col].rows[static_cast<size_t>(from) - 1]);
        else
            TouchField(col); // an empty text into a column not made yet
    }
    return 1;
}

int NDataModelDataSet::SetAsString(const CString& field, int row, const CString& value)
{
    return SetAsString(GetColNum(field), row, value);
}

int NDataModelDataSet::SetAsInteger(int col, int row, int value)
{
    if (!IsCell(col, row))
        return 0;
    // The common write, the value its field took last into a column made and holding its rows,
    // is the kept number and a stamp, as the whole way below gives it; without a call on its path
    // it saves no registers.
    if (static_cast<size_t>(col) < m_columns.size() && static_cast<size_t>(col) < m_fieldStamps.size()) {
        Column& column = m_columns[col];
        if (column.texts.capacity() != 0 && !column.rows.empty() && column.lastWholeNumber != 0 &&
            value == column.lastWhole) {
            column.rows[row - 1] = column.lastWholeNumber;
            m_fieldStamps[col] = NewStamp();
            return 1;
        }
    }
    return SetAsIntegerAnew(col, row, value);
}

int NDataModelDataSet::SetAsIntegerAnew(int col, int row, int value)
{
    Store(col, row, ColumnToWrite(col).WholeNumber(value, static_cast<size_t>(m_rowCount)));
    return 1;
}

int NDataModelDataSet::SetAsInteger(const CString& field, int row, int value)
{
    return SetAsInteger(GetColNum(field), row, value);
}

int NDataModelDataSet::SetAsDouble(int col, int row, double value)
{
    // A whole value below 100000 has the same shortest text as the integer: no exponent form is
    // shorter than its digits.
    if (value >= 0 && value < 100000 && value == std::floor(value) && !std::signbit(value))
        return SetAsInteger(col, row, static_cast<int>(value));
    return SetText(col, row, NumberText(value).view());
}

int NDataModelDataSet::SetAsDouble(const CString& field, int row, double value)
{
    return SetAsDouble(GetColNum(field), row, value);
}

void NDataModelDataSet::ResetSortField() { m_sortFields.clear(); }

int NDataModelDataSet::AddSortField(const CString& field, int ascending)
{
    int col = GetColNum(field);
    if (col < 0)
        return 0;
    m_sortFields.push_back({col, ascending != 0});
    return 1;
}

void NDataModelDataSet::Sort()
{
    // Each key's distinct texts are read once (numbers parsed once). A key whose texts compare
    // all by value or all by code unit orders the rows as a rank of its texts does, and when
    // every key does, the rows are counted out key by key; otherwise the row order is sorted by
    // comparing the texts, which then copies and parses nothing. Ranks of whole numbers close
    // together are counted out too; texts take the column's kept code-unit order.
    struct Key {
        const wchar_t* text = nullptr;
        std::optional<double> number;
    };
    const size_t rows = static_cast<size_t>(m_rowCount), keys = m_sortFields.size();
    if (rows < 2 || keys == 0)
        return;
    std::vector<std::vector<Key>> keyOf(keys);               // by text number
    std::vector<const std::uint32_t*> numberOf(keys, nullptr); // by row; null: every row empty
    std::vector<std::vector<std::uint32_t>> ranks(keys);     // by row, ascending order; empty where none
    std::vector<std::uint32_t> highs(keys, 0);               // each key's highest rank
    bool ranked = true;
    for (size_t k = 0; k < keys; ++k) {
        const int col = m_sortFields[k].col;
        const Column* column = HasColumn(col) ? &m_columns[col] : nullptr;
        const bool text = GetFieldType(col) == NFIELD_TEXT;
        const size_t count = column ? column->texts.size() + 1 : 1;
        std::vector<char> used(count, 0);
        if (column) {
            numberOf[k] = column->rows.data();
            for (std::uint32_t n : column->rows)
                used[n] = 1;
        } else {
            used[0] = 1;
        }
        keyOf[k].resize(count);
        static const CString empty;
        auto textOf = [&](size_t n) -> const CString& {
            return column ? column->Text(static_cast<std::uint32_t>(n)) : empty;
        };
        // The texts whole values were written as are known by value: their numbers need no parse,
        // nor the texts a read while only numbers are compared.
        std::vector<std::int32_t> wholeOf;
        if (column && !text && !column->wholes.empty()) {
            wholeOf.assign(count, -1);
            for (size_t v = 0; v < column->wholes.size(); ++v)
                if (column->wholes[v])
                    wholeOf[column->wholes[v]] = static_cast<std::int32_t>(v);
        }
        bool numbers = false, others = false;
        std::vector<std::uint32_t> distinct;
        for (size_t n = 0; n < count; ++n) {
            if (!used[n])
                continue;
            Key& key = keyOf[k][n];
            if (n < wholeOf.size() && wholeOf[n] >= 0) {
                key.number = wholeOf[n];
            } else {
                const CString& value = textOf(n);
                key.text = value.GetString();
                if (!text)
                    key.number = asNumber(value);
            }
            (key.number ? numbers : others) = true;
            if (key.number && std::isnan(*key.number))
                others = true; // compares equal to everything: only the comparison orders it
            distinct.push_back(static_cast<std::uint32_t>(n));
        }
        // Comparisons read a key's texts only where a text is not a number.
        if (others)
            for (std::uint32_t n : distinct)
                if (!keyOf[k][n].text)
                    keyOf[k][n].text = textOf(n).GetString();
        if (!ranked || (numbers && others)) {
            ranked = false;
            continue;
        }
        std::vector<std::uint32_t> rankOf(count, 0);
        std::optional<std::uint32_t> highest;
        if (numbers)
            highest = rankWholes(distinct, [&](std::uint32_t n) { return keyOf[k][n].number; }, rankOf);
        if (!highest) {
            auto before = [&](std::uint32_t a, std::uint32_t b) {
                const Key& x = keyOf[k][a];
                const Key& y = keyOf[k][b];
                return numbers ? *x.number < *y.number : std::wcscmp(x.text, y.text) < 0;
            };
            if (!numbers && column) {
                // The texts held, in code-unit order, the empty text before the first text it does
                // not follow (a text may begin with a code unit below the terminator's).
                distinct.clear();
                bool emptyPlaced = !used[0];
                for (std::uint32_t n : m_columns[col].InCodeUnitOrder()) {
                    if (!emptyPlaced && std::wcscmp(column->Text(n).GetString(), L"") >= 0) {
                        distinct.push_back(0);
                        emptyPlaced = true;
                    }
                    if (used[n])
                        distinct.push_back(n);
                }
                if (!emptyPlaced)
                    distinct.push_back(0);
            } else {
                std::sort(distinct.begin(), distinct.end(), before);
            }
            highest = 0;
            for (size_t i = 0; i < distinct.size(); ++i) {
                if (i > 0 && before(distinct[i - 1], distinct[i]))
                    ++*highest;
                rankOf[distinct[i]] = *highest;
            }
        }
        const std::uint32_t rank = *highest;
        highs[k] = rank;
        if (!m_sortFields[k].ascending)
            for (std::uint32_t n : distinct)
                rankOf[n] = rank - rankOf[n];
        ranks[k].resize(rows);
        for (size_t r = 0; r < rows; ++r)
            ranks[k][r] = rankOf[numberOf[k] ? numberOf[k][r] : 0];
    }

    std::vector<size_t> order(rows);
    std::iota(order.begin(), order.end(), size_t{0});
    if (ranked) {
        sortByRanks(order, ranks, highs);
    } else {
        auto keyAt = [&](size_t row, size_t k) -> const Key& { return keyOf[k][numberOf[k] ? numberOf[k][row] : 0]; };
        auto compareFrom = [&](size_t a, size_t b, size_t first) {
            for (size_t k = first; k < keys; ++k) {
                const Key& x = keyAt(a, k);
                const Key& y = keyAt(b, k);
                int c = 0;
                if (x.number && y.number)
                    c = *x.number < *y.number ? -1 : (*y.number < *x.number ? 1 : 0);
                else
                    c = std::clamp(std::wcscmp(x.text, y.text), -1, 1); // as CString::Compare
                if (c != 0)
                    return m_sortFields[k].ascending ? c < 0 : c > 0;
            }
            return false;
        };
        auto less = [&](size_t a, size_t b) { return compareFrom(a, b, 0); };
        if (!sortByWholeFirstKey(order, m_sortFields[0].ascending, keys > 1, [&](size_t r) { return keyAt(r, 0).number; },
                                 [&](size_t a, size_t b) { return compareFrom(a, b, 1); })) {
            // Rows appended to a sorted table: only the new rows are sorted, then merged in.
            size_t sorted = 1;
            while (sorted < rows && !less(sorted, sorted - 1))
                ++sorted;
            std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(sorted), order.end(), less);
            std::inplace_merge(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(sorted), order.end(), less);
        }
    }
    std::vector<std::uint32_t> reordered(rows);
    for (Column& column : m_columns) {
        if (column.rows.empty())
            continue;
        for (size_t i = 0; i < rows; ++i)
            reordered[i] = column.rows[order[i]];
        column.rows.swap(reordered);
    }
}

int NDataModelDataSet::SetFilter(const CString& field, const CString& op, const CString& value)
{
    int col = GetColNum(field);
    bool knownOp = holds(op, -1) || holds(op, 0) || holds(op, 1);
    if (col < 0 || !knownOp)
        return 0;
    m_filters.push_back({col, op, value});
    return 1;
}

void NDataModelDataSet::ResetFilter() { m_filters.clear(); }

bool NDataModelDataSet::Passes(int index) const
{
    for (const Filter& filter : m_filters) {
        static const CString empty;
        const CString& value = HasColumn(filter.col) ? m_columns[filter.col].Text(m_columns[filter.col].rows[index]) : empty;
        if (!holds(filter.op, compareValues(value, filter.value)))
            return false;
    }
    return true;
}

void NDataModelDataSet::DoFilter()
{
    std::vector<bool> keep(static_cast<size_t>(m_rowCount));
    int kept = 0;
    for (int index = 0; index < m_rowCount; ++index)
        kept += (keep[index] = Passes(index)) ? 1 : 0;
    for (Column& column : m_columns) {
        if (column.rows.empty())
            continue;
        int to = 0;
        for (int index = 0; index < m_rowCount; ++index)
            if (keep[index])
                column.rows[to++] = column.rows[index];
        column.rows.resize(static_cast<size_t>(kept));
    }
    m_rowCount = kept;
    TouchRows();
}
