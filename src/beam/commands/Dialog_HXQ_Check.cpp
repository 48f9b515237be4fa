/*
 * Tests an edit's text against a rule string through CKvRegOpr and, when a page finds it refused,
 * tells the user and puts the page's members back into its edits.
 */
#include "beam/commands/Dialog_HXQ_Check.h"

#include "mfc/Arrays.h"
#include "mfc/CDialog.h"
#include "suite/arxbase/KvMfcFun.h"
#include "suite/base/KvRegOpr.h"
#include "suite/ui/UIFunction.h"

namespace HXQCheck {

namespace {
constexpr UINT kInformation = 64; // MB_ICONINFORMATION
}

bool IsAccepted(const CString& rule, const CString& text)
{
    return text.IsEmpty() || CKvRegOpr::CheckValue_Face(rule, text) != 0;
}

bool IsZongJinAccepted(const CString& countRule, const CString& barRule, const CString& text)
{
    CStringArray pieces;
    if (KvMfc::Fun::SplitCString(text, pieces, L"*") == 2)
        return IsAccepted(countRule, pieces[0]) && IsAccepted(barRule, pieces[1]);
    // With no piece at all, an empty string goes on to IsAccepted, which lets it through.
    return IsAccepted(barRule, pieces.GetSize() > 0 ? pieces[0] : CString());
}

void Refuse(CDialog& page)
{
    UIFunction::KVMessageBox(L"输入格式错误，请重新输入。", L"", kInformation);
    page.UpdateData(FALSE);
}

} // namespace HXQCheck
