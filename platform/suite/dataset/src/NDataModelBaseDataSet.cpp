#include "suite/dataset/NDataModelDataSet.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
// Lists from this many fields on answer a name by a look-up instead of a walk.
constexpr std::size_t kIndexedFields = 16;

std::uint64_t newListSerial()
{
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
} // namespace

const std::vector<NDataModelBaseDataSet::Field>& NDataModelBaseDataSet::Fields() const
{
    static const std::vector<Field> none;
    return m_fields ? m_fields->fields : none;
}

std::vector<NDataModelBaseDataSet::Field>& NDataModelBaseDataSet::OwnFields()
{
    if (!m_fields) {
        m_fields = std::make_shared<FieldList>();
        m_fields->serial = newListSerial();
    } else if (m_fields.use_count() > 1) {
        m_fields = std::make_shared<FieldList>(FieldList{m_fields->fields, {}, newListSerial()});
    }
    // The names may move: the look-up is made again when next asked.
    m_fields->byName.clear();
    return m_fields->fields;
}

int NDataModelBaseDataSet::AddField(const CString& name, int type, int /*flag*/)
{
    for (const Field& field : Fields())
        if (field.name == name)
            return -1;
    OwnFields().push_back({name, type, false});
    return GetFieldCount() - 1;
}

const CString& NDataModelBaseDataSet::NoFieldName()
{
    static const CString none;
    return none;
}

int NDataModelBaseDataSet::GetFieldType(int col) const
{
    return col >= 0 && col < GetFieldCount() ? m_fields->fields[col].type : -1;
}

int NDataModelBaseDataSet::GetColNum(const CString& name) const
{
    // The same text first, by length and characters inline: AddField lets no two fields compare
    // equal, so a field found here is the one the comparisons below find.
    const std::vector<Field>& fields = Fields();
    const std::wstring_view wanted(name.GetString(), static_cast<std::size_t>(name.GetLength()));
    auto textOf = [](const CString& text) {
        return std::wstring_view(text.GetString(), static_cast<std::size_t>(text.GetLength()));
    };
    if (fields.size() >= kIndexedFields) {
        // A long list answers the same text by its look-up, made from the names once.
        auto& byName = m_fields->byName;
        if (byName.empty())
            for (int i = 0; i < GetFieldCount(); ++i)
                byName.emplace(textOf(fields[i].name), i);
        if (auto it = byName.find(wanted); it != byName.end())
            return it->second;
    } else {
        for (int i = 0; i < GetFieldCount(); ++i)
            if (textOf(fields[i].name) == wanted)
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
    return col >= 0 && col < GetFieldCount() && m_fields->fields[col].primaryKey ? 1 : 0;
}
