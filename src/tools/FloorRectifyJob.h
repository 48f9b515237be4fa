#pragma once
// The floor tidy-up: the user chooses floors and member kinds in a dialog a sibling module
// registers with the suite's kernel, and the kernel tidies those members in each chosen floor's
// drawing. One job per command run.
#include "mfc/Arrays.h"

class FloorRectifyJob {
public:
    // Asks, then tidies when the dialog answered nonzero.
    void Run();
    // The dialog's answer; 0 when no dialog is registered.
    int Ask();
    // Opens each chosen floor's drawing and tidies it; floors that do not open are skipped,
    // and the floor current before is current again afterwards. 1.
    int Rectify();

    CUIntArray m_floors;
    CUIntArray m_comTypes;
    int m_mode = 0;
};
