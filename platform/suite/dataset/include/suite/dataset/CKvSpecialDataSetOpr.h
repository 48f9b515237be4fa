#pragma once
// Data sets built from field names, and copies of data sets.
class CStringArray;
class NDataModelDataSet;

class CKvSpecialDataSetOpr {
public:
    // A new empty data set (owned by the caller) with one text field (type 15) per name, in
    // order; a name met again adds no second field.
    static NDataModelDataSet* GetDataSet(const CStringArray& names);
    // The set's field names in order (the list is emptied first).
    static void GetFieldArray(const NDataModelDataSet* set, CStringArray& names);
    // A new copy of the set's fields and rows, owned by the caller; null for a null set.
    static NDataModelDataSet* RowsCopy(const NDataModelDataSet* set);
};
