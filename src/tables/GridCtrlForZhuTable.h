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
    void EditButtonPress(CGridCell cell) override;

    int IsCellEditable(CGridCell cell) const override;
    int PropagateEdit(const CString& field, int row, const CString& value) override;
    int FollowsHead(const CString& field, int row, const CString& value) const override;
    void SetFollowingValue(const CString& field, int row, const CString& value) override;

    // The validated read of the base, naming the bar fields by their captions ("角筋", ...).
    int GetCheckedValue(const CString& field, int row, CString& value);

    // Puts a head row over each member's rows of a table of floor rows.
    static void RegroupRows(NDataModelDataSet* table);

    // The defaults of new members, in the order JMCC, QBZJ, JJ, BBZBJ, HBZBJ, KJ, KJZH, JDYGJ.
    static constexpr int kDefaultCount = 8;

protected:
    bool PrepareEdit(const CellEdit& edit, CString& text) override;

private:
    void EmptySideBars(int row);
    void PressOtherStirrups(int row);
    void PressStirrupLegs(CGridCell cell, int row);
};
