#include "suite/ui/GridCtrl_ParmLiang.h"

IMPLEMENT_DYNAMIC(CGridCtrl_ParmLiang, CGridCtrl_ComParams)

void CGridCtrl_ParmLiang::SetInputBUJIYI(const CString& parmName)
{
    m_bujiyi.push_back(parmName);
}

void CGridCtrl_ParmLiang::InitGride(CGridCell)
{
    InvalidateGrid();
}
