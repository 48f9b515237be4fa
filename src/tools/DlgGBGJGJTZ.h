#pragma once
// Dialog 207 "个别构件钢筋调整": the rebar parameters of the first selected column or wall in a grid;
// the selected members either follow their component's parameters or all get the parameters
// shown. Columns also edit their custom stirrup layout (dialog 231).
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcUiDialog.h"
#include "mfc/MessageMap.h"
#include "suite/ui/CustomSteel.h"
#include "suite/ui/GridCtrl_Component_Property.h"

class NDataModelDataSet;

class CDlgGBGJGJTZ : public CAcUiDialog {
public:
    enum { IDD = 207 };
    enum {
        IDC_SELECT = 230,
        IDC_SELECTION_TEXT = 231,
        IDC_GRID = 1141,
        IDC_FOLLOW = 256,
        IDC_ARRANGE = 212,
        IDC_APPLY = 257,
    };
    // The wall rebar parameter routines the opener hands in.
    using WallWriter = int (*)(const AcDbObjectId& wallId, NDataModelDataSet* dataSet, int valid);
    using WallReader = int (*)(const AcDbObjectId& wallId, NDataModelDataSet*& dataSet, int* fromComponent);
    using WallDefaults = int (*)(NDataModelDataSet*& dataSet, int comId);

    explicit CDlgGBGJGJTZ(CWnd* parent = nullptr);
    ~CDlgGBGJGJTZ() override;

    // Nonzero on success, with a data set the caller owns (or null) and the from-component flag.
    int LoadMemberData(const AcDbObjectId& id, NDataModelDataSet*& dataSet, int& fromComponent);
    // Nonzero when every member was written.
    int SaveToMembers(const AcArray<AcDbObjectId>& ids, NDataModelDataSet* dataSet, int valid);
    // The default text and parameter code of an other-bars row; empty for other rows.
    static CString GetDefaultOtherBar(const CString& parmName, CString& code);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    CGridCtrl_Component_Property m_grid;
    CMemoryData m_SelfGanJin;
    AcArray<AcDbObjectId> m_ids;
    int m_bFollow = 0;
    NDataModelDataSet* m_pDataSet = nullptr;
    WallWriter m_pSetQiangGjData = nullptr;
    WallReader m_pGetQiangGjData = nullptr;
    WallDefaults m_pGetQiangGjDefaultData = nullptr;
    int m_nComId = -1;
    int m_nComType = 0;
    unsigned char m_bSelfGJChanged = 0;

protected:
    afx_msg void OnSelect();
    afx_msg void OnFollow();
    afx_msg void OnArrange();
    afx_msg void OnApply();
    afx_msg void OnCellFocused(NMHDR* header, LRESULT* result);
    afx_msg void OnEditButton(NMHDR* header, LRESULT* result);
    afx_msg void OnEditFinished(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

private:
    bool IsColumn() const;
    bool IsWall() const;
    void BindDataSet();
    void FillDisplayTexts();
    void UpdateArrangeButton();
    double Cover() const;
};
