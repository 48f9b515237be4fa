/*
 * Gives a parameter table its three fields.
 */
#include "suite/dataset/CProject_VectorParmsTable.h"

// Calling it again adds nothing: AddField refuses a name already held.
int CProject_VectorParmsTable::InitFieldStr()
{
    AddField(CFieldInfo::parmname, NFIELD_TEXT, 0);
    AddField(CFieldInfo::parmvalue, NFIELD_TEXT, 0);
    AddField(CFieldInfo::datatype, NFIELD_INTEGER, 0);
    return GetFieldCount();
}

NDataModelDataSet* CProject_VectorParmsTable::Clone() const
{
    return new CProject_VectorParmsTable(*this);
}
