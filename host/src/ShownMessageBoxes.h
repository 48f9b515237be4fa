#pragma once
// The message boxes of a run shown on standard output, in turn with the command line, as a
// person at the screen reads them: the text, then the button the script pressed.
#include "win32/MessageBox.h"

namespace tessarel::host {

// Shows every message box for its lifetime.
class ShownMessageBoxes {
public:
    ShownMessageBoxes();
    ~ShownMessageBoxes();
    ShownMessageBoxes(const ShownMessageBoxes&) = delete;
    ShownMessageBoxes& operator=(const ShownMessageBoxes&) = delete;

private:
    win32::MessageBoxObserver previous_;
};

} // namespace tessarel::host
