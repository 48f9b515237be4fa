#pragma once
// The wall schedule dialog (template 216): the valid rows are applied.
#include "tables/DlgTable_Base.h"
#include "tables/GridCtrlForQiangTable.h"
#include "tables/Zhu_LiangTableInfo.h"

class CDlgTable_Qiang : public CDlgTable_Base {
public:
    enum { IDD = 216 };
    explicit CDlgTable_Qiang(CWnd* parent = nullptr);

    static int s_bOpenMaximised;
    CGridCtrlForQiangTable m_grid;
    // The worker rows of the last apply.
    CZhu_LiangTableInfo::QiangRows m_applyRows;

protected:
    CGridCtrlForGJTableData& Grid() override { return m_grid; }
    NDataModelDataSet* NewTable() const override;
    void RegroupRows(NDataModelDataSet* table) override { CGridCtrlForQiangTable::RegroupRows(table); }
    int ExtractRows() override;
    void ClearApplyRows() override { m_applyRows.RemoveAll(); }
    int ConvertRow(int row, CString& message) override;
    int RunApplyWorker(CUIntArray& ids) override;
};
