#pragma once
// The raft-slab rebar check "筏板筋检测" (dialog 221): every raft slab coloured by how the bars
// of the chosen kind lie on it. The panel manager makes it and destroys it at unload without a
// close.
#include "cad/AcUiDialog.h"

class CDlgFBanJinCheck : public CAcUiDialog {
public:
    enum { IDD = 221 };
    enum { IDC_DJ = 250, IDC_MJ = 251, IDC_KBFJ = 252, IDC_ZCJ = 276 };

    explicit CDlgFBanJinCheck(CWnd* parent = nullptr);

    // Shows the choices and colours the raft slabs by the first one.
    void Refresh();
};
