// The column and beam applies.
#include "tables/Zhu_LiangTableInfo.h"

#include "suite/arxbase/KvMfcFun.h"
#include "suite/dataset/CProject_VectorParmsTable.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CGJ_UIControl.h"
#include "suite/project/CProjectConnectTransaction.h"
#include "suite/project/CProjectFloorOpr.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/GjParam.h"
#include "suite/ui/KVUI_Context.h"
#include "tables/Zhu_LiangTableInfo_Shared.h"

using namespace tessarel::tables;
using KvMfc::Fun::DoubleToString;

namespace {

void SetSectionCode(NDataModelDataSet* set, int code)
{
    CString text;
    text.Format(L"%d", code);
    SetComParmValue(set, CComParmsSet_ParmName::VectorID, text);
    SetComParmValue(set, CComParmsSet_ParmName::VectorID_Gj, text);
}

} // namespace

int CZhu_LiangTableInfo::ApplyZhuTable(const ZhuRows& rows, int overwrite, CUIntArray& ids)
{
    using P = GjParam::ZhuParam;
    CProjectConnectTransaction transaction;
    CSLComponentManager* manager = CSLComponentManager::Instance();
    int result = 1;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        const CKvZhuTableInfo& row = rows[i];
        int comId = 0;
        bool found = false;
        // A component that cannot be made gets nothing written; the pass goes on and fails.
        if (!FindOrCreate(row.name, 201, row.comId, row.floorId, comId, found)) {
            result = 0;
            continue;
        }
        ids.Add(static_cast<UINT>(comId));
        if (found && !overwrite)
            continue;
        CString top = DoubleToString(row.top * 1000.0, 3);
        const CString bottom = DoubleToString(row.bottom * 1000.0, 3);
        CString storeyHeight;
        if (CProjectFloorOpr::GetFloorCg(row.floorId, storeyHeight) && top == storeyHeight)
            top = L"$cg";
        std::unique_ptr<NDataModelDataSet> set = ComParms(comId);
        if (!set)
            continue;
        SetComParmValue(set.get(), P::strDbg, top);
        SetComParmValue(set.get(), P::strDibg, bottom);
        SetComParmValue(set.get(), P::strjm, row.jm);
        SetComParmValue(set.get(), P::strqbzj, row.qbzj);
        SetComParmValue(set.get(), P::strjj, row.jj);
        SetComParmValue(set.get(), P::strbzbj, row.bzbj);
        SetComParmValue(set.get(), P::strhzbj, row.hzbj);
        SetComParmValue(set.get(), P::strkj, row.kj);
        SetComParmValue(set.get(), P::strkjzh, row.kjzh);
        SetParmInvalidMsg(set.get(), P::strkjzh, row.kjzhKind);
        SetComParmValue(set.get(), P::strjdygj, row.jdygj);
        manager->SetComParmDataSet(comId, set.get());

        // An empty section leaves the shape and the section parameters as they are.
        CStringArray parts;
        const int shape = SectionParts(row.jm, parts);
        if (parts.GetSize() > 0) {
            CGJ_UIControl::Instance()->UpdataVectorParms(comId, shape);
            SetSectionCode(set.get(), shape);
            CString b, h;
            SectionBH(parts, b, h);
            if (std::unique_ptr<CProject_VectorParmsTable> table = VectorParms(comId)) {
                SetVectorValue(*table, L"B", b);
                SetVectorValue(*table, L"H", h);
                SetVectorValue(*table, L"D", h);
                manager->SetVectorParmDataSet(comId, table.get());
            }
        }
        manager->SetComParmDataSet(comId, set.get());
        ResumeSummary(comId);
    }
    return result;
}

int CZhu_LiangTableInfo::ApplyLianLiangTable(int liangType, const LianLiangRows& rows, int overwrite)
{
    using P = GjParam::LiangParam;
    CProjectConnectTransaction transaction; // for speed: the rows before an early stop stay applied
    CSLComponentManager* manager = CSLComponentManager::Instance();
    const int code = RectSectionCode(liangType);
    int result = 1;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        const CKvLianLiangTableInfo& row = rows[i];
        int comId = 0;
        bool found = false;
        if (!FindOrCreate(row.name, liangType, row.comId, row.floorId, comId, found)) {
            result = 0;
            continue;
        }
        if (found && !overwrite)
            continue;
        const CString top = DoubleToString(row.top * 1000.0, 3);
        std::unique_ptr<NDataModelDataSet> set = ComParms(comId);
        if (!set)
            continue;
        CString vectorId;
        GetComParmValue(set.get(), CComParmsSet_ParmName::VectorID, vectorId);
        if (code != 0 && static_cast<int>(Number(vectorId)) != code) {
            CGJ_UIControl::Instance()->UpdataVectorParms(comId, code);
            SetSectionCode(set.get(), code);
        }
        SetComParmValue(set.get(), P::strDbg, top);
        SetComParmValue(set.get(), P::strjm, row.jm);
        SetComParmValue(set.get(), P::strstcj, row.stcj);
        SetComParmValue(set.get(), P::strxbtcj, row.xbtcj);
        SetComParmValue(set.get(), P::strcmyj, row.cmyj);
        SetComParmValue(set.get(), P::strkj, row.kj);
        CString ljpz, width, cmlj;
        CComponentsContainer::GetComAttribute(comId, P::strljpz, ljpz);
        CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Width, width);
        CKVUI_Context::Instance()->CreateLiangCMLJ(row.kj, ljpz, width, cmlj);
        SetComParmValue(set.get(), P::strcmlj, cmlj);
        manager->SetComParmDataSet(comId, set.get());

        std::unique_ptr<CProject_VectorParmsTable> table = VectorParms(comId);
        if (!table)
            return 0;
        CStringArray parts;
        SectionParts(row.jm, parts);
        if (parts.GetSize() > 0) {
            CString b, h;
            SectionBH(parts, b, h);
            SetVectorValue(*table, L"B", b);
            SetVectorValue(*table, L"H", h);
            manager->SetVectorParmDataSet(comId, table.get());
        }
        ResumeSummary(comId);
    }
    return result;
}
