#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <climits>
#include <cwchar>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <typeinfo>

#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"

#include <initializer_list>

namespace {

NDataModelDataSet makeSet()
{
    NDataModelDataSet set;
    set.AddField(L"id", NFIELD_INTEGER, 0);
    set.AddField(L"name", NFIELD_TEXT, 0);
    set.AddField(L"len", NFIELD_DOUBLE, 0);
    return set;
}

void appendRow(NDataModelDataSet& set, const wchar_t* id, const wchar_t* name, const wchar_t* len)
{
    int row = set.InsertRow(0);
    set.SetAsString(L"id", row, id);
    set.SetAsString(L"name", row, name);
    set.SetAsString(L"len", row, len);
}

CString column(const NDataModelDataSet& set, const wchar_t* field)
{
    CString out;
    for (int row = 1; row <= set.GetRowCount(); ++row) {
        out += set.GetAsString(field, row);
        out += L";";
    }
    return out;
}

} // namespace

TEST(NDataModelDataSet, InsertRow_ZeroAppendsAndNInsertsAtN)
{
    NDataModelDataSet set = makeSet();
    EXPECT_EQ(set.InsertRow(0), 1);
    set.SetAsString(L"name", 1, L"a");
    EXPECT_EQ(set.InsertRow(0), 2);
    set.SetAsString(L"name", 2, L"c");
    EXPECT_EQ(set.InsertRow(2), 2);
    set.SetAsString(L"name", 2, L"b");
    EXPECT_EQ(set.InsertRow(4), 4); // one past the end appends too
    EXPECT_EQ(column(set, L"name"), L"a;b;c;;");
    EXPECT_EQ(set.InsertRow(6), 0);
    EXPECT_EQ(set.InsertRow(-1), 0);
    EXPECT_EQ(set.GetRowCount(), 4);

    EXPECT_EQ(set.DeleteRow(1), 1);
    EXPECT_EQ(set.DeleteRow(9), 0);
    EXPECT_EQ(column(set, L"name"), L"b;c;;");
    EXPECT_TRUE(set.IsRowValid(3));
    EXPECT_FALSE(set.IsRowValid(0));
    EXPECT_FALSE(set.IsRowValid(4));

    set.Reset();
    EXPECT_EQ(set.GetRowCount(), 0);
    EXPECT_EQ(set.GetFieldCount(), 3);
}

TEST(NDataModelDataSet, Values_TextIntegerDoubleAndUnsetReadEmpty)
{
    NDataModelDataSet set = makeSet();
    int row = set.InsertRow(0);
    EXPECT_EQ(set.GetAsString(L"name", row), L"");
    EXPECT_EQ(set.GetAsInteger(L"id", row), 0);
    EXPECT_EQ(set.GetAsDouble(L"len", row), 0.0);

    EXPECT_EQ(set.SetAsInteger(L"id", row, -42), 1);
    EXPECT_EQ(set.GetAsString(L"id", row), L"-42");
    EXPECT_EQ(set.SetAsDouble(L"len", row, 0.1), 1);
    EXPECT_EQ(set.GetAsString(L"len", row), L"0.1");
    EXPECT_DOUBLE_EQ(set.GetAsDouble(L"len", row), 0.1);
    set.SetAsString(L"len", row, L"12.5mm");
    EXPECT_DOUBLE_EQ(set.GetAsDouble(L"len", row), 12.5);
    EXPECT_EQ(set.GetAsInteger(L"len", row), 12);

    // By position, and field names regardless of case.
    set.SetAsString(1, row, L"KL1");
    EXPECT_EQ(set.GetAsString(L"NAME", row), L"KL1");
    EXPECT_EQ(set.GetColNum(L"ID"), 0);

    // Unknown fields and rows: nothing stored, empty reads.
    EXPECT_EQ(set.SetAsString(L"nosuch", row, L"x"), 0);
    EXPECT_EQ(set.SetAsString(L"name", 2, L"x"), 0);
    EXPECT_EQ(set.GetAsString(L"nosuch", row), L"");
    EXPECT_EQ(set.GetAsString(L"name", 0), L"");
    EXPECT_EQ(set.GetColNum(L"nosuch"), -1);
}

// The text in place is the text a copy gives, for every cell, an unset one, an unknown field and
// a row out of range.
TEST(NDataModelDataSet, TextInPlace_AnswersAsTheCopy)
{
    NDataModelDataSet set = makeSet();
    appendRow(set, L"1", L"KL1(2A) 300*600", L"6000.5");
    appendRow(set, L"-42", L"", L"(120)");
    set.InsertRow(0);
    for (int col = -1; col <= set.GetFieldCount(); ++col)
        for (int row = -1; row <= set.GetRowCount() + 1; ++row) {
            SCOPED_TRACE(testing::Message() << "col " << col << " row " << row);
            EXPECT_EQ(set.GetAsStringRef(col, row), set.GetAsString(col, row));
        }
    const CString& kept = set.GetAsStringRef(1, 1);
    EXPECT_EQ(kept, L"KL1(2A) 300*600");
}

TEST(NDataModelDataSet, AddField_AfterRowsGivesEmptyCellsAndRefusesDuplicates)
{
    NDataModelDataSet set = makeSet();
    appendRow(set, L"1", L"a", L"1");
    EXPECT_EQ(set.AddField(L"extra", NFIELD_TEXT, 0), 3);
    EXPECT_EQ(set.AddField(L"name", NFIELD_TEXT, 0), -1);
    EXPECT_EQ(set.GetAsString(L"extra", 1), L"");
    EXPECT_EQ(set.SetAsString(L"extra", 1, L"e"), 1);
    EXPECT_EQ(set.GetAsString(L"extra", 1), L"e");
    EXPECT_EQ(set.SetFieldPK(set.GetColNum(L"ID"), 1), 1);
    EXPECT_EQ(set.IsFieldPK(0), 1);
    EXPECT_EQ(set.SetFieldPK(9, 1), 0);
}

TEST(NDataModelDataSet, Sort_NumericFieldsByValueTextByCodeUnitStable)
{
    NDataModelDataSet set = makeSet();
    appendRow(set, L"10", L"b", L"1");
    appendRow(set, L"9", L"a", L"2");
    appendRow(set, L"10", L"a", L"3");
    appendRow(set, L"-1", L"B", L"4");

    set.AddSortField(L"ID", 1);
    set.Sort();
    EXPECT_EQ(column(set, L"len"), L"4;2;1;3;"); // equal ids keep their order

    set.ResetSortField();
    set.AddSortField(L"name", 1);
    set.AddSortField(L"id", 0);
    set.Sort();
    EXPECT_EQ(column(set, L"len"), L"4;3;2;1;");
    EXPECT_EQ(set.AddSortField(L"nosuch", 1), 0);
}

TEST(NDataModelDataSet, DoFilter_KeepsRowsPassingEveryCondition)
{
    struct Case {
        const wchar_t* field;
        const wchar_t* op;
        const wchar_t* value;
        const wchar_t* kept;
    };
    const Case cases[] = {
        {L"id", L"=", L"20101", L"1;3;"},
        {L"id", L"=", L"20101.0", L"1;3;"}, // numbers compare by value
        {L"id", L"<>", L"20101", L"2;4;"},
        {L"id", L">", L"20101", L"2;"},
        {L"id", L"<=", L"20101", L"1;3;4;"},
        {L"name", L"=", L"", L"4;"},
        {L"name", L"!=", L"x", L"2;3;4;"},
    };
    for (const Case& c : cases) {
        NDataModelDataSet set = makeSet();
        appendRow(set, L"20101", L"x", L"1");
        appendRow(set, L"20102", L"y", L"2");
        appendRow(set, L"20101", L"z", L"3");
        appendRow(set, L"", L"", L"4");
        ASSERT_EQ(set.SetFilter(c.field, c.op, c.value), 1);
        set.DoFilter();
        EXPECT_EQ(column(set, L"len"), c.kept) << c.field << c.op << c.value;
    }

    NDataModelDataSet set = makeSet();
    appendRow(set, L"1", L"a", L"1");
    appendRow(set, L"1", L"b", L"2");
    appendRow(set, L"2", L"a", L"3");
    set.SetFilter(L"id", L"=", L"1");
    set.SetFilter(L"name", L"=", L"a");
    set.DoFilter();
    EXPECT_EQ(column(set, L"len"), L"1;");
    EXPECT_EQ(set.SetFilter(L"id", L"like", L"1"), 0);
    EXPECT_EQ(set.SetFilter(L"nosuch", L"=", L"1"), 0);
}

TEST(NDataModelDataSet, Clone_IsIndependentOfTheOriginal)
{
    NDataModelDataSet set = makeSet();
    appendRow(set, L"1", L"a", L"1");
    std::unique_ptr<NDataModelDataSet> copy(set.Clone());
    copy->SetAsString(L"name", 1, L"changed");
    copy->InsertRow(0);
    EXPECT_EQ(set.GetAsString(L"name", 1), L"a");
    EXPECT_EQ(set.GetRowCount(), 1);
    EXPECT_EQ(copy->GetFieldCount(), 3);
    EXPECT_EQ(copy->GetFieldType(0), NFIELD_INTEGER);
}

TEST(NDataModelDataSet, XmlBuffer_RoundTripKeepsFieldsAndTextsUnchanged)
{
    const wchar_t* texts[] = {
        L"<a href=\"x\">&amp; 'q'</a>",
        L"  leading and trailing  ",
        L"line1\r\nline2\ttab",
        L"梁宽(w)\\梁高(hw/h)",
        L"]]> <!-- -->",
    };
    NDataModelDataSet set = makeSet();
    set.SetFieldPK(0, 1);
    for (const wchar_t* text : texts)
        appendRow(set, L"7", text, L"");
    CString buffer;
    ASSERT_EQ(set.SaveDataSetXMLBuf(buffer), 1);

    NDataModelDataSet loaded;
    ASSERT_EQ(loaded.LoadDataSetXMLBuf(buffer, 0), 1);
    ASSERT_EQ(loaded.GetFieldCount(), 3);
    EXPECT_EQ(loaded.GetFieldName(2), L"len");
    EXPECT_EQ(loaded.GetFieldType(0), NFIELD_INTEGER);
    EXPECT_EQ(loaded.IsFieldPK(0), 1);
    ASSERT_EQ(loaded.GetRowCount(), static_cast<int>(std::size(texts)));
    for (int row = 1; row <= loaded.GetRowCount(); ++row) {
        EXPECT_EQ(loaded.GetAsString(L"name", row), texts[row - 1]);
        EXPECT_EQ(loaded.GetAsString(L"len", row), L"");
    }

    // Loading again replaces the rows, or appends them when asked.
    ASSERT_EQ(loaded.LoadDataSetXMLBuf(buffer, 0), 1);
    EXPECT_EQ(loaded.GetRowCount(), static_cast<int>(std::size(texts)));
    ASSERT_EQ(loaded.LoadDataSetXMLBuf(buffer, 1), 1);
    EXPECT_EQ(loaded.GetRowCount(), 2 * static_cast<int>(std::size(texts)));
}

TEST(NDataModelDataSet, XmlBuffer_IntoASetWithFieldsMatchesByNameAndAddsTheMissing)
{
    NDataModelDataSet source = makeSet();
    appendRow(source, L"1", L"a", L"2.5");
    CString buffer;
    source.SaveDataSetXMLBuf(buffer);

    NDataModelDataSet target;
    target.AddField(L"len", NFIELD_DOUBLE, 0);
    target.AddField(L"other", NFIELD_TEXT, 0);
    ASSERT_EQ(target.LoadDataSetXMLBuf(buffer, 0), 1);
    EXPECT_EQ(target.GetColNum(L"len"), 0);
    EXPECT_EQ(target.GetColNum(L"id"), 2);
    EXPECT_EQ(target.GetAsString(L"len", 1), L"2.5");
    EXPECT_EQ(target.GetAsString(L"name", 1), L"a");
}

TEST(NDataModelDataSet, XmlBuffer_NotABufferAnswersZeroAndKeepsTheRows)
{
    NDataModelDataSet set = makeSet();
    appendRow(set, L"1", L"a", L"1");
    for (const wchar_t* text : {L"", L"<DataSet><Rows>", L"<Other/>", L"plain text"}) {
        EXPECT_EQ(set.LoadDataSetXMLBuf(text, 0), 0) << text;
        EXPECT_EQ(set.GetRowCount(), 1);
        EXPECT_EQ(set.GetAsString(L"name", 1), L"a");
    }
}

TEST(ScheduleTables, SharedFieldsHaveOneTextInEveryTable)
{
    CKvZhuTable zhu;
    CKvDuLiJiChuTable duLiJiChu;
    CKvGZHTable gzh;
    CKvLianLiangTable lianLiang;
    CKvQiangTable qiang;
    for (const NDataModelDataSet* table :
         std::initializer_list<const NDataModelDataSet*>{&zhu, &duLiJiChu, &gzh, &lianLiang, &qiang}) {
        for (const wchar_t* field : {CKvScheduleFields::ISJZBZ, CKvScheduleFields::FloorID, CKvScheduleFields::FLOORSHOWID,
                                     CKvScheduleFields::LCBH, CKvScheduleFields::INDEX1})
            EXPECT_GE(table->GetColNum(field), 0) << CString(field);
        EXPECT_EQ(table->GetFieldType(table->GetColNum(CKvScheduleFields::INDEX1)), NFIELD_INTEGER);
    }
    EXPECT_GE(qiang.GetColNum(L"sxgj1"), 0);
    EXPECT_GE(duLiJiChu.GetColNum(L"jczj"), 0);
    EXPECT_EQ(CString(CKvLianLiangTable::KJ), L"kj");
    std::unique_ptr<NDataModelDataSet> copy(zhu.Clone());
    EXPECT_EQ(copy->GetFieldCount(), zhu.GetFieldCount());
    EXPECT_NE(dynamic_cast<CKvZhuTable*>(copy.get()), nullptr);
}

// The fields of each schedule, in order, with their types: the schedule files carry them so.
TEST(ScheduleTables, EachTableHasItsFieldsInFileOrder)
{
    const struct {
        std::unique_ptr<NDataModelDataSet> table;
        const wchar_t* name;
        std::wstring own;
    } cases[] = {
        {std::make_unique<CKvZhuTable>(), L"zhuname",
         L"bbg tbg jmcc qbzj jj bbzbj hbzbj kj kjzh kjzhlx jdygj qtgj qtgj_im"},
        {std::make_unique<CKvDuLiJiChuTable>(), L"dulijichuname", L"dujijmtype bbg djc djw djh1 djh2 jchj jczj"},
        {std::make_unique<CKvGZHTable>(), L"gzhname", L"bbg tbg d l kccd hc1 hc2 hb tczj jqzj lxgj jqgj"},
        {std::make_unique<CKvLianLiangTable>(), L"liangname", L"tbg jmcc sbzj xbzj yj kj"},
        {std::make_unique<CKvQiangTable>(), L"qiangname", L"comtype dibg dingbg bgfw qh spgj spgj1 sxgj sxgj1 ljj ps"},
    };
    for (const auto& c : cases) {
        std::wstring want = std::wstring(L"isjzbz:3 ") + c.name + L":15 floorid:3 floorshowid:5 lcbh:15 index1:3";
        for (size_t at = 0; at < c.own.size();) {
            const size_t end = std::min(c.own.find(L' ', at), c.own.size());
            want += L" " + c.own.substr(at, end - at) + L":15";
            at = end + 1;
        }
        std::wstring got;
        for (int col = 0; col < c.table->GetFieldCount(); ++col)
            got += (col ? L" " : L"") + std::wstring(c.table->GetFieldName(col).GetString()) + L":" +
                   std::to_wstring(c.table->GetFieldType(col));
        EXPECT_EQ(got, want);
        EXPECT_EQ(c.table->InitFieldStr(), c.table->GetFieldCount()) << "a second call adds no field";
        std::unique_ptr<NDataModelDataSet> copy(c.table->Clone());
        EXPECT_EQ(typeid(*copy), typeid(*c.table));
    }
}

namespace {

// The documented order: numbers by value when both keys read as numbers, else by code unit.
std::optional<double> referenceNumber(const CString& text)
{
    if (text.IsEmpty())
        return std::nullopt;
    wchar_t* end = nullptr;
    const double value = std::wcstod(text.GetString(), &end);
    return end != text.GetString() && *end == L'\0' ? std::optional<double>(value) : std::nullopt;
}

} // namespace

TEST(NDataModelDataSet, Sort_AgreesWithAStableComparisonSortOnMixedKeys)
{
    // Whole numbers in a narrow range, wide ranges, fractions, texts and empty cells, and rows
    // appended to a sorted table: each path of the sort against a plain stable comparison sort.
    const std::vector<std::vector<const wchar_t*>> pools = {
        {L"3", L"-2", L"10", L"+4", L"007", L"-0", L"0"},
        {L"3", L"9999999999", L"-2", L"1"},
        {L"2.5", L"1", L"-3", L"1e1"},
        {L"3", L"", L"x", L"2", L"B"},
    };
    std::mt19937 random(7);
    for (size_t p = 0; p < pools.size(); ++p)
        for (int ascending : {1, 0})
            for (bool appendToSorted : {false, true}) {
                NDataModelDataSet set = makeSet();
                auto pick = [&](const std::vector<const wchar_t*>& pool) { return pool[random() % pool.size()]; };
                for (int i = 0; i < 60; ++i)
                    appendRow(set, pick(pools[p]), pick({L"a", L"b", L"c"}), std::to_wstring(i).c_str());
                set.AddSortField(L"id", ascending);
                set.AddSortField(L"name", 1);
                if (appendToSorted) {
                    set.Sort();
                    for (int i = 60; i < 70; ++i)
                        appendRow(set, pick(pools[p]), pick({L"a", L"b"}), std::to_wstring(i).c_str());
                }
                std::vector<int> expected(static_cast<size_t>(set.GetRowCount()));
                std::iota(expected.begin(), expected.end(), 1);
                auto compare = [&](const CString& x, const CString& y, bool numeric) {
                    auto a = numeric ? referenceNumber(x) : std::nullopt;
                    auto b = numeric ? referenceNumber(y) : std::nullopt;
                    if (a && b)
                        return *a < *b ? -1 : (*b < *a ? 1 : 0);
                    return std::clamp(x.Compare(y), -1, 1);
                };
                std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
                    int c = compare(set.GetAsString(L"id", a), set.GetAsString(L"id", b), true);
                    if (c != 0)
                        return ascending ? c < 0 : c > 0;
                    return compare(set.GetAsString(L"name", a), set.GetAsString(L"name", b), false) < 0;
                });
                CString want;
                for (int row : expected)
                    want += set.GetAsString(L"len", row) + L";";

                set.Sort();

                EXPECT_EQ(column(set, L"len"), want) << "pool " << p << " ascending " << ascending << " appended "
                                                     << appendToSorted;
            }
}

TEST(NDataModelDataSet, FieldStamp_MovesWhenTheFieldsValuesMayChange)
{
    NDataModelDataSet set = makeSet();
    appendRow(set, L"2", L"b", L"1");
    appendRow(set, L"1", L"a", L"2");
    const int name = set.GetColNum(L"name");
    std::uint64_t stamp = set.GetFieldStamp(name);
    auto moved = [&]() {
        const std::uint64_t now = set.GetFieldStamp(name);
        const bool changed = now != stamp;
        stamp = now;
        return changed;
    };

    set.SetAsString(L"id", 1, L"5");
    EXPECT_FALSE(moved()) << "another field written";
    set.InsertRow(1);
    EXPECT_FALSE(moved()) << "an inserted row holds no value";
    set.AddSortField(L"id", 1);
    set.Sort();
    EXPECT_FALSE(moved()) << "a sort keeps the values";
    set.SetAsString(L"name", 2, L"c");
    EXPECT_TRUE(moved()) << "a value written";
    set.DeleteRow(1);
    EXPECT_TRUE(moved()) << "a row deleted";
    set.SetFilter(L"id", L">", L"0");
    set.DoFilter();
    EXPECT_TRUE(moved()) << "rows filtered";
    CString xml;
    set.SaveDataSetXMLBuf(xml);
    set.LoadDataSetXMLBuf(xml);
    EXPECT_TRUE(moved()) << "rows loaded";
    set.Reset();
    EXPECT_TRUE(moved()) << "rows reset";

    NDataModelDataSet copy = set;
    EXPECT_EQ(copy.GetFieldStamp(name), stamp) << "a copy holds the same values";
    copy.SetAsString(L"name", copy.InsertRow(0), L"x");
    set.SetAsString(L"name", set.InsertRow(0), L"x");
    EXPECT_NE(copy.GetFieldStamp(name), set.GetFieldStamp(name)) << "each set's writes stamp apart";
    EXPECT_NE(makeSet().GetFieldStamp(name), makeSet().GetFieldStamp(name));
    EXPECT_EQ(set.GetFieldStamp(99), 0u);
}

namespace {

// The field a name picks by the two comparisons in order: the same text, else the first field
// equal regardless of case; -1 for none.
int byComparison(const NDataModelDataSet& set, const CString& name)
{
    for (int i = 0; i < set.GetFieldCount(); ++i)
        if (set.GetFieldName(i).Compare(name) == 0)
            return i;
    for (int i = 0; i < set.GetFieldCount(); ++i)
        if (set.GetFieldName(i).CompareNoCase(name) == 0)
            return i;
    return -1;
}

} // namespace

// Field lookup answers what the two comparisons in order answer: the same text, else the first
// field equal regardless of case, else -1.
TEST(NDataModelDataSet, GetColNum_AgreesWithExactThenCaseBlindComparison)
{
    NDataModelDataSet set;
    for (const wchar_t* name : {L"a", L"AB", L"ab", L"abc", L"Len", L"名称", L"id", L""})
        set.AddField(name, NFIELD_TEXT, 0);
    for (const wchar_t* name : {L"a", L"A", L"AB", L"ab", L"Ab", L"aB", L"abc", L"ABC", L"ab ", L"len", L"LEN", L"Len",
                                L"名称", L"名", L"ID", L"", L"abcd", L"x"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(set.GetColNum(name), byComparison(set, name));
    }
    EXPECT_EQ(set.GetColNum(L"ab"), 2);
    EXPECT_EQ(set.GetColNum(L"Ab"), 1);
}

// Values land in the column written whichever columns were written before, and rows inserted
// later reach every column present.
TEST(NDataModelDataSet, SetAsString_ColumnsWrittenOutOfOrderKeepTheirValues)
{
    NDataModelDataSet set;
    for (const wchar_t* name : {L"f0", L"f1", L"f2", L"f3", L"f4"})
        set.AddField(name, NFIELD_TEXT, 0);
    set.InsertRow(0);
    set.InsertRow(0);
    struct Write {
        int col, row;
        const wchar_t* value;
    };
    const Write writes[] = {{1, 2, L"b"}, {3, 1, L"d"}, {0, 1, L"a"}, {4, 2, L"e"}, {2, 1, L"c"}};
    for (const Write& w : writes)
        ASSERT_EQ(set.SetAsString(w.col, w.row, w.value), 1);
    set.InsertRow(1);
    for (const Write& w : writes)
        EXPECT_EQ(set.GetAsString(w.col, w.row + 1), w.value) << w.col;
    for (int col = 0; col < set.GetFieldCount(); ++col)
        EXPECT_EQ(set.GetAsString(col, 1), L"") << col;
    CString xml;
    ASSERT_EQ(set.SaveDataSetXMLBuf(xml), 1);
    NDataModelDataSet back;
    ASSERT_EQ(back.LoadDataSetXMLBuf(xml, 0), 1);
    ASSERT_EQ(back.GetRowCount(), 3);
    for (const Write& w : writes)
        EXPECT_EQ(back.GetAsString(CString(L"f") + CString(std::to_wstring(w.col).c_str()), w.row + 1), w.value);
}

// A field written in no row reads empty in every row through each row operation, and the written
// fields beside it keep their values; the fields after a reset are written afresh.
TEST(NDataModelDataSet, UnwrittenFieldsReadEmptyThroughEveryRowOperation)
{
    struct Case {
        const char* name;
        void (*apply)(NDataModelDataSet&);
        const wchar_t* written; // the written field's column after the operation
    };
    const Case cases[] = {
        {"insert at 1", [](NDataModelDataSet& s) { s.InsertRow(1); }, L";3;1;2;"},
        {"append", [](NDataModelDataSet& s) { s.InsertRow(0); }, L"3;1;2;;"},
        {"delete 2", [](NDataModelDataSet& s) { s.DeleteRow(2); }, L"3;2;"},
        {"sort", [](NDataModelDataSet& s) { s.AddSortField(L"w"); s.Sort(); }, L"1;2;3;"},
        {"sort by unwritten", [](NDataModelDataSet& s) { s.AddSortField(L"u1"); s.Sort(); }, L"3;1;2;"},
        {"filter", [](NDataModelDataSet& s) { s.SetFilter(L"w", L">", L"1"); s.DoFilter(); }, L"3;2;"},
        {"filter by unwritten", [](NDataModelDataSet& s) { s.SetFilter(L"u1", L"=", L""); s.DoFilter(); }, L"3;1;2;"},
        {"filter all out", [](NDataModelDataSet& s) { s.SetFilter(L"w", L">", L"9"); s.DoFilter(); s.InsertRow(0); }, L";"},
        {"reset and append", [](NDataModelDataSet& s) { s.Reset(); s.InsertRow(0); }, L";"},
        {"empty text written, then insert",
         [](NDataModelDataSet& s) {
             s.SetAsString(L"u0", 1, L"");
             s.SetAsString(L"u1", 3, L"");
             s.InsertRow(2);
         },
         L"3;;1;2;"},
    };
    for (const Case& c : cases) {
        NDataModelDataSet set;
        for (const wchar_t* name : {L"u0", L"w", L"u1", L"u2"})
            set.AddField(name, NFIELD_INTEGER, 0);
        for (const wchar_t* value : {L"3", L"1", L"2"})
            set.SetAsString(L"w", set.InsertRow(0), value);
        c.apply(set);
        EXPECT_EQ(column(set, L"w"), c.written) << c.name;
        for (const wchar_t* unwritten : {L"u0", L"u1", L"u2"})
            for (int row = 1; row <= set.GetRowCount(); ++row)
                EXPECT_EQ(set.GetAsString(unwritten, row), L"") << c.name << " " << row;
        ASSERT_GE(set.GetRowCount(), 1) << c.name;
        EXPECT_EQ(set.SetAsString(L"u2", set.GetRowCount(), L"z"), 1) << c.name;
        EXPECT_EQ(set.GetAsString(L"u2", set.GetRowCount()), L"z") << c.name;
        CString xml;
        ASSERT_EQ(set.SaveDataSetXMLBuf(xml), 1) << c.name;
        NDataModelDataSet back;
        ASSERT_EQ(back.LoadDataSetXMLBuf(xml, 0), 1) << c.name;
        EXPECT_EQ(column(back, L"w"), c.written) << c.name;
        EXPECT_EQ(column(back, L"u0"), column(set, L"u0")) << c.name;
        EXPECT_EQ(column(back, L"u2"), column(set, L"u2")) << c.name;
    }
}

// Copies share their fields until one changes them: a field added or keyed in one is in it alone.
TEST(NDataModelDataSet, CopiesChangeTheirFieldsApart)
{
    const NDataModelDataSet original = makeSet();
    NDataModelDataSet added = original;
    NDataModelDataSet keyed = original;
    std::unique_ptr<NDataModelDataSet> clone(original.Clone());
    const CString& name = original.GetFieldName(1);
    EXPECT_EQ(added.AddField(L"extra", NFIELD_TEXT, 0), 3);
    EXPECT_EQ(keyed.SetFieldPK(0), 1);
    EXPECT_EQ(original.GetFieldCount(), 3);
    EXPECT_EQ(clone->GetFieldCount(), 3);
    EXPECT_EQ(keyed.GetFieldCount(), 3);
    EXPECT_EQ(added.GetFieldCount(), 4);
    EXPECT_EQ(added.GetFieldName(3), L"extra");
    EXPECT_EQ(original.GetColNum(L"extra"), -1);
    EXPECT_EQ(keyed.IsFieldPK(0), 1);
    EXPECT_EQ(original.IsFieldPK(0), 0);
    EXPECT_EQ(added.IsFieldPK(0), 0);
    EXPECT_EQ(clone->IsFieldPK(0), 0);
    EXPECT_EQ(name, L"name");
    EXPECT_EQ(original.GetFieldName(7), L"");
    NDataModelDataSet empty;
    EXPECT_EQ(empty.GetFieldCount(), 0);
    EXPECT_EQ(empty.GetFieldName(0), L"");
    EXPECT_EQ(empty.GetColNum(L"id"), -1);
    EXPECT_EQ(empty.AddField(L"id", NFIELD_TEXT, 0), 0);
}

// Long field lists answer a name as the comparisons in order do, also after fields are added or
// keyed, in the set asked before and in its copies.
TEST(NDataModelDataSet, GetColNum_OfLongListsAgreesWithTheComparisons)
{
    const std::vector<CString> asked = {L"f0", L"F0", L"f15", L"F15", L"f16", L"f39", L"zz", L"ZZ", L"Zz", L"jm",
                                        L"JM", L"名称", L"", L"f", L"f100", L"qtgjcontent", L"QTGJCONTENT"};
    auto agree = [&](const NDataModelDataSet& set, const char* when) {
        for (const CString& name : asked)
            EXPECT_EQ(set.GetColNum(name), byComparison(set, name)) << when << " " << set.GetFieldCount();
    };
    for (int count : {8, 15, 16, 17, 40}) {
        NDataModelDataSet set;
        set.AddField(L"ZZ", NFIELD_TEXT, 0);
        set.AddField(L"Jm", NFIELD_TEXT, 0);
        for (int i = 0; set.GetFieldCount() < count; ++i)
            set.AddField(CString(L"f") + CString(std::to_wstring(i).c_str()), NFIELD_TEXT, 0);
        agree(set, "made");
        NDataModelDataSet copy = set;
        EXPECT_EQ(copy.AddField(L"zz", NFIELD_TEXT, 0), count);
        EXPECT_EQ(copy.AddField(L"名称", NFIELD_TEXT, 0), count + 1);
        agree(copy, "copy with fields added");
        agree(set, "original after its copy grew");
        EXPECT_EQ(set.GetColNum(L"zz"), 0);
        EXPECT_EQ(copy.GetColNum(L"zz"), count);
        set.SetFieldPK(1);
        set.AddField(L"jm", NFIELD_TEXT, 0);
        agree(set, "keyed and grown");
        EXPECT_EQ(set.GetColNum(L"jm"), count);
        EXPECT_EQ(set.GetColNum(L"JM"), 1);
    }
}

namespace {

// The rule of the sort: a stable sort of the rows comparing key after key, numbers by value when
// both texts of a key that is no text field read as numbers, else by code unit.
std::vector<int> referenceOrder(const NDataModelDataSet& set, const std::vector<std::pair<CString, int>>& keys)
{
    std::vector<int> order(static_cast<size_t>(set.GetRowCount()));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (const auto& [field, ascending] : keys) {
            const CString x = set.GetAsString(field, a), y = set.GetAsString(field, b);
            const bool numeric = set.GetFieldType(set.GetColNum(field)) != NFIELD_TEXT;
            const auto p = numeric ? referenceNumber(x) : std::nullopt;
            const auto q = numeric ? referenceNumber(y) : std::nullopt;
            const int c = p && q ? (*p < *q ? -1 : (*q < *p ? 1 : 0)) : std::clamp(x.Compare(y), -1, 1);
            if (c != 0)
                return ascending ? c < 0 : c > 0;
        }
        return false;
    });
    return order;
}

} // namespace

// Keys with many rows to a text (names, floors, kinds), in every combination the sort tells
// apart: texts only, numbers only (spelled apart yet equal), numbers mixed with texts, texts
// equal up to a terminator inside them, a key no row was written in; ascending and descending;
// against the rule itself.
TEST(NDataModelDataSet, Sort_OfRepeatedTextsAgreesWithAStableComparisonSort)
{
    const CString withTerminatorB(L"a\0b", 3), withTerminatorC(L"a\0c", 3);
    struct Field {
        const wchar_t* name;
        int type;
        std::vector<CString> pool; // empty: never written
    };
    struct Case {
        const char* name;
        std::vector<Field> fields;
        std::vector<std::pair<CString, int>> keys;
    };
    const Field names{L"name", NFIELD_TEXT, {L"W10", L"W9", L"W1", L"", L"w1", L"W1 "}};
    const Field floors{L"floor", NFIELD_DOUBLE, {L"-10000", L"1", L"2", L"3"}};
    const Case cases[] = {
        {"name, floor", {names, floors}, {{L"name", 1}, {L"floor", 1}}},
        {"name down, floor down", {names, floors}, {{L"name", 0}, {L"floor", 0}}},
        {"floor, name", {names, floors}, {{L"floor", 1}, {L"name", 1}}},
        {"equal numbers spelled apart",
         {{L"n", NFIELD_INTEGER, {L"007", L"7", L"7.0", L"-0", L"0", L"1e1", L"10", L"-2.5"}}, names},
         {{L"n", 1}}},
        {"equal numbers down, then name", {{L"n", NFIELD_DOUBLE, {L"7", L"07", L"-0", L"0", L"3"}}, names}, {{L"n", 0}, {L"name", 1}}},
        {"no number in a number field", {{L"n", NFIELD_INTEGER, {L"x", L"B", L"a", L""}}, floors}, {{L"n", 1}, {L"floor", 0}}},
        {"numbers and texts", {{L"n", NFIELD_INTEGER, {L"10", L"9", L"B2", L"", L"x", L"2"}}, names}, {{L"n", 1}, {L"name", 1}}},
        {"numbers and texts second", {names, {L"n", NFIELD_INTEGER, {L"10", L"9", L"x", L"", L"2"}}}, {{L"name", 1}, {L"n", 0}}},
        {"whole numbers, then numbers and texts", {floors, {L"n", NFIELD_DOUBLE, {L"", L"1", L"3", L"-1"}}}, {{L"floor", 1}, {L"n", 0}}},
        {"texts equal up to a terminator", {{L"t", NFIELD_TEXT, {withTerminatorB, withTerminatorC, L"a", L"b"}}, floors}, {{L"t", 1}}},
        // wchar_t is signed: a code unit past the code points may order a text before the empty one.
        {"every text before the empty text",
         {{L"t", NFIELD_TEXT, {L"", CString(static_cast<wchar_t>(-1)), CString(static_cast<wchar_t>(-2)) + L"a"}}, floors},
         {{L"t", 1}, {L"floor", 1}}},
        {"a key never written", {names, {L"u", NFIELD_INTEGER, {}}, floors}, {{L"u", 0}, {L"floor", 1}, {L"name", 0}}},
        {"three keys, the middle mixed",
         {names, {L"n", NFIELD_INTEGER, {L"2", L"x", L"10"}}, floors},
         {{L"name", 1}, {L"n", 1}, {L"floor", 1}}},
    };
    std::mt19937 random(11);
    for (const Case& c : cases) {
        NDataModelDataSet set;
        set.AddField(L"row", NFIELD_INTEGER, 0);
        for (const Field& f : c.fields)
            set.AddField(f.name, f.type, 0);
        for (int i = 0; i < 120; ++i) {
            const int row = set.InsertRow(0);
            set.SetAsInteger(L"row", row, i);
            for (const Field& f : c.fields)
                if (!f.pool.empty())
                    set.SetAsString(f.name, row, f.pool[random() % f.pool.size()]);
        }
        CString want;
        for (int row : referenceOrder(set, c.keys))
            want += set.GetAsString(L"row", row) + L";";
        for (const auto& [field, ascending] : c.keys)
            ASSERT_EQ(set.AddSortField(field, ascending), 1) << c.name;

        set.Sort();

        EXPECT_EQ(column(set, L"row"), want) << c.name;
    }
}

// Keys of whole numbers, each pool's every text in three rows in a shuffled order: spreads of
// values just inside and just past a few times their count, numbers spelled apart yet equal
// (leading zeros, signs, "-0"), negatives, values to 1e15 and past, a fraction among them;
// ascending and descending, alone (equal keys keep their rows' order) and before a second key;
// each text written as a text, or where it is a whole value's own spelling as that value (the
// sort then knows its number without reading it).
TEST(NDataModelDataSet, Sort_ByWholeNumbersAgreesWithAStableComparisonSort)
{
    auto range = [](int from, int to, int step) {
        std::vector<CString> pool;
        for (int v = from; v <= to; v += step)
            pool.push_back(std::to_wstring(v).c_str());
        return pool;
    };
    auto with = [](std::vector<CString> pool, std::vector<CString> more) {
        pool.insert(pool.end(), more.begin(), more.end());
        return pool;
    };
    struct Case {
        const char* name;
        std::vector<CString> pool;
    };
    const Case cases[] = {
        {"dense indexes", range(0, 299, 1)},
        {"every third", range(-150, 150, 3)},
        {"spelled apart", {L"7", L"07", L"007", L"+7", L"-0", L"0", L"+0", L"-3", L"-03", L"12", L"012"}},
        {"negatives", range(-200, -1, 1)},
        // 11 texts spread over 4 * 11 + 64 values, and one more.
        {"spread at the limit", with(range(0, 9, 1), {L"108"})},
        {"spread past the limit", with(range(0, 9, 1), {L"109"})},
        {"wide", {L"1", L"9999999999", L"-5", L"3", L"1"}},
        {"about 1e15", {L"999999999999999", L"1000000000000000", L"-999999999999999", L"1000000000000001", L"0"}},
        {"a fraction among them", with(range(0, 40, 1), {L"2.5", L"-0.5"})},
        {"a text among them", with(range(0, 40, 1), {L"x", L""})},
        {"a fraction and a text among them", with(range(0, 40, 1), {L"2.5", L"x"})},
    };
    // The value a text spells as SetAsInteger would write it; none for any other text.
    auto wholeSpelled = [](const CString& text) -> std::optional<int> {
        wchar_t* end = nullptr;
        const long value = std::wcstol(text.GetString(), &end, 10);
        if (text.IsEmpty() || *end || value < INT_MIN || value > INT_MAX || std::to_wstring(value) != text.GetString())
            return std::nullopt;
        return static_cast<int>(value);
    };
    std::mt19937 random(5);
    for (const Case& c : cases)
        for (int ascending : {1, 0})
            for (bool secondKey : {false, true})
                for (bool asValues : {false, true}) {
                    NDataModelDataSet set;
                    set.AddField(L"row", NFIELD_INTEGER, 0);
                    set.AddField(L"n", NFIELD_INTEGER, 0);
                    set.AddField(L"name", NFIELD_TEXT, 0);
                    std::vector<CString> texts;
                    for (int copy = 0; copy < 3; ++copy)
                        texts.insert(texts.end(), c.pool.begin(), c.pool.end());
                    std::shuffle(texts.begin(), texts.end(), random);
                    for (size_t i = 0; i < texts.size(); ++i) {
                        const int row = set.InsertRow(0);
                        set.SetAsInteger(0, row, static_cast<int>(i));
                        if (const std::optional<int> value = wholeSpelled(texts[i]); asValues && value)
                            set.SetAsInteger(1, row, *value);
                        else
                            set.SetAsString(1, row, texts[i]);
                        set.SetAsString(2, row, random() % 2 ? L"b" : L"a");
                    }
                    std::vector<std::pair<CString, int>> keys = {{L"n", ascending}};
                    if (secondKey)
                        keys.push_back({L"name", 1});
                    CString want;
                    for (int row : referenceOrder(set, keys))
                        want += set.GetAsString(0, row) + L";";
                    for (const auto& [field, up] : keys)
                        set.AddSortField(field, up);

                    set.Sort();

                    EXPECT_EQ(column(set, L"row"), want)
                        << c.name << " ascending " << ascending << " second key " << secondKey << " as values " << asValues;
                }
}

namespace {

// Runs run on a thread of its own whose stack is bytes long.
void onStackOf(std::size_t bytes, const std::function<void()>& run)
{
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
    pthread_t thread;
    const int started = pthread_create(
        &thread, &attributes,
        [](void* given) -> void* {
            (*static_cast<const std::function<void()>*>(given))();
            return nullptr;
        },
        const_cast<std::function<void()>*>(&run));
    pthread_attr_destroy(&attributes);
    ASSERT_EQ(started, 0);
    pthread_join(thread, nullptr);
}

} // namespace

// Many distinct texts in a text key, as member names fill a schedule: runs that share long
// prefixes, names that are prefixes of others, wide characters before and after the digits, code
// units read as negative, terminators inside, prefixes longer than any name; sorted once, and again
// after more texts came.
TEST(NDataModelDataSet, Sort_OfManyDistinctTextsAgreesWithAStableComparisonSort)
{
    auto numbered = [](const std::wstring& prefix, int count, const std::wstring& suffix = L"") {
        std::vector<CString> texts;
        for (int i = 0; i < count; ++i)
            texts.emplace_back((prefix + std::to_wstring(i) + suffix).c_str());
        return texts;
    };
    auto joined = [](std::vector<std::vector<CString>> parts) {
        std::vector<CString> all;
        for (const std::vector<CString>& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const std::wstring longPrefix(70, L'Q');
    const wchar_t negative = static_cast<wchar_t>(-7), high = static_cast<wchar_t>(0x10FFFF + 5);
    struct Case {
        const char* name;
        std::vector<CString> first, later; // later: texts written after the first sort
    };
    const Case cases[] = {
        {"one prefix and numbers", numbered(L"KZ", 1500), numbered(L"KZ", 40, L"a")},
        {"prefixes of one another", joined({numbered(L"L", 300), numbered(L"L0", 300), numbered(L"L00", 50)}), {}},
        {"several prefixes", joined({numbered(L"KZ", 400), numbered(L"KL", 400), numbered(L"Z", 400), numbered(L"K", 90)}),
         numbered(L"KZ", 700)},
        {"a wide-character prefix", numbered(L"框架柱", 900), numbered(L"框架梁", 60)},
        {"wide characters after the digits", joined({numbered(L"KZ", 300, L"柱"), numbered(L"KZ", 300, L"a")}), {}},
        {"wide and narrow prefixes mixed", joined({numbered(L"框架柱", 200), numbered(L"KZ", 200), numbered(L"Kz", 200)}), {}},
        {"a long shared prefix", numbered(longPrefix, 600), numbered(longPrefix + L"1", 30)},
        {"ever longer shared prefixes",
         [] {
             std::vector<CString> texts;
             for (int i = 0; i < 1500; ++i)
                 texts.emplace_back((std::wstring(i, L'a') + L'b' + std::to_wstring(i % 7)).c_str());
             return texts;
         }(),
         numbered(std::wstring(400, L'a'), 50)},
        {"units read as negative after the prefix",
         joined({numbered(L"A", 200), numbered(std::wstring(L"A") + negative, 200), numbered(std::wstring(L"A") + high, 200)}),
         {}},
        {"terminators inside",
         joined({numbered(L"B", 200),
                 [] {
                     std::vector<CString> texts;
                     for (int i = 0; i < 200; ++i)
                         texts.emplace_back((L"B" + std::to_wstring(i % 40) + L'\0' + std::to_wstring(i)).c_str(),
                                            static_cast<int>(std::to_wstring(i % 40).size() + std::to_wstring(i).size() + 2));
                     return texts;
                 }()}),
         {}},
    };
    std::mt19937 random(5);
    // On a stack of 1 MB: a sort whose nesting grew with the texts' shared length would end there.
    for (const Case& c : cases) onStackOf(1 << 20, [&] {
        NDataModelDataSet set;
        set.AddField(L"row", NFIELD_INTEGER, 0);
        set.AddField(L"t", NFIELD_TEXT, 0);
        int rows = 0;
        auto write = [&](const std::vector<CString>& texts) {
            std::vector<CString> shuffled = texts;
            std::shuffle(shuffled.begin(), shuffled.end(), random);
            for (const CString& text : shuffled) {
                const int row = set.InsertRow(0);
                set.SetAsInteger(L"row", row, rows++);
                set.SetAsString(L"t", row, text);
            }
        };
        const std::vector<std::pair<CString, int>> keys = {{L"t", 1}};
        for (const std::vector<CString>* texts : {&c.first, &c.later}) {
            write(*texts);
            CString want;
            for (int row : referenceOrder(set, keys))
                want += set.GetAsString(L"row", row) + L";";
            set.ResetSortField();
            set.AddSortField(L"t", 1);

            set.Sort();

            EXPECT_EQ(column(set, L"row"), want) << c.name << (texts == &c.first ? "" : ", after more texts");
        }
    });
}

// A data set sorted by a text key again and again while its texts change in between, against the
// rule of the sort.
namespace {

// Texts that order apart only late, equal up to a terminator inside them, empty, a prefix of
// another, code units past the code points (as wchar_t holds them: negative and beyond U+10FFFF)
// and a surrogate, and whole numbers.
CString randomText(std::mt19937& random)
{
    static const CString fixed[] = {L"",
                                    CString(L"a\0b", 3),
                                    CString(L"a\0c", 3),
                                    L"a",
                                    L"ab",
                                    L"W1",
                                    L"W1 ",
                                    L"w1",
                                    CString(L"a", 1) + CString(static_cast<wchar_t>(0x110000)),
                                    CString(static_cast<wchar_t>(-1)),
                                    CString(static_cast<wchar_t>(0x7FFFFFFF)) + L"b",
                                    CString(static_cast<wchar_t>(0xD800)),
                                    L"\xFFFF",
                                    L"12",
                                    L"-3",
                                    L"007"};
    if (random() % 4 == 0)
        return fixed[random() % std::size(fixed)];
    std::wstring text = L"KZ";
    for (int i = static_cast<int>(random() % 4); i >= 0; --i)
        text += static_cast<wchar_t>(L'0' + random() % 10);
    return text.c_str();
}

CString expectedOrder(const NDataModelDataSet& set, bool ascending)
{
    CString out;
    for (int row : referenceOrder(set, {{L"t", ascending ? 1 : 0}}))
        out += set.GetAsString(0, row) + L";";
    return out;
}

CString sortedRows(NDataModelDataSet& set, bool ascending)
{
    set.ResetSortField();
    set.AddSortField(L"t", ascending ? 1 : 0);
    set.Sort();
    CString out;
    for (int row = 1; row <= set.GetRowCount(); ++row)
        out += set.GetAsString(0, row) + L";";
    return out;
}

} // namespace

// Between sorts: rows appended with new texts and with texts held already, cells written over
// until the field lets go of old texts, rows deleted, a copy written apart from its original, a
// reset; a text key in a text field and in a number field (where whole numbers among the texts
// compare by value).
TEST(NDataModelDataSet, Sort_AgainAfterEachChangeAgreesWithAStableComparisonSort)
{
    for (int type : {NFIELD_TEXT, NFIELD_INTEGER}) {
        std::mt19937 random(13);
        int serial = 0;
        NDataModelDataSet set;
        set.AddField(L"row", NFIELD_INTEGER, 0);
        set.AddField(L"t", type, 0);
        auto append = [&](NDataModelDataSet& s, int rows) {
            for (int i = 0; i < rows; ++i) {
                const int row = s.InsertRow(0);
                s.SetAsInteger(0, row, serial++);
                s.SetAsString(1, row, randomText(random));
            }
        };
        const std::vector<std::pair<const char*, std::function<void(NDataModelDataSet&)>>> changes = {
            {"append", [&](NDataModelDataSet& s) { append(s, 40); }},
            {"append held texts",
             [&](NDataModelDataSet& s) {
                 for (int i = 0; i < 10; ++i) {
                     const CString text = s.GetAsString(1, 1 + static_cast<int>(random() % s.GetRowCount()));
                     const int row = s.InsertRow(1 + static_cast<int>(random() % s.GetRowCount()));
                     s.SetAsInteger(0, row, serial++);
                     s.SetAsString(1, row, text);
                 }
             }},
            {"write over",
             [&](NDataModelDataSet& s) {
                 for (int i = 0; i < 300; ++i)
                     s.SetAsString(1, 1 + static_cast<int>(random() % s.GetRowCount()), randomText(random));
             }},
            {"delete",
             [&](NDataModelDataSet& s) {
                 for (int i = 0; i < 15; ++i)
                     s.DeleteRow(1 + static_cast<int>(random() % s.GetRowCount()));
             }},
        };
        append(set, 60);
        for (int round = 0; round < 3; ++round) {
            for (const auto& [name, change] : changes)
                for (bool ascending : {true, false}) {
                    change(set);
                    const CString want = expectedOrder(set, ascending);
                    EXPECT_EQ(sortedRows(set, ascending), want) << name << " round " << round << " type " << type;
                }
            NDataModelDataSet copy = set;
            append(copy, 30);
            const CString original = expectedOrder(set, true), copied = expectedOrder(copy, true);
            EXPECT_EQ(sortedRows(copy, true), copied) << "copy, round " << round;
            EXPECT_EQ(sortedRows(set, true), original) << "original, round " << round;
        }
        set.Reset();
        append(set, 50);
        const CString want = expectedOrder(set, true);
        EXPECT_EQ(sortedRows(set, true), want) << "after a reset, type " << type;
    }
}

// Cells written over and over with new texts, between row insertions, deletions, sorts and
// copies, read what was written last, as a plain list of texts kept beside them does: in a set
// whose rows come and go, and in a short one whose few rows take every write.
TEST(NDataModelDataSet, CellsWrittenOverAndOverReadTheLastTextWritten)
{
    const struct {
        const char* name;
        size_t rowsAtMost;
    } cases[] = {{"rows come and go", 1000}, {"three rows", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(5);
        NDataModelDataSet set;
        set.AddField(L"a", NFIELD_INTEGER, 0);
        set.AddField(L"b", NFIELD_TEXT, 0);
        std::vector<std::vector<std::wstring>> model; // by row, then field
        std::unique_ptr<NDataModelDataSet> copy;
        std::vector<std::vector<std::wstring>> copied;
        auto check = [](const NDataModelDataSet& s, const std::vector<std::vector<std::wstring>>& m, int step) {
            ASSERT_EQ(s.GetRowCount(), static_cast<int>(m.size())) << step;
            for (size_t r = 0; r < m.size(); ++r)
                for (int f = 0; f < 2; ++f)
                    ASSERT_EQ(std::wstring(s.GetAsString(f, static_cast<int>(r) + 1).GetString()), m[r][f])
                        << "step " << step << " row " << r + 1 << " field " << f;
        };
        for (int step = 0; step < 3000; ++step) {
            const unsigned what = random() % 100;
            if ((what < 6 && model.size() < c.rowsAtMost) || model.empty()) {
                const int at = static_cast<int>(random() % (model.size() + 1)) + 1;
                ASSERT_EQ(set.InsertRow(at), at);
                model.insert(model.begin() + (at - 1), std::vector<std::wstring>(2));
            } else if (what < 9 && model.size() > 1) {
                const int at = static_cast<int>(random() % model.size()) + 1;
                ASSERT_EQ(set.DeleteRow(at), 1);
                model.erase(model.begin() + (at - 1));
            } else if (what < 11) {
                // By the whole numbers of field a, ties kept in order.
                set.ResetSortField();
                set.AddSortField(L"a", 1);
                set.Sort();
                std::stable_sort(model.begin(), model.end(), [](const auto& x, const auto& y) {
                    const bool nx = !x[0].empty(), ny = !y[0].empty();
                    if (nx && ny)
                        return std::stol(x[0]) < std::stol(y[0]);
                    return std::wcscmp(x[0].c_str(), y[0].c_str()) < 0;
                });
            } else if (what < 12) {
                copy.reset(set.Clone());
                copied = model;
            } else {
                const int row = static_cast<int>(random() % model.size());
                const int field = static_cast<int>(random() % 2);
                // Mostly new texts, now and then an old one again or the empty text.
                const unsigned kind = random() % 10;
                std::wstring value = kind == 0 ? L"" : kind == 1 ? L"7" : std::to_wstring(step * (field ? 1 : -1));
                ASSERT_EQ(set.SetAsString(field, row + 1, value.c_str()), 1);
                model[static_cast<size_t>(row)][field] = value;
            }
            if (step % 50 == 0) {
                check(set, model, step);
                if (copy)
                    check(*copy, copied, step);
            }
        }
        check(set, model, -1);
    }
}

namespace {

// A table emptied and written again, however many texts its fields held before, reads and sorts
// as a table made afresh and written the same way: fields of a text or two, of a few texts and
// of many, the same texts again, and fields left unwritten after the reset.
TEST(NDataModelDataSet, ResetAndWrittenAgain_ReadsAndSortsAsAFreshTable)
{
    auto fields = [](NDataModelDataSet& s) {
        s.AddField(L"n", NFIELD_INTEGER, 0);
        s.AddField(L"t", NFIELD_TEXT, 0);
        s.AddField(L"u", NFIELD_TEXT, 0);
    };
    // Rows, then for each row the texts of n and t (u only before the reset), written over
    // twice; the model holds what each cell must read.
    using Model = std::vector<std::vector<std::wstring>>;
    auto write = [](NDataModelDataSet& s, int rows, int distinct, int step) {
        Model model(static_cast<size_t>(rows), std::vector<std::wstring>(3));
        for (int r = 0; r < rows; ++r)
            s.InsertRow(0);
        for (int pass = 0; pass < 3; ++pass)
            for (int r = 1; r <= rows; ++r) {
                const int k = (r * 7 + pass * 3 + step) % distinct;
                std::vector<std::wstring>& cells = model[static_cast<size_t>(r - 1)];
                cells[0] = std::to_wstring(k % 5 == 4 ? -k : k);
                cells[1] = k % 6 == 5 ? L"" : L"t" + std::to_wstring(k);
                s.SetAsString(0, r, cells[0].c_str());
                s.SetAsString(1, r, cells[1].c_str());
            }
        return model;
    };
    auto reads = [](const NDataModelDataSet& s, const Model& model) {
        ASSERT_EQ(s.GetRowCount(), static_cast<int>(model.size()));
        for (int r = 1; r <= s.GetRowCount(); ++r)
            for (int f = 0; f < 3; ++f)
                ASSERT_EQ(std::wstring(s.GetAsString(f, r).GetString()), model[static_cast<size_t>(r - 1)][f])
                    << "row " << r << " field " << f;
    };
    const int cases[][2] = {{1, 1}, {1, 7}, {2, 3}, {3, 8}, {5, 9}, {12, 40}, {40, 200}, {1, 300}};
    for (const auto& before : cases)
        for (const auto& after : cases) {
            SCOPED_TRACE(testing::Message() << before[0] << "x" << before[1] << " then " << after[0] << "x"
                                            << after[1]);
            NDataModelDataSet used, fresh;
            fields(used);
            fields(fresh);
            Model model = write(used, before[0], before[1], 1);
            for (int r = 1; r <= before[0]; ++r) {
                used.SetAsString(2, r, L"before");
                model[static_cast<size_t>(r - 1)][2] = L"before";
            }
            reads(used, model);
            used.Reset();
            model = write(used, after[0], after[1], 2);
            write(fresh, after[0], after[1], 2);
            reads(used, model);
            auto same = [&](const char* stage) {
                ASSERT_EQ(fresh.GetRowCount(), used.GetRowCount()) << stage;
                for (int r = 1; r <= fresh.GetRowCount(); ++r)
                    for (int f = 0; f < 3; ++f)
                        ASSERT_EQ(fresh.GetAsString(f, r), used.GetAsString(f, r)) << stage << " row " << r << " field " << f;
            };
            same("written");
            for (NDataModelDataSet* s : {&used, &fresh}) {
                s->ResetSortField();
                s->AddSortField(L"t", 0);
                s->AddSortField(L"n", 1);
                s->Sort();
            }
            same("sorted");
            std::unique_ptr<NDataModelDataSet> copy(used.Clone());
            for (int r = 1; r <= fresh.GetRowCount(); ++r) {
                copy->SetAsString(1, r, L"t3");
                fresh.SetAsString(1, r, L"t3");
                used.SetAsString(1, r, L"t3");
            }
            same("one text again");
            for (int r = 1; r <= fresh.GetRowCount(); ++r)
                ASSERT_EQ(fresh.GetAsString(1, r), copy->GetAsString(1, r));
        }
}

} // namespace

namespace {

// Whole values, texts and resets in any order read as the text of each value written last, as a
// table that wrote every value's digits as text reads: the same few values again and again (a
// support's table set after set), values never seen, enough of them that a column lets go of
// the texts its rows no longer hold, rows inserted into columns filled before a reset or a copy,
// and copies written apart from their original.
TEST(NDataModelDataSet, WholesTextsAndResetsReadAsTheDigitsWritten)
{
    const struct {
        const char* name;
        size_t rowsAtMost;
        unsigned resetsPerThousand;
        unsigned seed;
    } cases[] = {{"one row", 1, 30, 3},
                 {"one row, rarely reset", 1, 2, 6},
                 {"three rows", 3, 30, 4},
                 {"rows come and go", 200, 2, 5}};
    using Model = std::vector<std::vector<std::wstring>>; // by row, then field
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(c.seed);
        NDataModelDataSet set;
        set.AddField(L"a", NFIELD_INTEGER, 0);
        set.AddField(L"b", NFIELD_TEXT, 0);
        set.AddField(L"c", NFIELD_INTEGER, 0);
        Model model;
        auto check = [](const NDataModelDataSet& s, const Model& m, int step) {
            ASSERT_EQ(s.GetRowCount(), static_cast<int>(m.size())) << step;
            for (size_t r = 0; r < m.size(); ++r)
                for (int f = 0; f < 3; ++f)
                    ASSERT_EQ(std::wstring(s.GetAsString(f, static_cast<int>(r) + 1).GetString()), m[r][f])
                        << "step " << step << " row " << r + 1 << " field " << f;
        };
        // A value of a few repeated ones, or one not written before (negative ones too).
        auto wholeAt = [&](int step) {
            static const int few[] = {0, 1, 7, 250, -1, 6000};
            return random() % 3 ? few[random() % 6] : (step % 2 ? step : -step);
        };
        for (int step = 0; step < 4000; ++step) {
            const unsigned what = random() % 100;
            if (random() % 1000 < c.resetsPerThousand) {
                set.Reset();
                model.clear();
            } else if ((what < 6 && model.size() < c.rowsAtMost) || model.empty()) {
                const int at = static_cast<int>(random() % (model.size() + 1)) + 1;
                ASSERT_EQ(set.InsertRow(at), at);
                model.insert(model.begin() + (at - 1), std::vector<std::wstring>(3));
            } else if (what < 8 && !model.empty()) {
                const int at = static_cast<int>(random() % model.size()) + 1;
                ASSERT_EQ(set.DeleteRow(at), 1);
                model.erase(model.begin() + (at - 1));
            } else if (what < 9) {
                // A copy takes rows and values of its own: a row inserted and written in it reads
                // there alone.
                std::unique_ptr<NDataModelDataSet> copy(set.Clone());
                Model copied = model;
                const int at = static_cast<int>(random() % (copied.size() + 1)) + 1;
                ASSERT_EQ(copy->InsertRow(at), at);
                copied.insert(copied.begin() + (at - 1), std::vector<std::wstring>(3));
                const int value = wholeAt(step);
                copy->SetAsInteger(2, at, value);
                copied[static_cast<size_t>(at - 1)][2] = std::to_wstring(value);
                check(*copy, copied, step);
                check(set, model, step);
            } else {
                const int row = static_cast<int>(random() % model.size());
                const int field = static_cast<int>(random() % 3);
                std::wstring& cell = model[static_cast<size_t>(row)][field];
                // Each field takes texts too: words, digits, the empty text.
                if (field == 1 || random() % 4 == 0) {
                    const unsigned kind = random() % 4;
                    cell = kind == 0 ? L"" : kind == 1 ? L"w" + std::to_wstring(step) : std::to_wstring(wholeAt(step));
                    ASSERT_EQ(set.SetAsString(field, row + 1, cell.c_str()), 1);
                } else {
                    const int value = wholeAt(step);
                    ASSERT_EQ(set.SetAsInteger(field, row + 1, value), 1);
                    cell = std::to_wstring(value);
                }
            }
            if (step % 25 == 0)
                check(set, model, step);
        }
        check(set, model, -1);
    }
}

} // namespace

namespace {

// A whole value written again after texts of every count went into its column (past the count
// at which a column lets go of the texts no row holds), with or without a reset between, reads
// its digits; so do the cells that held it all along.
TEST(NDataModelDataSet, AWholeWrittenAgainAfterOtherTexts_ReadsItsDigits)
{
    const int rowCounts[] = {1, 3, 40};
    const int textCounts[] = {0, 1, 8, 9, 65, 66, 67, 300};
    const int values[] = {0, 250, -1, 6000};
    for (int rows : rowCounts)
        for (int texts : textCounts)
            for (int value : values)
                for (bool reset : {false, true}) {
                    SCOPED_TRACE(testing::Message() << rows << " rows, " << texts << " texts, " << value
                                                    << (reset ? ", reset" : ""));
                    NDataModelDataSet set;
                    set.AddField(L"a", NFIELD_INTEGER, 0);
                    std::vector<std::wstring> model(static_cast<size_t>(rows));
                    for (int r = 1; r <= rows; ++r) {
                        set.InsertRow(0);
                        if (r > 1) {
                            set.SetAsInteger(0, r, value);
                            model[static_cast<size_t>(r - 1)] = std::to_wstring(value);
                        }
                    }
                    set.SetAsInteger(0, 1, value);
                    model[0] = std::to_wstring(value);
                    for (int k = 0; k < texts; ++k)
                        set.SetAsString(0, 1, (L"w" + std::to_wstring(k)).c_str());
                    if (texts > 0)
                        model[0] = L"w" + std::to_wstring(texts - 1);
                    if (reset) {
                        set.Reset();
                        model.assign(static_cast<size_t>(rows), L"");
                        for (int r = 1; r <= rows; ++r)
                            set.InsertRow(0);
                    }
                    const int last = rows;
                    set.SetAsInteger(0, last, value);
                    model[static_cast<size_t>(last - 1)] = std::to_wstring(value);
                    ASSERT_EQ(set.GetRowCount(), rows);
                    for (int r = 1; r <= rows; ++r)
                        ASSERT_EQ(std::wstring(set.GetAsString(0, r).GetString()), model[static_cast<size_t>(r - 1)])
                            << "row " << r;
                }
}

} // namespace

namespace {

// A list of fields keeps its number while it only grows; copies share it until one changes its
// fields, which then has a number of its own; no other list ever has it.
TEST(NDataModelDataSet, FieldsSerial_IsSharedByCopiesUntilOneChangesItsFields)
{
    NDataModelDataSet empty;
    EXPECT_EQ(empty.GetFieldsSerial(), 0u);
    NDataModelDataSet set = makeSet();
    const std::uint64_t first = set.GetFieldsSerial();
    EXPECT_NE(first, 0u);
    set.AddField(L"more", NFIELD_TEXT, 0);
    EXPECT_EQ(set.GetFieldsSerial(), first);
    EXPECT_EQ(set.GetFieldName(0), CString(L"id"));
    std::unique_ptr<NDataModelDataSet> copy(set.Clone());
    EXPECT_EQ(copy->GetFieldsSerial(), first);
    copy->AddField(L"copied", NFIELD_TEXT, 0);
    EXPECT_NE(copy->GetFieldsSerial(), first);
    EXPECT_EQ(set.GetFieldsSerial(), first);
    EXPECT_EQ(set.GetFieldCount(), 4);
    NDataModelDataSet keyed = set;
    keyed.SetFieldPK(1);
    EXPECT_NE(keyed.GetFieldsSerial(), first);
    EXPECT_NE(keyed.GetFieldsSerial(), copy->GetFieldsSerial());
    EXPECT_FALSE(set.IsFieldPK(1));
    std::vector<std::uint64_t> seen = {first, copy->GetFieldsSerial(), keyed.GetFieldsSerial()};
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t made = makeSet().GetFieldsSerial();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), made), 0) << i;
        seen.push_back(made);
    }
}

} // namespace

namespace {

// Rows inserted into a reset table hold nothing in the fields written before the reset: the
// table saves, filters, copies rows and sorts as a table made afresh with the same writes.
TEST(NDataModelDataSet, RowsOfAResetTable_SaveFilterAndSortAsAFreshTable)
{
    // Fields id (whole values), name (one text) and len (many texts before the reset).
    struct Case {
        int rowsBefore, rowsAfter;
        bool writeAfter;
    };
    const Case cases[] = {{1, 1, false}, {1, 1, true}, {3, 2, false}, {3, 5, true}, {40, 3, true}, {2, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rowsBefore << " rows, then " << c.rowsAfter
                                        << (c.writeAfter ? ", written" : ""));
        NDataModelDataSet used = makeSet(), fresh = makeSet();
        for (int r = 1; r <= c.rowsBefore; ++r) {
            used.InsertRow(0);
            used.SetAsInteger(0, r, r * 7);
            used.SetAsString(1, r, L"t");
            for (int k = 0; k < 12; ++k)
                used.SetAsString(2, r, (L"m" + std::to_wstring(r * 100 + k)).c_str());
        }
        used.Reset();
        for (NDataModelDataSet* s : {&used, &fresh})
            for (int r = 1; r <= c.rowsAfter; ++r) {
                s->InsertRow(r == 2 ? 1 : 0);
                if (c.writeAfter && r % 2 == 1)
                    s->SetAsInteger(0, s->GetRowCount(), r);
            }
        CString savedUsed, savedFresh;
        used.SaveDataSetXMLBuf(savedUsed);
        fresh.SaveDataSetXMLBuf(savedFresh);
        EXPECT_EQ(savedFresh, savedUsed);
        if (c.rowsAfter >= 2) {
            used.CopyRowCells(1, 2);
            fresh.CopyRowCells(1, 2);
        }
        for (NDataModelDataSet* s : {&used, &fresh}) {
            s->ResetSortField();
            s->AddSortField(L"name", 1);
            s->AddSortField(L"id", 0);
            s->Sort();
        }
        ASSERT_EQ(fresh.GetRowCount(), used.GetRowCount());
        for (int r = 1; r <= fresh.GetRowCount(); ++r)
            for (int f = 0; f < 3; ++f)
                EXPECT_EQ(fresh.GetAsString(f, r), used.GetAsString(f, r)) << "row " << r << " field " << f;
        for (NDataModelDataSet* s : {&used, &fresh}) {
            s->ResetFilter();
            s->SetFilter(L"name", L"=", L"");
            s->SetFilter(L"id", L"<>", L"3");
            s->DoFilter();
        }
        EXPECT_EQ(fresh.GetRowCount(), used.GetRowCount());
        used.SaveDataSetXMLBuf(savedUsed);
        fresh.SaveDataSetXMLBuf(savedFresh);
        EXPECT_EQ(savedFresh, savedUsed);
    }
}

} // namespace
