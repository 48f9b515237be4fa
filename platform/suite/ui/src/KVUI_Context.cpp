#include "suite/ui/KVUI_Context.h"

#include "suite/base/KvConfig.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/project/CAccessSysData_FaceHelpInfoTable.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CComsService.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/ui/GridCtrlForDataSet.h"

#include <map>
#include <memory>

#include <cwchar>
#include <cwctype>
#include <string>

namespace {

// Side tie bars of beams up to this width take the thinner bar (the rule is in the header).
constexpr double kThinBeamWidth = 350.0;

int LastSpacing(const std::wstring& kj)
{
    const std::size_t at = kj.rfind(L'@');
    if (at == std::wstring::npos)
        return 0;
    std::size_t i = at + 1;
    int value = 0;
    while (i < kj.size() && std::iswdigit(kj[i]))
        value = value * 10 + (kj[i++] - L'0');
    // "@100/200": the spacing after the slash is the one outside the dense zone.
    if (i < kj.size() && kj[i] == L'/') {
        int outer = 0;
        for (++i; i < kj.size() && std::iswdigit(kj[i]); ++i)
            outer = outer * 10 + (kj[i] - L'0');
        if (outer > 0)
            value = outer;
    }
    return value;
}

} // namespace

int CKVUI_Context::GetSoftRunMode()
{
    return KvConfig::Instance()->GetValueI(KN_SoftRun, VN_iSoftRunMode, 1);
}

CKVUI_Context* CKVUI_Context::Instance()
{
    static CKVUI_Context context;
    return &context;
}

int CKVUI_Context::CreateLiangCMLJ(const CString& kj, const CString& ljpz, const CString& width,
                                   CString& result) const
{
    result.Empty();
    const int spacing = LastSpacing(kj.GetString());
    if (spacing <= 0 || ljpz.IsEmpty() || width.IsEmpty())
        return 0;
    const wchar_t first = std::towupper(ljpz[0]);
    const wchar_t grade = first >= L'A' && first <= L'G' ? first : L'A';
    const double beamWidth = std::wcstod(width.GetString(), nullptr);
    const int diameter = beamWidth > kThinBeamWidth ? 8 : 6;
    result = (std::wstring(1, grade) + std::to_wstring(diameter) + L"@" + std::to_wstring(2 * spacing)).c_str();
    return 1;
}

namespace {
std::map<int, int>& pillarAutoUpdates()
{
    static std::map<int, int> settings;
    return settings;
}
} // namespace

int CKVUI_Context::CheckPillarGJIsAutoUpdate(int comId, int /*vectorId*/) const
{
    const auto it = pillarAutoUpdates().find(comId);
    return it == pillarAutoUpdates().end() ? 1 : it->second;
}

void CKVUI_Context::SetPillarGJAutoUpdate(int comId, int autoUpdate) { pillarAutoUpdates()[comId] = autoUpdate; }

NDataModelDataSet* CKVUI_Context::GetComponentJZBZ_UI(int comId) const
{
    NDataModelDataSet* set = CComsService::GetDefaultParmDataSet(comId);
    if (!set)
        return nullptr;
    set->AddField(L"comtype", NFIELD_INTEGER);
    set->AddField(L"UpdateMode", NFIELD_INTEGER);
    for (const wchar_t* field : {L"checkreg", L"listdata", L"parmvalue_base"})
        set->AddField(field, NFIELD_TEXT);
    const std::unique_ptr<NDataModelDataSet> rules(
        CAccessSysData_FaceHelpInfoTable::GetDataSet(CComponentsContainer::Get_GJComType(comId)));
    std::map<std::wstring, CString> ruleOf;
    for (int r = 1; rules && r <= rules->GetRowCount(); ++r)
        ruleOf.emplace(rules->GetAsString(CSysFaceHelpInfoTable::CFieldInfo::colname, r).GetString(),
                       rules->GetAsString(CSysFaceHelpInfoTable::CFieldInfo::exp, r));
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    for (int row = 1; row <= set->GetRowCount(); ++row) {
        set->SetAsInteger(L"comtype", row, comType);
        set->SetAsInteger(L"UpdateMode", row, 0);
        const auto rule = ruleOf.find(set->GetAsString(CSysComParamsSetTable::CFieldInfo::parmname, row).GetString());
        if (rule != ruleOf.end())
            set->SetAsString(L"checkreg", row, rule->second);
    }
    return set;
}

int CKVUI_Context::GridFinishEdit(int /*comType*/, CGridCtrlForDataSet* grid) const
{
    return grid && grid->GetDataSet() ? 1 : 0;
}

std::vector<CKVUI_Context::GridCall>& CKVUI_Context::FinishEditCalls()
{
    static std::vector<GridCall> calls;
    return calls;
}

std::vector<CKVUI_Context::GridCall>& CKVUI_Context::EditButtonCalls()
{
    static std::vector<GridCall> calls;
    return calls;
}

namespace {
std::function<void(int, CGridCtrlForDataSet*)>& editButtonHandler()
{
    static std::function<void(int, CGridCtrlForDataSet*)> handler;
    return handler;
}
} // namespace

int CKVUI_Context::GridFinishEdit(int comId, int comType, CGridCtrlForDataSet* grid) const
{
    FinishEditCalls().push_back({comId, comType, grid});
    return GridFinishEdit(comType, grid);
}

int CKVUI_Context::GetGridEditButtonPess(int comId, int comType, CGridCtrlForDataSet* grid) const
{
    EditButtonCalls().push_back({comId, comType, grid});
    if (editButtonHandler())
        editButtonHandler()(comId, grid);
    return 1;
}

void CKVUI_Context::SetEditButtonHandler(std::function<void(int, CGridCtrlForDataSet*)> handler)
{
    editButtonHandler() = std::move(handler);
}

namespace {
std::vector<CKVUI_Context::GJXXCall>& gjxxCalls()
{
    static std::vector<CKVUI_Context::GJXXCall> calls;
    return calls;
}
std::function<void(int, int)>& gjxxHandler()
{
    static std::function<void(int, int)> handler;
    return handler;
}
} // namespace

int CKVUI_Context::Open_GJXX(int comId, int comType)
{
    gjxxCalls().push_back({comId, comType});
    if (gjxxHandler())
        gjxxHandler()(comId, comType);
    return 1;
}

const std::vector<CKVUI_Context::GJXXCall>& CKVUI_Context::GetGJXXCalls() { return gjxxCalls(); }
void CKVUI_Context::ClearGJXXCalls() { gjxxCalls().clear(); }
void CKVUI_Context::SetGJXXHandler(std::function<void(int, int)> handler) { gjxxHandler() = std::move(handler); }
