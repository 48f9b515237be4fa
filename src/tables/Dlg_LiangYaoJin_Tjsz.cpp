/*
 * Asks for one width or height range and adds it as text such as "200<w<=300" to a list of
 * conditions. The caller sets the mode, or loads a condition to edit, and hands over the existing
 * list before showing the dialog; OnInitDialog then fills the combo boxes from those values. On OK
 * the range is checked against the list and inserted in ascending order, and the caller reads the
 * list back with GetConditions. The dialog works on its own copy, so a cancelled run leaves the
 * caller's list as it was.
 */
#include "tables/Dlg_LiangYaoJin_Tjsz.h"

#include <algorithm>
#include <cerrno>
#include <cwchar>
#include <limits>

#include "suite/base/KvRegOpr.h"
#include "suite/ui/SL_UIFunction.h"
#include "suite/ui/UIFunction.h"
#include "tables/YaoJinDialogTemplates.h"

namespace {

// Each list separates its entries with ';', and an entry holds two texts parted by a backslash.
// The second is the one used in a condition, such as "hw".
struct Presets {
    const wchar_t* lowerValues;
    const wchar_t* upperValues;
    const wchar_t* variables;
    const wchar_t* variable;
};

const Presets kWidthPresets{
    L"0\\0;200\\200;250\\250;300\\300;350\\350;400\\400;450\\450;500\\500;600\\600;700\\700;800\\800;",
    L"200\\200;250\\250;300\\300;350\\350;400\\400;450\\450;500\\500;600\\600;700\\700;800\\800;1000\\1000",
    L"梁宽\\w", L"w"};
const Presets kHeightPresets{
    L"0\\0;450\\450;650\\650;850\\850;1050\\1050;1250\\1250;1450\\1450;",
    L"450\\450;650\\650;850\\850;1050\\1050;1250\\1250;1450\\1450;1650\\1650;", L"梁腹高\\hw;梁高\\h;", L"hw"};
const wchar_t* const kOperators = L"<\\<;<=\\<=;";

// The pieces of a condition as the rule library reads them: lower bound, "<", "=", variable,
// "<", "=", upper bound.
const wchar_t* const kConditionPattern = L"(\\d+)?(<)?(=)?(\\w+)?(<)?(=)?(\\d+)?";

// The text's leading whole number; false when it lies outside the int range.
bool boundOf(const CString& text, int& value)
{
    // wcstoll sets errno on overflow but does not clear it on success, so an earlier ERANGE would
    // otherwise be taken for this one. 3000000000 fits a long long and is refused by the int
    // limits instead.
    errno = 0;
    const long long number = std::wcstoll(text.GetString(), nullptr, 10);
    if (errno == ERANGE || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(number);
    return true;
}

// The same, held to the int range: a stored condition compares by its nearest int bounds.
int leadingNumber(const CString& text)
{
    // Text without a leading number gives 0, so "w<=200" counts as starting at 0. 3000000000 is
    // held to 2147483647.
    const long long number = std::wcstoll(text.GetString(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

BEGIN_MESSAGE_MAP(CDlg_LiangYaoJin_Tjsz, CDialog)
ON_CBN_EDITCHANGE(CDlg_LiangYaoJin_Tjsz::IDC_LOWER_VALUE, &CDlg_LiangYaoJin_Tjsz::OnLowerValueEdit)
ON_CBN_EDITCHANGE(CDlg_LiangYaoJin_Tjsz::IDC_UPPER_VALUE, &CDlg_LiangYaoJin_Tjsz::OnUpperValueEdit)
END_MESSAGE_MAP()

CDlg_LiangYaoJin_Tjsz::CDlg_LiangYaoJin_Tjsz(CWnd* parent) : CDialog(IDD, parent)
{
    RegisterYaoJinDialogTemplates();
}

void CDlg_LiangYaoJin_Tjsz::SetMode(int mode)
{
    m_nMode = mode;
}

// Only stores the parts; OnInitDialog puts them into the combo boxes, which are not attached
// before then.
void CDlg_LiangYaoJin_Tjsz::SetCondition(int mode, int edit, const CString& lowerValue, const CString& lowerOperator,
                                         const CString& variable, const CString& upperValue,
                                         const CString& upperOperator)
{
    m_nMode = mode;
    m_bEdit = edit;
    m_strLowerValue = lowerValue;
    m_strLowerOperator = lowerOperator;
    m_strVariable = variable;
    m_strUpperValue = upperValue;
    m_strUpperOperator = upperOperator;
}

// Splits the text around the variable. "200<w<=300" has "w" at 4, so the lower part "200<" gives
// "200" and "<", and the upper part "<=300" gives "<=" and "300".
void CDlg_LiangYaoJin_Tjsz::LoadConditionForEdit(CDlg_LiangYaoJin_Tjsz& dialog, int mode, int edit,
                                                 const CString& condition)
{
    // "hw" is looked for first, because a search for "h" would also succeed inside it and leave
    // the "w" in the upper part.
    const CString name = mode == MODE_WIDTH ? L"w" : (condition.Find(L"hw") >= 0 ? L"hw" : L"h");
    const int at = condition.Find(name);
    const CString lowerPart = at > 0 ? condition.Left(at) : CString();
    CString lowerValue, lowerOperator;
    // A condition without a lower bound, such as "w<=200", leaves the lower value and operator
    // empty.
    if (const int less = lowerPart.Find(L'<'); less >= 0) {
        lowerValue = lowerPart.Left(less);
        lowerOperator = lowerPart.Mid(less);
    }
    const CString upperPart = condition.Mid(at + name.GetLength());
    // '=' is tried first because it ends "<="; for "<300" the search falls back to '<'. With
    // neither, end stays -1: the operator is empty and the whole rest becomes the value.
    int end = upperPart.Find(L'=');
    if (end < 0)
        end = upperPart.Find(L'<');
    const CString upperOperator = upperPart.Left(end + 1);
    const CString upperValue = upperPart.Mid(end + 1);
    dialog.SetCondition(mode, edit, lowerValue, lowerOperator, name, upperValue, upperOperator);
}

void CDlg_LiangYaoJin_Tjsz::SetExistingConditions(const CStringArray& conditions)
{
    m_arrConditions.Copy(conditions);
}

void CDlg_LiangYaoJin_Tjsz::GetConditions(CStringArray& conditions) const
{
    conditions.RemoveAll();
    conditions.Copy(m_arrConditions);
}

void CDlg_LiangYaoJin_Tjsz::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_VARIABLE, m_cbVariable);
    DDX_Control(dx, IDC_UPPER_OPERATOR, m_cbUpperOperator);
    DDX_Control(dx, IDC_UPPER_VALUE, m_cbUpperValue);
    DDX_Control(dx, IDC_LOWER_OPERATOR, m_cbLowerOperator);
    DDX_Control(dx, IDC_LOWER_VALUE, m_cbLowerValue);
}

BOOL CDlg_LiangYaoJin_Tjsz::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A mode other than MODE_HEIGHT gets the width lists.
    const Presets& presets = m_nMode == MODE_HEIGHT ? kHeightPresets : kWidthPresets;
    m_cbLowerValue.SetDataList(presets.lowerValues);
    m_cbUpperValue.SetDataList(presets.upperValues);
    m_cbVariable.SetDataList(presets.variables);
    m_cbVariable.SetValue(presets.variable);
    m_cbLowerOperator.SetDataList(kOperators);
    m_cbLowerOperator.SetValue(L"<");
    m_cbUpperOperator.SetDataList(kOperators);
    m_cbUpperOperator.SetValue(L"<=");
    // Set last, so the edited condition replaces the defaults chosen above.
    if (m_bEdit) {
        m_cbLowerValue.SetValue(m_strLowerValue);
        m_cbLowerOperator.SetValue(m_strLowerOperator);
        m_cbVariable.SetValue(m_strVariable);
        m_cbUpperValue.SetValue(m_strUpperValue);
        m_cbUpperOperator.SetValue(m_strUpperOperator);
    }
    return TRUE;
}

// Warns during typing but leaves the text in place; ValidateCondition decides on OK.
void CDlg_LiangYaoJin_Tjsz::WarnUnlessWholeNumber(const CParmControlComboBox& combo)
{
    if (!SL_UIFunction::CheckRegex_RegName(combo.GetValue(), L"($zhengzs0$)"))
        UIFunction::KVMessageBox(L"输入有误!", L"", 0);
}

void CDlg_LiangYaoJin_Tjsz::OnLowerValueEdit()
{
    WarnUnlessWholeNumber(m_cbLowerValue);
}

void CDlg_LiangYaoJin_Tjsz::OnUpperValueEdit()
{
    WarnUnlessWholeNumber(m_cbUpperValue);
}

// Returns the first problem found. The operators play no part, only the two bounds and those of
// the listed conditions.
int CDlg_LiangYaoJin_Tjsz::ValidateCondition() const
{
    const CString lowerText = m_cbLowerValue.GetValue();
    const CString upperText = m_cbUpperValue.GetValue();
    if (lowerText.IsEmpty() || upperText.IsEmpty())
        return CODE_EMPTY;
    int lower = 0, upper = 0;
    if (!boundOf(lowerText, lower) || !boundOf(upperText, upper))
        return CODE_BAD_NUMBER;
    // Equal bounds are refused as well: 300 to 300 would be an empty range.
    if (lower >= upper)
        return CODE_REVERSED;
    // Only the numbers count: an "h" range that overlaps an "hw" range is refused too.
    for (INT_PTR i = 0; i < m_arrConditions.GetSize(); ++i) {
        CStringArray parts;
        // The pattern has seven groups, with the lower bound in part 0 and the upper in part 6. A
        // condition that cannot be split this way is skipped and blocks nothing.
        if (!CKvRegOpr::getValue(kConditionPattern, m_arrConditions[i], parts) || parts.GetSize() != 7)
            continue;
        const int from = leadingNumber(parts[0]);
        const int to = leadingNumber(parts[6]);
        // Tested before the overlap, which an identical range would also meet.
        if (from == lower && to == upper)
            return CODE_SAME;
        // Ranges may touch. Beside 200 to 300, the range 300 to 400 passes because 300 < 300 is
        // false, while 250 to 350 is refused since 200 < 350 and 250 < 300.
        if (from < upper && lower < to)
            return CODE_OVERLAP;
    }
    return CODE_VALID;
}

CString CDlg_LiangYaoJin_Tjsz::GetValidationMessage(int code) const
{
    switch (code) {
    case CODE_EMPTY:
        return L"数据不能为空!";
    case CODE_REVERSED:
        return L"左边的数据大于右边的数据!";
    case CODE_OVERLAP:
        // When editing, a range can grow only into free space: 200 to 300 cannot become 200 to 350
        // while 300 to 400 stands, hence the advice to start from the last one.
        return m_bEdit ? L"输入范围有重叠,请从最后一行(列)开始修改!" : L"输入的范围有重叠!";
    case CODE_SAME:
        return L"已经存在相同的数据!";
    case CODE_BAD_NUMBER:
        return L"输入有误!";
    default:
        return CString();
    }
}

// Sorts by the sum of both bounds, which for ranges that do not overlap gives ascending order.
// Between 0 to 200 (sum 200) and 300 to 400 (sum 700), a new 200 to 300 has sum 500 and goes
// before the second. Sums are long long because two int bounds can exceed an int.
void CDlg_LiangYaoJin_Tjsz::InsertCondition()
{
    const CString lowerText = m_cbLowerValue.GetValue();
    const CString upperText = m_cbUpperValue.GetValue();
    const long long sum = static_cast<long long>(leadingNumber(lowerText)) + leadingNumber(upperText);
    INT_PTR position = m_arrConditions.GetSize();
    for (INT_PTR i = 0; i < m_arrConditions.GetSize(); ++i) {
        const CString& condition = m_arrConditions[i];
        const int less = condition.Find(L'<');
        if (less < 0)
            continue;
        // The upper bound follows the second operator, the last '<' or '=' of the text.
        const int last = std::max(condition.ReverseFind(L'<'), condition.ReverseFind(L'='));
        // In "200<w<=300" the text before the first '<' is "200" and the text after the last '='
        // is "300", giving 500.
        if (static_cast<long long>(leadingNumber(condition.Left(less))) + leadingNumber(condition.Mid(last + 1)) >= sum) {
            position = i;
            break;
        }
    }
    const CString condition = lowerText + m_cbLowerOperator.GetValue() + m_cbVariable.GetValue() +
                              m_cbUpperOperator.GetValue() + upperText;
    m_arrConditions.InsertAt(position, condition);
}

void CDlg_LiangYaoJin_Tjsz::OnOK()
{
    // A refused entry leaves the dialog open with its values for correction. InsertCondition does
    // no checks of its own, so it must come after this test.
    if (const int code = ValidateCondition(); code != CODE_VALID) {
        UIFunction::KVMessageBox(GetValidationMessage(code), L"", 0);
        return;
    }
    InsertCondition();
    EndDialog(IDOK);
}
