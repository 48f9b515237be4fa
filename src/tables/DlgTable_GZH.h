#pragma once
// The bored-pile schedule dialog (template 216): applied whatever its cells hold, all at once.
#include "tables/DlgTable_Base.h"
#include "tables/GridCtrlForGZHTable.h"
#include "tables/Zhu_LiangTableInfo.h"

class CDlgTable_GZH : public CDlgTable_Base {
public:
    enum { IDD = 216 };
    explicit CDlgTable_GZH(CWnd* parent = nullptr);

    static int s_bOpenMaximised;
    CGridCtrlForGZHTable m_grid;
    // The worker rows of the last apply.
    CZhu_LiangTableInfo::GZHRows m_applyRows;

protected:
    CGridCtrlForGJTableData& Grid() override { return m_grid; }
    NDataModelDataSet* NewTable() const override;
    void RegroupRows(NDataModelDataSet* table) override { CGridCtrlForGZHTable::RegroupRows(table); }
    int ExtractRows() override;
    void ClearApplyRows() override { m_applyRows.RemoveAll(); }
    int ConvertRow(int row, CString& message) override;
    int RunApplyWorker(CUIntArray& ids) override;
    bool WriteTableText(const CString& text) override;
};
