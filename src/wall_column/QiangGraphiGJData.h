#pragma once
// The table "QiangGraphiGJData" a wall's rebar parameters are kept in (its Xrecord).
#include "wall_column/ZhuGraphiGJData.h"

namespace KvData {

// Columns "ParmName" (text) and "ParmValue" (text).
class CQiangGraphiGJData : public CArxDbgTableData {
public:
    CQiangGraphiGJData() { initFields(); }
    ~CQiangGraphiGJData() override = default;
    void initFields() override;
};

} // namespace KvData

// The wall's stored table (a new "QiangGraphiGJData" read from its Xrecord); the handle owns it.
// An invalid id gives a table with no rows.
KvData::CArxDbgHandle LoadQiangGJTable(const AcDbObjectId& id);
