#pragma once
// The component-property grid: a data-set grid over parameter rows ("parmname", "parmvalue",
// "invalidmsg", "inputmode"). A row of input mode "4" holds its value as XML: its value cell shows
// the row's display text ("invalidmsg") and has a button that opens the row's own editor.
#include "suite/ui/GridCtrlForDataSet.h"

class CGridCtrl_Component_Property : public CGridCtrlForDataSet {
    DECLARE_DYNAMIC(CGridCtrl_Component_Property)

public:
    CString GetCellText(CGridCell cell) const override;
    int GetCellEditStyle(CGridCell cell) const override;

private:
    // Whether the cell is the value cell of a row of input mode "4".
    bool IsEditorValueCell(CGridCell cell) const;
};
