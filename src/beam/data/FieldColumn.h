#pragma once
// The column of a named field of the tables a build writes into, kept from one table to the
// next: the kept column serves while the table's field of that place has the very name, else the
// name is looked up as SetAsString by name would. A column found by its very name serves without
// a look at the name while the table keeps the list of fields it was found in.
#include <cstdint>
#include <string_view>

#include "suite/dataset/NDataModelDataSet.h"

class FieldColumn {
public:
    explicit FieldColumn(const wchar_t* name) : m_name(name), m_text(name) {}

    int Of(const NDataModelDataSet& table)
    {
        const std::uint64_t fields = table.GetFieldsSerial();
        return fields != 0 && fields == m_fields ? m_col : Find(table, fields);
    }

private:
    [[gnu::noinline]] int Find(const NDataModelDataSet& table, std::uint64_t fields)
    {
        if (m_col < 0 || m_col >= table.GetFieldCount() || !HasName(table.GetFieldName(m_col)))
            m_col = table.GetColNum(m_name);
        // A field matched regardless of case may give way to one of the very name appended later.
        m_fields = m_col >= 0 && HasName(table.GetFieldName(m_col)) ? fields : 0;
        return m_col;
    }

    // The very text, length first: most fields differ in length, and no call is made for them.
    bool HasName(const CString& field) const
    {
        return std::wstring_view(field.GetString(), static_cast<std::size_t>(field.GetLength())) == m_text;
    }

    const wchar_t* m_name;
    std::wstring_view m_text;
    int m_col = -1;
    std::uint64_t m_fields = 0; // the list of fields m_col was found in by its very name
};
