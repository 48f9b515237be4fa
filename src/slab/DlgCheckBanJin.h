#pragma once
// The slab rebar zone view "查看板筋区域" (dialog 244): every slab coloured by how the bars of the
// chosen kind lie on it, and the single-zone view under the cursor. The panel manager makes it
// and destroys it at unload without a close.
#include "cad/AcUiDialog.h"

class CDlgCheckBanJin : public CAcUiDialog {
public:
    enum { IDD = 244 };
    enum {
        IDC_DJ = 250, IDC_DJ_X = 325, IDC_DJ_Y = 326,
        IDC_MJ = 251, IDC_MJ_X = 328, IDC_MJ_Y = 329,
        IDC_KBFJ = 252, IDC_KBFJ_X = 331, IDC_KBFJ_Y = 332,
        IDC_SCSX = 249,
        IDC_SINGLEZONE = 212, IDC_CLOSEVIEW = 213,
    };

    explicit CDlgCheckBanJin(CWnd* parent = nullptr);

    // Bottom bars in both directions chosen, nothing else; the single-zone view stopped.
    void ResetChoices();
    // Shows the choices and colours the slabs by the first one.
    void Refresh();
};
