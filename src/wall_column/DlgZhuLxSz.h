#pragma once
// Dialog 205 "柱类型设置": the type of the selected columns set by hand, or given back to the
// recognition ("恢复默认设置").
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcUiDialog.h"
#include "mfc/CButton.h"
#include "mfc/CComboBox.h"
#include "mfc/MessageMap.h"

class CDlgZhuLxSz : public CAcUiDialog {
public:
    enum { IDD = 205 };
    enum {
        IDC_SELECT_ZHU = 212,     // "选择柱(&X)": ends the dialog with this id
        IDC_APPLY = 215,          // "应用(&A)"
        IDC_ZHONGZHU = 217,       // radio "中柱"
        IDC_JIAOZHU = 218,        // radio "角柱"
        IDC_BIANZHU = 219,        // radio "边柱"
        IDC_SELECTED_TEXT = 248,  // "已选中%d个柱构件"
        IDC_BIAN_SIDE = 255,      // "B边" / "H边"
        IDC_RESTORE_DEFAULT = 302 // "恢复默认设置"
    };

    explicit CDlgZhuLxSz(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    AcArray<AcDbObjectId> m_ids;
    int m_nLx = 0;
    int m_nRestoreDefault = 0;
    CComboBox m_comboSide;
    CButton m_checkRestore;

protected:
    afx_msg void OnJiaoZhu();
    afx_msg void OnZhongZhu();
    afx_msg void OnApply();
    afx_msg void OnSelectZhu();
    afx_msg void OnBianZhu();
    afx_msg void OnRestoreDefault();

    DECLARE_MESSAGE_MAP()

private:
    // The radios by the current type; the side list only with "边柱".
    void UpdateLxControls();
    // An edge type takes its side from the list as it stands now.
    void GetLxFromCombo();
    int ApplyLx();
    int RestoreDefaultLx();
    // ApplyLx or RestoreDefaultLx as the restore-default flag says.
    int ApplyOrRestore();
};
