#pragma once
// The suite's dialog base: the module's panels derive from it for their initialisation and
// message pre-translation, which are those of the CAD program's dialog base.
#include "cad/AcUiDialog.h"

class CKvDialogBase : public CAcUiDialog {
    DECLARE_DYNAMIC(CKvDialogBase)

public:
    explicit CKvDialogBase(UINT templateId, CWnd* parent = nullptr, HINSTANCE dialogResource = nullptr);

    // Puts a created panel in the top-right corner of the drawing window, inset by a small margin
    // and kept inside the window where it fits; a panel wider or taller than the window keeps to
    // its left or top edge. Without a drawing window the panel stays where it is.
    void DlgSetInitPos();
};
