#pragma once
// The component parameter data sets built over the project's stored tables.
class CProject_VectorParmsTable;
class NDataModelDataSet;

namespace tessarel::suite {

// The default parameter set of the component's type, valued from the component's attributes,
// hidden rows included; null for an unknown component or a type without default parameters.
NDataModelDataSet* newDefaultParmSet(int comId);
// Every parameter of the component: the default rows, then its other attributes, each row with
// its group in "parmtype"; null for an unknown component.
NDataModelDataSet* newComParmSet(int comId);
bool storeComParmSet(int comId, const NDataModelDataSet& set);
CProject_VectorParmsTable* newVectorParmSet(int comId); // null for an unknown component
bool storeVectorParmSet(int comId, const NDataModelDataSet& set);

} // namespace tessarel::suite
