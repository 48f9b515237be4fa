#include "suite/project/CComponentsContainer.h"

#include <cwchar>

#include "ProjectText.h"
#include "suite/base/KvCommon.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::cstring;
using tessarel::suite::project;
using tessarel::suite::wide;

namespace {

BOOL answer(const std::optional<std::wstring>& found, CString& value)
{
    if (!found)
        return FALSE;
    value = cstring(*found);
    return TRUE;
}

bool known(int comId) { return project() && project()->findComponent(comId); }

} // namespace

BOOL CComponentsContainer::GetComAttribute(int comId, const CString& name, CString& value)
{
    return GetComAttribute(comId, name.GetString(), value);
}

BOOL CComponentsContainer::GetComAttribute(int comId, const wchar_t* name, CString& value)
{
    if (!project())
        return FALSE;
    // Asked for every member a build reads: the name's text goes into one kept buffer (as wide()
    // takes it, up to its first null) instead of a new string each time.
    thread_local std::wstring key;
    key.assign(name);
    const std::wstring* found = project()->findAttribute(comId, key);
    if (!found)
        return FALSE;
    value = cstring(*found);
    return TRUE;
}

BOOL CComponentsContainer::GetComAttribute(int comId, const CString& group, const CString& name,
                                           CString& value)
{
    return project() ? answer(project()->attribute(comId, wide(group), wide(name)), value) : FALSE;
}

BOOL CComponentsContainer::SetComAttribute(int comId, const CString& name, const CString& value)
{
    return SetComAttribute(comId, CString(), name, value);
}

BOOL CComponentsContainer::SetComAttribute(int comId, const CString& group, const CString& name,
                                           const CString& value)
{
    if (!known(comId))
        return FALSE;
    project()->setAttribute(comId, wide(group), wide(name), wide(value));
    return TRUE;
}

int CComponentsContainer::Get_GJComType(int comId)
{
    CString type;
    if (GetComAttribute(comId, CComParmsSet_ParmName::GJComType, type))
        return static_cast<int>(std::wcstol(type.GetString(), nullptr, 10));
    auto component = project() ? project()->component(comId) : std::nullopt;
    return component ? component->type : -1;
}

BOOL CComponentsContainer::CheckVectorMode(int comId, int& mode)
{
    CString text;
    if (!GetComAttribute(comId, CComParmsSet_ParmName::VectorMode, text))
        return FALSE;
    mode = static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
    return TRUE;
}

BOOL CComponentsContainer::CheckVectorMode_Zhu(int comId, int& mode)
{
    return CheckVectorMode(comId, mode);
}

int CComponentsContainer::GetComParms_VectorID(int comId)
{
    CString text;
    if (!GetComAttribute(comId, CComParmsSet_ParmName::VectorID, text))
        return 0;
    return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
}

namespace {
CString withStoreyHeight(const CString& text, double storeyHeight)
{
    CString expr = text;
    const CString value = CString(L"(") + kvcommon::CStr(storeyHeight) + L")";
    expr.Replace(CComponentsContainer::kStoreyHeightSymbol, value.GetString());
    return expr;
}
} // namespace

BOOL CComponentsContainer::IsCgExp(const CString& text)
{
    if (text.Find(kStoreyHeightSymbol) < 0)
        return FALSE;
    double value = 0.0;
    return kvcommon::CalcString(withStoreyHeight(text, 0.0), value) ? TRUE : FALSE;
}

double CComponentsContainer::CalCgExp(const CString& text, double storeyHeight)
{
    if (!IsCgExp(text))
        return 0.0;
    return kvcommon::Calc(withStoreyHeight(text, storeyHeight));
}

CString CComponentsContainer::TransComParms_ParmValue(int comId, const CString& value)
{
    const tessarel::suite::ComponentRecord* component = project() ? project()->findComponent(comId) : nullptr;
    if (!component)
        return value;
    CString expr = value;
    expr.Replace(L"$cg", kStoreyHeightSymbol);
    if (!IsCgExp(expr))
        return value;
    auto floor = project()->floor(component->floorId);
    return kvcommon::CStr(CalCgExp(expr, floor ? floor->storeyHeight : 0.0));
}

BOOL CComponentsContainer::ReBuildJMParm(int comId, int comType, CString& text)
{
    if (!known(comId))
        return FALSE;
    auto parm = [&](const wchar_t* name) { return project()->vectorParm(comId, name); };
    const int code = GetComParms_VectorID(comId);
    const bool circle = comType / 100 == 2 && code == 20102;
    const bool rectangle = (comType / 100 == 2 && code == 20101) || (comType / 100 == 1 && code % 100 == 1);
    if (circle) {
        auto d = parm(L"D");
        if (!d)
            return FALSE;
        text = cstring(*d);
        return TRUE;
    }
    if (!rectangle)
        return FALSE;
    auto b = parm(L"B");
    auto h = parm(L"H");
    if (!b || !h)
        return FALSE;
    text = cstring(*b + L"*" + *h);
    return TRUE;
}

BOOL CComponentsContainer::ReSumGJBz_VectorInfo(int comId, CString& text)
{
    if (!known(comId))
        return FALSE;
    std::wstring summary;
    for (const tessarel::suite::VectorParmRecord& parm : project()->vectorParms(comId)) {
        if (!summary.empty())
            summary += L' ';
        summary += parm.name + L"=" + parm.value;
    }
    text = cstring(summary);
    return TRUE;
}
