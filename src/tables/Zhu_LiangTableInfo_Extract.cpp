#include "tables/Zhu_LiangTableInfo.h"

#include "suite/base/KvCommon.h"
#include "suite/dataset/CProject_VectorParmsTable.h"
#include "suite/project/CAccessProject_ComponentsTable.h"
#include "suite/project/CAccessProject_FloorTable.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/GjParam.h"
#include "tables/Zhu_LiangTableInfo_Shared.h"

#include <initializer_list>
#include <vector>

using namespace tessarel::tables;

namespace {

// Id, floor id, name and floor text of a component.
template <class Row>
void FillHead(Row& row, int comId)
{
    CSLComponentManager* manager = CSLComponentManager::Instance();
    row.comId = comId;
    row.name = manager->GetComName(comId);
    row.floorId = manager->GetFloorId(comId);
    CAccessProject_FloorTable().GetFloorLCMC(row.floorId, row.floorText);
}

// The section parameter of that name; the text stays as it is when the table lacks it.
void ReadVector(const CProject_VectorParmsTable& table, const wchar_t* name, CString& value)
{
    using V = CProject_VectorParmsTable::CFieldInfo;
    for (int row = 1; row <= table.GetRowCount(); ++row)
        if (table.GetAsString(V::parmname, row) == name) {
            value = table.GetAsString(V::parmvalue, row);
            return;
        }
}

// The project's components of the types, from the first id on, in the project's order.
std::vector<int> ComponentsOf(std::initializer_list<UINT> types, int firstId)
{
    CUIntArray typeCodes, ids;
    for (UINT type : types)
        typeCodes.Add(type);
    CAccessProject_ComponentsTable().GetComIDArr_ComTypeArr(typeCodes, ids);
    std::vector<int> out;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        if (static_cast<int>(ids[i]) >= firstId)
            out.push_back(static_cast<int>(ids[i]));
    return out;
}

} // namespace

int CZhu_LiangTableInfo::GetZhuTableFromProject(ZhuRows& rows)
{
    using P = GjParam::ZhuParam;
    rows.RemoveAll();
    CUIntArray ids;
    CAccessProject_ComponentsTable().GetAllComIDArr(ids);
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        const int comId = static_cast<int>(ids[i]);
        int mode = 0;
        if (comId < 101 || CSLComponentManager::Instance()->GetComType(comId) != 201 ||
            !CComponentsContainer::CheckVectorMode_Zhu(comId, mode) || (mode != 1 && mode != 2))
            continue;
        CKvZhuTableInfo row;
        FillHead(row, comId);
        CString top, bottom;
        if (std::unique_ptr<NDataModelDataSet> set = ComParms(comId)) {
            GetComParmValue(set.get(), P::strDbg, top);
            GetComParmValue(set.get(), P::strDibg, bottom);
            GetComParmValue(set.get(), P::strjm, row.jm);
            GetComParmValue(set.get(), P::strqbzj, row.qbzj);
            GetComParmValue(set.get(), P::strjj, row.jj);
            GetComParmValue(set.get(), P::strbzbj, row.bzbj);
            GetComParmValue(set.get(), P::strhzbj, row.hzbj);
            GetComParmValue(set.get(), P::strkj, row.kj);
            GetComParmValue(set.get(), P::strkjzh, row.kjzh);
            GetParmInvalidMsg(set.get(), P::strkjzh, row.kjzhKind);
            // Read so that an extract followed by an apply keeps it.
            GetComParmValue(set.get(), P::strjdygj, row.jdygj);
            GetComParmValue(set.get(), P::strqtgj, row.qtgj);
            top = Resolved(comId, top);
            bottom = Resolved(comId, bottom);
        }
        CString rebuilt;
        if (CComponentsContainer::ReBuildJMParm(comId, 201, rebuilt))
            row.jm = rebuilt;
        row.top = Number(top) / 1000.0;
        row.bottom = Number(bottom) / 1000.0;
        rows.Add(row);
    }
    return 1;
}

int CZhu_LiangTableInfo::GetLianLiangTableFromProject(int liangType, LianLiangRows& rows)
{
    using P = GjParam::LiangParam;
    rows.RemoveAll();
    const int code = RectSectionCode(liangType);
    if (code == 0)
        return 1;
    for (const int comId : ComponentsOf({static_cast<UINT>(liangType)}, 101)) {
        std::unique_ptr<NDataModelDataSet> set = ComParms(comId);
        CString vectorId;
        if (!set || (GetComParmValue(set.get(), CComParmsSet_ParmName::VectorID, vectorId),
                     static_cast<int>(Number(vectorId)) != code))
            continue;
        CKvLianLiangTableInfo row;
        FillHead(row, comId);
        CString top;
        GetComParmValue(set.get(), P::strDbg, top);
        GetComParmValue(set.get(), P::strjm, row.jm);
        GetComParmValue(set.get(), P::strstcj, row.stcj);
        GetComParmValue(set.get(), P::strxbtcj, row.xbtcj);
        GetComParmValue(set.get(), P::strcmyj, row.cmyj);
        GetComParmValue(set.get(), P::strkj, row.kj);
        row.top = Number(Resolved(comId, top)) / 1000.0;
        rows.Add(row);
    }
    return 1;
}

int CZhu_LiangTableInfo::GetGZHTableFromProject(GZHRows& rows)
{
    using P = GjParam::GZHParam;
    rows.RemoveAll();
    for (const int comId : ComponentsOf({513}, 101)) {
        CKvGZHTableInfo row;
        FillHead(row, comId);
        CProject_VectorParmsTable* raw = nullptr;
        if (CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, raw)) {
            std::unique_ptr<CProject_VectorParmsTable> table(raw);
            ReadVector(*table, P::strd, row.d);
            ReadVector(*table, P::strkccd1, row.kccd);
            ReadVector(*table, P::strl, row.length);
            ReadVector(*table, P::strhc1, row.hc1);
            ReadVector(*table, P::strhc2, row.hc2);
            ReadVector(*table, P::strhb, row.hb);
            ReadVector(*table, P::strtczj, row.tczj);
            ReadVector(*table, P::strjqzj, row.jqzj);
            ReadVector(*table, P::strlxgj, row.lxgj);
            ReadVector(*table, P::strjqgj, row.jqgj);
            row.length = kvcommon::CStr(kvcommon::ConvertMmToM(kvcommon::CalcAsInt(row.length)));
        }
        if (std::unique_ptr<NDataModelDataSet> set = ComParms(comId)) {
            CString top;
            GetComParmValue(set.get(), P::strDbg, top);
            row.top = Number(Resolved(comId, top)) / 1000.0;
        }
        row.bottom = row.top - Number(row.length);
        rows.Add(row);
    }
    return 1;
}

int CZhu_LiangTableInfo::GetQiangTableFromProject(QiangRows& rows)
{
    using P = GjParam::WallParam;
    rows.RemoveAll();
    for (const int comId : ComponentsOf({302, 303, 308}, 102)) {
        CKvQiangTableInfo::CKvQiangTableData row;
        FillHead(row, comId);
        row.comType = CSLComponentManager::Instance()->GetComType(comId);
        if (std::unique_ptr<NDataModelDataSet> set = ComParms(comId)) {
            CString top, bottom;
            GetComParmValue(set.get(), P::strDibg, bottom);
            GetComParmValue(set.get(), P::strDbg, top);
            GetComParmValue(set.get(), P::strQh, row.qh);
            GetComParmValue(set.get(), L"spj2", row.spj2);
            GetComParmValue(set.get(), L"spj1", row.spj1);
            GetComParmValue(set.get(), L"zj2", row.zj2);
            GetComParmValue(set.get(), L"zj1", row.zj1);
            GetComParmValue(set.get(), L"lj", row.lj);
            GetComParmValue(set.get(), L"ps", row.ps);
            top = Resolved(comId, top);
            bottom = Resolved(comId, bottom);
            row.bgRange = bottom + L"~" + top;
            row.top = Number(top);
            row.bottom = Number(bottom);
        }
        rows.Add(row);
    }
    return 1;
}

int CZhu_LiangTableInfo::GetDuLiJiChuTableFromProject(DuLiJiChuRows& rows)
{
    rows.RemoveAll();
    for (const int comId : ComponentsOf({503}, 101)) {
        std::unique_ptr<NDataModelDataSet> set = ComParms(comId);
        if (!set)
            continue;
        CKvDuLiJiChuTableInfo::CKvDuLiJiChuTableData row;
        FillHead(row, comId);
        GetComParmValue(set.get(), CComParmsSet_ParmName::VectorID_Gj, row.sectionCode);
        if (row.sectionCode.CompareNoCase(L"50315") == 0 || row.sectionCode.CompareNoCase(L"50316") == 0) {
            GetComParmValue(set.get(), GjParam::Jc::strJdbg, row.baseBG);
            GetComParmValue(set.get(), L"jchj", row.jchj);
            GetComParmValue(set.get(), L"jczj", row.jczj);
        }
        std::unique_ptr<CProject_VectorParmsTable> table = VectorParms(comId);
        if (!table)
            return 0;
        using V = CProject_VectorParmsTable::CFieldInfo;
        for (int r = 1; r <= table->GetRowCount(); ++r) {
            if (table->GetAsInteger(V::datatype, r) != 2)
                continue;
            const CString name = table->GetAsString(V::parmname, r);
            const CString value = table->GetAsString(V::parmvalue, r);
            if (name == L"A")
                row.a = value;
            else if (name == L"B")
                row.b = value;
            else if (name == L"H1")
                row.h1 = value;
            else if (name == L"H2")
                row.h2 = value;
        }
        row.baseBG = Resolved(comId, row.baseBG);
        if (row.baseBG == L"0.000")
            row.baseBG = L"0";
        rows.Add(row);
    }
    return 1;
}
