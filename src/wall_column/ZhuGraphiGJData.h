#pragma once
// The table "ZhuGraphiGJData" a column's rebar parameters are kept in (its Xrecord), and the
// table reader and writer the column and wall stores share.
#include "suite/arxbase/ArxDbgTableData.h"

class AcDbObject;

namespace KvData {

// The fields of the column and wall tables' rows: a parameter's name and value, and in a column
// table's last row the binary value.
inline constexpr const wchar_t* kGJParmName = L"ParmName";
inline constexpr const wchar_t* kGJParmValue = L"ParmValue";
inline constexpr const wchar_t* kGJParmBinaryValue = L"ParmBinaryValue";

// Columns "ParmName" (text), "ParmValue" (text) and "ParmBinaryValue" (binary, the last row's).
class CZhuGraphiGJData : public CArxDbgTableData {
public:
    CZhuGraphiGJData() { initFields(); }
    ~CZhuGraphiGJData() override = default;
    void initFields() override;
};

} // namespace KvData

// The column's stored table, in the given table (else a new "ZhuGraphiGJData") read through the
// given container (else one made on the object for the call); the handle owns the table. An
// invalid id gives a table with no rows.
KvData::CArxDbgHandle LoadZhuGJTable(const AcDbObjectId& id, KvData::CConArxDbgXrecond* container = nullptr,
                                     KvData::CArxDbgTableData* table = nullptr);
KvData::CArxDbgHandle LoadZhuGJTable(AcDbObject* object, KvData::CConArxDbgXrecond* container = nullptr,
                                     KvData::CArxDbgTableData* table = nullptr);
// Writes the handle's table into the object's Xrecord (replacing a stored table of its name)
// through the given container, else one made on the id for the call: nonzero when written; 0
// for an invalid id.
int SaveGJTable(const KvData::CArxDbgHandle& handle, const AcDbObjectId& id,
                KvData::CConArxDbgXrecond* container = nullptr);

// The tag row (row 0, "DataFromObj") of a column or wall table: appended with the flag, or its
// value rewritten; and whether the table has rows and its tag reads exactly "1".
int AddGJTableTagRow(KvData::CArxDbgHandle& table, int valid);
int SetGJTableTag(KvData::CArxDbgHandle& table, int valid);
int IsGJTableTagValid(const KvData::CArxDbgHandle& table);
// The text of a cell; empty when unset.
CString GJTableCell(const KvData::CArxDbgHandle& table, int row, const wchar_t* field);
