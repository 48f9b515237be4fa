#include "suite/dataset/NDataModelDataSet.h"

#include <algorithm>
#include <charconv>
#include <cwchar>
#include <cwctype>
#include <numeric>
#include <optional>

namespace {

std::optional<double> asNumber(const CString& text)
{
    if (text.IsEmpty())
        return std::nullopt;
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

} // namespace

int NDataModelDataSet::InitFieldStr() { return GetFieldCount(); }

NDataModelDataSet* NDataModelDataSet::Clone() const { return new NDataModelDataSet(*this); }

int NDataModelDataSet::InsertRow(int row)
{
    if (row == 0)
        row = GetRowCount() + 1;
    if (row < 1 || row > GetRowCount() + 1)
        return 0;
    m_rows.insert(m_rows.begin() + (row - 1), std::vector<CString>(m_fields.size()));
    return row;
}

int NDataModelDataSet::DeleteRow(int row)
{
    if (!IsRowValid(row))
        return 0;
    m_rows.erase(m_rows.begin() + (row - 1));
    return 1;
}

void NDataModelDataSet::Reset() { m_rows.clear(); }

const CString* NDataModelDataSet::Cell(int col, int row) const
{
    if (!IsRowValid(row) || col < 0 || col >= GetFieldCount())
        return nullptr;
    const std::vector<CString>& cells = m_rows[row - 1];
    static const CString unset;
    return col < static_cast<int>(cells.size()) ? &cells[col] : &unset;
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
    std::vector<CString>& cells = m_rows[row - 1];
    if (col >= static_cast<int>(cells.size()))
        cells.resize(m_fields.size());
    cells[col] = value;
    return 1;
}

int NDataModelDataSet::SetAsString(const CString& field, int row, const CString& value)
{
    return SetAsString(GetColNum(field), row, value);
}

int NDataModelDataSet::SetAsInteger(int col, int row, int value)
{
    CString text;
    text.Format(L"%d", value);
    return SetAsString(col, row, text);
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
        const CString* text;
        std::optional<double> number;
    };
    static const CString empty;
    const size_t rows = m_rows.size(), keys = m_sortFields.size();
    std::vector<Key> table(rows * keys);
    for (size_t r = 0; r < rows; ++r)
        for (size_t k = 0; k < keys; ++k) {
            const int col = m_sortFields[k].col;
            const CString* text = col < static_cast<int>(m_rows[r].size()) ? &m_rows[r][col] : &empty;
            table[r * keys + k] = {text, m_fields[col].type == NFIELD_TEXT ? std::nullopt : asNumber(*text)};
        }
    std::vector<size_t> order(rows);
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        for (size_t k = 0; k < keys; ++k) {
            const Key& x = table[a * keys + k];
            const Key& y = table[b * keys + k];
            int c = 0;
            if (x.number && y.number)
                c = *x.number < *y.number ? -1 : (*y.number < *x.number ? 1 : 0);
            else
                c = std::clamp(x.text->Compare(*y.text), -1, 1);
            if (c != 0)
                return m_sortFields[k].ascending ? c < 0 : c > 0;
        }
        return false;
    });
    std::vector<std::vector<CString>> sorted;
    sorted.reserve(rows);
    for (size_t r : order)
        sorted.push_back(std::move(m_rows[r]));
    m_rows = std::move(sorted);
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

bool NDataModelDataSet::Passes(const std::vector<CString>& row) const
{
    for (const Filter& filter : m_filters) {
        CString value = filter.col < static_cast<int>(row.size()) ? row[filter.col] : CString();
        if (!holds(filter.op, compareValues(value, filter.value)))
            return false;
    }
    return true;
}

void NDataModelDataSet::DoFilter()
{
    std::erase_if(m_rows, [this](const std::vector<CString>& row) { return !Passes(row); });
}
