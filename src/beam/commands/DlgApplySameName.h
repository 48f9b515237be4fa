#pragma once
// The scope dialog of APPLYSAMENAME: which beams of the same name receive the source's data.
#include "cad/AcUiDialog.h"

class CDlgApplySameName : public CAcUiDialog {
public:
    enum { IDD = 202 };
    enum {
        IDC_RECOGNISED = 207,
        IDC_UNRECOGNISED = 208,
        IDC_ALL = 209,
        IDC_CHECK1 = 210, // hidden, read by nothing
    };

    explicit CDlgApplySameName(CWnd* parent = nullptr);

    // 1 recognised beams, 2 unrecognised beams, 3 all beams; 0 when no button is set.
    int GetApplyRange() const;

    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    int m_nRecognised = 1;
    int m_nUnrecognised = 0;
    int m_nAll = 0;
};
