#include "tables/YaoJinTable.h"

#include "suite/dataset/NDataModelDataSet.h"

namespace YaoJinTable {

NDataModelDataSet* NewCornerTable()
{
    auto* table = new NDbDataSet;
    table->AddField(kCornerField, NFIELD_TEXT, 0);
    return table;
}

} // namespace YaoJinTable
