// Side-bar entries in the table's cells.
#include "tables/Dlg_LiangYaoJin.h"

#include "suite/base/KvRegOpr.h"
#include "suite/ui/UIFunction.h"

namespace {

// The five side-bar forms a cell takes.
const wchar_t* const kSideBarForms = L"$5A6.5$|$G5A6.5$|$5A6.5@100$|$G5A6.5@100$|$GA6.5@100$";

} // namespace

CString CDlg_LiangYaoJin::NormaliseSideBarText(const CString& text)
{
    CString replaced = text;
    replaced.Replace(L"x", L"*");
    replaced.Replace(L"X", L"*");
    CKvRegDataContainer items;
    if (!CKvRegOpr::CheckValue(CKvRegOpr::RULE_SIDE_BAR, replaced, items) || items.GetSize() != 1)
        return text;
    const auto* item = dynamic_cast<const CKvRegDataYJGZJ*>(items.GetAt(0));
    if (!item)
        return text;
    CString canonical;
    canonical.Format(L"%s%s%s%s", item->GetGzlxAsStr().GetString(), item->GetPsAsStr().GetString(),
                     item->GetGjRankAsStr().GetString(), item->GetDiaAsStr().GetString());
    return canonical;
}

void CDlg_LiangYaoJin::OnCellEditEnd(NMHDR* header, LRESULT* result)
{
    auto* cell = reinterpret_cast<NMVGRIDCELL*>(header);
    // The grid stores side bars in upper case, and the notation rules read upper-case grade
    // letters: the entry is read as it will be stored.
    CString entered = cell->strText;
    entered.MakeUpper();
    const CString text = NormaliseSideBarText(entered);
    if (!CKvRegOpr::CheckValue(kSideBarForms, text)) {
        UIFunction::KVMessageBox(L"输入不符合规则!", L"", 0);
        *result = 2;
        return;
    }
    cell->strText = text;
    *result = 0;
}
