// The bored-pile, wall and isolated-foundation applies.
#include "tables/Zhu_LiangTableInfo.h"

#include "suite/arxbase/KvMfcFun.h"
#include "suite/base/KvCommon.h"
#include "suite/base/KvRegOpr.h"
#include "suite/dataset/CProject_VectorParmsTable.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CGJ_UIControl.h"
#include "suite/project/CProjectConnectTransaction.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/GjParam.h"
#include "tables/Zhu_LiangTableInfo_Shared.h"

using namespace tessarel::tables;
using KvMfc::Fun::DoubleToString;

int CZhu_LiangTableInfo::ApplyGZHTable(const GZHRows& rows, int overwrite, CUIntArray& ids)
{
    CProjectConnectTransaction transaction;
    CSLComponentManager* manager = CSLComponentManager::Instance();
    const CString pileCode = L"51302";
    int result = 1;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        const CKvGZHTableInfo& row = rows[i];
        int comId = 0;
        bool found = false;
        if (!FindOrCreate(row.name, 513, row.comId, row.floorId, comId, found, pileCode)) {
            result = 0;
            continue;
        }
        if (!found)
            CComponentsContainer::SetComAttribute(comId, CComParmsSet_ParmName::GJ_ParmType,
                                                  CComParmsSet_ParmName::VectorID_Gj, pileCode);
        ids.Add(static_cast<UINT>(comId));
        if (found && !overwrite)
            continue;
        std::unique_ptr<NDataModelDataSet> set = ComParms(comId);
        if (!set)
            continue;
        SetComParmValue(set.get(), L"jdbg", DoubleToString(row.top * 1000.0, 3));
        manager->SetComParmDataSet(comId, set.get());
        if (std::unique_ptr<CProject_VectorParmsTable> table = VectorParms(comId)) {
            const std::pair<const wchar_t*, CString> values[] = {
                {L"D", row.d},
                {L"H1", kvcommon::CStr(kvcommon::Calc(row.length) * 1000.0)},
                {L"kccd1", row.kccd},
                {L"kccd2", row.kccd},
                {L"hc1", row.hc1},
                {L"hc2", row.hc2},
                {L"hb", row.hb},
                {L"tczj", row.tczj},
                {L"jqzj", row.jqzj},
                {L"lxgj", row.lxgj},
                {L"jqgj", row.jqgj},
            };
            for (const auto& [name, value] : values)
                SetVectorValue(*table, name, ValueOrZero(value));
            manager->SetVectorParmDataSet(comId, table.get());
        }
        manager->SetComParmDataSet(comId, set.get());
        ResumeSummary(comId);
    }
    return result;
}

int CZhu_LiangTableInfo::ApplyQiangTable(const QiangRows& rows, int overwrite)
{
    using P = GjParam::WallParam;
    CProjectConnectTransaction transaction; // for speed
    CSLComponentManager* manager = CSLComponentManager::Instance();
    int result = 1;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        const CKvQiangTableInfo::CKvQiangTableData& row = rows[i];
        int comId = 0;
        bool found = false;
        if (!FindOrCreate(row.name, row.comType, row.comId, row.floorId, comId, found)) {
            result = 0;
            continue;
        }
        if (found && !overwrite)
            continue;
        if (std::unique_ptr<NDataModelDataSet> set = ComParms(comId)) {
            SetComParmValue(set.get(), P::strDbg, DoubleToString(row.top * 1000.0, 3));
            SetComParmValue(set.get(), P::strDibg, DoubleToString(row.bottom * 1000.0, 3));
            SetComParmValue(set.get(), P::strQh, row.qh);
            SetComParmValue(set.get(), L"spj2", row.spj2);
            SetComParmValue(set.get(), L"zj2", row.zj2);
            SetComParmValue(set.get(), L"spj1", row.spj1);
            SetComParmValue(set.get(), L"zj1", row.zj1);
            SetComParmValue(set.get(), L"ps", row.ps.IsEmpty() ? CString(L"2") : row.ps);
            SetComParmValue(set.get(), L"lj", row.lj);
            manager->SetComParmDataSet(comId, set.get());
        }
        ResumeSummary(comId);
    }
    return result;
}

int CZhu_LiangTableInfo::ApplyDuLiJiChuTable(const DuLiJiChuRows& rows, int overwrite)
{
    CProjectConnectTransaction transaction; // for speed: the rows before an early stop stay applied
    CSLComponentManager* manager = CSLComponentManager::Instance();
    int result = 1;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        const CKvDuLiJiChuTableInfo::CKvDuLiJiChuTableData& row = rows[i];
        int comId = 0;
        bool found = false;
        if (!FindOrCreate(row.name, 503, row.comId, row.floorId, comId, found)) {
            result = 0;
            continue;
        }
        if (found && !overwrite)
            continue;
        if (std::unique_ptr<NDataModelDataSet> set = ComParms(comId)) {
            SetComParmValue(set.get(), GjParam::Jc::strJdbg, row.baseBG);
            SetComParmValue(set.get(), L"jchj", row.jchj);
            SetComParmValue(set.get(), L"jczj", row.jczj);
            CGJ_UIControl::Instance()->UpdataVectorParms(comId, static_cast<int>(Number(row.sectionCode)));
            SetComParmValue(set.get(), CComParmsSet_ParmName::VectorID, row.sectionCode);
            SetComParmValue(set.get(), CComParmsSet_ParmName::VectorID_Gj, row.sectionCode);
            manager->SetComParmDataSet(comId, set.get());
        }
        std::unique_ptr<CProject_VectorParmsTable> table = VectorParms(comId);
        if (!table)
            return 0;
        CString a = row.a, b = row.b;
        CKvWhat what;
        if (CKvRegOpr::getValueForSteel(LR"(.*?(\d+)\s*[xX*]\s*(\d+[.]*\d+).*)", row.sizeText, what) &&
            what.GetSize() > 2) {
            if (a.IsEmpty())
                a = what[1];
            if (b.IsEmpty())
                b = what[2];
        }
        SetVectorValue(*table, L"A", a);
        SetVectorValue(*table, L"B", b);
        SetVectorValue(*table, L"H1", row.h1);
        SetVectorValue(*table, L"H2", row.h2);
        manager->SetVectorParmDataSet(comId, table.get());
        ResumeSummary(comId);
    }
    return result;
}
