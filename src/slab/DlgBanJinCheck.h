#pragma once
// The slab rebar check panel (dialog 212). The panel manager makes it and destroys it at unload
// without a close, so no close handler runs then.
#include "cad/AcUiDialog.h"

class CDlgBanJinCheck : public CAcUiDialog {
public:
    enum { IDD = 212 };

    explicit CDlgBanJinCheck(CWnd* parent = nullptr);
};
