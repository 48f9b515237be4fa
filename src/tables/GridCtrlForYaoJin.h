#pragma once
// The grid of the side-bar table: one column per field of the table's data set, captioned with
// the field's name (the corner field, then the height conditions), and side-bar notations
// stored in upper case.
#include "mfc/Arrays.h"
#include "suite/ui/GridCtrlForDataSet.h"

class CGridCtrlForYaoJin : public CGridCtrlForDataSet {
public:
    // Replaces every column by one per field of the set and binds it.
    void BindDataSet(NDataModelDataSet* set);
    // Makes the columns of the four lists anew.
    void RebuildColumns();

    void SetEditText(CGridCell cell, CString& text) override;

    CStringArray m_arrFieldNames;
    CStringArray m_arrCaptions;
    CUIntArray m_arrWidths;
    CUIntArray m_arrAlignments; // the column's third argument to AddColumn
};
