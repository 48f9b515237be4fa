/*
 * Lays out one integer and five text columns, named by CFieldInfo constants.
 */
#include "beam/panels/DataSet_Demo.h"

#include "suite/dataset/TableFieldInfo.h"

int CDataSet_Demo::InitFieldStr()
{
    using Info = CProject_ProjectInfoTable::CFieldInfo;
    AddField(Info::id, NFIELD_INTEGER);
    for (const wchar_t* field : {Info::disparmname, Info::parmvalue, Info::inputmode, Info::listdata, Info::checkreg})
        AddField(field, NFIELD_TEXT);
    // The column number is looked up by name, so id must already be added.
    SetFieldPK(GetColNum(Info::id));
    return GetFieldCount();
}
