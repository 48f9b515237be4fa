#pragma once
// The beam schedule dialog (template 222): the beams of the kind chosen in combo 277; the valid rows are applied.
#include "suite/ui/ParmControlComboBox.h"
#include "tables/DlgTable_Base.h"
#include "tables/DlgTable_Conversion.h"
#include "tables/GridCtrlForLianLiangTable.h"
#include "tables/Zhu_LiangTableInfo.h"

class CDlgTable_LianLiang : public CDlgTable_Base {
public:
    enum { IDD = 222 };
    explicit CDlgTable_LianLiang(CWnd* parent = nullptr);

    static int s_bOpenMaximised;
    CGridCtrlForLianLiangTable m_grid;
    // The worker rows of the last apply.
    CZhu_LiangTableInfo::LianLiangRows m_applyRows;

protected:
    CGridCtrlForGJTableData& Grid() override { return m_grid; }
    NDataModelDataSet* NewTable() const override;
    void RegroupRows(NDataModelDataSet* table) override { CGridCtrlForLianLiangTable::RegroupRows(table); }
    int ExtractRows() override;
    void ClearApplyRows() override { m_applyRows.RemoveAll(); }
    int ConvertRow(int row, CString& message) override;
    bool FirstRepeatedFloor(CString& member) const override { return FirstRepeatedFloorOf(m_applyRows, member); }
    int RunApplyWorker(CUIntArray& ids) override;
    void DoDataExchange(CDataExchange* dx) override;

public:
    // Takes the beam kind before the dialog opens; changes nothing (the dialog opens on the kind
    // its grid restored) and answers TRUE.
    BOOL SetLiangType(int liangType);
    BOOL OnInitDialog() override;
    int SaveTableFile(NDataModelDataSet* table) override;
    CParmControlComboBox m_comboKind;

protected:
    afx_msg void OnBeamKindChange();
    DECLARE_MESSAGE_MAP()
};
