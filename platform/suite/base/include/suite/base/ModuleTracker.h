#pragma once
// A scope object a module keeps alive while it loads, unloads or detaches: the diagnostic trace
// shows where such a phase began and ended, so a crash inside one can be placed.
#include "win32/WinTypes.h"

namespace kvcommon {

class CModuleTracker {
public:
    CModuleTracker(HINSTANCE module, int code);
    ~CModuleTracker();
    CModuleTracker(const CModuleTracker&) = delete;
    CModuleTracker& operator=(const CModuleTracker&) = delete;

private:
    HINSTANCE module_;
    int code_;
};

} // namespace kvcommon
