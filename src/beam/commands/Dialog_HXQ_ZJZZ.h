#pragma once
// The middle-support page of the core-zone rebar dialog: vertical tie bars and the X-direction
// and Y-direction additional bars. An entry is checked when its edit loses the focus.
#include "mfc/CDialog.h"
#include "mfc/CString.h"
#include "mfc/MessageMap.h"

class CDialog_HXQ_ZJZZ : public CDialog {
public:
    enum { IDD = 242 };

    explicit CDialog_HXQ_ZJZZ(CWnd* parent = nullptr);

    // Each stores the value and shows all three values again; answers 1.
    int SetLaJin(const CString& value);
    int SetXZongJin(const CString& value);
    int SetYZongJin(const CString& value);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnKillFocusLaJin();
    void OnKillFocusXZongJin();
    void OnKillFocusYZongJin();

    CString m_strLaJin;
    CString m_strXZongJin;
    CString m_strYZongJin;
    CString m_strRegLaJin;
    CString m_strRegZhengShu;
    CString m_strRegZongJin;

protected:
    DECLARE_MESSAGE_MAP()
};
