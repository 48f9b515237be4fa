#pragma once
// Dialog 227 "条件设置": one range condition of the side-bar table (a width range for a row, a
// height or web-height range for a column), checked against the conditions that exist and
// inserted among them in ascending order.
#include "mfc/Arrays.h"
#include "mfc/CDialog.h"
#include "mfc/MessageMap.h"
#include "suite/ui/ParmControlComboBox.h"

class CDlg_LiangYaoJin_Tjsz : public CDialog {
public:
    enum { IDD = 227 };
    enum {
        IDC_LOWER_VALUE = 289,
        IDC_UPPER_VALUE = 290,
        IDC_LOWER_OPERATOR = 291,
        IDC_UPPER_OPERATOR = 292,
        IDC_VARIABLE = 293,
    };
    enum Mode { MODE_WIDTH = 0, MODE_HEIGHT = 1 };
    // What ValidateCondition finds.
    enum Code { CODE_VALID = 0, CODE_EMPTY = 1, CODE_REVERSED = 2, CODE_OVERLAP = 3, CODE_SAME = 4, CODE_BAD_NUMBER = 5 };

    explicit CDlg_LiangYaoJin_Tjsz(CWnd* parent = nullptr);

    void SetMode(int mode);
    void SetCondition(int mode, int edit, const CString& lowerValue, const CString& lowerOperator,
                      const CString& variable, const CString& upperValue, const CString& upperOperator);
    // Splits the condition into its five pieces and hands them to SetCondition.
    static void LoadConditionForEdit(CDlg_LiangYaoJin_Tjsz& dialog, int mode, int edit, const CString& condition);
    void SetExistingConditions(const CStringArray& conditions);
    void GetConditions(CStringArray& conditions) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Cancel is the base's: the caller's list stays as it was.
    void OnOK() override;

    int ValidateCondition() const;
    CString GetValidationMessage(int code) const;
    // Inserts the condition the combos show before the first whose bounds add up to as much.
    void InsertCondition();

    CParmControlComboBox m_cbVariable;
    CParmControlComboBox m_cbUpperOperator;
    CParmControlComboBox m_cbUpperValue;
    CParmControlComboBox m_cbLowerOperator;
    CParmControlComboBox m_cbLowerValue;
    int m_nMode = MODE_WIDTH;
    int m_bEdit = 0;
    CString m_strLowerValue;
    CString m_strUpperValue;
    CString m_strVariable;
    CString m_strLowerOperator;
    CString m_strUpperOperator;
    CStringArray m_arrConditions;

protected:
    afx_msg void OnLowerValueEdit();
    afx_msg void OnUpperValueEdit();
    DECLARE_MESSAGE_MAP()

private:
    void WarnUnlessWholeNumber(const CParmControlComboBox& combo);
};
