/*
 * Moves a parameter table between an object's Xrecord and memory, and keeps a validity tag in its
 * first row. Loading streams the container into the table, saving streams the table back, and the
 * handle carries it in between. The tag functions address row 0 by position, so the tag has to be
 * added before any other row.
 */
#include "wall_column/ZhuGraphiGJData.h"

#include <memory>

#include "cad/AcDbObject.h"
#include "suite/base/KvCommon.h"

namespace KvData {

void CZhuGraphiGJData::initFields()
{
    CArxDbgTableData::initFields();
    addField(kGJParmName, kText);
    addField(kGJParmValue, kText);
    addField(kGJParmBinaryValue, kBinary);
    setTableName(L"ZhuGraphiGJData");
}

} // namespace KvData

KvData::CArxDbgHandle LoadZhuGJTable(const AcDbObjectId& id, KvData::CConArxDbgXrecond* container,
                                     KvData::CArxDbgTableData* table)
{
    // The handle takes the table before the id is checked, so a table passed in is owned by it
    // even when the id is invalid.
    KvData::CArxDbgHandle handle(table ? table : new KvData::CZhuGraphiGJData);
    if (!id.isValid())
        return handle;
    // Declared outside the if, so a container made here lives until the streaming is done.
    std::unique_ptr<KvData::CConArxDbgXrecond> made;
    if (!container) {
        made = std::make_unique<KvData::CConArxDbgXrecond>(id);
        container = made.get();
    }
    *handle << *container;
    return handle;
}

KvData::CArxDbgHandle LoadZhuGJTable(AcDbObject* object, KvData::CConArxDbgXrecond* container,
                                     KvData::CArxDbgTableData* table)
{
    // A null object becomes a default id and so ends in the invalid id case.
    return LoadZhuGJTable(object ? object->objectId() : AcDbObjectId(), container, table);
}

int SaveGJTable(const KvData::CArxDbgHandle& handle, const AcDbObjectId& id, KvData::CConArxDbgXrecond* container)
{
    if (!id.isValid() || handle.isNull())
        return 0;
    std::unique_ptr<KvData::CConArxDbgXrecond> made;
    if (!container) {
        made = std::make_unique<KvData::CConArxDbgXrecond>(id);
        container = made.get();
    }
    return *handle >> *container;
}

int AddGJTableTagRow(KvData::CArxDbgHandle& table, int valid)
{
    const int row = table->appendRow();
    table->setValue(row, L"ParmName", L"DataFromObj");
    table->setValue(row, L"ParmValue", kvcommon::CStr(valid));
    return 1;
}

int SetGJTableTag(KvData::CArxDbgHandle& table, int valid)
{
    if (table->getRowCount() == 0)
        return AddGJTableTagRow(table, valid);
    // Rewrites the value of row 0 without looking at its ParmName.
    return table->setValue(0, L"ParmValue", kvcommon::CStr(valid)) ? 1 : 0;
}

int IsGJTableTagValid(const KvData::CArxDbgHandle& table)
{
    // The row count is tested first, so no cell is read from an empty table. The text must match
    // exactly: "01" gives 0.
    return table->getRowCount() > 0 && GJTableCell(table, 0, L"ParmValue") == L"1" ? 1 : 0;
}

CString GJTableCell(const KvData::CArxDbgHandle& table, int row, const wchar_t* field)
{
    CString text;
    table->getValue(row, field, text);
    return text;
}
