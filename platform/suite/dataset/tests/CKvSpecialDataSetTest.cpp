/*
 * Checks the ready-made data sets, the helpers that build or copy sets, and the XML route between
 * them. The factories return raw pointers, which the tests take into unique_ptr at once, so
 * ownership passes to the caller. Columns count from 0 and rows from 1 throughout. Several tests
 * fill a source set, save it to a buffer and read that into another set, so they rely on the save
 * and load code as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "suite/dataset/CKVLiangInputDataSet.h"
#include "mfc/Arrays.h"
#include "suite/dataset/CKvSpecialDataSet.h"
#include "suite/dataset/CKvSpecialDataSetOpr.h"
#include "suite/dataset/CKvXml2DataSet.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"

TEST(CKvSpecialDataSet, PfliangDataSet_IsEmptyWithThe58SpanKeysInOrder)
{
    std::unique_ptr<NDataModelDataSet> set(CKvSpecialDataSet::GetPfliangDataSet());
    ASSERT_TRUE(set);
    EXPECT_EQ(set->GetFieldCount(), 58);
    EXPECT_EQ(set->GetRowCount(), 0);
    EXPECT_EQ(set->GetFieldName(0), L"xh");
    EXPECT_EQ(set->GetFieldName(57), L"jmlxnr");
    for (const wchar_t* key : {CKVLiangInputDataSet::CFieldInfo::bg, CKVLiangInputDataSet::CFieldInfo::kj,
                               CKVLiangInputDataSet::CFieldInfo::zzzcomid,
                               CKVLiangInputDataSet::CFieldInfo::qtgjcontent})
        EXPECT_GE(set->GetColNum(key), 0) << key;
    // Looking a name up must lead back to its own column; with a repeated key, one of the two
    // columns would get the other's number.
    for (int col = 0; col < set->GetFieldCount(); ++col)
        EXPECT_EQ(set->GetColNum(set->GetFieldName(col)), col) << "duplicate key at " << col;
}

// The target is built by the same factory and so already has its fields; the load has just the row
// to bring over.
TEST(CKvSpecialDataSet, QtgjDataSet_LoadsTheOtherBarsBuffer)
{
    std::unique_ptr<NDataModelDataSet> source(CKvSpecialDataSet::GetQTGJDataSet());
    int row = source->InsertRow(0);
    source->SetAsString(CKV_QTGJ::th, row, L"1");
    CString buffer;
    source->SaveDataSetXMLBuf(buffer);

    std::unique_ptr<NDataModelDataSet> set(CKvSpecialDataSet::GetQTGJDataSet());
    ASSERT_EQ(set->LoadDataSetXMLBuf(buffer, 0), 1);
    ASSERT_EQ(set->GetRowCount(), 1);
    EXPECT_EQ(set->GetAsString(CKV_QTGJ::th, 1), L"1");
}

TEST(CKvSpecialDataSet, PlaceDataSet_RowsOfThePlaceFromTheSystemFolder)
{
    struct Case {
        int gjType;
        int place;
        std::vector<const wchar_t*> parmnames; // empty: no data set
    };
    // The place number alone does not decide the result: 3 and 5 give rows for type 101 but no
    // data set for 104.
    const Case cases[] = {
        {101, 0, {L"sbzzzgj"}}, {101, 1, {L"sbkzgj"}}, {102, 2, {L"sbyzzgj"}},
        {104, 4, {L"xbgj"}},    {101, 3, {L"jm"}},     {101, 5, {L"ykj", L"zkjjmcd", L"bg", L"cmlj"}},
        {104, 3, {}},           {104, 5, {}},          {201, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gjType << "/" << c.place);
        std::unique_ptr<NDataModelDataSet> set(CKvSpecialDataSet::GetDataSet(c.gjType, c.place));
        // An unsupported pair must give null, not a set without rows, and the checks below would
        // dereference it.
        if (c.parmnames.empty()) {
            EXPECT_FALSE(set);
            continue;
        }
        ASSERT_TRUE(set);
        for (const wchar_t* field : {L"parmname", L"parmvalue", L"chname", L"exp"})
            EXPECT_GE(set->GetColNum(field), 0) << field;
        ASSERT_EQ(set->GetRowCount(), static_cast<int>(c.parmnames.size()));
        // Rows run from 1 and the expected names from 0, hence r - 1; the row order is part of
        // what is checked.
        for (int r = 1; r <= set->GetRowCount(); ++r) {
            EXPECT_EQ(set->GetAsString(CKVGridStyleTable::CFieldInfo::parmName, r),
                      c.parmnames[static_cast<size_t>(r - 1)]);
            // The rows come as a template: the value is blank, while the display name must already
            // be filled.
            EXPECT_EQ(set->GetAsString(CKVGridStyleTable::CFieldInfo::parmValue, r), L"");
            EXPECT_FALSE(set->GetAsString(CSysFaceHelpInfoTable::CFieldInfo::chname, r).IsEmpty());
        }
    }
}

namespace {

// A data set kind that defines its fields, as the module's tables do.
class ParmSet : public NDbDataSet {
public:
    int InitFieldStr() override
    {
        AddField(L"id", NFIELD_INTEGER, 0);
        AddField(L"parmname", NFIELD_TEXT, 0);
        // The field was added as id and is looked up as ID: the key mark lands on column 0 because
        // names match without regard to case.
        SetFieldPK(GetColNum(L"ID"), 1);
        return GetFieldCount();
    }
};

} // namespace

TEST(NDbDataSet, InitFieldStr_DefinesTheKindsFields)
{
    // Held through the base type, so the call reaches ParmSet's fields by virtual dispatch; the
    // plain base set defines none and returns 0.
    std::unique_ptr<NDataModelDataSet> set = std::make_unique<ParmSet>();
    EXPECT_EQ(set->InitFieldStr(), 2);
    EXPECT_EQ(set->IsFieldPK(0), 1);
    EXPECT_EQ(NDataModelDataSet().InitFieldStr(), 0);
}

TEST(CKvSpecialDataSetOpr, DataSetOfNames_FieldArrayAndRowsCopy)
{
    CStringArray names;
    // Three names with one repeated: lklg becomes column 0 and the other name column 1.
    for (const wchar_t* name : {L"lklg", L"bb0xxhdd450ee", L"lklg"})
        names.Add(name);
    std::unique_ptr<NDataModelDataSet> set(CKvSpecialDataSetOpr::GetDataSet(names));
    ASSERT_EQ(set->GetFieldCount(), 2) << "a repeated name adds no field";
    EXPECT_EQ(set->GetFieldType(1), NFIELD_TEXT);
    EXPECT_EQ(set->GetRowCount(), 0);
    set->SetAsString(1, set->InsertRow(0), L"4B12");

    std::unique_ptr<NDataModelDataSet> copy(CKvSpecialDataSetOpr::RowsCopy(set.get()));
    // Emptying the source before reading the copy shows that the copy holds its own rows.
    set->Reset();
    CStringArray read;
    CKvSpecialDataSetOpr::GetFieldArray(copy.get(), read);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read[1], L"bb0xxhdd450ee");
    EXPECT_EQ(copy->GetAsString(1, 1), L"4B12");
    EXPECT_EQ(CKvSpecialDataSetOpr::RowsCopy(nullptr), nullptr);
}

// The set made from the text takes names and types from the Fields part and leaves the saved row
// behind.
TEST(CKvXml2DataSet, GetDataSet_GivesTheDeclaredFieldsWithoutRowsAndNullWithoutFields)
{
    NDbDataSet source;
    source.AddField(L"lklg", NFIELD_TEXT);
    source.AddField(L"count", NFIELD_INTEGER);
    // The value contains a less-than sign, which has to be escaped in the attribute for the text
    // to parse again.
    source.SetAsString(0, source.InsertRow(0), L"0<w<=200");
    CString text;
    source.SaveDataSetXMLBuf(text);

    std::unique_ptr<NDataModelDataSet> fields(CKvXml2DataSet::GetDataSet(text));
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->GetFieldCount(), 2);
    EXPECT_EQ(fields->GetFieldName(1), L"count");
    EXPECT_EQ(fields->GetFieldType(1), NFIELD_INTEGER);
    EXPECT_EQ(fields->GetRowCount(), 0);

    NDbDataSet none;
    // A set without fields still saves as well-formed XML with the right root, so null here comes
    // from the absence of fields and not from a parse error.
    none.SaveDataSetXMLBuf(text);
    EXPECT_EQ(CKvXml2DataSet::GetDataSet(text), nullptr);
    // In turn: no text, no element, a different root, and elements left unclosed.
    for (const wchar_t* bad : {L"", L"not xml", L"<Other/>", L"<DataSet><Fields>"})
        EXPECT_EQ(CKvXml2DataSet::GetDataSet(bad), nullptr) << bad;
}
