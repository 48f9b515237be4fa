// Named Xrecord tables on an object: columns by name, unset cells, binary chunks, replacement.
#include "suite/arxbase/ArxDbgTableData.h"

#include <string>

#include "DrawingFixture.h"

using namespace KvData;

namespace {

// Exercises tables whose cells are reached by row index and column name, stored on a drawing
// object with >> and loaded with <<, both answering 1 when done and 0 when not. Two table types
// with different names can share one object, since the name picks the stored table. Tests fill
// rows, store them on a fresh line and load them into another table, so the answers come from the
// drawing and not from the writer's memory.
class ColumnTable : public CArxDbgTableData {
public:
    // While this constructor runs, the virtual call resolves to this class's override; an override
    // in a further derived class would not be reached.
    ColumnTable() { initFields(); }
    void initFields() override
    {
        CArxDbgTableData::initFields();
        addField(L"ParmName", kText);
        addField(L"ParmValue", kText);
        addField(L"ParmBinaryValue", kBinary);
        setTableName(L"ZhuGraphiGJData");
    }
};

class WallTable : public CArxDbgTableData {
public:
    WallTable()
    {
        addField(L"ParmName", kText);
        addField(L"ParmValue", kText);
        setTableName(L"QiangGraphiGJData");
    }
};

// Leaves other columns of the row unset, and drops the results of setValue, so a misspelt column
// name would go unnoticed here.
void addRow(CArxDbgTableData& table, const wchar_t* name, const wchar_t* value)
{
    int row = table.appendRow();
    table.setValue(row, L"ParmName", name);
    table.setValue(row, L"ParmValue", value);
}

} // namespace

class XrecordTables : public DrawingTest {};

TEST_F(XrecordTables, RowsUnsetCellsAndLargeBlob_SurviveSaveAndReopen)
{
    AcDbObjectId column = line();
    ColumnTable table;
    addRow(table, L"DataFromObj", L"1");
    addRow(table, L"VERSION", L"1");
    addRow(table, L"qbzj", L"4C25");
    int last = table.appendRow();
    table.setValue(last, L"ParmName", L"SelfGanJin");
    table.setValue(last, L"ParmValue", L"SelfGanJin");
    std::string blob(40000, '\0');
    // Since 7 is odd, the bytes run through all 256 values before repeating (0, 7, 14, and 3 at
    // index 37). Zeros occur inside the data, so its length cannot come from a terminator.
    for (std::size_t i = 0; i < blob.size(); ++i)
        blob[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(table.setBinary(last, L"ParmBinaryValue", blob.data(), static_cast<int>(blob.size())));
    ASSERT_EQ(table >> CConArxDbgXrecond(column), 1);

    AcDbDatabase* other = saveAndReopen();
    ColumnTable back;
    // Ids belong to one database, so the line must be looked up again in the reopened one.
    ASSERT_EQ(back << CConArxDbgXrecond(sameIn(other, column)), 1);
    ASSERT_EQ(back.getRowCount(), 4);
    CString text;
    EXPECT_TRUE(back.getValue(2, L"ParmValue", text));
    EXPECT_EQ(text, CString(L"4C25"));
    EXPECT_FALSE(back.isSet(0, L"ParmBinaryValue"));
    void* data = nullptr;
    int length = 0;
    EXPECT_FALSE(back.getBinary(0, L"ParmBinaryValue", data, length));
    ASSERT_TRUE(back.getBinary(3, L"ParmBinaryValue", data, length));
    ASSERT_EQ(length, 40000);
    EXPECT_EQ(std::string(static_cast<char*>(data), length), blob);
    // The caller owns the buffer getBinary hands out; the cast is needed because deleting through
    // void* is undefined.
    delete[] static_cast<char*>(data);
}

TEST_F(XrecordTables, WritingAgain_ReplacesTheStoredTableOfThatNameOnly)
{
    AcDbObjectId wall = line();
    WallTable first;
    addRow(first, L"DataFromObj", L"1");
    addRow(first, L"a", L"1");
    ASSERT_EQ(first >> CConArxDbgXrecond(wall), 1);
    ColumnTable other;
    addRow(other, L"DataFromObj", L"0");
    ASSERT_EQ(other >> CConArxDbgXrecond(wall), 1);
    // One row against the first table's two: a count of 1 below rules out both appending (3) and
    // keeping the old rows (2).
    WallTable second;
    addRow(second, L"DataFromObj", L"0");
    ASSERT_EQ(second >> CConArxDbgXrecond(wall), 1);

    WallTable back;
    ASSERT_EQ(back << CConArxDbgXrecond(wall), 1);
    EXPECT_EQ(back.getRowCount(), 1);
    ColumnTable column;
    ASSERT_EQ(column << CConArxDbgXrecond(wall), 1);
    CString text;
    column.getValue(0, L"ParmValue", text);
    EXPECT_EQ(text, CString(L"0"));
}

TEST_F(XrecordTables, NothingStored_LeavesTheTableAsItWas)
{
    AcDbObjectId wall = line();
    WallTable table;
    addRow(table, L"kept", L"1");
    // With nothing stored, the load answers 0 and keeps the rows already in memory.
    EXPECT_EQ(table << CConArxDbgXrecond(wall), 0);
    EXPECT_EQ(table.getRowCount(), 1);
    EXPECT_EQ(table << CConArxDbgXrecond(AcDbObjectId()), 0);
    EXPECT_EQ(table >> CConArxDbgXrecond(AcDbObjectId()), 0);
}

TEST_F(XrecordTables, CellAccess_RefusesUnknownRowsColumnsAndKinds)
{
    ColumnTable table;
    EXPECT_FALSE(table.addField(L"ParmName", CArxDbgTableData::kText));
    EXPECT_FALSE(table.addField(L"Other", 1070));
    int row = table.appendRow();
    // Rows count from 0, so row + 1 is just past the end.
    EXPECT_FALSE(table.setValue(row + 1, L"ParmName", L"x"));
    EXPECT_FALSE(table.setValue(row, L"parmname", L"x")); // names are exact
    EXPECT_FALSE(table.setValue(row, L"ParmBinaryValue", L"x"));
    CString text = L"left";
    // The refused writes above left the cell unset, and a failed read leaves the caller's text
    // alone.
    EXPECT_FALSE(table.getValue(row, L"ParmName", text));
    EXPECT_EQ(text, CString(L"left"));
    EXPECT_TRUE(table.removeRow(row));
    EXPECT_FALSE(table.removeRow(row));
}

TEST_F(XrecordTables, EmptyTableAndZeroLengthBlob_ReadBackAsWritten)
{
    AcDbObjectId column = line();
    ColumnTable full;
    addRow(full, L"DataFromObj", L"1");
    int last = full.appendRow();
    // A zero-length value still counts as set, unlike a cell never written.
    ASSERT_TRUE(full.setBinary(last, L"ParmBinaryValue", nullptr, 0));
    ASSERT_EQ(full >> CConArxDbgXrecond(column), 1);

    ColumnTable back;
    ASSERT_EQ(back << CConArxDbgXrecond(column), 1);
    ASSERT_EQ(back.getRowCount(), 2);
    EXPECT_TRUE(back.isSet(1, L"ParmBinaryValue"));
    // Junk starting values prove that getBinary writes both outputs even for an empty blob.
    void* data = reinterpret_cast<void*>(1);
    int length = -1;
    ASSERT_TRUE(back.getBinary(1, L"ParmBinaryValue", data, length));
    EXPECT_EQ(length, 0);
    EXPECT_EQ(data, nullptr);

    // An empty table of the same name replaces the stored one, and reads back as stored: no rows.
    ColumnTable empty;
    ASSERT_EQ(empty >> CConArxDbgXrecond(column), 1);
    ColumnTable again;
    // This row must vanish: loading a stored empty table answers 1 and clears, whereas finding no
    // table answers 0 and keeps the rows.
    addRow(again, L"left", L"1");
    ASSERT_EQ(again << CConArxDbgXrecond(column), 1);
    EXPECT_EQ(again.getRowCount(), 0);
}
