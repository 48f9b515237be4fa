// A slab bar's zone display (show state bit 8): its bound drawn in a colour of its own, so a
// drawing export shows the zone.
#include "EntityTestSupport.h"
#include "cad/AcGiDrawRecorder.h"
#include "suite/entities/KvAcSteelBarEnt.h"

using namespace enttest;
using tessarel::cad::DrawnPrimitive;

namespace {

TEST_F(EntityTest, SlabBar_ZoneShown_DrawsItsBoundInTheZoneColourAfterItsLine)
{
    auto* bar = slabBarAcrossBay();
    bar->SetShowState(0);
    const AcDbObjectId id = append(bar);
    auto drawn = [&] {
        Opened<CKvAcBanJin> open(id);
        tessarel::cad::DrawRecorder recorder;
        recorder.draw(open.get());
        return recorder.primitives();
    };
    ASSERT_EQ(drawn().size(), 1u) << "the line alone";
    {
        Opened<CKvAcBanJin> open(id, AcDb::kForWrite);
        open.get()->SetShowState(CKvAcSteelBarEnt::kShowZone);
    }
    const auto zone = drawn();
    ASSERT_EQ(zone.size(), 2u);
    EXPECT_EQ(zone[0].color, 256) << "the line keeps the entity's colour";
    EXPECT_EQ(zone[1].kind, DrawnPrimitive::Kind::Pline);
    EXPECT_TRUE(zone[1].closed);
    EXPECT_EQ(zone[1].points.size(), 4u);
    EXPECT_EQ(zone[1].color, 4);
}

} // namespace
