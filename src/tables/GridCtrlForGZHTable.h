#pragma once
// The bored-pile schedule grid: a CKvGZHTable with one head row per pile (GZH1, GZH2, ...) and
// one floor row per floor on which it stands. Its schedule applies without rule checks.
#include "tables/GridCtrlForGJTableData.h"

class CGridCtrlForGZHTable : public CGridCtrlForGJTableData {
    DECLARE_DYNCREATE(CGridCtrlForGZHTable)

public:
    CGridCtrlForGZHTable();

    void SetInputMode() override;
    CString GetEditText(CGridCell cell) const override;
    void EditButtonPress(CGridCell cell) override;
    void SetEditText(CGridCell cell, CString& text) override;
    CString GetCellText(CGridCell cell) const override;
    void SetDataSet(NDataModelDataSet* set) override;

    int AddMember() override;
    void InitFloorRow(int newRow, int headRow, int floorIndex) override;
    void InitCopiedFloorRow(int newRow, int sourceRow, int floorIndex) override;
    int IsCellEditable(CGridCell cell) const override;
    int FindFloorToInsert(int row, int last, int& floorIndex, int& insertRow) const override;
    void SetFollowingValue(const CString& field, int row, const CString& value) override;

    // The read the pile dialog applies with: the value without brackets, always 1.
    int GetUncheckedValue(const CString& field, int row, CString& value);
    static void RegroupRows(NDataModelDataSet* table);

    // The defaults of new piles, in the order D, KCCD, L, HC1, HC2, HB, TCZJ, JQZJ, LXGJ, JQGJ.
    static constexpr int kDefaultCount = 10;
    const CString& GetDefault(int index) const { return m_defaults[index]; }

protected:
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CString m_defaults[kDefaultCount];
};
