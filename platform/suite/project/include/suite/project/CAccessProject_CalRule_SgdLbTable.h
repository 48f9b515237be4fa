#pragma once
// The accessor of the project's segment-category rule table (component type, rule id, segment
// category). The construction-segment assignment reads it; the accessor holds no state.
class CSQLDataSet;

class CAccessProject_CalRule_SgdLbTable {
public:
    CAccessProject_CalRule_SgdLbTable() = default;

    // The rules in stored order, fields "comtype" (integer), "parmid" (integer) and "sgdlb"
    // (text); empty without an open project. The caller deletes it.
    CSQLDataSet* GetDataSet() const;
};
