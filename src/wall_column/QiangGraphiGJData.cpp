/*
 * Defines the name and two text columns of a wall's parameter table, and loads a wall's table
 * through LoadZhuGJTable.
 */
#include "wall_column/QiangGraphiGJData.h"

namespace KvData {

void CQiangGraphiGJData::initFields()
{
    CArxDbgTableData::initFields();
    addField(L"ParmName", kText);
    addField(L"ParmValue", kText);
    setTableName(L"QiangGraphiGJData");
}

} // namespace KvData

KvData::CArxDbgHandle LoadQiangGJTable(const AcDbObjectId& id)
{
    return LoadZhuGJTable(id, nullptr, new KvData::CQiangGraphiGJData);
}
