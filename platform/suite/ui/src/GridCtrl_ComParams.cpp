#include "suite/ui/GridCtrl_ComParams.h"

IMPLEMENT_DYNAMIC(CGridCtrl_ComParams, CGridCtrl_ParmsValue)
