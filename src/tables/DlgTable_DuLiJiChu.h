#pragma once
// The isolated-foundation schedule dialog (template 216): the valid rows are applied.
#include "tables/DlgTable_Base.h"
#include "tables/GridCtrlForDuLiJiChuTable.h"
#include "tables/Zhu_LiangTableInfo.h"

class CDlgTable_DuLiJiChu : public CDlgTable_Base {
public:
    enum { IDD = 216 };
    explicit CDlgTable_DuLiJiChu(CWnd* parent = nullptr);

    static int s_bOpenMaximised;
    CGridCtrlForDuLiJiChuTable m_grid;
    // The worker rows of the last apply.
    CZhu_LiangTableInfo::DuLiJiChuRows m_applyRows;

protected:
    CGridCtrlForGJTableData& Grid() override { return m_grid; }
    NDataModelDataSet* NewTable() const override;
    void RegroupRows(NDataModelDataSet* table) override { CGridCtrlForDuLiJiChuTable::RegroupRows(table); }
    int ExtractRows() override;
    void ClearApplyRows() override { m_applyRows.RemoveAll(); }
    int ConvertRow(int row, CString& message) override;
    int RunApplyWorker(CUIntArray& ids) override;
};
