#pragma once
// The multi-stirrup panel: the one check "同一跨多种箍筋". The panel manager keeps it, hidden.
#include "suite/ui/KvDialogBase.h"

class CDlgMultiGJ : public CKvDialogBase {
public:
    enum { IDD = 234 };
    enum { IDC_MULTIGJ = 309 };

    explicit CDlgMultiGJ(CWnd* parent = nullptr);

    int GetMultiGJ() const { return m_nMultiGJ; }
    void SetMultiGJ(int multi) { m_nMultiGJ = multi; }

    void DoDataExchange(CDataExchange* dx) override;

    int m_nMultiGJ = 0; // check 309
};
