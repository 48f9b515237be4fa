#pragma once
// The isolated-foundation schedule grid: a CKvDuLiJiChuTable with one head row per footing
// member (DJ1, DJ2, ...) and one floor row per floor that holds foundations. The section type
// is stored as a code and shown by its name.
#include "tables/GridCtrlForGJTableData.h"

class CGridCtrlForDuLiJiChuTable : public CGridCtrlForGJTableData {
    DECLARE_DYNCREATE(CGridCtrlForDuLiJiChuTable)

public:
    CGridCtrlForDuLiJiChuTable();

    void SetInputMode() override;
    CString GetEditText(CGridCell cell) const override;
    void EditButtonPress(CGridCell cell) override;
    void SetEditText(CGridCell cell, CString& text) override;
    CString GetCellText(CGridCell cell) const override;
    void SetDataSet(NDataModelDataSet* set) override;

    int AddMember() override;
    int AddFloorRow() override;
    void InitFloorRow(int newRow, int headRow, int floorIndex) override;
    void InitCopiedFloorRow(int newRow, int sourceRow, int floorIndex) override;
    int IsCellEditable(CGridCell cell) const override;
    int FindFloorToInsert(int row, int last, int& floorIndex, int& insertRow) const override;
    void SetFollowingValue(const CString& field, int row, const CString& value) override;

    // The name prefix and the defaults of new members for a foundation component type; 0 for
    // any other type.
    int LoadRowDefaults(int comType);
    static void RegroupRows(NDataModelDataSet* table);

    // The defaults of new members, in the order BBG, DJC, DJW, DJH1, DJH2, JCHJ, JCZJ.
    static constexpr int kDefaultCount = 7;
    const CString& GetDefault(int index) const { return m_defaults[index]; }

protected:
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    int m_comType = 0;
    CString m_defaults[kDefaultCount];
};
