#include "suite/dataset/NDataModelDataSet.h"

#include <cstddef>
#include <string_view>

int NDataModelBaseDataSet::AddField(const CString& name, int type, int /*flag*/)
{
    for (const Field& field : m_fields)
        if (field.name == name)
            return -1;
    m_fields.push_back({name, type, false});
    return GetFieldCount() - 1;
}

CString NDataModelBaseDataSet::GetFieldName(int col) const
{
    return col >= 0 && col < GetFieldCount() ? m_fields[col].name : CString();
}

int NDataModelBaseDataSet::GetFieldType(int col) const
{
    return col >= 0 && col < GetFieldCount() ? m_fields[col].type : -1;
}

int NDataModelBaseDataSet::GetColNum(const CString& name) const
{
    // The same text first, by length and characters inline: AddField lets no two fields compare
    // equal, so a field found here is the one the comparisons below find.
    const std::wstring_view wanted(name.GetString(), static_cast<std::size_t>(name.GetLength()));
    for (int i = 0; i < GetFieldCount(); ++i) {
        const CString& field = m_fields[i].name;
        if (field.GetLength() == name.GetLength() &&
            std::wstring_view(field.GetString(), static_cast<std::size_t>(field.GetLength())) == wanted)
            return i;
    }
    for (int i = 0; i < GetFieldCount(); ++i)
        if (m_fields[i].name == name)
            return i;
    for (int i = 0; i < GetFieldCount(); ++i)
        if (m_fields[i].name.CompareNoCase(name) == 0)
            return i;
    return -1;
}

int NDataModelBaseDataSet::SetFieldPK(int col, int isKey)
{
    if (col < 0 || col >= GetFieldCount())
        return 0;
    m_fields[col].primaryKey = isKey != 0;
    return 1;
}

int NDataModelBaseDataSet::IsFieldPK(int col) const
{
    return col >= 0 && col < GetFieldCount() && m_fields[col].primaryKey ? 1 : 0;
}
