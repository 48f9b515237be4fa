#pragma once
// The suite's user-interface context: what the running program is.
#include "win32/WinTypes.h"

class CKVUI_Context {
public:
    // The program's run mode, a setting of the suite's configuration (KvConfig): 1 (the default)
    // the full program, 0 the reduced one, whose dialogs leave out the rebar entries.
    static int GetSoftRunMode();

    static constexpr LPCTSTR KN_SoftRun = L"SoftRun";
    static constexpr LPCTSTR VN_iSoftRunMode = L"iSoftRunMode";
};
