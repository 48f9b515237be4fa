#include "suite/models/LiangZZFun.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "BeamFloor.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcLiangZZ.h"

namespace {

struct SupportNotation : ::testing::Test, BeamFloor {
    AcDbObjectId support;
    void SetUp() override
    {
        auto* zz = new CKvAcLiangZZ;
        for (int k = 0; k < 2; ++k) {
            CKvAcLiangKua span(AcGePoint3d(6000.0 * k, 0, 0), AcGePoint3d(6000.0 * (k + 1), 0, 0), 0.0, 0.0);
            zz->InsertKua(-1, &span);
        }
        support = append(zz);
    }
    CString label(int span, const wchar_t* field)
    {
        AcDbObject* object = nullptr;
        EXPECT_EQ(acdbOpenAcDbObject(object, support, AcDb::kForRead), Acad::eOk);
        CString value = CKvAcLiangZZ::cast(object)->GetKua(span)->GetValue(field);
        object->close();
        return value;
    }
};

} // namespace

TEST_F(SupportNotation, FieldValuesRoundTripThroughTheCallersTable)
{
    ASSERT_TRUE(LiangZZFun::SetFieldValue(support, 1, L"jm", L"300*700"));
    EXPECT_EQ(LiangZZFun::SetFieldValue(support, 2, L"jm", L"300*700"), 0);
    EXPECT_EQ(label(1, L"jm"), L"300*700");

    NDataModelDataSet table;
    table.AddField(L"jm", 15);
    table.AddField(L"bg", 15);
    table.InsertRow(0);
    table.InsertRow(0);
    table.SetAsString(L"bg", 1, L"keep");
    ASSERT_TRUE(LiangZZFun::GetDataFrom(support, &table));
    EXPECT_EQ(table.GetAsString(L"jm", 2), L"300*700");
    EXPECT_EQ(table.GetAsString(L"jm", 1), L"");
    EXPECT_EQ(table.GetAsString(L"bg", 1), L"keep"); // never set on the span: the caller's text stays

    table.SetAsString(L"jm", 1, L"250*500");
    table.SetAsString(L"jm", 2, L"");
    ASSERT_TRUE(LiangZZFun::FillDataSet2Obj(support, &table));
    EXPECT_EQ(label(0, L"jm"), L"250*500");
    EXPECT_EQ(label(0, L"bg"), L"keep");
    CString value;
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, support, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(CKvAcLiangZZ::cast(object)->GetKua(1)->GetValue(L"jm", value), 0);
    object->close();
}

// The table takes from each span the values of its fields, looked up field by field in field
// order: the same cells, and the same order of writes (the fields' stamps), for short and long
// field lists, names that differ only in case, names the table lacks, and more rows than spans.
TEST_F(SupportNotation, GetDataFrom_AsLookingUpEveryFieldInOrder)
{
    const std::vector<std::pair<int, std::pair<const wchar_t*, const wchar_t*>>> values = {
        {0, {L"jm", L"300*700"}}, {0, {L"BG", L"upper"}},  {0, {L"zz", L"last"}},   {0, {L"a1", L""}},
        {1, {L"bg", L"3.600"}},   {1, {L"only", L"x"}},    {1, {L"f7", L"seven"}},  {1, {L"F7", L"SEVEN"}},
    };
    {
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(object, support, AcDb::kForWrite), Acad::eOk);
        for (const auto& [span, value] : values)
            CKvAcLiangZZ::cast(object)->GetKua(span)->AddValue(value.first, value.second);
        object->close();
    }
    for (int extra : {0, 30}) { // a short field list is walked, a long one looked up by name
        SCOPED_TRACE(extra);
        NDataModelDataSet shape;
        for (const wchar_t* field : {L"zz", L"bg", L"a1", L"jm", L"f7"})
            shape.AddField(field, 15);
        for (int i = 0; i < extra; ++i)
            shape.AddField(CString(L"x") + CString(std::to_wstring(i).c_str()), 15);
        for (int row = 0; row < 3; ++row)
            shape.InsertRow(0);
        NDataModelDataSet fast = shape, slow = shape;
        ASSERT_TRUE(LiangZZFun::GetDataFrom(support, &fast));
        // The rule: every field of each row asked of its span.
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(object, support, AcDb::kForRead), Acad::eOk);
        const CKvAcLiangZZ* zz = CKvAcLiangZZ::cast(object);
        for (int row = 1; row <= slow.GetRowCount() && row <= zz->GetKuaCount(); ++row)
            for (int col = 0; col < slow.GetFieldCount(); ++col) {
                CString value;
                if (zz->GetKua(row - 1)->GetValue(slow.GetFieldName(col), value))
                    slow.SetAsString(col, row, value);
            }
        object->close();
        for (int row = 1; row <= shape.GetRowCount(); ++row)
            for (int col = 0; col < shape.GetFieldCount(); ++col)
                EXPECT_EQ(fast.GetAsString(col, row), slow.GetAsString(col, row)) << row << " " << col;
        // Written in the same order: the fields' stamps rank alike.
        for (int a = 0; a < shape.GetFieldCount(); ++a)
            for (int b = 0; b < shape.GetFieldCount(); ++b)
                EXPECT_EQ(fast.GetFieldStamp(a) < fast.GetFieldStamp(b), slow.GetFieldStamp(a) < slow.GetFieldStamp(b))
                    << a << " " << b;
    }
    NDataModelDataSet table;
    table.AddField(L"bg", 15);
    table.InsertRow(0);
    table.InsertRow(0);
    ASSERT_TRUE(LiangZZFun::GetDataFrom(support, &table));
    EXPECT_EQ(table.GetAsString(L"bg", 1), L""); // "BG" is another field's name
    EXPECT_EQ(table.GetAsString(L"bg", 2), L"3.600");
}

TEST(SupportSpanText, CountsSpansAndLettersCantileverEnds)
{
    struct Case {
        int spans, type;
        const wchar_t* text;
    };
    for (Case c : {Case{3, 0, L"(3)"}, Case{3, 1, L"(2A)"}, Case{3, 2, L"(2A)"}, Case{4, 3, L"(2B)"},
                   Case{1, 1, L"(1A)"}}) {
        EXPECT_EQ(LiangZZFun::GetJZBZKuaInfo(c.spans, c.type), c.text) << c.spans << " " << c.type;
    }
}

TEST(SupportSpanText, WrittenAsTheFormattedTextOfTheCount)
{
    // The old rule: the count formatted with "%d", the letter after it.
    auto formatted = [](int spans, int type) {
        const int ends = ((type & 1) ? 1 : 0) + ((type & 2) ? 1 : 0);
        const int count = spans - ends > 0 ? spans - ends : spans;
        CString text;
        if (ends == 0)
            text.Format(L"(%d)", count);
        else
            text.Format(L"(%d%s)", count, ends == 1 ? L"A" : L"B");
        return text;
    };
    const int counts[] = {-1000000, -10, -9, -1, 0, 1, 2, 3, 9, 10, 11, 99, 100, 101, 12345,
                          std::numeric_limits<int>::max(), std::numeric_limits<int>::min() + 2};
    for (int spans : counts)
        for (int type : {0, 1, 2, 3, 4, -1})
            EXPECT_EQ(LiangZZFun::GetJZBZKuaInfo(spans, type), formatted(spans, type)) << spans << " " << type;
    for (int type : {0, 4}) {
        const int least = std::numeric_limits<int>::min();
        EXPECT_EQ(LiangZZFun::GetJZBZKuaInfo(least, type), formatted(least, type));
    }
}

TEST_F(SupportNotation, UpdateCarriesTheSpanTextAfterALineFeedWhenShown)
{
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, support, AcDb::kForWrite), Acad::eOk);
    CKvAcLiangZZ::cast(object)->SetXTLX(2);
    object->close();
    EXPECT_EQ(LiangZZFun::UpdateJZBZInfo(support, 1), L"(1A)");
    ASSERT_EQ(acdbOpenAcDbObject(object, support, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(CKvAcLiangZZ::cast(object)->GetName(), L"\n(1A)");
    object->close();
    LiangZZFun::UpdateJZBZInfo(support, 0);
    ASSERT_EQ(acdbOpenAcDbObject(object, support, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(CKvAcLiangZZ::cast(object)->GetName().Find(L'\n'), -1);
    object->close();
}
