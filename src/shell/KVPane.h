#pragma once
// The module's status-bar panes: the multi-view pane (added at load) and the catch-mode pane.
class CKVPane {
public:
    virtual ~CKVPane() = default;

    // Creates the class's live pane and adds it to the application status bar, on (nonzero) or off.
    virtual void AddToStatusBar(int on);
};

class CKVMultiViewPane : public CKVPane {};

class CKVCatchModePane : public CKVPane {};

// Remove the live pane of each kind from the status bar, when there is one.
void RemoveCatchModePane();
void RemoveMultiViewPane();
