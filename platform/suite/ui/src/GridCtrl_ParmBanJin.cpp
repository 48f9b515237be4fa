#include "suite/ui/GridCtrl_ParmBanJin.h"

IMPLEMENT_DYNAMIC(CGridCtrl_ParmBanJin, CGridCtrl_ComParams)
