#pragma once
// The haunch edit dialog (236 "查改"): layout and size of a haunch built at both span ends of one
// beam the user picks after OK.
#include "cad/AcUiDialog.h"
#include "mfc/CString.h"

class CDlgJiaYeMod : public CAcUiDialog {
public:
    enum { IDD = 236 };

    explicit CDlgJiaYeMod(CWnd* parent = nullptr);
    ~CDlgJiaYeMod() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_strYC = L"500";
    CString m_strJYGJ = L"2B18";
    int m_nJYType = 0; // 0 vertical, 1 horizontal
    int m_nLayout = 0; // 0 whole beam, 1 by span
};
