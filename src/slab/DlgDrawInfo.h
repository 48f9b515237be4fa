#pragma once
// The draw-alignment panel "设置" (dialog 209): whether the floor-board bands are drawn to the
// left of, centred on or to the right of the drawn line. The panel manager makes it, placed in
// the drawing window's corner, and keeps it until the module unloads.
#include "suite/ui/KvDialogBase.h"

class CDlgDrawInfo : public CKvDialogBase {
public:
    enum { IDD = 209 };
    enum { IDC_LEFT = 234, IDC_CENTRE = 235, IDC_RIGHT = 236 };

    explicit CDlgDrawInfo(CWnd* parent = nullptr);

    // Turns on the radio of the alignment, the others off.
    void UpdateRadios();
};
