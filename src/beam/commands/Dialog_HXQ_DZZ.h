#pragma once
// The end-support page of the core-zone rebar dialog: vertical tie bars, additional U-shaped
// stirrups and X-direction additional bars. An entry is checked when its edit loses the focus.
#include "mfc/CDialog.h"
#include "mfc/CString.h"
#include "mfc/MessageMap.h"

class CDialog_HXQ_DZZ : public CDialog {
public:
    enum { IDD = 241 };

    explicit CDialog_HXQ_DZZ(CWnd* parent = nullptr);

    // Each stores the value and shows all three values again; answers 1.
    int SetLaJin(const CString& value);
    int SetUGuJin(const CString& value);
    int SetXZongJin(const CString& value);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnKillFocusLaJin();
    void OnKillFocusUGuJin();
    void OnKillFocusXZongJin();

    CString m_strLaJin;
    CString m_strUGuJin;
    CString m_strXZongJin;
    CString m_strRegLaJin;
    CString m_strRegUGuJin;
    CString m_strRegZhengShu;
    CString m_strRegZongJin;

protected:
    DECLARE_MESSAGE_MAP()
};
