#pragma once
// The suite's in-memory table: named, typed fields and rows numbered from 1 to GetRowCount().
// Every value is held as text; a value never set reads as the empty text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "mfc/CString.h"

// Field type codes. 3 (integer) and 15 (text) are the codes callers pass; 5 for floating point
// is this stand-in's guess, nothing names it.
enum NDataFieldType : int {
    NFIELD_INTEGER = 3,
    NFIELD_DOUBLE = 5,
    NFIELD_TEXT = 15,
};

class NDataModelBaseDataSet {
public:
    virtual ~NDataModelBaseDataSet() = default;

    // Appends a field and answers its position (from 0); -1 when a field of that name exists.
    int AddField(const CString& name, int type, int flag = 0);
    int GetFieldCount() const { return m_fields ? static_cast<int>(m_fields->fields.size()) : 0; }
    // The name of the field at col (the empty text out of range); valid until the fields change.
    // Inline: the builds check their kept columns by it before every write.
    const CString& GetFieldName(int col) const
    {
        return col >= 0 && col < GetFieldCount() ? m_fields->fields[static_cast<std::size_t>(col)].name : NoFieldName();
    }
    int GetFieldType(int col) const; // -1 for a position out of range
    // Position of a field, names compared regardless of case; -1 when absent.
    int GetColNum(const CString& name) const;
    int SetFieldPK(int col, int isKey = 1); // 1 when the position exists
    int IsFieldPK(int col) const;
    // The number of the table's list of fields, which its copies share until one of them changes
    // its fields: while a table answers the same number, each of its fields keeps its name and
    // place (fields are only appended). Never the number of another list; 0 for no list.
    std::uint64_t GetFieldsSerial() const { return m_fields ? m_fields->serial : 0; }

protected:
    struct Field {
        CString name;
        int type = NFIELD_TEXT;
        bool primaryKey = false;
    };
    const std::vector<Field>& Fields() const;
    static const CString& NoFieldName();

private:
    struct FieldList {
        std::vector<Field> fields;
        // Position by exact name, made on the first look-up of a long list; emptied by any change.
        std::unordered_map<std::wstring_view, int> byName;
        std::uint64_t serial = 0; // given when the list is made
    };
    // Shared between copies until one of them changes its fields: a table copied from a
    // template copies no field name.
    std::shared_ptr<FieldList> m_fields;
    std::vector<Field>& OwnFields();
};

class NDataModelDataSet : public NDataModelBaseDataSet {
public:
    NDataModelDataSet() = default;
    NDataModelDataSet(const NDataModelDataSet&) = default;
    NDataModelDataSet& operator=(const NDataModelDataSet&) = default;

    // Defines the fields of a data set kind; answers the field count.
    virtual int InitFieldStr();
    // A new copy of fields and rows, owned by the caller.
    virtual NDataModelDataSet* Clone() const;

    int GetRowCount() const { return m_rowCount; }
    int IsRowValid(int row) const { return row >= 1 && row <= GetRowCount(); }
    // 0 appends; n in 1..GetRowCount()+1 inserts a row that then has number n. Answers the new
    // row's number, 0 when n is out of range.
    int InsertRow(int row = 0);
    int DeleteRow(int row); // 1 when the row existed
    void Reset();           // removes every row, keeps the fields

    CString GetAsString(const CString& field, int row) const;
    CString GetAsString(int col, int row) const;
    // GetAsString's text in place, without a copy: valid until the set is next changed.
    const CString& GetAsStringRef(int col, int row) const;
    int GetAsInteger(const CString& field, int row) const;
    int GetAsInteger(int col, int row) const;
    double GetAsDouble(const CString& field, int row) const;
    double GetAsDouble(int col, int row) const;
    // Setters answer 1, or 0 for an unknown field or row.
    int SetAsString(const CString& field, int row, const CString& value);
    int SetAsString(int col, int row, const CString& value);
    int SetAsInteger(const CString& field, int row, int value);
    int SetAsInteger(int col, int row, int value);
    int SetAsDouble(const CString& field, int row, double value);
    int SetAsDouble(int col, int row, double value);
    // Every field of row `to` written as row `from` holds it, as setting each field to the text
    // read from `from` does; 1, or 0 (nothing written) for an unknown row.
    int CopyRowCells(int from, int to);

    // A stamp of the field's non-empty values taken without their order: it moves whenever they
    // may have changed (a value written, rows deleted, filtered, loaded or reset), and stays over
    // an inserted row and a sort. Stamps come from one counter for every set, so a set shares a
    // stamp only with its copies while they hold the same values. 0 for an unknown field.
    std::uint64_t GetFieldStamp(int col) const;

    // Sorting by fields in the order added; integer and double fields compare by value, text
    // fields by code unit. Equal rows keep their order.
    void ResetSortField();
    int AddSortField(const CString& field, int ascending = 1); // 0 for an unknown field
    void Sort();

    // Row filter: DoFilter keeps the rows that pass every condition set and drops the others.
    // Operators "=", "<>", "!=", "<", "<=", ">", ">="; numbers compare by value.
    int SetFilter(const CString& field, const CString& op, const CString& value);
    void ResetFilter();
    void DoFilter();

    // The XML buffer form. Loading adds the fields the buffer declares that the set lacks, and
    // replaces the rows (appends them when append is nonzero); 0 when the text is no buffer.
    int LoadDataSetXMLBuf(const CString& text, int append = 0);
    int SaveDataSetXMLBuf(CString& text) const;

private:
    struct SortField {
        int col;
        bool ascending;
    };
    struct Filter {
        int col;
        CString op;
        CString value;
    };
    bool HasColumn(int col) const;
    bool IsCell(int col, int row) const; // the field and the row exist
    const CString* Cell(int col, int row) const;
    int SetText(int col, int row, std::wstring_view value);
    bool Passes(int index) const; // index from 0
    void TouchField(int col);
    void TouchRows();
    static std::uint64_t NewStamp();

    // A field's values: each row holds the number of its text among the field's distinct
    // texts (0 the empty text), so a text repeated down the rows (a kind, a floor, a section) is
    // held once, and rows move and sort as numbers. A field has no column (no rows) until a
    // value is written into it; every column present holds one number per row.
    struct Column {
        std::vector<std::uint32_t> rows;
        std::vector<CString> texts;       // text n is texts[n - 1]
        std::vector<std::uint32_t> slots; // the texts' numbers by content, open-addressed; 0 free
        const CString& Text(std::uint32_t n) const { return n == 0 ? NoText() : texts[n - 1]; }
        static const CString& NoText();
        std::uint32_t Number(std::wstring_view value); // adds a text not held yet
        // Number of the text of a whole value as SetAsInteger writes it. In a column of many texts,
        // values from 0 up to a few times the rows are kept by value, so a field of indexes and ids
        // is not written out and hashed again on every set.
        std::uint32_t WholeNumber(int value, size_t rowCount);
        std::uint32_t NumberOfWhole(int value, size_t rowCount); // WholeNumber but for the last value
        std::vector<std::uint32_t> wholes; // text number by value; 0 not known yet
        int lastWhole = 0;                 // the value WholeNumber answered last,
        std::uint32_t lastWholeNumber = 0; // with its text's number; 0 none since texts were renumbered
        // The texts' numbers in code-unit order, kept from one sort to the next so that a sort
        // orders only the texts added since.
        const std::vector<std::uint32_t>& InCodeUnitOrder();
        std::vector<std::uint32_t> byCodeUnit; // of the first byCodeUnit.size() texts
        bool filled = false; // listed in m_filled
        void Compact();                             // lets go of texts no row holds
        void Rehash();
    };
    Column& ColumnToWrite(int col);                      // made on its field's first write
    [[gnu::noinline]] Column& MakeColumn(int col);       // ColumnToWrite's first write of a field
    // A text number into a cell of that column; defined with the writes, the only callers.
    inline void Store(int col, int row, std::uint32_t number);
    [[gnu::noinline]] void FillRowsOf(int col); // Store's first write into an empty column
    [[gnu::noinline]] int SetAsIntegerAnew(int col, int row, int value); // SetAsInteger of a cell, the whole way
    std::vector<Column> m_columns;
    // The columns written since the set was made, each once: the only ones that may hold rows,
    // or more than a few texts. A column of empty texts reads as one not written.
    std::vector<int> m_filled;
    int m_rowCount = 0;
    std::vector<SortField> m_sortFields;
    std::vector<Filter> m_filters;
    std::vector<std::uint64_t> m_fieldStamps; // by field; a missing one counts as 0
    std::uint64_t m_rowsStamp = NewStamp();     // the last deletion, filter or reset of rows
};

// A data set whose kind defines its fields in InitFieldStr.
class NDbDataSet : public NDataModelDataSet {
};
