#pragma once
// The generation-style panel "生成方式" (dialog 208): one bar per picked slab or one across
// several, and what several slabs at different elevations get. It also runs the slab pick of the
// slab inputs, shown or not. The panel manager makes it and keeps it until the module unloads.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "mfc/CString.h"
#include "suite/ui/KvDialogBase.h"

class AcGePoint3d;

class CDlgBanStyle : public CKvDialogBase {
    DECLARE_DYNAMIC(CDlgBanStyle)

public:
    enum { IDD = 208 };
    enum { IDC_SINGLEBAN = 232, IDC_MULTIBAN = 233, IDC_BGMODE = 281 };

    explicit CDlgBanStyle(CWnd* parent = nullptr);

    int IsSingleBan();
    int GetBGMode();
    // Fixes single-slab mode with its choices greyed (1), or selects several slabs (0).
    void SetSingleBan(int single);
    void EnableChoices(int enable);
    // Enables the panel and its choices again.
    void Restore();
    // The member kind (operation key) and prompt of the next pick.
    void SetPickKind(int kind, CString prompt);
    int PickBan(AcArray<AcDbObjectId>& slabs, AcGePoint3d& point);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnShowWindow(BOOL show, UINT status);
    afx_msg void OnSingleBan();
    afx_msg void OnMultiBan();
    afx_msg void OnBGModeChange();
    DECLARE_MESSAGE_MAP()

private:
    void EnableControl(int id, BOOL enable);
    // The members follow the choice on screen at once, so a command reads what the panel shows.
    void ReadChoice();

    int m_nMultiBan = 0;
    int m_nSingleBan = 1;
    int m_nBGMode = 0;
    int m_nPickKind = 20;
    CString m_strPrompt = L"\n 默认:";
};
