#pragma once
// The module's status-bar panes: small on/off buttons whose switching does the pane's work. The
// multi-view pane runs the dual-viewport command, the catch-mode pane switches the suite's own
// object snap. Each class keeps its one live pane; the object a call is made on may be a
// temporary of the class, the work is then done on the live pane.
#include "cad/AcApStatusBar.h"
#include "mfc/CMenu.h"
#include "mfc/CString.h"

class CKVPane : public AcPane {
public:
    static constexpr int kStyleOn = 8;
    static constexpr int kStyleOff = 2;

    ~CKVPane() override = default;

    // A left click switches the live pane; a right click does nothing here.
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;

    // Two values a caller may keep on the pane; the module reads neither.
    virtual void SetFirstValue(int value) { m_firstValue = value; }
    virtual int GetFirstValue() const { return m_firstValue; }
    virtual void SetSecondValue(int value) { m_secondValue = value; }
    virtual int GetSecondValue() const { return m_secondValue; }

    // Creates the class's live pane and puts it into the status bar, on (nonzero) or off, then
    // switches it that way; nothing when the live pane exists already.
    virtual void AddToStatusBar(int on);
    virtual void TurnOn();
    virtual void TurnOff();
    virtual CKVPane* GetPane();
    virtual CString GetPaneText();
    virtual CKVPane* CreatePane();
    virtual int GetInsertIndex();

private:
    void SetLiveStyle(int style);

    int m_firstValue = 0;
    int m_secondValue = 0;
};

class CKVCatchModePane : public CKVPane {
public:
    // The pane's menu: switch on, switch off, settings.
    void OnRButtonDown(UINT flags, CPoint point) override;

    void TurnOn() override;
    void TurnOff() override;
    CKVPane* GetPane() override;
    CString GetPaneText() override;
    CKVPane* CreatePane() override;
    // Next to the program's own object-snap pane.
    int GetInsertIndex() override;

private:
    CMenu m_menu;
    int m_menuShown = 0;
};

class CKVMultiViewPane : public CKVPane {
public:
    // Both switch the dual viewport; the command decides from the drawing which way.
    void TurnOn() override;
    void TurnOff() override;
    CKVPane* GetPane() override;
    CString GetPaneText() override;
    CKVPane* CreatePane() override;
    int GetInsertIndex() override;
};

// Take the live pane of each kind out of the status bar and drop it.
void RemoveCatchModePane();
void RemoveMultiViewPane();
// The live multi-view pane shows the state (nonzero: on) without switching anything.
void SetMultiViewPaneState(int on);
// The object-snap settings dialog from the catch-mode pane's menu; whatever it answers, the
// pane, the own snap and OSMODE then follow the own snap's on/off setting.
void ShowCatchModeSettings();
// The class's live pane shown (nonzero) or hidden: 1, or 0 without a live pane.
int SetPaneVisible(CKVPane* pane, int visible);
// The class's live pane hidden while the own snap is on and shown while it is off: 1, or 0
// without a live pane.
int SyncCatchPaneVisible(CKVPane* pane);
// OSMODE with bit 0x4000 (the program's running snaps suspended) set for a nonzero flag, cleared
// otherwise; left as it is when it cannot be read.
void SetOsmodeSuspended(int suspended);
