// Re-binding masonry-wall reinforcement to its walls from a host script: unbound pieces take the
// masonry wall they lie on, a piece bound to another object keeps it.
#include "HostProject.h"

#include <gtest/gtest.h>

#include <map>

#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/entities/RegisterEntityClasses.h"

namespace fs = std::filesystem;

namespace {

// Two masonry walls and a concrete wall; three pieces on the lower masonry wall: two unbound,
// one bound to the concrete wall.
const char* const kFloor = R"({
  "floors": [ {
    "name": "首层", "order": 1, "storeyHeight": 3000, "baseElevation": 0,
    "walls": [
      { "component": "QT1", "from": [0, 0], "to": [6000, 0], "thickness": 200 },
      { "component": "QT1", "from": [0, 3000], "to": [6000, 3000], "thickness": 200 },
      { "component": "Q1", "from": [0, 6000], "to": [6000, 6000], "thickness": 200 } ],
    "rebar": [
      { "component": "JJ1", "kind": "masonryBar", "at": [500, 0], "begin": [500, 0], "end": [1500, 0],
        "outline": [[500, -100], [1500, -100], [1500, 100], [500, 100]] },
      { "component": "JJ1", "kind": "masonryBar", "at": [4500, 0], "begin": [4500, 0], "end": [5500, 0],
        "outline": [[4500, -100], [5500, -100], [5500, 100], [4500, 100]] },
      { "component": "JJ1", "kind": "masonryBar", "at": [2500, 0], "begin": [2500, 0], "end": [3500, 0], "wall": 2,
        "outline": [[2500, -100], [3500, -100], [3500, 100], [2500, 100]] } ] } ],
  "components": [
    { "type": 304, "floor": "首层", "name": "QT1" },
    { "type": 302, "floor": "首层", "name": "Q1" },
    { "type": 312, "floor": "首层", "name": "JJ1" } ]
})";

struct Drawn {
    std::vector<AcDbHandle> walls;      // in drawing order
    std::vector<AcDbHandle> pieceWalls; // the wall named by each piece's handle text (null: none)
};

Drawn drawnIn(const fs::path& drawing)
{
    Drawn out;
    forEachEntity(drawing, [&](AcDbEntity* entity) {
        if (CKvAcWall::cast(entity))
            out.walls.push_back(entity->objectId().handle());
        if (auto* piece = CKvAcQTJJ::cast(entity))
            out.pieceWalls.push_back(piece->GetWallHdl().IsEmpty() ? AcDbHandle() : AcDbHandle(piece->GetWallHdl().GetString()));
    });
    return out;
}

} // namespace

TEST(HostMasonryReinforcement, QJJJADAPTWALLHdl_BindsUnboundPiecesAndKeepsOneBoundToAnotherObject)
{
    tessarel::suite::registerEntityClasses();
    ScratchDir dir("masonry-rebind");
    const fs::path project = dir.path() / "masonry";
    ASSERT_TRUE(buildProject(dir.write("masonry.json", kFloor), project));
    const Drawn before = drawnIn(project / "首层.dwg");
    ASSERT_EQ(before.walls.size(), 3u);
    ASSERT_EQ(before.pieceWalls.size(), 3u);
    EXPECT_TRUE(before.pieceWalls[0].isNull());

    const fs::path script = dir.write("rebind.scr", "QJJJADAPTWALLHdl\n");
    const HostResult run = runScript(project, script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "\n") << "the command writes nothing";

    const Drawn after = drawnIn(project / "首层.dwg");
    ASSERT_EQ(after.pieceWalls.size(), 3u);
    EXPECT_EQ(after.pieceWalls[0], before.walls[0]);
    EXPECT_EQ(after.pieceWalls[1], before.walls[0]);
    EXPECT_EQ(after.pieceWalls[2], before.walls[2]) << "a handle naming a valid object stays";
}
