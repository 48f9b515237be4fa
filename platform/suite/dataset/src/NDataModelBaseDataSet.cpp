#include "suite/dataset/NDataModelDataSet.h"

#include <cstddef>
#include <string_view>

const std::vector<NDataModelBaseDataSet::Field>& NDataModelBaseDataSet::Fields() const
{
    static const std::vector<Field> none;
    return m_fields ? *m_fields : none;
}

std::vector<NDataModelBaseDataSet::Field>& NDataModelBaseDataSet::OwnFields()
{
    if (!m_fields)
        m_fields = std::make_shared<std::vector<Field>>();
    else if (m_fields.use_count() > 1)
        m_fields = std::make_shared<std::vector<Field>>(*m_fields);
    return *m_fields;
}

int NDataModelBaseDataSet::AddField(const CString& name, int type, int /*flag*/)
{
    for (const Field& field : Fields())
        if (field.name == name)
            return -1;
    OwnFields().push_back({name, type, false});
    return GetFieldCount() - 1;
}

const CString& NDataModelBaseDataSet::GetFieldName(int col) const
{
    static const CString none;
    return col >= 0 && col < GetFieldCount() ? (*m_fields)[col].name : none;
}

int NDataModelBaseDataSet::GetFieldType(int col) const
{
    return col >= 0 && col < GetFieldCount() ? (*m_fields)[col].type : -1;
}

int NDataModelBaseDataSet::GetColNum(const CString& name) const
{
    // The same text first, by length and characters inline: AddField lets no two fields compare
    // equal, so a field found here is the one the comparisons below find.
    const std::vector<Field>& fields = Fields();
    const std::wstring_view wanted(name.GetString(), static_cast<std::size_t>(name.GetLength()));
    for (int i = 0; i < GetFieldCount(); ++i) {
        const CString& field = fields[i].name;
        if (field.GetLength() == name.GetLength() &&
            std::wstring_view(field.GetString(), static_cast<std::size_t>(field.GetLength())) == wanted)
            return i;
    }
    for (int i = 0; i < GetFieldCount(); ++i)
        if (fields[i].name == name)
            return i;
    for (int i = 0; i < GetFieldCount(); ++i)
        if (fields[i].name.CompareNoCase(name) == 0)
            return i;
    return -1;
}

int NDataModelBaseDataSet::SetFieldPK(int col, int isKey)
{
    if (col < 0 || col >= GetFieldCount())
        return 0;
    OwnFields()[col].primaryKey = isKey != 0;
    return 1;
}

int NDataModelBaseDataSet::IsFieldPK(int col) const
{
    return col >= 0 && col < GetFieldCount() && (*m_fields)[col].primaryKey ? 1 : 0;
}
