#pragma once
// The parameter-value grid: a data-set grid whose open editor its owner can close on demand.
// SetDataSet (the base's) closes an open editor without storing it; null unbinds, and the set
// is never deleted by the grid.
#include "suite/ui/GridCtrlForDataSet.h"

class CGridCtrl_ParmsValue : public CGridCtrlForDataSet {
    DECLARE_DYNAMIC(CGridCtrl_ParmsValue)

public:
    // Closes an open editor as Enter does (its text is validated and stored).
    void FinishEditing();
};
