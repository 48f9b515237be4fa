#pragma once
// The beam-parameter grid: a component-parameter grid told which parameters take their input
// through the suite's supplementary input, and refreshed after a stored edit.
#include "suite/ui/GridCtrl_ComParams.h"

#include <vector>

class CGridCtrl_ParmLiang : public CGridCtrl_ComParams {
    DECLARE_DYNAMIC(CGridCtrl_ParmLiang)

public:
    // Marks a parameter (by its "parmname") for the supplementary input; kept in call order.
    void SetInputBUJIYI(const CString& parmName);
    const std::vector<CString>& GetInputBUJIYI() const { return m_bujiyi; }

    // Refreshes the grid after the cell's value was stored: it is redrawn.
    void InitGride(CGridCell cell);

private:
    std::vector<CString> m_bujiyi;
};
