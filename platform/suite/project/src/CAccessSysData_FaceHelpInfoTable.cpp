#include "suite/project/CAccessSysData_FaceHelpInfoTable.h"

#include <memory>

#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/SystemFolder.h"
#include "suite/dataset/TableFieldInfo.h"

namespace {

using Info = CSysFaceHelpInfoTable::CFieldInfo;

NDataModelDataSet* rowsOf(int gjComType, const wchar_t* field)
{
    std::unique_ptr<NDataModelDataSet> table(tessarel::suite::loadSystemTable(L"FaceHelpInfo.xml"));
    if (!table)
        return nullptr;
    auto set = std::make_unique<NDataModelDataSet>();
    const wchar_t* columns[] = {Info::colname, Info::chname, Info::exp, Info::value};
    for (const wchar_t* column : columns)
        set->AddField(column, NFIELD_TEXT, 0);
    for (int row = 1; row <= table->GetRowCount(); ++row) {
        if (!tessarel::suite::typeListHas(table->GetAsString(L"gjtypes", row).GetString(),
                                          gjComType))
            continue;
        if (field && table->GetAsString(Info::colname, row) != field)
            continue;
        int added = set->InsertRow(0);
        for (const wchar_t* column : columns)
            set->SetAsString(column, added, table->GetAsString(column, row));
    }
    return set->GetRowCount() > 0 ? set.release() : nullptr;
}

} // namespace

NDataModelDataSet* CAccessSysData_FaceHelpInfoTable::GetDataSet(int gjComType, const wchar_t* field)
{
    return field ? rowsOf(gjComType, field) : nullptr;
}

NDataModelDataSet* CAccessSysData_FaceHelpInfoTable::GetDataSet(int gjComType)
{
    return rowsOf(gjComType, nullptr);
}
