/*
 * Builds members in throwaway databases and reads them back from the drawing, so the tests see
 * what was stored and not just what the builder returned. The BuiltFloor tests share a fixture
 * with component types set up and check single members, their layers and their links. The
 * GridFloor tests each make their own database and check buildGridFloor by counts, by the position
 * of a chosen member and by its refusal of a bad spec. Objects opened for reading are closed again
 * before the test moves on.
 */
#include "suite/builder/FloorBuilder.h"

#include <gtest/gtest.h>

#include "DrawingContents.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbPolyline.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcMembers.h"

using tessarel::suite::BuilderVertex;
using tessarel::suite::FloorBuilder;
using tessarel::suite::OpeningKind;

namespace {

// Answers null both when the object cannot be opened and when it is of another kind, hence the
// ASSERT after most calls. The object comes back open, and the caller must close it.
template <class T> T* openRead(AcDbObjectId id)
{
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk)
        return nullptr;
    return T::cast(object);
}

struct BuiltFloor : ::testing::Test {
    AcDbDatabase db{true, true};
    FloorBuilder builder{db};
    void SetUp() override
    {
        builder.setComponentType(1, 201);
        builder.setComponentType(2, 101);
        builder.setComponentType(3, 301);
        builder.setComponentType(4, 401);
        builder.setComponentType(5, 501);
        // Type 101 alone is given a layer name and colour. The other types fall back to a layer
        // named after their code, such as the 201 layer expected for the column.
        builder.setTypeLayer(101, L"框架梁", 3);
    }
};

} // namespace

TEST_F(BuiltFloor, MembersCarryComponentIdLayerAndGeometry)
{
    AcDbObjectId column = builder.addColumn(1, AcGePoint3d(0, 0, 0), 500, 400);
    // Three points make two pieces. The bulge of 0.25 sits on the middle point, so the first piece
    // must be straight and the second curved.
    AcDbObjectIdArray beam = builder.addBeam(2, {{AcGePoint3d(0, 0, 0)}, {AcGePoint3d(3000, 0, 0), 0.25},
                                                 {AcGePoint3d(6000, 0, 0)}}, 300, 600);
    AcDbObjectId wall = builder.addWall(3, AcGePoint3d(0, 6000, 0), AcGePoint3d(6000, 6000, 0), 200);

    auto* pole = openRead<CKvAcPole>(column);
    ASSERT_TRUE(pole);
    EXPECT_EQ(pole->GetComId(), 1);
    EXPECT_EQ(std::wstring(pole->layer()), L"构件_201");
    AcDbPolyline outline;
    ASSERT_TRUE(pole->GetPoly(outline));
    EXPECT_EQ(outline.numVerts(), 4u);
    AcGePoint2d corner;
    // The column is centred on its point, so a 500 by 400 section at the origin has its first
    // corner at (-250, -200).
    outline.getPointAt(0, corner);
    EXPECT_DOUBLE_EQ(corner.x, -250);
    EXPECT_DOUBLE_EQ(corner.y, -200);
    pole->close();

    // Pieces joined end to end; the bulge belongs to the piece that starts at its point.
    ASSERT_EQ(beam.length(), 2);
    const double bulges[] = {0.0, 0.25};
    for (int k = 0; k < 2; ++k) {
        auto* piece = openRead<CKvAcLiang>(beam[k]);
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->GetComId(), 2);
        EXPECT_EQ(std::wstring(piece->layer()), L"框架梁");
        // Piece k runs from 3000 * k to 3000 * (k + 1), so the end of the first is the start of
        // the second.
        EXPECT_TRUE(piece->GetBorder().GetPointBegin().isEqualTo(AcGePoint3d(3000.0 * k, 0, 0)));
        EXPECT_TRUE(piece->GetBorder().GetPointEnd().isEqualTo(AcGePoint3d(3000.0 * (k + 1), 0, 0)));
        EXPECT_DOUBLE_EQ(piece->GetBorder().GetBulge(), bulges[k]);
        EXPECT_DOUBLE_EQ(piece->GetWidth(), 300);
        EXPECT_DOUBLE_EQ(piece->GetHeight(), 600);
        piece->close();
    }

    auto* w = openRead<CKvAcWall>(wall);
    ASSERT_TRUE(w);
    EXPECT_DOUBLE_EQ(w->GetQH(), 200);
    w->close();

    // The layers exist in the drawing with the colour given for the type.
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getLayerTable(layers), Acad::eOk);
    EXPECT_TRUE(layers->has(L"构件_201"));
    AcDbLayerTableRecord* beamLayer = nullptr;
    ASSERT_EQ(layers->getAt(L"框架梁", beamLayer, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(beamLayer->color().colorIndex(), 3);
    beamLayer->close();
    layers->close();
}

// Follows each link from both ends: slab to hole and back, then door to wall and back. A link
// written on one side alone would fail.
TEST_F(BuiltFloor, SlabHolesAndWallOpeningsAreLinkedBothWays)
{
    AcDbObjectId slab = builder.addSlab(4,
                                        {{AcGePoint3d(0, 0, 0)}, {AcGePoint3d(6000, 0, 0)},
                                         {AcGePoint3d(6000, 6000, 0)}, {AcGePoint3d(0, 6000, 0)}},
                                        {{{AcGePoint3d(1000, 1000, 0)}, {AcGePoint3d(2000, 1000, 0)},
                                          {AcGePoint3d(2000, 2000, 0)}, {AcGePoint3d(1000, 2000, 0)}}});
    AcDbObjectId wall = builder.addWall(3, AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 240);
    // The door starts 1000 along the wall and is 900 wide, so it spans x from 1000 to 1900. Its
    // GetWidth is the wall's thickness of 240, not the 900.
    AcDbObjectId door = builder.addOpening(5, OpeningKind::kDoor, wall, 1000, 900);

    auto* ban = openRead<CKvAcBan>(slab);
    ASSERT_TRUE(ban);
    // The slab reports its full outline, 6000 * 6000 = 36e6; the 1e6 of the hole is not taken off.
    EXPECT_DOUBLE_EQ(ban->GetArea(), 36e6);
    AcDbObjectIdArray holes;
    ban->GetHoles(holes);
    ban->close();
    // Must stop the test on failure, since holes[0] is read next.
    ASSERT_EQ(holes.length(), 1);
    auto* hole = openRead<CKvAcBanHole>(holes[0]);
    ASSERT_TRUE(hole);
    AcDbObjectIdArray owners;
    hole->GetBan(owners);
    EXPECT_EQ(owners.length(), 1);
    EXPECT_EQ(owners[0], slab);
    EXPECT_DOUBLE_EQ(hole->GetArea(), 1e6);
    hole->close();

    auto* opening = openRead<CKvAcDoor>(door);
    ASSERT_TRUE(opening);
    EXPECT_TRUE(opening->GetBorder().GetPointBegin().isEqualTo(AcGePoint3d(1000, 0, 0)));
    EXPECT_TRUE(opening->GetBorder().GetPointEnd().isEqualTo(AcGePoint3d(1900, 0, 0)));
    EXPECT_DOUBLE_EQ(opening->GetWidth(), 240);
    AcDbObjectIdArray hosts;
    opening->GetQiang(hosts);
    opening->close();
    ASSERT_EQ(hosts.length(), 1);
    EXPECT_EQ(hosts[0], wall);
    auto* w = openRead<CKvAcWall>(wall);
    AcDbObjectIdArray openings;
    w->GetDWH(openings);
    w->close();
    ASSERT_EQ(openings.length(), 1);
    EXPECT_EQ(openings[0], door);
}

TEST_F(BuiltFloor, AxisGridDrawsOneLinePerPositionOnTheAxisLayer)
{
    // Three positions one way and two the other make 3 + 2 = 5 lines.
    AcDbObjectIdArray lines = builder.addAxisGrid({0, 6000, 12000}, {0, 6000}, 500);
    EXPECT_EQ(lines.length(), 5);
    auto members = drawnMembers(db);
    EXPECT_EQ(countOf(members, L"AcDbLine"), 5);
    // Goes over everything in model space, not just the returned lines, so a stray entity on
    // another layer fails too.
    for (const auto& m : members)
        EXPECT_EQ(m.layer, FloorBuilder::kAxisLayer);
}

// Counts each kind twice, in the returned ids and in the drawing, so a member drawn but not
// returned, or returned but not drawn, is noticed.
TEST(GridFloor, HasColumnsAtNodesBeamsInPiecesAndPerimeterWalls)
{
    struct Case {
        int bays, pieces;
    };
    for (Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 1}}) {
        SCOPED_TRACE("bays " + std::to_string(c.bays) + " pieces " + std::to_string(c.pieces));
        // A new database for each case keeps the members of the previous one out of the counts.
        AcDbDatabase db(true, true);
        FloorBuilder builder(db);
        tessarel::suite::GridFloorSpec spec;
        spec.bays = c.bays;
        spec.beamPieces = c.pieces;
        spec.columnComId = 1;
        spec.beamComId = 2;
        spec.wallComId = 3;
        auto ids = buildGridFloor(builder, spec);
        int nodes = (c.bays + 1) * (c.bays + 1);
        // There are bays + 1 grid lines each way with bays spans on each. Two bays give 2 * 2 * 3
        // = 12 spans, and 24 beams when each is cut into two pieces.
        int beamLines = 2 * c.bays * (c.bays + 1);
        EXPECT_EQ(ids.columns.length(), nodes);
        EXPECT_EQ(ids.beams.length(), beamLines * c.pieces);
        // One wall runs along each whole side, so the number does not grow with the bays.
        EXPECT_EQ(ids.walls.length(), 4);
        auto members = drawnMembers(db);
        EXPECT_EQ(countOf(members, L"CKvAcPole"), nodes);
        EXPECT_EQ(countOf(members, L"CKvAcLiang"), beamLines * c.pieces);
        EXPECT_EQ(countOf(members, L"CKvAcWall"), 4);
    }
}

TEST(GridFloor, SecondaryBeamsCrossEachBay_RingBeamsAlongTheGridLines)
{
    AcDbDatabase db(true, true);
    FloorBuilder builder(db);
    tessarel::suite::GridFloorSpec spec;
    spec.bays = 3;
    // The kind applies to the grid beams only; secondary beams keep the builder's default. The two
    // therefore land in different classes and can be counted apart: 2 * 3 * 4 = 24 ring beams and
    // 3 * 3 = 9 others.
    spec.beamKind = tessarel::suite::BeamKind::kRing;
    spec.secondaryBeams = true;
    spec.secondaryBeamComId = 4;
    auto ids = buildGridFloor(builder, spec);
    EXPECT_EQ(ids.secondaryBeams.length(), 9);
    auto members = drawnMembers(db);
    EXPECT_EQ(countOf(members, L"CKvAcQuanLiang"), 24);
    EXPECT_EQ(countOf(members, L"CKvAcLiang"), 9);
    CKvAcLiang* secondary = nullptr;
    // Beams are added row by row, so index 4 of 9 is the middle bay, i = 1 and j = 1. With a span
    // of 6000 its x is 1.5 * 6000 = 9000, and it runs from y = 6000 to 12000.
    ASSERT_EQ(acdbOpenObject(secondary, ids.secondaryBeams[4], AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(secondary->GetBorder().GetPointBegin().isEqualTo(AcGePoint3d(9000, 6000, 0)));
    EXPECT_TRUE(secondary->GetBorder().GetPointEnd().isEqualTo(AcGePoint3d(9000, 12000, 0)));
    secondary->close();
}

TEST(GridFloor, OneSlabPerBayWhenGivenASlabComponent)
{
    AcDbDatabase db(true, true);
    FloorBuilder builder(db);
    tessarel::suite::GridFloorSpec spec;
    spec.bays = 3;
    // A component id of zero or more is what turns the slabs on.
    spec.slabComId = 4;
    auto ids = buildGridFloor(builder, spec);
    ASSERT_EQ(ids.slabs.length(), 9);
    EXPECT_EQ(countOf(drawnMembers(db), L"CKvAcBan"), 9);
    // Index 8 is the last bay, i = 2 and j = 2, so its slab covers 12000 to 18000 both ways.
    CKvAcBan* last = openRead<CKvAcBan>(ids.slabs[8]);
    ASSERT_NE(last, nullptr);
    AcDbExtents ext;
    last->getGeomExtents(ext);
    last->close();
    EXPECT_TRUE(ext.minPoint().isEqualTo(AcGePoint3d(12000, 12000, 0)));
    EXPECT_TRUE(ext.maxPoint().isEqualTo(AcGePoint3d(18000, 18000, 0)));
}

TEST(GridFloor, RefusesBeamsOfMoreThanThreePieces)
{
    AcDbDatabase db(true, true);
    FloorBuilder builder(db);
    tessarel::suite::GridFloorSpec spec;
    // Four is the first value above the limit; the number of bays is left at its default, so the
    // pieces alone cause the refusal.
    spec.beamPieces = 4;
    EXPECT_THROW(buildGridFloor(builder, spec), std::invalid_argument);
}
