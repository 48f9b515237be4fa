#include "suite/dataset/NDataModelDataSet.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <numeric>
#include <optional>

namespace {

std::optional<double> asNumber(const CString& text)
{
    if (text.IsEmpty())
        return std::nullopt;
    // Whole numbers, the most common keys, without the general parse.
    const wchar_t* digits = text.GetString() + (text[0] == L'-' || text[0] == L'+' ? 1 : 0);
    const int count = text.GetLength() - static_cast<int>(digits - text.GetString());
    if (count > 0 && count <= 15 && std::all_of(digits, digits + count, [](wchar_t c) { return c >= L'0' && c <= L'9'; })) {
        long long value = 0;
        for (int i = 0; i < count; ++i)
            value = value * 10 + (digits[i] - L'0');
        return static_cast<double>(text[0] == L'-' ? -value : value);
    }
    wchar_t* end = nullptr;
    double value = std::wcstod(text.GetString(), &end);
    while (end && std::iswspace(*end))
        ++end;
    if (end == text.GetString() || *end != L'\0')
        return std::nullopt;
    return value;
}

CString doubleText(double value)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return CString(buffer, static_cast<int>(result.ptr - buffer));
}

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

// A stable sort of order (row numbers from 0, in row order) when the first key is a whole
// number in every row, spread over no more values than a few times the rows: the rows are
// counted out by the first key, then each run of equal first keys is sorted by the rest (a
// pass over the rows instead of a comparison sort). False, order untouched, for any other key.
template <class FirstKey, class RestLess>
bool sortByWholeFirstKey(std::vector<size_t>& order, bool ascending, bool hasRest, FirstKey first, RestLess rest)
{
    const size_t rows = order.size();
    std::vector<long long> values(rows);
    long long low = 0, high = 0;
    for (size_t r = 0; r < rows; ++r) {
        const std::optional<double> value = first(order[r]);
        if (!value || !(std::fabs(*value) <= 1e15) || *value != std::floor(*value))
            return false;
        values[r] = static_cast<long long>(*value);
        low = r == 0 ? values[r] : std::min(low, values[r]);
        high = r == 0 ? values[r] : std::max(high, values[r]);
    }
    if (static_cast<unsigned long long>(high - low) > 4 * rows + 64)
        return false;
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

} // namespace

std::uint64_t NDataModelDataSet::NewStamp()
{
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

void NDataModelDataSet::TouchField(int col)
{
    if (col >= static_cast<int>(m_fieldStamps.size()))
        m_fieldStamps.resize(static_cast<size_t>(col) + 1, 0);
    m_fieldStamps[col] = NewStamp();
}

void NDataModelDataSet::TouchRows() { m_rowsStamp = NewStamp(); }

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
    for (std::vector<CString>& column : m_columns)
        if (!column.empty())
            column.insert(column.begin() + (row - 1), CString());
    ++m_rowCount;
    return row;
}

int NDataModelDataSet::DeleteRow(int row)
{
    if (!IsRowValid(row))
        return 0;
    for (std::vector<CString>& column : m_columns)
        if (!column.empty())
            column.erase(column.begin() + (row - 1));
    --m_rowCount;
    TouchRows();
    return 1;
}

void NDataModelDataSet::Reset()
{
    for (std::vector<CString>& column : m_columns)
        column.clear();
    m_rowCount = 0;
    TouchRows();
}

bool NDataModelDataSet::HasColumn(int col) const
{
    return col >= 0 && col < static_cast<int>(m_columns.size()) && !m_columns[col].empty();
}

const CString* NDataModelDataSet::Cell(int col, int row) const
{
    if (!IsRowValid(row) || col < 0 || col >= GetFieldCount())
        return nullptr;
    static const CString unset;
    return HasColumn(col) ? &m_columns[col][row - 1] : &unset;
}

CString NDataModelDataSet::GetAsString(int col, int row) const
{
    const CString* cell = Cell(col, row);
    return cell ? *cell : CString();
}

CString NDataModelDataSet::GetAsString(const CString& field, int row) const
{
    return GetAsString(GetColNum(field), row);
}

int NDataModelDataSet::GetAsInteger(int col, int row) const
{
    return static_cast<int>(std::wcstol(GetAsString(col, row).GetString(), nullptr, 10));
}

int NDataModelDataSet::GetAsInteger(const CString& field, int row) const
{
    return GetAsInteger(GetColNum(field), row);
}

double NDataModelDataSet::GetAsDouble(int col, int row) const
{
    return std::wcstod(GetAsString(col, row).GetString(), nullptr);
}

double NDataModelDataSet::GetAsDouble(const CString& field, int row) const
{
    return GetAsDouble(GetColNum(field), row);
}

int NDataModelDataSet::SetAsString(int col, int row, const CString& value)
{
    if (!Cell(col, row))
        return 0;
    // A column is made when a value is first written into it: most fields are never written, and
    // an empty text in a column not made yet reads as it did.
    if (value.IsEmpty() && !HasColumn(col)) {
        TouchField(col);
        return 1;
    }
    if (col >= static_cast<int>(m_columns.size()))
        m_columns.resize(static_cast<size_t>(col) + 1);
    if (m_columns[col].empty())
        m_columns[col].resize(static_cast<size_t>(m_rowCount));
    m_columns[col][row - 1] = value;
    TouchField(col);
    return 1;
}

int NDataModelDataSet::SetAsString(const CString& field, int row, const CString& value)
{
    return SetAsString(GetColNum(field), row, value);
}

int NDataModelDataSet::SetAsInteger(int col, int row, int value)
{
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return SetAsString(col, row, CString(buffer, static_cast<int>(result.ptr - buffer)));
}

int NDataModelDataSet::SetAsInteger(const CString& field, int row, int value)
{
    return SetAsInteger(GetColNum(field), row, value);
}

int NDataModelDataSet::SetAsDouble(int col, int row, double value)
{
    return SetAsString(col, row, doubleText(value));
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
    // Every key is read once per row (numbers parsed once), then the row order is sorted, so a
    // comparison copies and parses nothing.
    struct Key {
        const wchar_t* text;
        std::optional<double> number;
    };
    static const CString empty;
    const size_t rows = static_cast<size_t>(m_rowCount), keys = m_sortFields.size();
    if (rows < 2 || keys == 0)
        return;
    std::vector<Key> table(rows * keys);
    for (size_t k = 0; k < keys; ++k) {
        const int col = m_sortFields[k].col;
        const bool present = HasColumn(col);
        const bool text = GetFieldType(col) == NFIELD_TEXT;
        for (size_t r = 0; r < rows; ++r) {
            const CString& value = present ? m_columns[col][r] : empty;
            table[r * keys + k] = {value.GetString(), text ? std::nullopt : asNumber(value)};
        }
    }
    auto compareFrom = [&](size_t a, size_t b, size_t first) {
        for (size_t k = first; k < keys; ++k) {
            const Key& x = table[a * keys + k];
            const Key& y = table[b * keys + k];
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

    std::vector<size_t> order(rows);
    std::iota(order.begin(), order.end(), size_t{0});
    if (!sortByWholeFirstKey(order, m_sortFields[0].ascending, keys > 1, [&](size_t r) { return table[r * keys].number; },
                             [&](size_t a, size_t b) { return compareFrom(a, b, 1); })) {
        // Rows appended to a sorted table: only the new rows are sorted, then merged in.
        size_t sorted = 1;
        while (sorted < rows && !less(sorted, sorted - 1))
            ++sorted;
        std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(sorted), order.end(), less);
        std::inplace_merge(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(sorted), order.end(), less);
    }
    for (std::vector<CString>& column : m_columns) {
        if (column.empty())
            continue;
        std::vector<CString> reordered;
        reordered.reserve(rows);
        for (size_t r : order)
            reordered.push_back(std::move(column[r]));
        column = std::move(reordered);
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
        CString value = HasColumn(filter.col) ? m_columns[filter.col][index] : CString();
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
    for (std::vector<CString>& column : m_columns) {
        if (column.empty())
            continue;
        int to = 0;
        for (int index = 0; index < m_rowCount; ++index) {
            if (!keep[index])
                continue;
            if (to != index)
                column[to] = std::move(column[index]);
            ++to;
        }
        column.resize(static_cast<size_t>(kept));
    }
    m_rowCount = kept;
    TouchRows();
}
