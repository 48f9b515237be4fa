// The column rebar parameter store: what a column reads before and after its table is written,
// the table's layout, tables of an older version, name matching, the blanking of corner and side
// bars, and what copies own.
#include "wall_column/tests/ZhuFloor.h"

#include <functional>
#include <memory>
#include <string>

#include "cad/AcDbPolyline.h"
#include "suite/entities/CreateEntityPubFun.h"
#include "suite/ui/CustomSteelCalData.h"

namespace {

using Field = CSysComParamsSetTable::CFieldInfo;

// Checks how the column's bar parameters travel between the component's defaults, the store object
// in memory and the table kept on the column. A read takes the table when its tag row is valid and
// the defaults otherwise, and the from-db flag remembers which. That flag also steers the write:
// rows are saved when it is 0, and an empty table when it is 1. The helpers read and write tables
// directly, so the tests can see the exact layout and build tables the store would not write
// itself.
class ZhuGraphiGJDataOpTest : public ZhuFloor {
protected:
    static CString value(const NDataModelDataSet* set, const wchar_t* name)
    {
        // Data set rows count from 1, and a null set ends the loop at once and gives "?".
        for (int r = 1; set && r <= set->GetRowCount(); ++r)
            if (set->GetAsString(Field::parmname, r) == name)
                return set->GetAsString(Field::parmvalue, r);
        return L"?";
    }
    // Every row of the column's table as "name=value".
    static std::vector<std::wstring> tableRows(AcDbObjectId id)
    {
        KvData::CArxDbgHandle table = LoadZhuGJTable(id);
        std::vector<std::wstring> rows;
        // Table rows count from 0, unlike those of the data set.
        for (int r = 0; r < table->getRowCount(); ++r) {
            CString name, text;
            table->getValue(r, L"ParmName", name);
            table->getValue(r, L"ParmValue", text);
            rows.push_back(std::wstring(name.GetString()) + L"=" + text.GetString());
        }
        return rows;
    }
    // Writes the rows as they stand as the column's table.
    static void writeRaw(AcDbObjectId id, const std::vector<Row>& rows, const std::string& blob = "")
    {
        KvData::CArxDbgHandle table(new KvData::CZhuGraphiGJData);
        for (const Row& row : rows) {
            const int r = table->appendRow();
            table->setValue(r, L"ParmName", row.name);
            table->setValue(r, L"ParmValue", row.value);
            // The bytes go on the row with exactly this name, so a blob passed without such a row
            // is dropped.
            if (std::wstring(row.name) == L"SelfGanJin")
                table->setBinary(r, L"ParmBinaryValue", blob.data(), static_cast<int>(blob.size()));
        }
        ASSERT_TRUE(SaveGJTable(table, id));
    }
    static std::string blobOf(const KvData::CZhuGraphiGJDataOp& store)
    {
        int length = 0;
        const void* data = store.GetSelfGanJin(length);
        // The length is taken from the store because the bytes need not end in a zero.
        return data ? std::string(static_cast<const char*>(data), length) : std::string();
    }
};

TEST_F(ZhuGraphiGJDataOpTest, NewColumn_ReadsTheDefaultsWithoutHiddenRows)
{
    const AcDbObjectId id = zhu(0, 0);
    KvData::CZhuGraphiGJDataOp store;
    ASSERT_EQ(store.GetDataFrom(id), 1);
    EXPECT_EQ(store.IsValidDataInObj(), 0);
    EXPECT_EQ(store.IsFromDb(), 1);
    EXPECT_EQ(store.GetVersion(), 0);
    const NDataModelDataSet* set = store.GetDataSet();
    ASSERT_NE(set, nullptr);
    // The eight visible defaults are read in order. VectorID was added as a hidden row and must
    // not appear.
    ASSERT_EQ(set->GetRowCount(), static_cast<int>(defaults().size()));
    for (int r = 1; r <= set->GetRowCount(); ++r)
        EXPECT_EQ(set->GetAsString(Field::parmname, r), CString(defaults()[r - 1].name));
    EXPECT_EQ(value(set, L"VectorID"), CString(L"?"));

    // Without defaults the read fails and the getters still have to answer: no data set, type -1
    // and empty text.
    KvData::CZhuGraphiGJDataOp none;
    EXPECT_EQ(none.GetDataFrom(zhu(5000, 0, liang)), 0); // a component type without defaults
    EXPECT_EQ(none.GetDataSet(), nullptr);
    EXPECT_EQ(none.GetComponentType(), -1);
    EXPECT_EQ(none.IsKZZ(), 0);
    EXPECT_EQ(none.GetQtgj(), CString());
}

TEST_F(ZhuGraphiGJDataOpTest, Writes_LayoutOfTheTableByFlags)
{
    const AcDbObjectId id = zhu(0, 0);
    KvData::CZhuGraphiGJDataOp store;
    ASSERT_TRUE(store.GetDataFrom(id));
    NDataModelDataSet* set = store.GetDataSet();
    set->SetAsString(Field::parmvalue, 3, L"4C25"); // jj
    // Without this the store would still count as filled from the component, and the write below
    // would leave an empty table instead of the changed rows.
    store.SetFromDb(0);
    store.SetSelfGanJin("rect;", 5);
    ASSERT_EQ(store.SetDataToObj(id, 1), 1);
    // The layout is the tag row, the version row, the eight parameters in default order and the
    // stirrup row last, eleven in all.
    std::vector<std::wstring> expected = {L"DataFromObj=1", L"VERSION=1"};
    for (const Row& row : defaults())
        expected.push_back(std::wstring(row.name) + L"=" + (std::wstring(row.name) == L"jj" ? L"4C25" : row.value));
    expected.push_back(L"SelfGanJin=SelfGanJin");
    EXPECT_EQ(tableRows(id), expected);
    EXPECT_EQ(KvData::CZhuGraphiGJDataOp::IsValidDataInObj(id), 1);

    KvData::CZhuGraphiGJDataOp back;
    ASSERT_TRUE(back.GetDataFrom(id));
    EXPECT_EQ(back.IsFromDb(), 0);
    EXPECT_EQ(back.GetVersion(), 1);
    EXPECT_EQ(value(back.GetDataSet(), L"jj"), CString(L"4C25"));
    EXPECT_EQ(blobOf(back), "rect;");

    // Not valid: only the tag changes; the rows stay and a later read ignores them.
    ASSERT_EQ(back.SetDataToObj(id, 0), 1);
    expected[0] = L"DataFromObj=0";
    EXPECT_EQ(tableRows(id), expected);
    KvData::CZhuGraphiGJDataOp ignored;
    ASSERT_TRUE(ignored.GetDataFrom(id));
    EXPECT_EQ(ignored.IsValidDataInObj(), 0);
    EXPECT_EQ(ignored.IsFromDb(), 1);
    EXPECT_EQ(value(ignored.GetDataSet(), L"jj"), CString(L"4C22"));

    // From the component: an empty table, and the defaults again.
    ASSERT_EQ(ignored.SetDataToObj(id, 1), 1);
    EXPECT_TRUE(tableRows(id).empty());
    EXPECT_EQ(KvData::CZhuGraphiGJDataOp::IsValidDataInObj(id), 0);
    KvData::CZhuGraphiGJDataOp defaultsAgain;
    ASSERT_TRUE(defaultsAgain.GetDataFrom(id));
    EXPECT_EQ(defaultsAgain.IsFromDb(), 1);
    EXPECT_EQ(value(defaultsAgain.GetDataSet(), L"jj"), CString(L"4C22"));

    // A null id has nowhere to put the table, and the write reports failure.
    EXPECT_EQ(store.SetDataToObj(AcDbObjectId(), 1), 0);
}

// Whether a column's stored table is valid, asked by id, is what its table as read says: for a
// column with no extension dictionary, one whose dictionary holds another record, a tag of 1, of
// 0 and of text, an empty table, an erased column and no id at all.
TEST_F(ZhuGraphiGJDataOpTest, IsValidDataInObj_ByIdIsTheTagOfTheTableRead)
{
    struct Case {
        const char* name;
        std::function<AcDbObjectId()> make;
    };
    const std::vector<Case> cases = {
        {"no extension dictionary", [&] { return zhu(0, 0); }},
        {"another record in its dictionary",
         [&] {
             // The column gets an extension dictionary with a record of another name, so having a
             // dictionary is not enough to count as valid.
             const AcDbObjectId id = zhu(1000, 0);
             KvData::CArxDbgHandle other(new KvData::CArxDbgTableData);
             other->setTableName(L"OtherTable");
             other->addField(L"ParmName", KvData::CArxDbgTableData::kText);
             other->setValue(other->appendRow(), L"ParmName", L"1");
             EXPECT_TRUE(SaveGJTable(other, id));
             return id;
         }},
        {"tag 1", [&] {
             const AcDbObjectId id = zhu(2000, 0);
             writeRaw(id, {{L"DataFromObj", L"1"}, {L"jj", L"4C25"}});
             return id;
         }},
        {"tag 0", [&] {
             const AcDbObjectId id = zhu(3000, 0);
             writeRaw(id, {{L"DataFromObj", L"0"}});
             return id;
         }},
        {"tag of text", [&] {
             const AcDbObjectId id = zhu(4000, 0);
             writeRaw(id, {{L"DataFromObj", L"yes"}});
             return id;
         }},
        {"an empty table", [&] {
             const AcDbObjectId id = zhu(5000, 0);
             writeRaw(id, {});
             return id;
         }},
        {"erased", [&] {
             // The tag is stored as 1 before the erase, so only the erase can turn the answer to
             // 0.
             const AcDbObjectId id = zhu(6000, 0);
             writeRaw(id, {{L"DataFromObj", L"1"}});
             AcDbEntity* entity = nullptr;
             EXPECT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
             if (entity) {
                 entity->erase();
                 entity->close();
             }
             return id;
         }},
        {"no id", [] { return AcDbObjectId(); }},
    };
    int valid = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AcDbObjectId id = c.make();
        // The expected answer comes from loading the table in full, and the quick question by id
        // must agree with it.
        const int expected = IsGJTableTagValid(LoadZhuGJTable(id));
        EXPECT_EQ(KvData::CZhuGraphiGJDataOp::IsValidDataInObj(id), expected);
        valid += expected;
    }
    // Guards against both ways agreeing on a wrong answer, such as 0 for every case.
    EXPECT_EQ(valid, 1); // the tag of 1
}

TEST_F(ZhuGraphiGJDataOpTest, VersionZeroTable_ReadsAndIsBroughtUpToDate)
{
    const AcDbObjectId id = zhu(0, 0);
    // A table written by hand without a VERSION row counts as version 0. It holds a single
    // parameter, so the update has others to fill in.
    writeRaw(id, {{L"DataFromObj", L"1"}, {L"JJ", L"4C28"}, {L"version", L"7"}, {L"SelfGanJin", L"SelfGanJin"}},
             "old");
    KvData::CZhuGraphiGJDataOp store;
    ASSERT_TRUE(store.GetDataFrom(id));
    EXPECT_EQ(store.GetVersion(), 0) << "\"version\" in other case is no version row";
    EXPECT_EQ(store.IsFromDb(), 0);
    EXPECT_EQ(value(store.GetDataSet(), L"jj"), CString(L"4C28")) << "names match without regard to case";
    EXPECT_EQ(blobOf(store), "old");

    ASSERT_EQ(store.AutoUpdateOld(id, 201, 25), 1);
    const std::vector<std::wstring> rows = tableRows(id);
    // The three rows beside the defaults are the tag, the version and the stirrups. The stray
    // "version" row is not carried over.
    ASSERT_EQ(rows.size(), defaults().size() + 3);
    EXPECT_EQ(rows[1], L"VERSION=1");
    EXPECT_EQ(rows[3], L"qbzj=");
    EXPECT_EQ(rows.back(), L"SelfGanJin=SelfGanJin");
    // The old bytes are replaced by a layout built from the type and the number passed in.
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(blobOf(store).rfind("pillar 201;cover 25;componenttype=201;", 0), 0u) << blobOf(store);

    KvData::CZhuGraphiGJDataOp current;
    ASSERT_TRUE(current.GetDataFrom(id));
    EXPECT_EQ(current.GetVersion(), 1);
    // A table already at version 1 needs no update, and the call says so with 0.
    EXPECT_EQ(current.AutoUpdateOld(id, 201, 25), 0);
}

TEST_F(ZhuGraphiGJDataOpTest, AllLongitudinalBars_BlankCornerAndSideBarsOfStoredValuesOnly)
{
    struct Case {
        const char* name;
        const wchar_t* qbzj;
        bool stored;
        const wchar_t* jj;
    };
    const Case cases[] = {
        {"stored qbzj", L"12C25", true, L""},
        {"stored empty qbzj", L"", true, L"4C22"},
        {"defaults with qbzj", L"12C25", false, L"4C22"},
    };
    double x = 0;
    for (const Case& c : cases) {
        const AcDbObjectId id = zhu(x += 3000, 0);
        KvData::CZhuGraphiGJDataOp store;
        ASSERT_TRUE(store.GetDataFrom(id));
        // Row 2 is qbzj in the default order.
        store.GetDataSet()->SetAsString(Field::parmvalue, 2, c.qbzj);
        store.SetFromDb(c.stored ? 0 : 1);
        // The set is fetched again after the flag is set, because the flag decides whether qbzj
        // blanks the other bars. With 12C25 and flag 0 the three read empty, and with flag 1 they
        // keep 4C22, 2C20 and 2C18.
        const NDataModelDataSet* set = store.GetDataSet();
        EXPECT_EQ(value(set, L"jj"), CString(c.jj)) << c.name;
        // An empty expected jj stands for all three being blank, since they are blanked together
        // or not at all.
        EXPECT_EQ(value(set, L"bzbj"), CString(*c.jj ? L"2C20" : L"")) << c.name;
        EXPECT_EQ(value(set, L"hzbj"), CString(*c.jj ? L"2C18" : L"")) << c.name;
    }
}

TEST_F(ZhuGraphiGJDataOpTest, ComponentTypeAndKZZ_ReadTheComponentTypeRow)
{
    struct Case {
        const wchar_t* value;
        int kzz;
        int type;
    };
    // The leading blank tells the two readings apart: IsKZZ compares the text as it stands and
    // says no, while GetComponentType reads it as a number and still gives 214.
    for (const Case& c : {Case{L"214", 1, 214}, Case{L" 214", 0, 214}, Case{L"201", 0, 201}}) {
        const AcDbObjectId id = zhu(0, 0);
        storeParms(id, {{L"componenttype", c.value}});
        KvData::CZhuGraphiGJDataOp store;
        ASSERT_TRUE(store.GetDataFrom(id));
        EXPECT_EQ(store.IsKZZ(), c.kzz);
        EXPECT_EQ(store.GetComponentType(), c.type);
        EXPECT_EQ(store.GetQtgj(), CString(L"A8"));
        EXPECT_EQ(store.GetJdygj(), CString(L"A10"));
        EXPECT_EQ(store.GetCjgj(), CString(L"B12"));
    }
}

TEST_F(ZhuGraphiGJDataOpTest, CopiesAndAssignments_OwnTheirDataSetAndStirrups)
{
    const AcDbObjectId id = zhu(0, 0);
    auto original = std::make_unique<KvData::CZhuGraphiGJDataOp>();
    ASSERT_TRUE(original->GetDataFrom(id));
    original->SetSelfGanJin("abc", 3);
    KvData::CZhuGraphiGJDataOp copy(*original);
    KvData::CZhuGraphiGJDataOp assigned;
    assigned = *original;
    // Assigning to itself must not free the data before copying it.
    assigned = assigned;
    // Changing the original and then destroying it shows up sharing either way: a shared set would
    // read "changed" or be gone.
    original->GetDataSet()->SetAsString(Field::parmvalue, 3, L"changed");
    original.reset();
    for (const KvData::CZhuGraphiGJDataOp* store : {&copy, &assigned}) {
        EXPECT_EQ(value(store->GetDataSet(), L"jj"), CString(L"4C22"));
        EXPECT_EQ(blobOf(*store), "abc");
    }

    copy.SetDataSet(nullptr);
    EXPECT_EQ(copy.GetDataSet(), nullptr);
    // Taking the data set away also puts the store back to counting as filled from the component.
    EXPECT_EQ(copy.IsFromDb(), 1);
    // A length of 0 clears the stirrups whatever the pointer holds.
    copy.SetSelfGanJin("x", 0);
    EXPECT_EQ(blobOf(copy), "");
}

TEST_F(ZhuGraphiGJDataOpTest, PoleSteelData_TakesStoredStirrupsElseTheComponentsAndNeedsASection)
{
    const AcDbObjectId id = zhu(0, 0);
    KvData::CZhuGraphiGJDataOp store;
    ASSERT_TRUE(store.GetDataFrom(id));
    // The column's component has no section yet, and no steel data can be made without one.
    EXPECT_EQ(store.GetPoleSteelDataFrom(id, 25), nullptr) << "no section";

    AcDbPolyline section;
    // The corners run (0, 0), (500, 0), (500, 500), (0, 500), and closing the line makes the
    // square.
    for (unsigned int i = 0; i < 4; ++i)
        section.addVertexAt(i, AcGePoint2d(i == 1 || i == 2 ? 500 : 0, i >= 2 ? 500 : 0));
    section.setClosed(true);
    CreateEntityPubFun::SetSectionPolyLine(frame, &section);
    // The caller owns the returned object, so it is held in a unique_ptr.
    std::unique_ptr<SPoleSteelData> fromComponent(store.GetPoleSteelDataFrom(id, 25));
    ASSERT_NE(fromComponent, nullptr);
    EXPECT_EQ(fromComponent->m_nComType, 201);
    EXPECT_EQ(fromComponent->m_strQtgj, CString(L"A8"));
    ASSERT_NE(fromComponent->m_pCustom, nullptr);
    const CMemoryData& layout = fromComponent->m_pCustom->GetLayout();
    // No stirrups are stored at this point, so the layout is built from the component and begins
    // with "pillar ".
    EXPECT_EQ(std::string(static_cast<const char*>(layout.GetData()), layout.GetLength()).rfind("pillar ", 0), 0u);
    EXPECT_EQ(fromComponent->m_pCustom->GetSectionVertexCount(), 4);

    // The text is 11 bytes long and, once stored, must be handed on unchanged instead of a built
    // layout.
    store.SetSelfGanJin("rect;B=500;", 11);
    std::unique_ptr<SPoleSteelData> stored(store.GetPoleSteelDataFrom(id, 30));
    ASSERT_NE(stored, nullptr);
    const CMemoryData& own = stored->m_pCustom->GetLayout();
    EXPECT_EQ(std::string(static_cast<const char*>(own.GetData()), own.GetLength()), "rect;B=500;");
    EXPECT_EQ(stored->m_pCustom->GetValue(), 30);
    // The section belongs to the component, not to this column, so it is taken off again at the
    // end.
    CreateEntityPubFun::SetSectionPolyLine(frame, nullptr);
}

} // namespace
