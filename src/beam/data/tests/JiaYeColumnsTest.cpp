// Haunch columns of the plane-notation table: older single-valued rows made two-ended without
// touching what is two-ended already, and the haunch records found at the span ends.
#include "DataFloor.h"
#include "beam/data/LiangPFKeys.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/entities/KvAcLiang.h"

namespace {

// Each test starts from a line of one beam piece over three columns, recognised, loaded into the
// shared CLiangDatasetImp and paired with a fresh table. The tests write table cells or attach
// haunch records to the beam, call one conversion or fill, and read the cells back as text. Table
// rows count from 1 while spans and columns count from 0, so row 2 is span 1. The data set is
// passed on as a raw pointer, so the fixture has to own the table for as long as the calls use it.
class JiaYeColumnsTest : public DataFloor {
protected:
    void SetUp() override
    {
        DataFloor::SetUp();
        for (double x : {0.0, 6000.0, 12000.0})
            columns.push_back(column(zhu, x, 0, 100));
        pieces = beam(kjl, {AcGePoint3d(0, 0, 0), AcGePoint3d(12000, 0, 0)});
        r = recognise(pieces);
        ASSERT_EQ(RTNORM, r.result);
        ASSERT_EQ(1, CLiangDatasetImp::Instance()->LoadZZ(r.zzId, kjl));
        table = tableFor(r.zzId);
        CLiangDatasetImp::Instance()->SetCurDataSet(table.get());
        CKvAcLiangZZ* zz = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, r.zzId, AcDb::kForWrite));
        // The conversion test sets no yk and expects "300|300" in row 1, the width given to the
        // first span here.
        zz->GetKua(0)->SetWidth(300);
        zz->close();
    }
    // Attaches one haunch record to the beam, tied to a column by its handle. The point is worked
    // out as 6000 per index, which matches the column spacing in SetUp; change one and the other
    // has to follow.
    void haunch(int columnIndex, int mark, double length, const CString& bars)
    {
        CKvAcLiang* liang = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, pieces[0], AcDb::kForWrite));
        auto* parm = new CJiaYeCommParm;
        parm->SetJiaYeCommParm(mark, 1, length, 150, 250, bars);
        liang->InsertJiaYeComm(KvFun::cad::Id2Handle(columns[columnIndex]), AcGePoint3d(6000.0 * columnIndex, 0, 0),
                               parm);
        liang->close();
    }
    void set(int row, std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> values)
    {
        for (const auto& [key, value] : values)
            table->SetAsString(key, row, value);
    }
    CString at(const wchar_t* key, int row = 1) const { return table->GetAsString(key, row); }

    std::vector<AcDbObjectId> columns;
    Recognised r;
    std::unique_ptr<NDataModelDataSet> table;
};

TEST_F(JiaYeColumnsTest, ConvertOldJYData_SingleValuesBecomeTwoEnded)
{
    set(1, {{LiangPFKey::yc, L"500"}, {LiangPFKey::yg, L"250"}, {LiangPFKey::jygj, L"2B18"}});
    // A leading number of 1 or less is no haunch length.
    set(2, {{LiangPFKey::yc, L"1"}, {LiangPFKey::yg, L"250"}});
    // Row 1 has a single length of 500, so its values are doubled. Row 2 has the length 1 and is
    // passed over: yc stays "1" and jytype stays empty.
    CLiangDatasetImp::Instance()->ConvertOldJYData();
    EXPECT_EQ(CString(L"500|500"), at(LiangPFKey::yc));
    EXPECT_EQ(CString(L"250|250"), at(LiangPFKey::yg));
    EXPECT_EQ(CString(L"2B18"), at(LiangPFKey::jygj));
    EXPECT_EQ(CString(L"2B18"), at(LiangPFKey::jygj2));
    EXPECT_EQ(CString(L"0|0"), at(LiangPFKey::jytype));
    EXPECT_EQ(CString(L"300|300"), at(LiangPFKey::yk));
    EXPECT_EQ(CString(L"1"), at(LiangPFKey::yc, 2));
    EXPECT_EQ(CString(), at(LiangPFKey::jytype, 2));
}

TEST_F(JiaYeColumnsTest, ConvertOldJYData_ATwoEndedRowKeepsEveryValue)
{
    const std::pair<const wchar_t*, const wchar_t*> row[] = {
        {LiangPFKey::yc, L"500|400"},    {LiangPFKey::yg, L"250|200"},     {LiangPFKey::jygj, L"2B18"},
        {LiangPFKey::yk, L"300|200"},    {LiangPFKey::jytype, L"1|1"},     {LiangPFKey::jygj2, L"2B20"}};
    for (const auto& [key, value] : row)
        table->SetAsString(key, 1, value);
    CLiangDatasetImp::Instance()->ConvertOldJYData();
    for (const auto& [key, value] : row)
        EXPECT_EQ(CString(value), at(key)) << key;
    // Bars stored as two ends are split.
    table->SetAsString(LiangPFKey::jygj, 1, L"2B18|2B22");
    // The conversion runs a second time on the same row. Its jygj2 held 2B20 until now, and the
    // second half of the split text, 2B22, takes its place.
    CLiangDatasetImp::Instance()->ConvertOldJYData();
    EXPECT_EQ(CString(L"2B18"), at(LiangPFKey::jygj));
    EXPECT_EQ(CString(L"2B22"), at(LiangPFKey::jygj2));
}

TEST_F(JiaYeColumnsTest, FillJYData_ARecordAtOneEndFillsThatPartOnly)
{
    // Mark 2 belongs to a span's start end: the column at 6000 starts span 2.
    haunch(1, 2, 500, L"2B18");
    CLiangDatasetImp::Instance()->FillJYData();
    // The bar is written even when one end has no record, so the part after it is empty and the
    // place still tells the end.
    EXPECT_EQ(CString(L"500|"), at(LiangPFKey::yc, 2));
    EXPECT_EQ(CString(L"0|"), at(LiangPFKey::jytype, 2));
    EXPECT_EQ(CString(L"2B18"), at(LiangPFKey::jygj, 2));
    EXPECT_EQ(CString(L"0|0"), at(LiangPFKey::jytwoside, 2));
    // Span 1 ends at the same column, but a record marked 2 does not reach its row.
    EXPECT_EQ(CString(), at(LiangPFKey::yc, 1));
    EXPECT_EQ(CString(), at(LiangPFKey::yc2, 2));

    // A second parameter for the same end fills the second set; both types are its type.
    haunch(1, 4, 800, L"2B20");
    // Filling again on the same table replaces the earlier values: jytype goes from "0|" to "1|"
    // and jytwoside from "0|0" to "1|0".
    CLiangDatasetImp::Instance()->FillJYData();
    EXPECT_EQ(CString(L"800|"), at(LiangPFKey::yc2, 2));
    EXPECT_EQ(CString(L"1|"), at(LiangPFKey::jytype, 2));
    EXPECT_EQ(CString(L"1|"), at(LiangPFKey::jytype2, 2));
    EXPECT_EQ(CString(L"2B20"), at(LiangPFKey::jygj3, 2));
    EXPECT_EQ(CString(L"1|0"), at(LiangPFKey::jytwoside, 2));
}

TEST_F(JiaYeColumnsTest, FindJYAtEnd_WithinTenOfTheColumnsOutline)
{
    haunch(1, 1, 500, L"2B18");
    CKvAcLiang* liang = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(liang, pieces[0], AcDb::kForRead));
    KvArray<CJiaYeCommByZhu*> records;
    liang->GetJYRecord(records);
    AcDbDatabase* db = liang->database();
    liang->close();
    // The column's outline reaches to 6050.
    const std::pair<double, int> cases[] = {{6060.0, 1}, {6060.001, 0}, {6000.0, 1}};
    for (const auto& [x, found] : cases) {
        JYAtEnd end;
        EXPECT_EQ(found, CLiangDatasetImp::FindJYAtEnd(records, db, AcGePoint3d(x, 0, 0), 0, end)) << x;
    }
    JYAtEnd start;
    // The same column and point give nothing when the other end is asked for, as the record's mark
    // 1 belongs to end 0.
    EXPECT_EQ(0, CLiangDatasetImp::FindJYAtEnd(records, db, AcGePoint3d(6000, 0, 0), 1, start));
    // The caller owns the records GetJYRecord hands out, so they are deleted after the last search
    // that reads them.
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        delete records[i];
}

} // namespace
