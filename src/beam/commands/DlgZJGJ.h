#pragma once
// The corner-bar options of GENZJGJ: at which ring-beam joints corner bars are made.
#include "mfc/CDialog.h"

class CDlgZJGJ : public CDialog {
public:
    enum { IDD = 219 };
    enum {
        IDC_T_JOINT = 264,
        IDC_CROSS_JOINT = 265,
        IDC_L_JOINT = 266,
    };
    // The bits of GetZJFlags.
    enum { ZJ_L = 1, ZJ_T = 2, ZJ_CROSS = 4 };

    explicit CDlgZJGJ(CWnd* parent = nullptr);

    // The ticked joint kinds as a bit set.
    int GetZJFlags() const;

    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    int m_nL = 1;
    int m_nT = 0;
    int m_nCross = 0;
};
