#pragma once
// The wall schedule grid: a CKvQiangTable with one head row per wall (JLQ1, JLQ2, ...) and one
// floor row per floor. A floor row picks its wall kind from a list, and its bottom and top
// elevations come one by one or from one elevation range.
#include "tables/GridCtrlForGJTableData.h"

class CGridCtrlForQiangTable : public CGridCtrlForGJTableData {
    DECLARE_DYNCREATE(CGridCtrlForQiangTable)

public:
    CGridCtrlForQiangTable();

    // The name prefix and the defaults of new walls for a wall kind code; 0 for any other code.
    int LoadRowDefaults(int kindCode);
    // DiBG and DingBG of the row from a range text; a text that is no range changes nothing.
    void SetElevationsFromRange(const CString& range, int row);
    static void RegroupRows(NDataModelDataSet* table);

    // The defaults of new walls, in the order DiBG, DingBG, ComType, BGFW, ps, QH, SPGJ, SPGJ1,
    // SXGJ, SXGJ1, LJJ.
    static constexpr int kDefaultCount = 11;

protected:
    bool PrepareEdit(const CellEdit& edit, CString& text) override;

private:
    int m_kindCode = 313;
};
