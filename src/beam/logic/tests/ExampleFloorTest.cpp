// The example frame floor: every beam is recognised with the spans an engineer reads off the
// drawing (frame beams column to column, secondary beams frame beam to frame beam). The floor is
// drawn from the example's description with each beam as one group and every member given its
// storey's elevations (tops at the floor level, beams their depth below).
#include <fstream>
#include <map>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "RecogniseFloor.h"
#include "win32/Utf8.h"

namespace {

using nlohmann::json;

class ExampleFloorTest : public RecogniseFloor {};

AcGePoint3d pointOf(const json& xy) { return AcGePoint3d(xy[0].get<double>(), xy[1].get<double>(), 0); }

TEST_F(ExampleFloorTest, EveryBeamSpansBetweenTheMembersAtItsCourseNodes)
{
    std::ifstream in(std::string(TESSAREL_SOURCE_DIR) + "/examples/frame/frame.json");
    ASSERT_TRUE(in.good());
    const json doc = json::parse(in);
    std::map<std::string, int> comIds;
    for (const json& c : doc["components"])
        comIds[c["name"].get<std::string>()] = component(c["type"].get<int>());
    const json& floor = doc["floors"][0];
    const double storey = floor.value("storeyHeight", 3000.0);
    for (const json& c : floor["columns"]) {
        const AcDbObjectId id = builder->addColumn(comIds[c["component"]], pointOf(c["at"]), c["width"], c["depth"]);
        setElevation(id, -storey, 0);
    }
    for (const json& w : floor["walls"])
        setElevation(builder->addWall(comIds[w["component"]], pointOf(w["from"]), pointOf(w["to"]), w["thickness"]),
                     -storey, 0);

    struct Beam {
        AcDbObjectIdArray pieces;
        std::vector<AcGePoint3d> nodes;
    };
    std::vector<Beam> beams;
    for (const json& b : floor["beams"]) {
        Beam beam;
        for (const json& xy : b["course"])
            beam.nodes.push_back(pointOf(xy));
        beam.pieces = RecogniseFloor::beam(comIds[b["component"]], beam.nodes, b["height"].get<double>());
        beams.push_back(beam);
    }
    ASSERT_FALSE(beams.empty());
    for (const Beam& beam : beams) {
        const Recognised r = recognise(beam.pieces);
        const std::string where = "beam from (" + std::to_string(beam.nodes.front().x) + ", " +
                                  std::to_string(beam.nodes.front().y) + ")";
        ASSERT_EQ(RTNORM, r.result) << where;
        EXPECT_EQ(0, r.xtlx) << where;
        ASSERT_EQ(beam.nodes.size(), r.points.size()) << where;
        for (std::size_t i = 0; i < beam.nodes.size(); ++i)
            EXPECT_THAT(r.points[i], NearPoint(beam.nodes[i].x, beam.nodes[i].y)) << where;
        EXPECT_EQ(beam.nodes.size() - 1, r.spans.size()) << where;
    }
}

} // namespace
