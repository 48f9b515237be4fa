// A generated floor: every member carries its elevations after one set-up.
#include "ElevationFloor.h"

#include "suite/kernel/SLPubFun.h"

namespace {

using GeneratedFloor = ElevationFloor;

// Builds a small floor with columns, walls, beams, a slab with a hole and a window, runs one
// set-up over every member, and reads the stored elevations back. Each kind is then checked
// against its component's attributes and the storey from 0 to 3000.
TEST_F(GeneratedFloor, EveryMemberCarriesItsElevationsAfterOneSetUp)
{
    builder->setStorey(0, 3000);
    builder->setElevationData(true);
    tessarel::suite::GridFloorSpec spec;
    spec.bays = 2;
    spec.columnComId = component(201, {{L"dibg", L"0"}, {L"dbg", L"cg"}});
    spec.wallComId = component(302, {{L"dibg", L"0"}, {L"dbg", L"cg"}});
    spec.beamComId = component(101, {{L"jm", L"300*600"}});
    const tessarel::suite::GridFloorIds grid = tessarel::suite::buildGridFloor(*builder, spec);
    const AcDbObjectId slab = builder->addSlab(component(1001, {{L"hd", L"120"}}),
                                               {{{0, 0, 0}}, {{6000, 0, 0}}, {{6000, 6000, 0}}, {{0, 6000, 0}}},
                                               {{{{1000, 1000, 0}}, {{2000, 1000, 0}}, {{2000, 2000, 0}}}});
    const AcDbObjectId window = builder->addOpening(component(602, {{L"dibg", L"900"}, {L"dbg", L"2100"}}),
                                                    tessarel::suite::OpeningKind::kWindow, grid.walls[0], 2000, 1500);
    AcDbObjectIdArray ids;
    SLPubFun::GetObjsOfKey(database.get(), CKvAcEntity::desc(), ids);

    setUp(ids);

    for (int i = 0; i < ids.length(); ++i)
        EXPECT_TRUE(stored(ids[i]).has) << i;
    // StoredAs takes the top first. The column spans the storey, the beam hangs its 600 depth
    // below 3000, the slab its 120, and the window keeps its own 900 and 2100.
    EXPECT_THAT(stored(grid.columns[0]), StoredAs(3000, 0));
    EXPECT_THAT(stored(grid.beams[0]), StoredAs(3000, 2400));
    EXPECT_THAT(stored(slab), StoredAs(3000, 2880));
    EXPECT_THAT(stored(window), StoredAs(2100, 900));
}

} // namespace
