// The layer colours an export keeps: each layer's colour index as its record holds it, 7 for an
// id that is no layer or cannot be read, whichever layers were asked for before and in any order.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "DbTestFixture.h"
#include "FilerTestSupport.h"
#include "cad/AcDbLayerTable.h"
#include "cad/LayerColors.h"

namespace {

AcDbObjectId layerId(AcDbDatabase* db, const wchar_t* name)
{
    AcDbLayerTable* layers = nullptr;
    AcDbObjectId id;
    if (db->getLayerTable(layers, AcDb::kForRead) == Acad::eOk) {
        layers->getAt(name, id);
        layers->close();
    }
    return id;
}

} // namespace

class LayerColorsTest : public DbTest {};

TEST_F(LayerColorsTest, EachLayersColourWhicheverLayersWereAskedBefore)
{
    const wchar_t* names[] = {L"KV_轴网", L"构件_101", L"构件_201", L"墙"};
    const int colors[] = {3, 1, 250, 7};
    std::vector<AcDbObjectId> ids;
    std::vector<int> expected;
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(filertest::addLayer(db.get(), names[i], colors[i]), Acad::eOk);
        ids.push_back(layerId(db.get(), names[i]));
        expected.push_back(colors[i]);
    }
    // Ids that are no layer: none at all, and an entity's.
    ids.push_back(AcDbObjectId());
    expected.push_back(7);
    ids.push_back(addEntity());
    expected.push_back(7);
    tessarel::cad::LayerColors kept;
    std::uint32_t pick = 7;
    for (int ask = 0; ask < 3000; ++ask) {
        pick = pick * 1103515245u + 12345u;
        // Runs of one layer, as primitives come, and single asks in between.
        const std::size_t i = (pick >> 8) % ids.size();
        for (std::uint32_t run = (pick >> 20) % 4; run-- > 0;) {
            ASSERT_EQ(kept.of(ids[i]), expected[i]) << ask;
            tessarel::cad::LayerColors fresh;
            ASSERT_EQ(fresh.of(ids[i]), expected[i]) << ask;
        }
    }
}
