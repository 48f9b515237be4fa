/*
 * Reads and writes a wall's own rebar parameters, which lie over the defaults of its component. A
 * read builds the default set first and, if the stored table's tag is valid, overwrites values by
 * name, so a stored name absent from the defaults is left out of the set. A write sets the tag,
 * replaces the parameter rows when valid, and saves the table last. Table row 0 is the tag and
 * parameters start at row 1.
 */
#include "wall_column/QiangGraphiGJDataOp.h"

#include "cad/AcDbObjectId.h"
#include "suite/arxbase/DataOP.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/ui/CustomSteelCalData.h"
#include "wall_column/QiangGraphiGJData.h"
#include "wall_column/ZhuGraphiGJDataOp.h"

#include <memory>

namespace KvData {

namespace {

using Field = CSysComParamsSetTable::CFieldInfo;

// The wall's object data whose slot 15 says it carries parameters of its own.
constexpr const wchar_t* kWallModel = L"ZxOfWallOfGjModel";
constexpr int kOwnParmsSlot = 15;

} // namespace

const CString CQiangGraphiGJDataOp::DataFromObj = L"DataFromObj";

int CQiangGraphiGJDataOp::GetDataFrom(NDataModelDataSet*& dataSet, int comId)
{
    return CZhuGraphiGJDataOp::GetDataDefaultFrom(dataSet, comId);
}

int CQiangGraphiGJDataOp::GetDataFrom(const AcDbObjectId& id, NDataModelDataSet*& dataSet, int* fromDb)
{
    int comId = -1;
    if (!SLPubFun::GetComIdFromObjId(id, comId))
        return 0;
    return GetDataFrom(id, dataSet, comId, fromDb);
}

int CQiangGraphiGJDataOp::GetDataFrom(const AcDbObjectId& id, NDataModelDataSet*& dataSet, int comId, int* fromDb)
{
    if (comId < 0)
        return 0;
    // The defaults come first because they create the set that the stored values are written into;
    // without them the read gives 0 even if the wall has a valid table.
    if (!GetDataFrom(dataSet, comId))
        return 0;
    return GetDataFrom(LoadQiangGJTable(id), dataSet, fromDb);
}

int CQiangGraphiGJDataOp::GetDataFrom(const CArxDbgHandle& table, NDataModelDataSet* dataSet, int* fromDb)
{
    // The result is 1 with or without stored values, so only this flag tells the two cases apart.
    int flag = 1;
    if (IsValidDataInObj(table)) {
        FillDataSet(table, dataSet);
        flag = 0;
    }
    if (fromDb)
        *fromDb = flag;
    return 1;
}

int CQiangGraphiGJDataOp::FillDataSet(const CArxDbgHandle& table, NDataModelDataSet* dataSet)
{
    if (!dataSet)
        return 0;
    // The two row counts are used differently: a table of 3 rows holds the tag and parameters 1
    // and 2, while a data set of 3 rows holds parameters 1, 2 and 3.
    for (int row = 1; row < table->getRowCount(); ++row) {
        const CString name = GJTableCell(table, row, kGJParmName);
        for (int r = 1; r <= dataSet->GetRowCount(); ++r)
            if (dataSet->GetAsString(Field::parmname, r) == name) {
                dataSet->SetAsString(Field::parmvalue, r, GJTableCell(table, row, kGJParmValue));
                break;
            }
    }
    return 1;
}

int CQiangGraphiGJDataOp::SetDataToObj(const AcDbObjectId& id, NDataModelDataSet* dataSet, int valid)
{
    CArxDbgHandle table = LoadQiangGJTable(id);
    // Comes first so that an empty table gets its tag as row 0 before parameter rows are appended.
    SetValidDataInObjTag(table, valid);
    // With valid 0 only the tag changes: the parameter rows and slot 15 stay as stored, and reads
    // fall back to the defaults.
    if (valid && dataSet) {
        KVData_Im::CDataOP data(kWallModel, KvFun::ent::GetDbFromId(id));
        // Read before the slot is changed, so that writing back keeps the other slots.
        data.GetDataFromObj(id);
        data.SetInt(kOwnParmsSlot, valid);
        data.SetDataToObj(id);
        // Removing from the bottom keeps the remaining indexes right, and stopping at 1 spares the
        // tag row.
        for (int row = table->getRowCount() - 1; row >= 1; --row)
            table->removeRow(row);
        for (int r = 1; r <= dataSet->GetRowCount(); ++r) {
            const int added = table->appendRow();
            table->setValue(added, kGJParmName, dataSet->GetAsString(Field::parmname, r));
            table->setValue(added, kGJParmValue, dataSet->GetAsString(Field::parmvalue, r));
        }
    }
    return SaveGJTable(table, id);
}

SWallSteelData* CQiangGraphiGJDataOp::GetWallSteelDataFrom(const AcDbObjectId& id, double /*value*/)
{
    const CArxDbgHandle table = LoadQiangGJTable(id);
    if (!IsValidDataInObj(table))
        return nullptr;
    auto data = std::make_unique<SWallSteelData>();
    for (int row = 1; row < table->getRowCount(); ++row)
        data->m_parms.Add(GJTableCell(table, row, kGJParmName), GJTableCell(table, row, kGJParmValue), CString(), 1);
    return data.release();
}

int CQiangGraphiGJDataOp::IsValidDataInObj(const AcDbObjectId& id) { return IsValidDataInObj(LoadQiangGJTable(id)); }

int CQiangGraphiGJDataOp::IsValidDataInObj(CKvAcPole* object)
{
    // A null object becomes a null id, whose table has no rows, so the answer is 0.
    return IsValidDataInObj(LoadQiangGJTable(object ? object->objectId() : AcDbObjectId()));
}

int CQiangGraphiGJDataOp::IsValidDataInObj(const CArxDbgHandle& table) { return IsGJTableTagValid(table); }

int CQiangGraphiGJDataOp::AddTagRow(CArxDbgHandle& table, int valid) { return AddGJTableTagRow(table, valid); }

int CQiangGraphiGJDataOp::SetValidDataInObjTag(CArxDbgHandle& table, int valid)
{
    return table->getRowCount() == 0 ? AddTagRow(table, valid) : SetGJTableTag(table, valid);
}

} // namespace KvData
