#pragma once
// The column of a named field of the tables a build writes into, kept from one table to the
// next: the kept column serves while the table's field of that place has the very name, else the
// name is looked up as SetAsString by name would.
#include "suite/dataset/NDataModelDataSet.h"

class FieldColumn {
public:
    explicit FieldColumn(const wchar_t* name) : m_name(name) {}

    int Of(const NDataModelDataSet& table)
    {
        if (m_col < 0 || m_col >= table.GetFieldCount() || !(table.GetFieldName(m_col) == m_name))
            m_col = table.GetColNum(m_name);
        return m_col;
    }

private:
    const wchar_t* m_name;
    int m_col = -1;
};
