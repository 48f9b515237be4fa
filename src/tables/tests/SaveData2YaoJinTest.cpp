// The hand-off of a side-bar table recognised in a drawing: headers become conditions, cells
// side bars, the table replaces the project's file and the dialog opens on it.
#include "tables/TableRge.h"
#include "tables/TableRge_YaoJin.h"
#include "tables/tests/YaoJinFixture.h"

#include <memory>

#include "suite/dataset/CKvXml2DataSet.h"

namespace {

using namespace yaojin_test;

class RecognisedSideBarTable : public YaoJinTest {
protected:
    // The array handed over holds bare pointers, and the call under test leaves the columns alive,
    // so the fixture frees them.
    void TearDown() override
    {
        for (CStringArray* column : owned)
            delete column;
        YaoJinTest::TearDown();
    }
    // The table's columns as the recognising module hands them over.
    CArray<CStringArray*, CStringArray*&>& columns(std::initializer_list<Texts> texts)
    {
        // Columns are added to whatever the list already holds; a test that calls this more than
        // once has to empty it first.
        for (const Texts& column : texts) {
            owned.push_back(new CStringArray);
            for (const std::wstring& text : column)
                owned.back()->Add(text.c_str());
            // The array takes its elements by reference to a pointer, so a named variable is
            // needed here.
            CStringArray* added = owned.back();
            handed.Add(added);
        }
        return handed;
    }
    TableShown stored() const
    {
        // The file is read back as text and loaded into a new set, which the pointer releases. If
        // no set can be made, an empty table is returned and the comparison fails instead of the
        // test crashing.
        const CString text = tessarel::fromUtf8(fileText(tableFile())).c_str();
        std::unique_ptr<NDataModelDataSet> set(CKvXml2DataSet::GetDataSet(text));
        if (!set)
            return {};
        set->LoadDataSetXMLBuf(text, 0);
        return show(set.get());
    }
    // The carried value goes in as the lower bound and comes back as the bound for the next
    // header. Kind 1 gives conditions on h and kind 0 on w.
    static std::wstring converted(const wchar_t* header, int kind, int& carried)
    {
        CString text = TableRge::NormaliseRecognisedHeader(header);
        TableRge::ConvertRecognisedCondition(carried, text, carried, kind);
        return text.GetString();
    }

    // Keeps the columns to delete, apart from the list given to the call, so clearing that list or
    // adding a null to it does not upset the clean-up.
    std::vector<CStringArray*> owned;
    CArray<CStringArray*, CStringArray*&> handed;
};

TEST_F(RecognisedSideBarTable, Headers_BecomeConditionsWithTheCarriedBound)
{
    struct Case {
        std::vector<const wchar_t*> headers;
        int kind;
        Texts conditions;
    };
    const Case cases[] = {
        {{L"450", L"650", L"850"}, 1, {L"0<h<=450", L"450<h<=650", L"650<h<=850"}},
        {{L"b≤200", L"200＜b≤250"}, 0, {L"0<w<=200", L"200<w<=250"}},
        {{L"≤200"}, 0, {L"<=200"}}, // the pattern reads 200 as the variable: no bound
        {{L"HW ≤ 450", L"h≤650", L"H≤850"}, 1, {L"0<hw<=450", L"450<h<=650", L"650<h<=850"}},
        {{L"450≤h≤650"}, 1, {L"450<h<=650"}},
        {{L"450＜h＜650", L"800"}, 1, {L"450<h<650", L"0<h<=800"}}, // both bounds carry nothing on
        {{L"梁宽\\梁高"}, 1, {L"梁宽\\梁高"}},                       // no condition: as normalised
    };
    for (const Case& c : cases) {
        // The bound starts at 0 for a table and runs on through its headers: "450" gives 0<h<=450
        // and carries 450, so "650" becomes 450<h<=650.
        int carried = 0;
        Texts conditions;
        for (const wchar_t* header : c.headers)
            conditions.push_back(converted(header, c.kind, carried));
        EXPECT_EQ(conditions, c.conditions) << CString(c.headers[0]).GetString();
    }
    // Text that fits no condition returns 0 and stays as it was, yet the carried value is still
    // written: the bound passed in, 450, replaces 7.
    CString unfit = L"a(b";
    int carried = 7;
    EXPECT_EQ(TableRge::ConvertRecognisedCondition(450, unfit, carried, 1), 0);
    EXPECT_EQ(unfit, L"a(b");
    EXPECT_EQ(carried, 450);
}

TEST_F(RecognisedSideBarTable, Call_WritesTheConvertedTableEvenWhenTheOperatorLeaves)
{
    // An older table with other fields lies at the target, so the checks below also show that it
    // is replaced and not merged.
    writeTable(tableFile(), {L"lklg", L"bb0xxhdd300ee"}, {{L"0<w<=100", L"2B10"}});
    // The first column holds the corner and the row headers; every further column is a header
    // followed by its cells. "h≤450" and "650" become the fields bb0xxhdd450ee and
    // bb450xxhdd650ee.
    auto& table = columns({{L"梁宽\\梁高", L"b≤200", L"200＜b≤250"},
                           {L"h≤450", L"2X3B12", L"g4b12"},
                           {L"650", L"2x3b12", L""}});
    // The dialog runs inside the call, so its line must be queued beforehand. Cancelling does not
    // undo the file, which was written before the dialog opened.
    script({L"<press IDCANCEL>"});
    EXPECT_EQ(TableRge::SaveData2YaoJin(table), 1);
    EXPECT_FALSE(queue().failure().has_value());
    EXPECT_TRUE(queue().empty()) << "the dialog took the line";

    const TableShown file = stored();
    EXPECT_EQ(file.fields, (Texts{L"lklg", L"bb0xxhdd450ee", L"bb450xxhdd650ee"}));
    // Cells are converted on the way to the file: "2X3B12" is two times three bars and becomes
    // 6B12, and "g4b12" is upper-cased.
    EXPECT_EQ(file.rows, (Rows{{L"0<w<=200", L"6B12", L"6B12"}, {L"200<w<=250", L"G4B12", L""}}));
    // The row headers are converted in the caller's own array, so the caller sees the conditions
    // after the call.
    EXPECT_EQ(texts(*table[0]), (Texts{L"梁宽\\梁高", L"0<w<=200", L"200<w<=250"}));
    EXPECT_EQ(texts(*table[1]), (Texts{L"h≤450", L"2X3B12", L"g4b12"})) << "other columns stay";
}

TEST_F(RecognisedSideBarTable, EmptyListWritesTheCornerOnly)
{
    // An empty list is accepted, not refused: the result is 1 and the file has the single field
    // lklg and no rows.
    EXPECT_EQ(TableRge::SaveData2YaoJin(columns({})), 1);
    const TableShown file = stored();
    EXPECT_EQ(file.fields, Texts{L"lklg"});
    EXPECT_TRUE(file.rows.empty());
}

TEST_F(RecognisedSideBarTable, RefusedInput_WritesNothing)
{
    writeTable(tableFile(), {L"lklg"}, {});
    const std::string before = fileText(tableFile());
    struct Case {
        std::initializer_list<Texts> table;
        bool nullColumn;
        const wchar_t* message;
    };
    // The first case has columns of two texts and one. The second has equal lengths but not even a
    // header, and the third ends in a null column.
    const Case cases[] = {
        {{{L"corner", L"b≤200"}, {L"450"}}, false, L"数据有误:行数不相同!"},
        {{{}, {}}, false, L"数据有误!"},
        {{{L"corner", L"b≤200"}}, true, L"数据有误!"},
    };
    for (const Case& c : cases) {
        tessarel::win32::messageBoxLog().clear();
        // This drops the pointers of the case before; the columns themselves stay in owned until
        // TearDown.
        handed.RemoveAll();
        auto& table = columns(c.table);
        if (c.nullColumn) {
            CStringArray* none = nullptr;
            table.Add(none);
        }
        EXPECT_EQ(TableRge::SaveData2YaoJin(table), 0) << c.message;
        EXPECT_EQ(boxes(), Texts{c.message});
        EXPECT_EQ(fileText(tableFile()), before);
    }
}

TEST_F(RecognisedSideBarTable, FileThatCannotBeWritten_OpensNoDialog)
{
    // A directory at the file's path makes the write fail.
    std::filesystem::create_directories(tableFile());
    auto& table = columns({{L"corner", L"b≤200"}, {L"450", L"4B12"}});
    // The first line answers the failure box. The second is bait: a dialog would take it, so
    // finding it still queued proves that none opened.
    script({L"<ok>", L"<press IDCANCEL>"});
    EXPECT_EQ(TableRge::SaveData2YaoJin(table), 0);
    EXPECT_EQ(boxes(), Texts{L"保存失败!"});
    ASSERT_NE(queue().peek(), nullptr);
    EXPECT_EQ(queue().peek()->text, L"<press IDCANCEL>") << "no dialog took the line";
    // The line left over on purpose must not reach the next test.
    queue().clear();
}

} // namespace
