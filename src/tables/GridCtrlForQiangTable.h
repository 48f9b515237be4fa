#pragma once
// The wall schedule grid: a CKvQiangTable with one head row per wall (JLQ1, JLQ2, ...) and one
// floor row per floor. A floor row picks its wall kind from a list, and its bottom and top
// elevations come one by one or from one elevation range.
#include "tables/GridCtrlForGJTableData.h"

class CGridCtrlForQiangTable : public CGridCtrlForGJTableData {
    DECLARE_DYNCREATE(CGridCtrlForQiangTable)

public:
    CGridCtrlForQiangTable();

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

    // The name prefix and the defaults of new walls for a wall kind code; 0 for any other code.
    int LoadRowDefaults(int kindCode);
    // DiBG and DingBG of the row from a range text; a text that is no range changes nothing.
    void SetElevationsFromRange(const CString& range, int row);
    static void RegroupRows(NDataModelDataSet* table);

    // The defaults of new walls, in the order DiBG, DingBG, ComType, BGFW, ps, QH, SPGJ, SPGJ1,
    // SXGJ, SXGJ1, LJJ.
    static constexpr int kDefaultCount = 11;
    const CString& GetDefault(int index) const { return m_defaults[index]; }

protected:
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CString ShownText(CGridCell cell, const CString& libraryText, bool setsList) const;

    CString m_defaults[kDefaultCount];
    int m_kindCode = 313;
    CString m_section;
};
