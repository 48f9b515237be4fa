// Edits typed in the generic member data panel: the rule check before a value is stored, and
// the stored value written to the span at the picked point.
#include "tables/DlgShowData.h"

#include "beam/logic/LiangLogic.h"
#include "cad/AcAxDocLock.h"
#include "common/CurTransactionManager.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/base/KvCommon.h"
#include "suite/dataset/CKVLiangInputDataSet.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/ui/UIFunction.h"
#include "win32/Crt.h"

namespace {

constexpr const wchar_t* kSource = L"DlgShowData";

const wchar_t* const kName = CSysComParamsSetTable::CFieldInfo::parmname;
const wchar_t* const kValue = CSysComParamsSetTable::CFieldInfo::parmvalue;

} // namespace

int CDlgShowData::SupportComId() const
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, m_zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return -1;
    return zz->GetComId();
}

void CDlgShowData::OnGridBeforeEdit(NMHDR* header, LRESULT* result)
{
    // The panel is modeless, so its handlers run outside any command and the drawing has to be
    // locked before its objects are touched. The lock lasts until the handler returns.
    AcAxDocLock lock;
    *result = kAcceptEdit;
    auto* cell = reinterpret_cast<NMVGRIDCELL*>(header);
    if (!m_zzId.isValid()) {
        *result = kRefuseEdit;
        return;
    }
    const int comId = SupportComId();
    const NDataModelDataSet* shown = m_grid.GetDataSet(0);
    if (comId == -1 || !shown)
        return;
    // The notification counts rows from 0, the data set from 1.
    const int row = cell->nRow + 1;
    cell->strText.MakeUpper();
    if (CLiangLogic::Instance()->CheckReg(comId, shown->GetAsString(kName, row), cell->strText))
        return;
    // The editor gets the stored value back.
    cell->strText = shown->GetAsString(kValue, row);
    m_grid.SetFocusedEditText(cell->strText);
    UIFunction::KVMessageBox(kInvalidValue, L"", kWarning);
    // The message box took the focus; the user goes on in the grid.
    m_grid.SetFocus();
    *result = kRefuseEdit;
}

void CDlgShowData::OnGridAfterEdit(NMHDR* header, LRESULT* result)
{
    AcAxDocLock lock;
    *result = kAcceptEdit;
    const auto* cell = reinterpret_cast<const NMVGRIDCELL*>(header);
    // An invalid id and an object that does not open both end as -1, so one test below covers
    // them.
    const int comId = m_zzId.isValid() ? SupportComId() : -1;
    const NDataModelDataSet* shown = m_grid.GetDataSet(0);
    if (comId == -1 || !shown)
        return;
    const int row = cell->nRow + 1;
    const CString name = shown->GetAsString(kName, row);
    // Read back from the shown data set, not from the notification, so it is upper-cased and
    // checked again before it reaches the span.
    CString value = shown->GetAsString(kValue, row);
    value.MakeUpper();
    // A refused value returns before SetLabel, so the span keeps what it had.
    if (!CLiangLogic::Instance()->CheckReg(comId, name, value)) {
        UIFunction::KVMessageBox(kInvalidValue, L"", kWarning);
        return;
    }
    // Elevations are typed in metres and kept in millimetres.
    if (name == CKVLiangInputDataSet::CFieldInfo::bg)
        value = kvcommon::SimpleStr(_wtof(value.GetString()) * 1000.0, 3);
    // The rule check ran on the text as typed and the conversion comes after it: an elevation of
    // 3.6 is checked as 3.6 and written as 3600.
    CLiangLogic::Instance()->SetLabel(m_zzId, m_ptPick, name, value);
    RepaintCurDocument();
}
