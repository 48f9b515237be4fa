#pragma once
// Named tables of text and binary columns kept in an object's Xrecord. A table class declares
// its columns and name in initFields; rows are numbered from 0 and a cell may be unset.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cad/AcDbObjectId.h"
#include "mfc/CString.h"

namespace KvData {

class CArxDbgTableData {
public:
    // Column type codes: the extended-data codes of a text and of a binary chunk.
    static constexpr int kText = 1000;
    static constexpr int kBinary = 1004;

    CArxDbgTableData();
    virtual ~CArxDbgTableData();
    CArxDbgTableData(const CArxDbgTableData&) = default;
    CArxDbgTableData& operator=(const CArxDbgTableData&) = default;

    // Drops the columns and rows; subclasses call it first, then declare theirs.
    virtual void initFields();
    // false (nothing added) for a code other than kText/kBinary or a name already declared.
    bool addField(const CString& name, int typeCode);
    void setTableName(const CString& name) { tableName_ = name; }
    const CString& tableName() const { return tableName_; }
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    // Index of the column (exact name), -1 when none.
    int fieldIndex(const CString& name) const;
    CString fieldName(int index) const;
    int fieldCode(int index) const;

    int getRowCount() const { return static_cast<int>(rows_.size()); }
    // Appends a row of unset cells; answers its index.
    int appendRow();
    bool removeRow(int row);
    void removeAllRows() { rows_.clear(); }

    // Cell access by row and column name: false for a row or column that does not exist, a
    // column of the other kind, or (reading) an unset cell; out values are then left alone.
    bool setValue(int row, const CString& field, const CString& text);
    bool getValue(int row, const CString& field, CString& text) const;
    bool setBinary(int row, const CString& field, const void* data, int length);
    // A copy of the bytes, allocated with new[] (the caller deletes it; null for length 0).
    bool getBinary(int row, const CString& field, void*& data, int& length) const;
    bool isSet(int row, const CString& field) const;

private:
    friend class CConArxDbgXrecond;
    struct Field {
        std::wstring name;
        int code;
    };
    using Cell = std::optional<std::wstring>; // binary cells hold their bytes one per character
    int cellIndex(int row, const CString& field, int code) const;

    CString tableName_;
    std::vector<Field> fields_;
    std::vector<std::vector<Cell>> rows_;
};

// A shared owner of a table.
class CArxDbgHandle {
public:
    CArxDbgHandle() = default;
    explicit CArxDbgHandle(CArxDbgTableData* table) : table_(table) {}
    CArxDbgTableData* get() const { return table_.get(); }
    CArxDbgTableData* operator->() const { return table_.get(); }
    CArxDbgTableData& operator*() const { return *table_; }
    bool isNull() const { return !table_; }

private:
    std::shared_ptr<CArxDbgTableData> table_;
};

// The tables kept on one object: each in an Xrecord of the object's extension dictionary.
class CConArxDbgXrecond {
public:
    explicit CConArxDbgXrecond(AcDbObjectId id) : id_(id) {}
    AcDbObjectId objectId() const { return id_; }
    // Reads the stored table of the table's name into it (rows replaced, stored columns mapped by
    // name onto the declared ones): 1 when one was stored, else 0 with the table untouched.
    int read(CArxDbgTableData& table) const;
    // Stores the table under its name, replacing a stored one: 1 when written, else 0.
    int write(const CArxDbgTableData& table) const;

private:
    AcDbObjectId id_;
};

// table << container reads the stored table; table >> container writes it.
int operator<<(CArxDbgTableData& table, const CConArxDbgXrecond& container);
int operator>>(const CArxDbgTableData& table, const CConArxDbgXrecond& container);

} // namespace KvData
