#pragma once
// The draw-alignment panel "设置" (dialog 209): whether the floor-board bands are drawn to the
// left of, centred on or to the right of the drawn line. The panel manager makes it, placed in
// the drawing window's corner, and keeps it until the module unloads; the choice stays while
// the panel is hidden.
#include "suite/ui/KvDialogBase.h"

class CDlgDrawInfo : public CKvDialogBase {
public:
    enum { IDD = 209 };
    enum { IDC_LEFT = 234, IDC_CENTRE = 235, IDC_RIGHT = 236, IDC_LABEL = 237 };

    explicit CDlgDrawInfo(CWnd* parent = nullptr);

    // Turns on the radio of the alignment, the others off.
    void UpdateRadios();

    // 1 left ("靠左"), 2 centre ("居中"), 3 right ("靠右").
    int DrawAlign = 2;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnLeft();
    afx_msg void OnCentre();
    afx_msg void OnRight();
    DECLARE_MESSAGE_MAP()

private:
    void SetDrawAlign(int align);
};
