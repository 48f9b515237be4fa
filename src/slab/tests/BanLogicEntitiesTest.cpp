// Slab bar entities: the kind table, the stored direction and text place, rings, refusals.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbRegAppTable.h"

#include "slab/tests/SlabFloor.h"

namespace {

// Checks what the slab logic stores when it creates a bar: the entity class, the application name,
// the order of the ends, the bulge and the text place. The tests pass an outline, a component and
// two points, or a centre and radius for a ring, and read the finished entity back by its id. The
// end points are in-out arguments that may come back swapped, so they are set anew for each bar
// that is made. The refusal cases search the database to show that nothing was filed.
class SlabBarEntities : public SlabFloor {
protected:
    // A bottom bar of the bulge drawn right to left across a 9000 x 900 slab outline; the points
    // come back as the logic leaves them.
    int drawnRightToLeft(double bulge, AcGePoint3d& begin, AcGePoint3d& end, AcDbObjectId& id)
    {
        AcDbPolyline outline;
        polyOf(rect(0, 0, 9000, 900), outline);
        begin = AcGePoint3d(9000, 450, 0);
        end = AcGePoint3d(0, 450, 0);
        return logic().CreateBanJin(outline, component(1101), begin, end, bulge, id);
    }
};

// Each coordinate is compared alone within 1e-6, so a failure shows which one is off; what names
// the table row or the rule concerned.
void expectPoint(const AcGePoint3d& got, const AcGePoint3d& want, const char* what = "")
{
    EXPECT_NEAR(got.x, want.x, 1e-6) << what;
    EXPECT_NEAR(got.y, want.y, 1e-6) << what;
    EXPECT_NEAR(got.z, want.z, 1e-6) << what;
}

TEST_F(SlabBarEntities, DefaultPosition_FollowsTheShareOfTheKind)
{
    // The position is a share of the way from begin to end: 2/3 for 1101 (6000 of 9000), 1/3 for
    // 1102, 5/9 for 1103, 4/9 for 1106 and 1204, and half for 1104 and 1105. The sloping line
    // shows that y takes the same share, for instance 600 of 900.
    const struct {
        int kind;
        AcGePoint3d want;
    } cases[] = {{1101, {6000, 600, 0}}, {1102, {3000, 300, 0}}, {1103, {5000, 500, 0}}, {1106, {4000, 400, 0}},
                 {1204, {4000, 400, 0}}, {1104, {4500, 450, 0}}, {1105, {4500, 450, 0}}};
    for (const auto& c : cases)
        expectPoint(logic().GetDefaultBanJinPos(c.kind, {0, 0, 0}, {9000, 900, 0}), c.want,
                    std::to_string(c.kind).c_str());
}

TEST_F(SlabBarEntities, KindDecidesClassAndApplicationName)
{
    AcDbPolyline outline;
    polyOf(rect(0, 0, 9000, 900), outline);
    // Class and name are chosen separately: 1103 and 1203 share a class but not a name, while 1105
    // and 1107 share both.
    const struct {
        int kind;
        const AcRxClass* cls;
        const wchar_t* app;
    } cases[] = {{1101, CKvAcBanJin::desc(), L"DIJIN"},       {1103, CKvAcBanKBFJ::desc(), L"KBFJ"},
                 {1203, CKvAcBanKBFJ::desc(), L"FABAN_KBFJ"}, {1204, CKvAcBanJin::desc(), L"FABAN_ZCJ"},
                 {1105, CKvAcBanJin::desc(), L"BANJIN"},      {1107, CKvAcBanJin::desc(), L"BANJIN"}};
    for (const auto& c : cases) {
        // Fresh points for each kind, since the call may swap the ones it is given.
        AcGePoint3d begin(0, 450, 0), end(9000, 450, 0);
        AcDbObjectId id;
        ASSERT_EQ(logic().CreateBanJin(outline, component(c.kind), begin, end, 0.0, id), 1) << c.kind;
        EXPECT_EQ(readBar(id).cls, c.cls) << c.kind;
        EXPECT_EQ(appOf(id, c.app), CString(c.app)) << c.kind;
    }
}

// The application group goes on a bar before it is filed: the name must still end up in the
// drawing's table once, with its record after the first bar that names it (a saved drawing keeps
// that order), and the group must name the component.
TEST_F(SlabBarEntities, ApplicationName_RegisteredOnceAfterTheFirstBarAndNamingTheComponent)
{
    AcDbPolyline outline;
    polyOf(rect(0, 0, 9000, 900), outline);
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    // A name that is not in the table leaves the id at its null default, so null means not
    // registered. The table is closed again at once, because creating a bar may have to open it
    // for writing.
    const auto recordOf = [db](const wchar_t* app) {
        AcDbObjectId record;
        AcDbRegAppTable* table = nullptr;
        if (db->getRegAppTable(table, AcDb::kForRead) == Acad::eOk) {
            table->getAt(app, record);
            table->close();
        }
        return record;
    };
    // DIJIN comes back with the same kind and BANJIN with a different one, so both ways of meeting
    // a known name are covered.
    const struct {
        int kind;
        const wchar_t* app;
    } cases[] = {{1101, L"DIJIN"}, {1103, L"KBFJ"}, {1101, L"DIJIN"}, {1105, L"BANJIN"}, {1107, L"BANJIN"}};
    std::map<std::wstring, AcDbObjectId> firstRecord;
    for (const auto& c : cases) {
        // This has to be settled before the bar is made, because making it registers the name.
        const bool first = !firstRecord.count(c.app);
        ASSERT_EQ(first, recordOf(c.app).isNull()) << c.kind << ": registered before any bar named it";
        const int comId = component(c.kind);
        AcGePoint3d begin(0, 450, 0), end(9000, 450, 0);
        AcDbObjectId id;
        ASSERT_EQ(logic().CreateBanJin(outline, comId, begin, end, 0.0, id), 1) << c.kind;
        const AcDbObjectId record = recordOf(c.app);
        ASSERT_FALSE(record.isNull()) << c.kind;
        if (first) {
            // A database hands out rising handles, so a larger one means the record was added
            // after the bar.
            EXPECT_GT(record.handle(), id.handle()) << c.kind;
            firstRecord[c.app] = record;
        } else {
            // The same record id shows that the name was found again and not added a second time.
            EXPECT_EQ(record, firstRecord[c.app]) << c.kind;
        }
        int v1 = 0, v2 = 0;
        // The text starts as x, so the empty string expected below must have been written by the
        // call.
        CString text(L"x");
        ASSERT_TRUE(CKVGeoOpr::GetSimpleInfo(id, c.app, v1, v2, text)) << c.kind;
        EXPECT_EQ(v1, 1) << c.kind;
        EXPECT_EQ(v2, comId) << c.kind;
        EXPECT_EQ(text, CString()) << c.kind;
    }
}

TEST_F(SlabBarEntities, StraightBarDrawnRightToLeft_StoredLeftToRightWithTextAbove)
{
    AcGePoint3d begin, end;
    AcDbObjectId id;
    ASSERT_EQ(drawnRightToLeft(0.0, begin, end, id), 1);
    Bar bar = readBar(id);
    expectPoint(bar.begin, {0, 450, 0});
    expectPoint(bar.end, {9000, 450, 0});
    EXPECT_EQ(bar.bulge, 0.0);
    // The middle of the bar is (4500, 450), and the text stands 200 above it.
    expectPoint(bar.text, {4500, 650, 0});
    expectPoint(begin, {0, 450, 0}, "the caller's points come back swapped");

    AcGePoint3d from, to;
    ASSERT_EQ(drawnRightToLeft(0.01, from, to, id), 1);
    bar = readBar(id);
    expectPoint(bar.begin, {0, 450, 0}, "|bulge| 0.01 counts as straight");
    // Swapping the ends turns the sign of the bulge, which keeps the arc on the side where it was
    // drawn.
    EXPECT_NEAR(bar.bulge, -0.01, 1e-12);
}

TEST_F(SlabBarEntities, ArcBarAboveStraightLimit_KeepsItsDrawnEnds)
{
    AcGePoint3d begin, end;
    AcDbObjectId id;
    // 0.01 is still turned round and 0.02 is not, so the limit for a straight bar lies between
    // them.
    ASSERT_EQ(drawnRightToLeft(0.02, begin, end, id), 1);
    const Bar bar = readBar(id);
    expectPoint(bar.begin, {9000, 450, 0});
    EXPECT_DOUBLE_EQ(bar.bulge, 0.02);
}

TEST_F(SlabBarEntities, RingOfCrossSlabKind_IsASlabBarWithNameRemarkAndTextAboveCentre)
{
    tessarel::suite::ComponentRecord record;
    record.type = 1103;
    record.name = L"KBFJ1";
    record.remark = L"B10@200";
    const int comId = project->addComponent(record, {});
    AcDbObjectId id;
    AcDbPolyline outline;
    polyOf(rect(-5000, -5000, 5000, 5000), outline);
    ASSERT_EQ(logic().CreateBanJinCircle(outline, comId, {0, 0, 0}, 1000, id), 1);
    const Bar bar = readBar(id);
    // A bar of kind 1103 drawn between two points gets CKvAcBanKBFJ; the ring of the same kind
    // does not.
    EXPECT_EQ(bar.cls, CKvAcBanJin::desc());
    EXPECT_TRUE(bar.closed);
    EXPECT_EQ(bar.name, CString(L"KBFJ1"));
    EXPECT_EQ(bar.desc, CString(L"B10@200"));
    // The text is 200 above the centre and so well inside the ring of radius 1000.
    expectPoint(bar.text, {0, 200, 0});
}

TEST_F(SlabBarEntities, PointLikeOutlineOrRefusedComponent_MakeNothing)
{
    const int comId = component(1101);
    AcGePoint3d begin(0, 0, 0), end(100, 0, 0);
    AcDbObjectId id;
    AcDbPolyline tiny, outline;
    // A square of side 0.5 counts as a point, so this refusal comes from the outline, with a
    // component that is accepted elsewhere.
    polyOf(rect(0, 0, 0.5, 0.5), tiny);
    polyOf(rect(0, 0, 900, 900), outline);
    EXPECT_EQ(logic().CreateBanJin(tiny, comId, begin, end, 0.0, id), 0);
    CKvAcEntity::SetComIdLegalCheck([](int) { return false; });
    EXPECT_EQ(logic().CreateBanJin(outline, comId, begin, end, 0.0, id), 0);
    // The check is static and outlives this test, so it must be removed here or later tests would
    // have their components refused.
    CKvAcEntity::SetComIdLegalCheck({});
    AcDbObjectIdArray bars;
    SLPubFun::GetObjsOfKey(database.get(), CKvAcBanJin::desc(), bars);
    EXPECT_TRUE(bars.isEmpty());
}

} // namespace
