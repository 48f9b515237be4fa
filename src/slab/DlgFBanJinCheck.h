#pragma once
// The raft-slab rebar check "筏板筋检测" (dialog 221): every raft slab coloured by how the bars
// of the chosen kind lie on it. The panel manager makes it and destroys it at unload without a
// close.
#include "cad/AcUiDialog.h"

class CDlgFBanJinCheck : public CAcUiDialog {
    DECLARE_DYNAMIC(CDlgFBanJinCheck)

public:
    enum { IDD = 221 };
    enum { IDC_DJ = 250, IDC_MJ = 251, IDC_KBFJ = 252, IDC_ZCJ = 276 };

    explicit CDlgFBanJinCheck(CWnd* parent = nullptr);

    // Shows the choices and colours the raft slabs by the first one.
    void Refresh();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnDJ();
    afx_msg void OnMJ();
    afx_msg void OnKBFJ();
    afx_msg void OnZCJ();
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    void ShowZone(int comType);

    // Never read back from the radios: a refresh shows the bottom bars again.
    int m_nDJ = 1, m_nMJ = 0, m_nKBFJ = 0, m_nZCJ = 0;
};
