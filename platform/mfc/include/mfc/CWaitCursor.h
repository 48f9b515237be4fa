#pragma once
// The hourglass for the life of the object: the wait cursor is current until it is destroyed,
// then the cursor it replaced comes back.
#include "win32/WinTypes.h"

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // Shows the wait cursor again (after something set another).
    void Restore();

private:
    HCURSOR m_previous;
};
