#include "wall_column/ZhuGraphiGJData.h"

#include <memory>

#include "cad/AcDbObject.h"

namespace KvData {

void CZhuGraphiGJData::initFields()
{
    CArxDbgTableData::initFields();
    addField(L"ParmName", kText);
    addField(L"ParmValue", kText);
    addField(L"ParmBinaryValue", kBinary);
    setTableName(L"ZhuGraphiGJData");
}

} // namespace KvData

KvData::CArxDbgHandle LoadZhuGJTable(const AcDbObjectId& id, KvData::CConArxDbgXrecond* container,
                                     KvData::CArxDbgTableData* table)
{
    KvData::CArxDbgHandle handle(table ? table : new KvData::CZhuGraphiGJData);
    if (!id.isValid())
        return handle;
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
