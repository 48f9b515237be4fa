#include "suite/models/LiangZZFun.h"

#include <gtest/gtest.h>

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
