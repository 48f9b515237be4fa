#pragma once
// How the panel manager makes a panel: plain new without a parent, the entry set, then the
// modeless window from the panel's dialog with the parent window given.
class CWnd;

namespace tessarel::panels {

template <class Panel>
Panel* createPanel(Panel*& entry, CWnd* parent)
{
    entry = new Panel;
    entry->Create(Panel::IDD, parent);
    return entry;
}

} // namespace tessarel::panels
