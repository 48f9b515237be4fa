#pragma once
// How the panel manager makes a panel: plain new without a parent, the entry set, then the
// modeless window from the panel's dialog with the parent window given.
#include "mfc/CWnd.h"
#include "win32/Window.h"

namespace tessarel::panels {

template <class Panel>
Panel* createPanel(Panel*& entry, CWnd* parent)
{
    entry = new Panel;
    entry->Create(Panel::IDD, parent);
    return entry;
}

// A panel made and not yet destroyed.
inline bool hasWindow(const CWnd* panel)
{
    return panel && IsWindow(panel->GetSafeHwnd());
}

} // namespace tessarel::panels
