#include "suite/project/CGJType_ListArray.h"

#include "mfc/Arrays.h"

namespace {

struct TypeName {
    int comType;
    const wchar_t* name;
};

constexpr TypeName kNames[] = {
    {101, L"框架梁"}, {102, L"次梁"}, {104, L"基础梁"}, {107, L"基础连梁"}, {111, L"框架连梁"}, {113, L"地框梁"},
};

// Names of kinds that are not in the type list: the concrete walls, and their category (the
// hundreds, 300), whose name is our own guess.
constexpr TypeName kOtherNames[] = {
    {300, L"墙"}, {302, L"砼外墙"}, {303, L"砼内墙"}, {308, L"电梯井墙"},
};

} // namespace

CGJType_ListArray* CGJType_ListArray::Instance()
{
    static CGJType_ListArray list;
    return &list;
}

BOOL CGJType_ListArray::GetComTypeName(int comType, CString& name) const
{
    const auto find = [&](const auto& table) {
        for (const TypeName& entry : table)
            if (entry.comType == comType) {
                name = entry.name;
                return true;
            }
        return false;
    };
    return find(kNames) || find(kOtherNames) ? TRUE : FALSE;
}

CGJ_GJType_ListArray* CGJ_GJType_ListArray::Instance()
{
    static CGJ_GJType_ListArray list;
    return &list;
}

void CGJ_GJType_ListArray::GetIntComTypeArray(CUIntArray& types) const
{
    types.RemoveAll();
    for (const TypeName& entry : kNames)
        types.Add(static_cast<UINT>(entry.comType));
}
