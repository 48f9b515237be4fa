#pragma once
// The suite's progress window: open for the object's lifetime, showing a text and a position.
// Headless, it records what it shows and, when the host asks, writes it as one progress line
// on standard error (redrawn in place on a terminal, a line per change otherwise).
#include "mfc/CString.h"

#include <string>
#include <vector>

class CProgressDlg_Control {
public:
    explicit CProgressDlg_Control(int show = 1);
    explicit CProgressDlg_Control(const CString& text);
    ~CProgressDlg_Control();
    CProgressDlg_Control(const CProgressDlg_Control&) = delete;
    CProgressDlg_Control& operator=(const CProgressDlg_Control&) = delete;

    void SetText(const CString& text);
    void SetPos(int position);
    void SetRange(int lower, int upper);

private:
    void Show() const;

    CString m_text;
    int m_pos = 0;
};

namespace tessarel::ui {

struct ProgressEvent {
    enum class Kind { Open, Text, Position, Close };
    Kind kind = Kind::Open;
    std::wstring text;
    int position = 0;
};

// Every opening, text, position and closing since the log was last cleared, in order.
std::vector<ProgressEvent>& progressEvents();
// The progress line on standard error; off unless the host turns it on.
void setProgressEcho(bool on);

} // namespace tessarel::ui
