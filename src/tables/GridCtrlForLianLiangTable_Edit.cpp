// Committing an edit of the beam schedule, with the top elevation that takes a storey range.
#include "tables/GridCtrlForLianLiangTable.h"

#include "suite/base/BgLimitOpr.h"
#include "suite/base/KvCommon.h"
#include "suite/base/KvRegOpr.h"
#include "suite/calc/FloorCC.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"
#include "suite/project/CProjectFloorOpr.h"
#include "suite/ui/UIFunction.h"
#include "tables/ScheduleValueParsers.h"
#include "tables/SharedFloorCC.h"
#include "win32/Crt.h"

namespace {

using LL = CKvLianLiangTable;

const wchar_t* const kInvalid = L"警告：您输入的值不合法！";

} // namespace

void CGridCtrlForLianLiangTable::SetEditText(CGridCell cell, CString& text)
{
    CellEdit edit;
    if (!BeginEdit(cell, text, edit))
        return;
    const CString& caption = edit.caption;
    const int row = edit.row;
    if (!IsValueValid(GetRuleKey(caption), row, text)) {
        text = edit.old;
        SetFocusedEditText(edit.old);
        UIFunction::KVMessageBox(kInvalid, L"", 0);
        return;
    }
    if (IsField(caption, LL::TBG)) {
        // The column takes a range as well as an elevation, so its check is the range form's.
        if (!CBgLimitOpr::GetInstance().CheckstrBgRangeM(text)) {
            UIFunction::KVMessageBox(CBgLimitOpr::GetInstance().GetHintMsg(), L"", 0);
            return;
        }
        if (!kvcommon::IsNumeric(text) && !PlaceOnRange(text, row)) {
            UIFunction::KVMessageBox(kInvalid, L"", 0);
            return;
        }
    }
    CGridCtrlForDataSet::SetEditText(cell, text);
    PropagateEdit(caption, row, text);
}

bool CGridCtrlForLianLiangTable::PlaceOnRange(const CString& range, int row)
{
    int first = 0, last = 0;
    if (!GetRangeStoreys(range, first, last))
        return false;
    const CFloorCC* floorCC = GetSharedFloorCC();
    int floorId = 0;
    floorCC->GetFloorId(first, floorId);
    CString floorText;
    if (first == last)
        CProjectFloorOpr::GetFloorLCMC(floorId, floorText);
    else
        floorText.Format(L"%d~%d", first / 10, last / 10);
    int showId = 0;
    CProjectFloorOpr::GetFloorShowId(floorId, showId);
    NDataModelDataSet* set = GetDataSet();
    set->SetAsString(LL::LCBH, row, floorText);
    set->SetAsString(LL::FLOORSHOWID, row, kvcommon::CStr(showId));
    return true;
}

int CGridCtrlForLianLiangTable::GetRangeStoreys(const CString& range, int& firstStorey, int& lastStorey)
{
    double low = 0.0, high = 0.0;
    CKvRegDataContainer items;
    CString lowText, highText;
    if (CKvRegOpr::CheckValue(CKvRegOpr::RULE_ELEVATION_RANGE, range, items) &&
        tessarel::tables::RangeBoundsOf(items, lowText, highText)) {
        low = _wtof(lowText);
        high = _wtof(highText);
    }
    if (kvcommon::CompareDbl(low, high) > 1)
        return 0;
    const CFloorCC* floorCC = GetSharedFloorCC();
    if (!floorCC || !floorCC->GetInsectCC(kvcommon::ConvertMToMm(low), kvcommon::ConvertMToMm(high), firstStorey,
                                          lastStorey))
        return 0;
    double bottom = 0.0, top = 0.0;
    if (floorCC->GetCCBG(lastStorey, bottom, top) && kvcommon::CompareDbl(bottom, kvcommon::ConvertMToMm(high)) == 0)
        floorCC->GetCCPre(lastStorey, lastStorey);
    return 1;
}
