// The wall rebar parameter store: what a wall reads before and after its table is written, the
// table's layout and its tag row, the exact name matching, the wall's object-data mark, and what
// the calculation summary holds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "beam/logic/tests/RecogniseFloor.h"
#include "suite/arxbase/DataOP.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/ui/CustomSteelCalData.h"
#include "wall_column/QiangCmds.h"
#include "wall_column/QiangGraphiGJData.h"
#include "wall_column/QiangGraphiGJDataOp.h"

namespace {

using Field = CSysComParamsSetTable::CFieldInfo;
using Store = KvData::CQiangGraphiGJDataOp;

// Sets up one wall whose component type 302 has four default parameters, then writes and reads its
// rebar values through the store. Results are checked on two levels: read and rowsOf give what a
// caller of the store sees, while tableRows and ownParmsSlot look at the stored table and the
// wall's object data directly, where the tag row and the mark show up.
class QiangGraphiGJDataOpTest : public RecogniseFloor {
protected:
    void SetUp() override
    {
        RecogniseFloor::SetUp();
        using tessarel::suite::DefaultParmRecord;
        project->addDefaultParm(302, DefaultParmRecord{L"spj", L"水平筋", L"B10@200", false, L"0"});
        // The row flagged true is the hidden one: it is missing from the rows the tests expect.
        project->addDefaultParm(302, DefaultParmRecord{L"VectorID", L"截面类型", L"30201", true, L"0"});
        // An empty default is still a row and reads back as "qbzj=".
        project->addDefaultParm(302, DefaultParmRecord{L"qbzj", L"全部纵筋", L"", false, L"0"});
        project->addDefaultParm(302, DefaultParmRecord{L"sxj", L"竖向筋", L"B12@200", false, L"0"});
        concrete = component(302);
        plain = component(303); // a wall type without defaults
        id = wall(concrete, AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0));
    }

    // The visible rows as "name=value", in order.
    static std::vector<std::wstring> rowsOf(const NDataModelDataSet* set)
    {
        // Data set rows count from 1. A null set gives an empty list, so a failed read can be
        // passed in as it is.
        std::vector<std::wstring> rows;
        for (int r = 1; set && r <= set->GetRowCount(); ++r)
            rows.push_back(std::wstring(set->GetAsString(Field::parmname, r).GetString()) + L"=" +
                           set->GetAsString(Field::parmvalue, r).GetString());
        return rows;
    }
    static std::vector<std::wstring> tableRows(AcDbObjectId wallId)
    {
        // Table rows count from 0, and the DataFromObj tag row is included here, unlike in rowsOf.
        KvData::CArxDbgHandle table = LoadQiangGJTable(wallId);
        std::vector<std::wstring> rows;
        for (int r = 0; r < table->getRowCount(); ++r)
            rows.push_back(std::wstring(GJTableCell(table, r, L"ParmName").GetString()) + L"=" +
                           GJTableCell(table, r, L"ParmValue").GetString());
        return rows;
    }
    // The wall's defaults with the values set by name (every row of the name).
    std::unique_ptr<NDataModelDataSet> edited(const std::vector<std::pair<const wchar_t*, const wchar_t*>>& values)
    {
        // Starts from the component's defaults on each call, so names not listed carry the default
        // and not what the wall holds. A name that matches no row changes nothing and raises no
        // failure.
        NDataModelDataSet* set = nullptr;
        EXPECT_TRUE(Store::GetDataFrom(set, concrete));
        for (const auto& [name, value] : values)
            for (int r = 1; set && r <= set->GetRowCount(); ++r)
                if (set->GetAsString(Field::parmname, r) == name)
                    set->SetAsString(Field::parmvalue, r, value);
        return std::unique_ptr<NDataModelDataSet>(set);
    }
    // Both numbers start at -1, which is neither of the answers 0 and 1, so a value left untouched
    // can be told apart.
    struct Read {
        int result = -1;
        int fromDb = -1;
        std::vector<std::wstring> rows;
    };
    static Read read(AcDbObjectId wallId)
    {
        Read out;
        NDataModelDataSet* set = nullptr;
        // fromDb becomes 1 when the rows are the component's defaults and 0 when they come from
        // the wall's own table.
        out.result = Store::GetDataFrom(wallId, set, &out.fromDb);
        out.rows = rowsOf(set);
        // The set belongs to the caller, and its rows have been copied out by now.
        delete set;
        return out;
    }
    // Slot 15 of the wall's object data; -1 when it holds nothing.
    static int ownParmsSlot(AcDbObjectId wallId)
    {
        KVData_Im::CDataOP data(L"ZxOfWallOfGjModel", wallId.database());
        int value = -1;
        // The slot is asked for only after the object data has loaded; a failure of either gives
        // the same -1.
        if (data.GetDataFromObj(wallId) != Acad::eOk || !data.GetInt(15, value))
            return -1;
        return value;
    }

    int concrete = 0, plain = 0;
    AcDbObjectId id;
};

const std::vector<std::wstring> kDefaults = {L"spj=B10@200", L"qbzj=", L"sxj=B12@200"};

TEST_F(QiangGraphiGJDataOpTest, WallWithoutTable_ReadsItsComponentDefaults_AndHasNoSummary)
{
    const Read before = read(id);
    EXPECT_EQ(before.result, 1);
    EXPECT_EQ(before.fromDb, 1);
    EXPECT_EQ(before.rows, kDefaults) << "the hidden row stays out";
    EXPECT_EQ(Store::IsValidDataInObj(id), 0);
    // There is no summary for a wall on defaults; it takes a table with a valid tag.
    EXPECT_EQ(Store::GetWallSteelDataFrom(id, 0.0), nullptr);
    EXPECT_EQ(ownParmsSlot(id), -1);
}

TEST_F(QiangGraphiGJDataOpTest, ValidWrite_StoresTagAndEveryRow_ReadsBackAsTheWallsOwn)
{
    const auto set = edited({{L"spj", L"B12@150"}, {L"sxj", L"B14@100"}});
    ASSERT_EQ(Store::SetDataToObj(id, set.get(), 1), 1);
    // The tag comes first and then the visible rows in default order, with the empty qbzj stored
    // as well.
    EXPECT_EQ(tableRows(id),
              (std::vector<std::wstring>{L"DataFromObj=1", L"spj=B12@150", L"qbzj=", L"sxj=B14@100"}));
    EXPECT_EQ(ownParmsSlot(id), 1);
    EXPECT_EQ(Store::IsValidDataInObj(id), 1);

    const Read after = read(id);
    EXPECT_EQ(after.result, 1);
    EXPECT_EQ(after.fromDb, 0);
    // The tag row is left out of what a caller reads.
    EXPECT_EQ(after.rows, (std::vector<std::wstring>{L"spj=B12@150", L"qbzj=", L"sxj=B14@100"}));

    // The caller owns the summary. Its list counts from 0 and holds the three parameters without
    // the tag.
    std::unique_ptr<SWallSteelData> summary(Store::GetWallSteelDataFrom(id, 0.0));
    ASSERT_NE(summary, nullptr);
    ASSERT_EQ(summary->m_parms.GetCount(), 3);
    EXPECT_EQ(summary->m_parms.GetAt(0).GetParmName(), L"spj");
    EXPECT_EQ(summary->m_parms.GetAt(0).GetParmValue(), L"B12@150");
    EXPECT_EQ(summary->m_parms.GetAt(2).GetParmName(), L"sxj");

    // A second valid write replaces the rows whole.
    const auto shorter = edited({{L"spj", L"B8@200"}});
    // This set was built from the defaults, so sxj goes back from B14@100 to B12@200 instead of
    // keeping the first write's value.
    ASSERT_EQ(Store::SetDataToObj(id, shorter.get(), 1), 1);
    EXPECT_EQ(tableRows(id), (std::vector<std::wstring>{L"DataFromObj=1", L"spj=B8@200", L"qbzj=", L"sxj=B12@200"}));
}

TEST_F(QiangGraphiGJDataOpTest, InvalidWrite_OnlyClearsTheTag_KeepsRowsAndTheMark)
{
    const auto set = edited({{L"spj", L"B12@150"}});
    ASSERT_EQ(Store::SetDataToObj(id, set.get(), 1), 1);
    ASSERT_EQ(Store::SetDataToObj(id, set.get(), 0), 1);
    EXPECT_EQ(tableRows(id),
              (std::vector<std::wstring>{L"DataFromObj=0", L"spj=B12@150", L"qbzj=", L"sxj=B12@200"}));
    EXPECT_EQ(ownParmsSlot(id), 1) << "slot 15 is left as it was";
    const Read after = read(id);
    EXPECT_EQ(after.fromDb, 1);
    // The rows are still stored, but with the tag at 0 the read passes them over and answers the
    // defaults.
    EXPECT_EQ(after.rows, kDefaults);
    EXPECT_EQ(Store::GetWallSteelDataFrom(id, 0.0), nullptr);

    // A valid flag without a set, and an invalid one on a new wall, write the tag row alone.
    const AcDbObjectId other = wall(concrete, AcGePoint3d(0, 2000, 0), AcGePoint3d(3000, 2000, 0));
    ASSERT_EQ(Store::SetDataToObj(other, nullptr, 1), 1);
    EXPECT_EQ(tableRows(other), (std::vector<std::wstring>{L"DataFromObj=1"}));
    // The valid flag alone does not set the mark; without a set to store, slot 15 stays empty.
    EXPECT_EQ(ownParmsSlot(other), -1);
    const AcDbObjectId third = wall(concrete, AcGePoint3d(0, 4000, 0), AcGePoint3d(3000, 4000, 0));
    // The set is handed over but its rows are not stored, because the flag is 0.
    ASSERT_EQ(Store::SetDataToObj(third, set.get(), 0), 1);
    EXPECT_EQ(tableRows(third), (std::vector<std::wstring>{L"DataFromObj=0"}));
}

TEST_F(QiangGraphiGJDataOpTest, StoredNames_MatchTheRowOfExactlyTheirName_OthersAreIgnored)
{
    // Built by hand to hold names the store would not have written for this component. QBZJ
    // differs from qbzj only in case and must not fill it, unknown is dropped, sxj overrides its
    // default, and spj, which is not stored, keeps B10@200.
    KvData::CArxDbgHandle table(new KvData::CQiangGraphiGJData);
    for (const auto& [name, value] : std::vector<std::pair<const wchar_t*, const wchar_t*>>{
             {L"DataFromObj", L"1"}, {L"QBZJ", L"12C20"}, {L"sxj", L"B16@100"}, {L"unknown", L"x"}}) {
        const int r = table->appendRow();
        table->setValue(r, L"ParmName", name);
        table->setValue(r, L"ParmValue", value);
    }
    ASSERT_TRUE(SaveGJTable(table, id));
    const Read after = read(id);
    EXPECT_EQ(after.fromDb, 0);
    EXPECT_EQ(after.rows, (std::vector<std::wstring>{L"spj=B10@200", L"qbzj=", L"sxj=B16@100"}));

    // With a default row of exactly that name, the stored QBZJ now matches: the read gives its
    // 12C20 and not the new default 8C16, while qbzj stays empty.
    project->addDefaultParm(302, tessarel::suite::DefaultParmRecord{L"QBZJ", L"全部纵筋", L"8C16", false, L"0"});
    EXPECT_EQ(read(id).rows, (std::vector<std::wstring>{L"spj=B10@200", L"qbzj=", L"sxj=B16@100", L"QBZJ=12C20"}));
}

TEST_F(QiangGraphiGJDataOpTest, Failures_NoComponentNoDefaultsOrNoWall)
{
    NDataModelDataSet* set = nullptr;
    int fromDb = -1;
    // This form finds the component through the wall, so a null id leaves it without one.
    EXPECT_EQ(Store::GetDataFrom(AcDbObjectId(), set, &fromDb), 0) << "no component id";
    EXPECT_EQ(set, nullptr);
    EXPECT_EQ(Store::GetDataFrom(id, set, -1, &fromDb), 0) << "a negative component id";
    EXPECT_EQ(set, nullptr);
    const AcDbObjectId bare = wall(plain, AcGePoint3d(0, 2000, 0), AcGePoint3d(3000, 2000, 0));
    EXPECT_EQ(Store::GetDataFrom(bare, set, &fromDb), 0) << "a component without defaults";
    EXPECT_EQ(set, nullptr);
    // Still at its starting value after three failed reads.
    EXPECT_EQ(fromDb, -1);

    // An invalid id reads as a wall without a table, and cannot be written.
    EXPECT_EQ(Store::GetDataFrom(AcDbObjectId(), set, concrete, &fromDb), 1);
    EXPECT_EQ(fromDb, 1);
    EXPECT_EQ(rowsOf(set), kDefaults);
    EXPECT_EQ(Store::SetDataToObj(AcDbObjectId(), set, 1), 0);
    // The failed reads left the pointer null, so the set of the one successful read is all there
    // is to free.
    delete set;
}

TEST_F(QiangGraphiGJDataOpTest, CommandWrappers_ReadAndWriteThroughTheStore)
{
    NDataModelDataSet* set = nullptr;
    ASSERT_EQ(CQiangCmds::GetQiangGjDefaultData(set, concrete), 1);
    std::unique_ptr<NDataModelDataSet> defaults(set);
    EXPECT_EQ(rowsOf(defaults.get()), kDefaults);

    // Row 1 is spj, the first visible default.
    defaults->SetAsString(Field::parmvalue, 1, L"B12@100");
    ASSERT_EQ(CQiangCmds::SetQiangGjData(id, defaults.get(), 1), 1);
    int fromDb = -1;
    // The earlier pointer now belongs to defaults, so the read starts from a null one.
    set = nullptr;
    ASSERT_EQ(CQiangCmds::GetQiangGjData(id, set, &fromDb), 1);
    std::unique_ptr<NDataModelDataSet> back(set);
    EXPECT_EQ(fromDb, 0);
    EXPECT_EQ(back->GetAsString(Field::parmvalue, 1), L"B12@100");

    set = nullptr;
    // Reset so that a failed read that wrote the flag would show.
    fromDb = -1;
    EXPECT_EQ(CQiangCmds::GetQiangGjData(AcDbObjectId(), set, &fromDb), 0);
    EXPECT_EQ(fromDb, -1) << "a failed read leaves the flag alone";
    EXPECT_EQ(CQiangCmds::GetQiangGjData(id, set, nullptr), 1) << "the flag is optional";
    delete set;
}

} // namespace
