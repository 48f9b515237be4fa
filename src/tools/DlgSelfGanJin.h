#pragma once
// Dialog 231 "个别调整——柱自定钢筋": a column's custom stirrup layout in the suite's editor.
#include "cad/AcUiDialog.h"
#include "suite/ui/CustomSteel.h"

class CDlgSelfGanJin : public CAcUiDialog {
public:
    enum { IDD = 231, IDC_EDITOR = 299 };

    CDlgSelfGanJin(int comId, int comType, const CMemoryData& data, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Takes the editor's layout and whether it changed.
    void OnOK() override;

    int m_nComId;
    int m_nComType;
    CMemoryData m_data;
    bool m_bModified = false;
    CCustomSteelCtrl m_ctrl;
};
