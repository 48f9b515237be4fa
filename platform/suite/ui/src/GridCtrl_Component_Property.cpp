#include "suite/ui/GridCtrl_Component_Property.h"

#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"

IMPLEMENT_DYNAMIC(CGridCtrl_Component_Property, CGridCtrlForDataSet)

namespace {
using Field = CSysComParamsSetTable::CFieldInfo;
}

bool CGridCtrl_Component_Property::IsEditorValueCell(CGridCell cell) const
{
    const NDataModelDataSet* set = GetDataSet();
    const CGridColumn* column = GetColumn(cell.c);
    if (!set || !column || column->GetCaption().CompareNoCase(Field::parmvalue) != 0 || !set->IsRowValid(cell.r + 1))
        return false;
    return set->GetAsString(Field::InputMode, cell.r + 1) == L"4";
}

CString CGridCtrl_Component_Property::GetCellText(CGridCell cell) const
{
    if (IsEditorValueCell(cell))
        return GetDataSet()->GetAsString(Field::InvalidMsg, cell.r + 1);
    return CGridCtrlForDataSet::GetCellText(cell);
}

int CGridCtrl_Component_Property::GetCellEditStyle(CGridCell cell) const
{
    return IsEditorValueCell(cell) ? GRID_EDIT_BUTTON : CGridCtrlForDataSet::GetCellEditStyle(cell);
}
