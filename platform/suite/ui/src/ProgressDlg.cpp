#include "suite/ui/ProgressDlg.h"

#include "win32/Utf8.h"

#include <cstdio>
#include <unistd.h>

namespace tessarel::ui {
namespace {
bool echo = false;
}

std::vector<ProgressEvent>& progressEvents()
{
    static std::vector<ProgressEvent> events;
    return events;
}

void setProgressEcho(bool on) { echo = on; }

} // namespace tessarel::ui

using tessarel::ui::ProgressEvent;

CProgressDlg_Control::CProgressDlg_Control(int)
{
    tessarel::ui::progressEvents().push_back({ProgressEvent::Kind::Open, {}, 0});
}

CProgressDlg_Control::CProgressDlg_Control(const CString& text) : CProgressDlg_Control(1)
{
    SetText(text);
}

CProgressDlg_Control::~CProgressDlg_Control()
{
    tessarel::ui::progressEvents().push_back({ProgressEvent::Kind::Close, {}, m_pos});
    if (tessarel::ui::echo && isatty(STDERR_FILENO))
        std::fputs("\n", stderr);
}

void CProgressDlg_Control::SetText(const CString& text)
{
    m_text = text;
    tessarel::ui::progressEvents().push_back({ProgressEvent::Kind::Text, text.GetString(), m_pos});
    Show();
}

void CProgressDlg_Control::SetPos(int position)
{
    m_pos = position;
    tessarel::ui::progressEvents().push_back({ProgressEvent::Kind::Position, m_text.GetString(), position});
    Show();
}

void CProgressDlg_Control::SetRange(int, int) {}

void CProgressDlg_Control::Show() const
{
    if (!tessarel::ui::echo)
        return;
    const std::string line = tessarel::toUtf8(m_text.GetString()) + " [" + std::to_string(m_pos) + "]";
    if (isatty(STDERR_FILENO))
        std::fprintf(stderr, "\r\033[K%s", line.c_str());
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}
