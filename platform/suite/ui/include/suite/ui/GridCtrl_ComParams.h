#pragma once
// The component-parameter grid: a parameter-value grid over the rows of a component's
// parameter set ("parmname", "parmvalue", "exp").
#include "suite/ui/GridCtrl_ParmsValue.h"

class CGridCtrl_ComParams : public CGridCtrl_ParmsValue {
    DECLARE_DYNAMIC(CGridCtrl_ComParams)
};
