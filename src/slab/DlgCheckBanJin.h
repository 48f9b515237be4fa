#pragma once
// The slab rebar zone view "查看板筋区域" (dialog 244): every slab coloured by how the bars of the
// chosen kind lie on it, and the single-zone view under the cursor. The panel manager makes it
// and destroys it at unload without a close.
#include "cad/AcUiDialog.h"

class AcApDocument;

class CDlgCheckBanJin : public CAcUiDialog {
    DECLARE_DYNAMIC(CDlgCheckBanJin)

public:
    enum { IDD = 244 };
    enum {
        IDC_DJ = 250, IDC_DJ_X = 325, IDC_DJ_Y = 326,
        IDC_MJ = 251, IDC_MJ_X = 328, IDC_MJ_Y = 329,
        IDC_KBFJ = 252, IDC_KBFJ_X = 331, IDC_KBFJ_Y = 332,
        IDC_SCSX = 249,
        IDC_SINGLEZONE = 212, IDC_CLOSEVIEW = 213,
    };

    explicit CDlgCheckBanJin(CWnd* parent = nullptr);

    // Bottom bars in both directions chosen, nothing else; the single-zone view stopped.
    void ResetChoices();
    // Shows the choices and colours the slabs by the first one.
    void Refresh();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnDJ();
    afx_msg void OnMJ();
    afx_msg void OnKBFJ();
    afx_msg void OnSCSX();
    afx_msg void OnDJX();
    afx_msg void OnDJY();
    afx_msg void OnMJX();
    afx_msg void OnMJY();
    afx_msg void OnKBFJX();
    afx_msg void OnKBFJY();
    afx_msg void OnSingleZone();
    afx_msg void OnCloseView();
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnContextMenu(CWnd* wnd, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // One rebar kind of the panel: its radio, its two direction boxes and their choices.
    struct Kind {
        int comType;
        int radio, xBox, yBox;
        int CDlgCheckBanJin::*radioChoice;
        int CDlgCheckBanJin::*xChoice;
        int CDlgCheckBanJin::*yChoice;
    };
    static const Kind kKinds[3];

    void OnKindRadio(const Kind& kind);
    // A direction box toggled: x says which of the pair.
    void OnDirectionBox(const Kind& kind, bool x);
    void ReadChoices() { UpdateData(TRUE); }
    void SetButton(int id, int checked);
    void RestoreColors();
    // Stops the single-zone view when it runs, with its message or without.
    void StopSingleZone(bool message);

    int m_nDJ = 1, m_nDJX = 1, m_nDJY = 1;
    int m_nMJ = 0, m_nMJX = 0, m_nMJY = 0;
    int m_nKBFJ = 0, m_nKBFJX = 0, m_nKBFJY = 0;
    int m_nSCSX = 0;
    // The document the single-zone view was started for; only compared, the monitor is asked
    // of that document's record each time, so a closed document leaves nothing to stop.
    AcApDocument* m_pZoneDocument = nullptr;
};
