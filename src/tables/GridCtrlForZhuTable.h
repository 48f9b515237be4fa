#pragma once
// The column schedule grid: a CKvZhuTable with one head row per column member (KZ1, KZ2, ...)
// and one floor row per floor. A row's longitudinal bars are either one total (QBZJ) or corner
// bars plus side bars (JJ, BBZBJ, HBZBJ), never both.
#include "tables/GridCtrlForGJTableData.h"

class CGridCtrlForZhuTable : public CGridCtrlForGJTableData {
    DECLARE_DYNCREATE(CGridCtrlForZhuTable)

public:
    CGridCtrlForZhuTable();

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
    int PropagateEdit(const CString& field, int row, const CString& value) override;
    int FindFloorToInsert(int row, int last, int& floorIndex, int& insertRow) const override;
    int FollowsHead(const CString& field, int row, const CString& value) const override;
    void SetFollowingValue(const CString& field, int row, const CString& value) override;

    // The validated read of the base, naming the bar fields by their captions ("角筋", ...).
    int GetCheckedValue(const CString& field, int row, CString& value);

    // Puts a head row over each member's rows of a table of floor rows.
    static void RegroupRows(NDataModelDataSet* table);

    // The defaults of new members, in the order JMCC, QBZJ, JJ, BBZBJ, HBZBJ, KJ, KJZH, JDYGJ.
    static constexpr int kDefaultCount = 8;
    const CString& GetDefault(int index) const { return m_defaults[index]; }

protected:
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void EmptySideBars(int row);
    void PressOtherStirrups(int row);
    void PressStirrupLegs(CGridCell cell, int row);

    CString m_defaults[kDefaultCount];
};
