// Layers made on demand with their colour, the drawing's named texts and the simple extended data.
#include "suite/arxbase/KvLayer.h"

#include "cad/AcCmColor.h"
#include "cad/AcDbLayerTable.h"
#include "mfc/Arrays.h"
#include "mfc/CString.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvClsCad.h"
#include "suite/arxbase/KvNamedDict.h"
#include "suite/geometry/GeArea.h"
#include "DrawingFixture.h"

// The helpers close whatever they open before returning, because an object still open could refuse
// the next open in the same test.
class Layers : public DrawingTest {
protected:
    // A layer that does not exist gives a default-constructed colour and does not fail the test by
    // itself.
    AcCmColor colorOf(const wchar_t* name)
    {
        AcDbLayerTable* table = nullptr;
        EXPECT_EQ(db->getLayerTable(table, AcDb::kForRead), Acad::eOk);
        AcDbLayerTableRecord* record = nullptr;
        AcCmColor color;
        if (table->getAt(name, record, AcDb::kForRead) == Acad::eOk) {
            color = record->color();
            record->close();
        }
        table->close();
        return color;
    }
    // Returns void because ASSERT_EQ needs that; a failed open therefore leaves this helper only,
    // not the calling test. The entity is still open after SetLayer, whatever its status, so
    // closing it is the caller's part.
    void setLayerOf(AcDbObjectId id, const wchar_t* name, int color, Acad::ErrorStatus expected = Acad::eOk)
    {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
        EXPECT_EQ(KvLayer::SetLayer(entity, name, color), expected);
        entity->close();
    }
};

TEST_F(Layers, SetLayer_CreatesMissingLayerWithItsColour)
{
    AcDbObjectId support = line();
    // Asked first, so that the layer found later is known to come from SetLayer.
    EXPECT_FALSE(KvLayer::HasLayer(L"LIANGZZ"));
    setLayerOf(support, L"LIANGZZ", 7);
    EXPECT_TRUE(KvLayer::HasLayer(L"LIANGZZ"));
    EXPECT_EQ(colorOf(L"LIANGZZ").colorIndex(), 7);
    EXPECT_EQ(KvLayer::GetEntLayer(support), CString(L"LIANGZZ"));
}

TEST_F(Layers, HideLayer_TurnsOffAndShowsThawed)
{
    // Answers {off, frozen}; for a missing layer both are false.
    auto state = [this](const wchar_t* name) {
        AcDbLayerTable* table = nullptr;
        EXPECT_EQ(db->getLayerTable(table, AcDb::kForRead), Acad::eOk);
        AcDbLayerTableRecord* record = nullptr;
        std::pair<bool, bool> offFrozen;
        if (table->getAt(name, record, AcDb::kForRead) == Acad::eOk) {
            offFrozen = {record->isOff(), record->isFrozen()};
            record->close();
        }
        table->close();
        return offFrozen;
    };
    setLayerOf(line(), L"LIANGZZ", 7);
    EXPECT_EQ(KvLayer::HideLayer(L"LIANGZZ", 1), Acad::eOk);
    // Hiding sets the off flag alone and leaves the layer thawed.
    EXPECT_EQ(state(L"LIANGZZ"), std::make_pair(true, false));
    {
        // Freezes the layer directly on its record. It is then both off and frozen, so the next
        // call has two flags to clear.
        AcDbLayerTable* table = nullptr;
        ASSERT_EQ(db->getLayerTable(table, AcDb::kForRead), Acad::eOk);
        AcDbLayerTableRecord* record = nullptr;
        ASSERT_EQ(table->getAt(L"LIANGZZ", record, AcDb::kForWrite), Acad::eOk);
        record->setIsFrozen(true);
        record->close();
        table->close();
    }
    EXPECT_EQ(KvLayer::HideLayer(L"LIANGZZ", 0), Acad::eOk);
    EXPECT_EQ(state(L"LIANGZZ"), std::make_pair(false, false));
    // Showing an unknown layer reports the missing key.
    EXPECT_EQ(KvLayer::HideLayer(L"NOSUCH", 0), Acad::eKeyNotFound);
}

TEST_F(Layers, SetLayer_OnExistingLayerKeepsItsColour)
{
    AcCmColor red;
    red.setColorIndex(1);
    ASSERT_EQ(KvLayer::CreateNewLayer(L"KV_梁", red), Acad::eOk);
    EXPECT_EQ(KvLayer::CreateNewLayer(L"KV_梁", red), Acad::eDuplicateKey);
    AcDbObjectId beam = line();
    // The 3 has no effect: the colour argument counts only when the layer has to be made, and this
    // one already exists with colour 1.
    setLayerOf(beam, L"KV_梁", 3);
    EXPECT_EQ(colorOf(L"KV_梁").colorIndex(), 1);
}

TEST_F(Layers, CreateNewLayer_FromLayerRecord_TakesColourAndKnownLinetype)
{
    KvCls::cad::LayerParam_T record;
    record.color.setColorIndex(5);
    // This linetype is present in every drawing, so nothing has to be loaded for it.
    record.linetype = L"CONTINUOUS";
    ASSERT_EQ(KvLayer::CreateNewLayer(L"KV_板筋", record), Acad::eOk);
    EXPECT_EQ(colorOf(L"KV_板筋").colorIndex(), 5);
}

TEST_F(Layers, GetLayersShow_LeavesOutLayersOffOrFrozen)
{
    AcCmColor color;
    color.setColorIndex(2);
    KvLayer::CreateNewLayer(L"A", color);
    KvLayer::CreateNewLayer(L"OFF", color);
    KvLayer::CreateNewLayer(L"FROZEN", color);
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db->getLayerTable(table, AcDb::kForRead), Acad::eOk);
    AcDbLayerTableRecord* record = nullptr;
    ASSERT_EQ(table->getAt(L"OFF", record, AcDb::kForWrite), Acad::eOk);
    record->setIsOff(true);
    record->close();
    ASSERT_EQ(table->getAt(L"FROZEN", record, AcDb::kForWrite), Acad::eOk);
    record->setIsFrozen(true);
    record->close();
    table->close();

    CStringArray names;
    // The two are layer 0, which every drawing has, and A; one flag, off or frozen, is enough to
    // leave a layer out.
    EXPECT_EQ(KvLayer::GetLayersShow(names), 2);
    EXPECT_EQ(names[0], CString(L"0"));
    EXPECT_EQ(names[1], CString(L"A"));
}

TEST_F(Layers, GetObjectsOnLayer_FindsLiveEntitiesOfTheNamedLayersInOrder)
{
    AcDbObjectId a = line(), b = line(0, 100), c = line(0, 200);
    // Layers are assigned in the order a, c, b, while the result is expected as a, b, c: the order
    // of drawing, not of assignment.
    setLayerOf(a, L"KV_A", 1);
    setLayerOf(c, L"KV_B", 1);
    setLayerOf(b, L"KV_A", 1);
    CStringArray names;
    // Spelled in lower case on purpose: layer names match without regard to letter case.
    names.Add(L"kv_a");
    names.Add(L"KV_B");
    AcDbObjectIdArray ids;
    EXPECT_EQ(KvLayer::GetObjectsOnLayer(names, ids), 3);
    EXPECT_EQ(ids[0], a);
    EXPECT_EQ(ids[1], b);
    EXPECT_EQ(ids[2], c);
}

TEST_F(Layers, NamedDictText_IsSetReplacedAndSurvivesReopen)
{
    CString value;
    EXPECT_EQ(KvData::CKvDwgNamedDict::GetData(db.get(), L"axis", value), 0);
    EXPECT_EQ(KvData::CKvDwgNamedDict::SetData(db.get(), L"axis", L"1"), 1);
    EXPECT_EQ(KvData::CKvDwgNamedDict::SetData(db.get(), L"ldmbg", L"-0.05"), 1);
    // Setting a name again replaces its text and still answers 1; the other name must keep its
    // own.
    EXPECT_EQ(KvData::CKvDwgNamedDict::SetData(db.get(), L"axis", L"0"), 1);
    // Reading from the reopened database shows that the texts went through the file and not just
    // through memory.
    AcDbDatabase* other = saveAndReopen();
    EXPECT_EQ(KvData::CKvDwgNamedDict::GetData(other, L"axis", value), 1);
    EXPECT_EQ(value, CString(L"0"));
    EXPECT_EQ(KvData::CKvDwgNamedDict::GetData(other, L"ldmbg", value), 1);
    EXPECT_EQ(value, CString(L"-0.05"));
}

TEST_F(Layers, SimpleInfo_RoundTripsThroughTheObjectsExtendedData)
{
    AcDbObjectId hole = line(), slab = line(0, 100);
    // A handle has at most 16 hexadecimal digits; the 17th place is for the terminating zero.
    wchar_t handle[17] = {};
    slab.handle().getIntoAsciiBuffer(handle, 17);
    ASSERT_EQ(CKVGeoOpr::AppendAppName(hole, L"BANHOLE", 1, -1, handle), 1);
    ASSERT_EQ(CKVGeoOpr::AppendAppName(hole, L"BANFSJ", 1, 42, L""), 1);
    int a = 0, b = 0;
    CString text;
    // Read only after the second name was appended, so this also shows that the entries of one
    // object stay apart.
    EXPECT_EQ(CKVGeoOpr::GetSimpleInfo(hole, L"BANHOLE", a, b, text), 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(text, CString(handle));
    EXPECT_EQ(CKVGeoOpr::GetSimpleInfo(hole, L"BANFSJ", a, b, text), 1);
    EXPECT_EQ(b, 42);
    // The slab is merely named by its handle in the hole's data and carries none itself.
    EXPECT_EQ(CKVGeoOpr::GetSimpleInfo(slab, L"BANHOLE", a, b, text), 0);
}

TEST_F(Layers, PointInOutline_CountsTheEdgeAsIn)
{
    std::unique_ptr<AcDbPolyline> square(polyline({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true));
    // At 100.5 the point is neither in nor out: it lies beyond the edge, but by less than the
    // tolerance of 1. At 102 it is 2 away and counts as out.
    struct Case {
        AcGePoint3d pt;
        int in;
        int outBy1;
    } cases[] = {
        {{50, 50, 0}, 1, 0},
        {{100, 50, 0}, 1, 0},
        {{100.5, 50, 0}, 0, 0},
        {{102, 50, 0}, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CKVGeoOpr::IsPtIn(c.pt, *square), c.in) << c.pt.x;
        // Compared as true or false, since the outside answer is only expected to be nonzero.
        EXPECT_EQ(CKVGeoOpr::IsPtOut(c.pt, *square, 1.0) != 0, c.outBy1 != 0) << c.pt.x;
    }
}

// Points far from an outline are answered without building its area: the answers stay the
// area's own, also beside arcs that bulge beyond the vertices.
TEST_F(Layers, PointOutsideOutline_SameAnswerAsTheAreaBesideArcs)
{
    // The arc replaces the edge at x = 100 and rises bulge * 50 from it. For 2.5 it reaches x =
    // 225 and, being more than a half circle, also runs from about y = -22 to 122, so the box of
    // the vertices would not contain it. For -1.8 it turns inwards to x = 10, yet still passes y =
    // 0 and y = 100 by about 9.
    for (double bulge : {0.4, 1.0, 2.5, -1.8}) {
        std::unique_ptr<AcDbPolyline> shape(polyline({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true));
        shape->setBulgeAt(1, bulge);
        CGeArea area;
        // The area is the reference for every point below, so the test stops if it cannot be
        // built.
        ASSERT_TRUE(area.ResignFrom(*shape));
        for (double tol : {1e-6, 5.0}) {
            // The 20 grid covers points far outside, inside, and exactly on the straight edges.
            for (double x = -320; x <= 420; x += 20) {
                for (double y = -320; y <= 420; y += 20) {
                    const AcGePoint3d pt(x, y, 0);
                    EXPECT_EQ(CKVGeoOpr::IsPtOut(pt, *shape, tol) != 0, area.IsPtOut(pt, tol) != 0)
                        << "bulge " << bulge << " tol " << tol << " at " << x << "," << y;
                }
            }
        }
    }
}
