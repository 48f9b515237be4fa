#pragma once
// The column schedule dialog (template 216): all or nothing on apply; a floor row naming a
// range of floors is applied to each floor of it.
#include "tables/DlgTable_Base.h"
#include "tables/DlgTable_Conversion.h"
#include "tables/GridCtrlForZhuTable.h"
#include "tables/Zhu_LiangTableInfo.h"

class CDlgTable_Zhu : public CDlgTable_Base {
public:
    enum { IDD = 216 };
    explicit CDlgTable_Zhu(CWnd* parent = nullptr);

    static int s_bOpenMaximised;
    CGridCtrlForZhuTable m_grid;
    // The worker rows of the last apply.
    CZhu_LiangTableInfo::ZhuRows m_applyRows;

protected:
    CGridCtrlForGJTableData& Grid() override { return m_grid; }
    NDataModelDataSet* NewTable() const override;
    void RegroupRows(NDataModelDataSet* table) override { CGridCtrlForZhuTable::RegroupRows(table); }
    int ExtractRows() override;
    void ClearApplyRows() override { m_applyRows.RemoveAll(); }
    int ConvertRow(int row, CString& message) override;
    bool FirstRepeatedFloor(CString& member) const override { return FirstRepeatedFloorOf(m_applyRows, member); }
    int RunApplyWorker(CUIntArray& ids) override;
    bool WriteTableText(const CString& text) override;
};
