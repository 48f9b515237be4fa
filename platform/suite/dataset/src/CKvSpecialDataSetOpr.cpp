/*
 * Turns field-name lists into all-text data sets and back, and copies sets whole.
 */
#include "suite/dataset/CKvSpecialDataSetOpr.h"

#include "mfc/Arrays.h"
#include "suite/dataset/NDataModelDataSet.h"

NDataModelDataSet* CKvSpecialDataSetOpr::GetDataSet(const CStringArray& names)
{
    auto* set = new NDbDataSet;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        set->AddField(names[i], NFIELD_TEXT, 0);
    return set;
}

void CKvSpecialDataSetOpr::GetFieldArray(const NDataModelDataSet* set, CStringArray& names)
{
    // Cleared first, so a null set gives an empty list, not stale names.
    names.RemoveAll();
    if (!set)
        return;
    for (int col = 0; col < set->GetFieldCount(); ++col)
        names.Add(set->GetFieldName(col));
}

NDataModelDataSet* CKvSpecialDataSetOpr::RowsCopy(const NDataModelDataSet* set)
{
    // Clone is virtual, so the copy keeps the set's derived type.
    return set ? set->Clone() : nullptr;
}
