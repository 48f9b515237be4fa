#include "suite/ui/GridCtrl_ParmsValue.h"

IMPLEMENT_DYNAMIC(CGridCtrl_ParmsValue, CGridCtrlForDataSet)

void CGridCtrl_ParmsValue::FinishEditing()
{
    CommitEdit();
}
