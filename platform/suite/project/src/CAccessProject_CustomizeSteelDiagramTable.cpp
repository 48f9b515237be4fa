/*
 * Makes a new data set with two text fields, a parameter's name and its value, and no rows; the
 * project is not consulted.
 */
#include "suite/project/CAccessProject_CustomizeSteelDiagramTable.h"

#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"

NDataModelDataSet* CAccessProject_CustomizeSteelDiagramTable::GetSteelParamDataSet() const
{
    auto* set = new NDataModelDataSet;
    set->AddField(CSysSteelDiagram_ParamsTable::CFieldInfo::parmName, NFIELD_TEXT, 0);
    set->AddField(CSysSteelDiagram_ParamsTable::CFieldInfo::ParmValue, NFIELD_TEXT, 0);
    return set;
}
