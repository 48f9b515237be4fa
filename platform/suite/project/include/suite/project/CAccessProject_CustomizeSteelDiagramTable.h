#pragma once
// Accessor of the project's customised steel shapes.
class NDataModelDataSet;

class CAccessProject_CustomizeSteelDiagramTable {
public:
    // A new, empty parameter data set of a steel shape (fields "ParmName" and "ParmValue", one
    // row per segment once filled), owned by the caller.
    NDataModelDataSet* GetSteelParamDataSet() const;
};
