#include "mfc/CDataExchange.h"

#include "WindowState.h"
#include "mfc/AfxMessageBox.h"
#include "mfc/CComboBox.h"
#include "mfc/CEdit.h"
#include "mfc/CListBox.h"
#include "mfc/CWnd.h"

#include <cmath>
#include <cwchar>
#include <limits>
#include <stdexcept>

using tessarel::mfc::ControlKind;
using tessarel::mfc::DataExchangeTexts;
using tessarel::mfc::detail::state;

IMPLEMENT_DYNAMIC(CUserException, CException)

const wchar_t* const DataExchangeTexts::enterInteger = L"请输入一个整数。";
const wchar_t* const DataExchangeTexts::enterNumber = L"请输入一个数字。";
const wchar_t* const DataExchangeTexts::maxChars = L"请输入不超过 %d 个字符。";
const wchar_t* const DataExchangeTexts::intRange = L"请输入一个介于 %d 和 %d 之间的整数。";
const wchar_t* const DataExchangeTexts::doubleRange = L"请输入一个介于 %g 和 %g 之间的数字。";

void AfxThrowUserException()
{
    static CUserException shared;
    throw &shared;
}

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog)
{
}

HWND CDataExchange::PrepareCtrl(int id)
{
    HWND control = nullptr;
    m_pDlgWnd->GetDlgItem(id, &control);
    if (!control)
        throw std::logic_error("data exchange with control " + std::to_string(id) + ", which the dialog lacks");
    m_idLastControl = control;
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int id)
{
    HWND control = PrepareCtrl(id);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_idLastControl) {
        CWnd* control = CWnd::FromHandle(m_idLastControl);
        control->SetFocus();
        if (m_bEditLastControl)
            static_cast<CEdit*>(control)->SetSel(0, -1);
    }
    AfxThrowUserException();
}

namespace {

CString controlText(HWND control)
{
    CString text;
    CWnd::FromHandle(control)->GetWindowText(text);
    return text;
}

void refuse(CDataExchange* dx, const CString& message)
{
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    dx->Fail();
}

// A whole text as a number, blanks around it allowed.
template <class T>
bool parse(const CString& text, T& value)
{
    const wchar_t* begin = text.GetString();
    wchar_t* end = nullptr;
    if constexpr (std::is_floating_point_v<T>) {
        double parsed = std::wcstod(begin, &end);
        value = static_cast<T>(parsed);
    } else {
        long long parsed = std::wcstoll(begin, &end, 10);
        if (parsed < static_cast<long long>(std::numeric_limits<T>::min()) ||
            parsed > static_cast<long long>(std::numeric_limits<T>::max()))
            return false;
        value = static_cast<T>(parsed);
    }
    if (end == begin)
        return false;
    while (*end == L' ' || *end == L'\t')
        ++end;
    return *end == L'\0';
}

template <class T>
void exchangeNumber(CDataExchange* dx, int id, T& value, const wchar_t* format)
{
    HWND control = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        CString text;
        text.Format(format, value);
        CWnd::FromHandle(control)->SetWindowText(text);
        return;
    }
    T parsed{};
    if (!parse(controlText(control), parsed))
        refuse(dx, std::is_floating_point_v<T> ? DataExchangeTexts::enterNumber : DataExchangeTexts::enterInteger);
    value = parsed;
}

} // namespace

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    HWND control = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = controlText(control);
    else if (controlText(control) != value)
        // As MFC sets a window's text: only a different text is set (and notified), so that a
        // change handler may write its own text back.
        CWnd::FromHandle(control)->SetWindowText(value);
}

void DDX_Text(CDataExchange* dx, int id, int& value)
{
    exchangeNumber(dx, id, value, L"%d");
}

void DDX_Text(CDataExchange* dx, int id, UINT& value)
{
    exchangeNumber(dx, id, value, L"%u");
}

void DDX_Text(CDataExchange* dx, int id, long& value)
{
    exchangeNumber(dx, id, value, L"%ld");
}

// Doubles are shown with 15 significant digits and floats with 6, as the runtime writes them.
void DDX_Text(CDataExchange* dx, int id, double& value)
{
    exchangeNumber(dx, id, value, L"%.15g");
}

void DDX_Text(CDataExchange* dx, int id, float& value)
{
    HWND control = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        CString text;
        text.Format(L"%.6g", static_cast<double>(value));
        CWnd::FromHandle(control)->SetWindowText(text);
        return;
    }
    double parsed = 0;
    if (!parse(controlText(control), parsed))
        refuse(dx, DataExchangeTexts::enterNumber);
    value = static_cast<float>(parsed);
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    HWND control = dx->PrepareCtrl(id);
    auto* record = state(control);
    if (dx->m_bSaveAndValidate)
        value = record->check;
    else
        record->check = value;
}

void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    HWND first = dx->PrepareCtrl(id);
    std::vector<HWND> group = tessarel::mfc::detail::radioGroupOf(first);
    if (dx->m_bSaveAndValidate) {
        value = -1;
        for (size_t i = 0; i < group.size(); ++i)
            if (state(group[i])->check)
                value = static_cast<int>(i);
        return;
    }
    for (size_t i = 0; i < group.size(); ++i)
        state(group[i])->check = static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED;
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index)
{
    auto* combo = static_cast<CComboBox*>(CWnd::FromHandle(dx->PrepareCtrl(id)));
    if (dx->m_bSaveAndValidate)
        index = combo->GetCurSel();
    else
        combo->SetCurSel(index);
}

namespace {

void exchangeComboString(CDataExchange* dx, int id, CString& value, bool exact)
{
    HWND control = dx->PrepareCtrl(id);
    auto* combo = static_cast<CComboBox*>(CWnd::FromHandle(control));
    if (dx->m_bSaveAndValidate) {
        combo->GetWindowText(value);
        return;
    }
    int found = exact ? combo->FindStringExact(-1, value) : combo->FindString(-1, value);
    if (found != CB_ERR)
        combo->SetCurSel(found);
    else if ((combo->GetStyle() & CBS_TYPEMASK) != CBS_DROPDOWNLIST)
        combo->SetWindowText(value);
}

} // namespace

void DDX_CBString(CDataExchange* dx, int id, CString& value)
{
    exchangeComboString(dx, id, value, false);
}

void DDX_CBStringExact(CDataExchange* dx, int id, CString& value)
{
    exchangeComboString(dx, id, value, true);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index)
{
    auto* list = static_cast<CListBox*>(CWnd::FromHandle(dx->PrepareCtrl(id)));
    if (dx->m_bSaveAndValidate)
        index = list->GetCurSel();
    else
        list->SetCurSel(index);
}

void DDX_LBString(CDataExchange* dx, int id, CString& value)
{
    auto* list = static_cast<CListBox*>(CWnd::FromHandle(dx->PrepareCtrl(id)));
    if (dx->m_bSaveAndValidate) {
        int selected = list->GetCurSel();
        value.Empty();
        if (selected != LB_ERR)
            list->GetText(selected, value);
        return;
    }
    list->SelectString(-1, value);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    if (control.m_hWnd)
        return;
    HWND window = dx->PrepareCtrl(id);
    if (!control.SubclassWindow(window))
        throw std::logic_error("control " + std::to_string(id) + " is already attached to another object");
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int count)
{
    if (!dx->m_bSaveAndValidate) {
        if (dx->m_idLastControl && dx->m_bEditLastControl)
            if (auto* record = state(dx->m_idLastControl))
                record->limitText = count;
        return;
    }
    if (value.GetLength() > count) {
        CString message;
        message.Format(DataExchangeTexts::maxChars, count);
        refuse(dx, message);
    }
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue)
{
    if (dx->m_bSaveAndValidate && (value < minValue || value > maxValue)) {
        CString message;
        message.Format(DataExchangeTexts::intRange, minValue, maxValue);
        refuse(dx, message);
    }
}

void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minValue, double maxValue)
{
    if (dx->m_bSaveAndValidate && (value < minValue || value > maxValue)) {
        CString message;
        message.Format(DataExchangeTexts::doubleRange, minValue, maxValue);
        refuse(dx, message);
    }
}
