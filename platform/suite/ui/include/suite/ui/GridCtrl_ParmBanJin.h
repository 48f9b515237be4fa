#pragma once
// The slab-rebar parameter grid: a component-parameter grid over a rebar component's label rows.
#include "suite/ui/GridCtrl_ComParams.h"

class CGridCtrl_ParmBanJin : public CGridCtrl_ComParams {
    DECLARE_DYNAMIC(CGridCtrl_ParmBanJin)
};
