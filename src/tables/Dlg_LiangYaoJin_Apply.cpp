// Applying the side-bar table to the beams of chosen floors, and undoing it: both work on the
// floors' drawing files, one floor after another, and save each drawing back.
#include "tables/Dlg_LiangYaoJin.h"

#include "common/KvAcDbOpenAction.h"
#include "common/OperationKeys.h"
#include "suite/dataset/CKVLiangInputDataSet.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CGJType_ListArray.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/ui/SL_UIFunction.h"
#include "suite/ui/UIFunction.h"
#include "tables/ApplyLiangYaoJin.h"

namespace {

constexpr const wchar_t* kSource = L"ApplyLiangYaoJin";
// The beam kinds the table is offered for; every other type of the suite's list is withheld.
constexpr int kOfferedKinds[] = {100, 101, 102, 104, 107, 112, 113};
constexpr const wchar_t* kApplied = L"应用成功!";
constexpr const wchar_t* kFailed = L"应用失败，请确认错误后再重试！";

void withheldKinds(CUIntArray& withheld)
{
    CUIntArray listed;
    CGJ_GJType_ListArray::Instance()->GetIntComTypeArray(listed);
    for (INT_PTR i = 0; i < listed.GetSize(); ++i) {
        bool offered = false;
        for (int kind : kOfferedKinds)
            offered = offered || static_cast<int>(listed[i]) == kind;
        if (!offered)
            withheld.Add(listed[i]);
    }
}

// The chooser with the title; false when cancelled.
bool chooseFloorsAndKinds(const wchar_t* title, CUIntArray& floors, CUIntArray& types)
{
    CUIntArray withheld;
    withheldKinds(withheld);
    return SL_UIFunction::Get_GJ_Choose_Floor_ComType(title, withheld, floors, types, 1) != 0;
}

} // namespace

int CDlg_LiangYaoJin::ClearTableSideBars(const CUIntArray& floorIds, const CUIntArray& comTypes)
{
    int failed = 0;
    for (INT_PTR f = 0; f < floorIds.GetSize(); ++f) {
        CString path;
        int owned = 0;
        AcDbDatabase* db = CApplyLiangYaoJin::OpenFloorDwg(static_cast<int>(floorIds[f]), path, owned);
        if (!db) {
            ++failed;
            continue;
        }
        AcDbObjectIdArray supports;
        SLPubFun::GetObjsOfKey(db, EOp_LiangZZ, supports);
        for (int s = 0; s < supports.length(); ++s) {
            TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
            CKvAcLiangZZ* zz = nullptr;
            if (open.Open(zz, supports[s], AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
                continue;
            zz->Invalidate();
            if (!CApplyLiangYaoJin::ContainsComType(CSLComponentManager::Instance()->GetComType(zz->GetComId()),
                                                     comTypes))
                continue;
            for (int i = 0; i < zz->GetKuaCount(); ++i) {
                CKvAcLiangKua* kua = zz->GetKua(i);
                if (!kua->IsYaoJinaApply())
                    continue;
                kua->AddValue(CKVLiangInputDataSet::CFieldInfo::cmyj, L"");
                kua->AddValue(CKVLiangInputDataSet::CFieldInfo::cmlj, L"");
                kua->UndoApply(CKvAcLiangKua::SteelApply);
            }
        }
        if (!CApplyLiangYaoJin::CloseFloorDwg(db, path, owned))
            ++failed;
    }
    return failed;
}

void CDlg_LiangYaoJin::OnApplyTable()
{
    CUIntArray floors, types;
    if (!chooseFloorsAndKinds(L"应用梁腰筋", floors, types))
        return;
    int failed = ClearTableSideBars(floors, types);
    CApplyLiangYaoJin table;
    table.Init(m_arrWidthCondition, m_arrHeightCondition, Table());
    for (INT_PTR f = 0; f < floors.GetSize(); ++f)
        if (!table.ApplyYaoJinToFloor(static_cast<int>(floors[f]), types))
            ++failed;
    // A floor whose drawing could not be read or saved kept what it had: the operator is told.
    UIFunction::KVMessageBox(failed ? kFailed : kApplied, L"", 0);
}

void CDlg_LiangYaoJin::OnUndoApply()
{
    CUIntArray floors, types;
    if (!chooseFloorsAndKinds(L"撤销梁腰筋表应用", floors, types))
        return;
    if (ClearTableSideBars(floors, types))
        UIFunction::KVMessageBox(kFailed, L"", 0);
}
