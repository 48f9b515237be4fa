#include "suite/base/KvRegOpr.h"

#include "KvRegOprMatch.h"

CString CKvWhat::operator[](int index) const
{
    return index >= 0 && index < GetSize() ? m_groups[index] : CString();
}

CString CKvRegData::Value(size_t index) const
{
    return index < m_values.size() ? m_values[index] : CString();
}

CKvRegData* CKvRegDataContainer::GetAt(int index) const
{
    return index >= 0 && index < GetSize() ? m_items[index].get() : nullptr;
}

int CKvRegOpr::getValueForSteel(const CString& pattern, const CString& text, CKvWhat& what,
                                int /*flag*/)
{
    auto groups = tessarel::regopr::matchWhole(pattern.GetString(), text.GetString());
    if (!groups)
        return 0;
    std::vector<CString> values;
    for (const std::wstring& group : *groups)
        values.emplace_back(group.c_str());
    what.SetGroups(std::move(values));
    return 1;
}
