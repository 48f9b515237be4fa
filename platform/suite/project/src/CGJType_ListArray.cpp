#include "suite/project/CGJType_ListArray.h"

#include "mfc/Arrays.h"

namespace {

struct TypeName {
    int comType;
    const wchar_t* name;
};

constexpr TypeName kNames[] = {
    {101, L"框架梁"}, {102, L"次梁"}, {104, L"基础梁"}, {107, L"基础连梁"}, {111, L"框架连梁"}, {113, L"地框梁"},
    // The wall kinds; the name of the hundreds (300) is our own guess for the walls' category.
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
    for (const TypeName& entry : kNames)
        if (entry.comType == comType) {
            name = entry.name;
            return TRUE;
        }
    return FALSE;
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
