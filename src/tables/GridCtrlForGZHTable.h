#pragma once
// The bored-pile schedule grid: a CKvGZHTable with one head row per pile (GZH1, GZH2, ...) and
// one floor row per floor on which it stands. Its schedule applies without rule checks.
#include "tables/GridCtrlForGJTableData.h"

class CGridCtrlForGZHTable : public CGridCtrlForGJTableData {
    DECLARE_DYNCREATE(CGridCtrlForGZHTable)

public:
    CGridCtrlForGZHTable();

    void EditButtonPress(CGridCell cell) override;

    // The read the pile dialog applies with: the value without brackets, always 1.
    int GetUncheckedValue(const CString& field, int row, CString& value);
    static void RegroupRows(NDataModelDataSet* table);

    // The defaults of new piles, in the order D, KCCD, L, HC1, HC2, HB, TCZJ, JQZJ, LXGJ, JQGJ.
    static constexpr int kDefaultCount = 10;

protected:
    bool PrepareEdit(const CellEdit& edit, CString& text) override;
};
