#pragma once
// The suite's tree grid over a data set: a data-set grid whose rows stand at levels of a tree
// (1 the top). It can be made read-only as a whole; a click on a row (a <cell ID row col> script
// line with any text, a read-only grid taking no edit) moves the cursor there and tells the
// parent TGN_ITEMCHANGED with the data-set row. Its shown lines indent each row two blanks per
// level below the top. Guess of the stand-in: the notification's code and layout.
#include "suite/ui/GridCtrlForDataSet.h"

#include <vector>

#define TGN_ITEMCHANGED (-190)

struct NM_TREEGRIDITEM {
    NMHDR hdr;
    int nRow; // the data-set row, from 1
};

class CTreeGridCtrlForDataSet : public CGridCtrlForDataSet {
    DECLARE_DYNAMIC(CTreeGridCtrlForDataSet)

public:
    // The layout of a grid face (CGridCtrlForDataSet::LoadGridSet).
    BOOL LoadGridXML(const CString& xml) { return LoadGridSet(xml); }
    using CGridCtrlForDataSet::SetDataSet;
    // Binds the set with the level of each of its rows (a row without one stands at level 1).
    void SetDataSet(NDataModelDataSet* set, const std::vector<int>& levels);
    // The level of a data-set row (from 1); 0 out of range.
    int GetRowLevel(int row) const;
    void SetReadOnly(BOOL readOnly);
    BOOL GetReadOnly() const { return m_readOnly; }

    void SetCursor(CGridCell cell, BOOL select, BOOL show) override;
    std::string scriptCellEdit(const std::wstring& row, const std::wstring& column,
                               const std::wstring& text) override;
    std::vector<std::wstring> scriptShownLines() const override;

private:
    std::vector<int> m_levels;
    BOOL m_readOnly = FALSE;
};

// The parameter-value tree grid of the suite's panels.
class CTreeGridCtrl_ParmsValue : public CTreeGridCtrlForDataSet {
    DECLARE_DYNAMIC(CTreeGridCtrl_ParmsValue)
};
