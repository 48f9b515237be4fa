#pragma once
// Dialog data exchange: DoDataExchange moves member values into the controls (UpdateData(FALSE))
// or reads and validates them back (UpdateData(TRUE)). A value a validation refuses shows its
// message box, puts the focus on the control, and fails the whole exchange (Fail throws; the
// caller's UpdateData answers FALSE).
#include "mfc/CException.h"
#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CWnd;

// Thrown by a failed exchange; caught (and released) by UpdateData.
class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)

public:
    CUserException() : CException(FALSE) {}
};

[[noreturn]] void AfxThrowUserException();

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    HWND m_idLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;

    // The control of that id (its handle); a missing control is a fault of the dialog template
    // and throws std::logic_error, as MFC stops on it.
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    [[noreturn]] void Fail();
};

void DDX_Text(CDataExchange* dx, int id, CString& value);
// Numbers read as the C library reads them, surrounding blanks allowed; anything else is
// refused with a message.
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
// The check state of a check box or radio button.
void DDX_Check(CDataExchange* dx, int id, int& value);
// The index of the checked button of the radio group that starts at id; -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
// Reading gives the combo's text; writing selects the first item that begins with the text, or,
// in an editable combo without such an item, puts the text in its edit.
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBString(CDataExchange* dx, int id, CString& value);
// Attaches the control to the member object the first time (the member then gets its messages).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

// On reading: more than count characters is refused with a message. On writing: limits the edit
// to count characters.
void DDV_MaxChars(CDataExchange* dx, const CString& value, int count);
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);
void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minValue, double maxValue);

namespace tessarel::mfc {

// The messages of a refused value. The module runs on the Chinese build of the runtime, whose
// texts these are; they are this stand-in's guess at them, kept in one place.
struct DataExchangeTexts {
    static const wchar_t* const enterInteger;  // a text that is no integer
    static const wchar_t* const enterNumber;   // a text that is no number
    static const wchar_t* const maxChars;      // %d: the limit
    static const wchar_t* const intRange;      // %d, %d: the range
    static const wchar_t* const doubleRange;   // %g, %g: the range
};

} // namespace tessarel::mfc
