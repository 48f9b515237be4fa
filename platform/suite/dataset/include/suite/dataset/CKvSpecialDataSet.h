#pragma once
// Makers of the suite's special data sets. Each answers a new data set the caller deletes.

class NDataModelDataSet;

class CKvSpecialDataSet {
public:
    // The plane-notation table of a beam line: the 58 span keys as text fields, no rows.
    static NDataModelDataSet* GetPfliangDataSet();
    // The other-bars table.
    static NDataModelDataSet* GetQTGJDataSet();
    // The parameter rows shown at a place of a span for a rebar component type: fields
    // "parmname", "parmvalue" (empty), "chname" and "exp", rows from the grid-style table of the
    // system folder; null when the place shows no parameter for the type.
    static NDataModelDataSet* GetDataSet(int gjComType, int place);
};
