#include "suite/project/CGJ_UIControl.h"

#include <cwchar>
#include <set>

#include "ProjectText.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/ComponentTemplates.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::project;

CGJ_UIControl* CGJ_UIControl::Instance()
{
    static CGJ_UIControl control;
    return &control;
}

BOOL CGJ_UIControl::InsertGJ(int comType, int floorId, const CString& name, int mode, int& comId) const
{
    CString code;
    if (int byType = tessarel::suite::defaultSectionCode(comType))
        code.Format(L"%d", byType);
    return InsertGJ(comType, floorId, name, mode, comId, code);
}

BOOL CGJ_UIControl::InsertGJ(int comType, int floorId, const CString& name, int /*mode*/, int& comId,
                             const CString& sectionCode) const
{
    if (!project() || name.IsEmpty() || !project()->floor(floorId))
        return FALSE;
    const int code = static_cast<int>(std::wcstol(sectionCode.GetString(), nullptr, 10));
    auto isSectionCode = [](const std::wstring& name) {
        return name == CComParmsSet_ParmName::VectorID || name == CComParmsSet_ParmName::VectorID_Gj;
    };
    std::vector<tessarel::suite::AttributeRecord> attributes;
    for (const tessarel::suite::DefaultParmRecord& parm : project()->defaultParms(comType))
        if (code == 0 || !isSectionCode(parm.name))
            attributes.push_back({L"", parm.name, parm.value});
    std::vector<tessarel::suite::VectorParmRecord> section;
    if (code != 0) {
        const std::wstring text = std::to_wstring(code);
        attributes.push_back({L"", CComParmsSet_ParmName::VectorID, text});
        attributes.push_back({CComParmsSet_ParmName::GJ_ParmType, CComParmsSet_ParmName::VectorID_Gj, text});
        // A component made from a table is drawn by its section.
        attributes.push_back({L"", CComParmsSet_ParmName::VectorMode, L"1"});
        section = tessarel::suite::sectionTemplate(code);
    }
    comId = project()->addComponent({0, comType, floorId, tessarel::suite::wide(name), L""}, attributes, section);
    return TRUE;
}

BOOL CGJ_UIControl::UpdataVectorParms(int comId, int sectionCode) const
{
    if (!project() || !project()->findComponent(comId) || !tessarel::suite::hasSectionTemplate(sectionCode))
        return FALSE;
    const std::vector<tessarel::suite::VectorParmRecord> now = project()->vectorParms(comId);
    std::vector<tessarel::suite::VectorParmRecord> shaped = tessarel::suite::sectionTemplate(sectionCode);
    for (auto& row : shaped)
        for (const auto& old : now)
            if (old.name == row.name)
                row.value = old.value;
    bool same = shaped.size() == now.size();
    for (size_t i = 0; same && i < shaped.size(); ++i)
        same = shaped[i].name == now[i].name && shaped[i].value == now[i].value &&
               shaped[i].dataType == now[i].dataType;
    if (!same)
        project()->replaceVectorParms(comId, shaped);
    return TRUE;
}

void CGJ_UIControl::UpdatePillarGJByRecogn(int comId)
{
    m_recognised.push_back(comId);
}

BOOL CGJ_UIControl::SetLiangJZBZ_DataSet(int& comId, int floorId, int comType, const CString& name,
                                         const NDataModelDataSet* set) const
{
    using Info = CSysComParamsSetTable::CFieldInfo;
    if (!project() || !set)
        return FALSE;
    int target = comId;
    if (auto named = project()->findComponentByName(tessarel::suite::wide(name), comType, floorId))
        target = *named;
    if (!project()->findComponent(target))
        return FALSE;
    std::set<std::wstring> parameters;
    for (const tessarel::suite::DefaultParmRecord& parm : project()->defaultParms(comType))
        parameters.insert(parm.name);
    const std::vector<tessarel::suite::AttributeRecord> stored = project()->allAttributes(target);
    std::vector<tessarel::suite::AttributeRecord> rows;
    for (int row = 1; row <= set->GetRowCount(); ++row) {
        const std::wstring parm = tessarel::suite::wide(set->GetAsString(Info::parmname, row));
        if (!parameters.count(parm))
            continue;
        tessarel::suite::AttributeRecord record{L"", parm, tessarel::suite::wide(set->GetAsString(Info::parmvalue, row))};
        for (const tessarel::suite::AttributeRecord& was : stored)
            if (was.name == parm) {
                record.group = was.group;
                record.invalidMsg = was.invalidMsg;
                break;
            }
        rows.push_back(std::move(record));
    }
    if (!rows.empty())
        project()->setAttributeRows(target, rows);
    comId = target;
    return TRUE;
}
