#pragma once
// Accessor of the suite's face-help table (system folder): the notation rule and help text of
// each field per rebar component type. Answers new data sets the caller deletes, or null when the
// table has no row for what was asked.
class NDataModelDataSet;

class CAccessSysData_FaceHelpInfoTable {
public:
    // The rows of a field: fields "colname", "chname", "exp" and "value".
    static NDataModelDataSet* GetDataSet(int gjComType, const wchar_t* field);
    // Every row of the type, in table order, with the same fields.
    static NDataModelDataSet* GetDataSet(int gjComType);
};
