// The example frame floor, built from its description as the host builds it (members in their
// storey, each beam one group): every beam group is recognised with the spans an engineer reads
// off the drawing (frame beams column to column, secondary beams frame beam to frame beam).
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "RecogniseFloor.h"
#include "suite/builder/FloorDescription.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangGroup.h"
#include "win32/Utf8.h"

namespace {

using nlohmann::json;

class ExampleFloorTest : public RecogniseFloor {
protected:
    // Builds the example's project beside the fixture's, opens it and makes its floor drawing the
    // working drawing.
    void openExample(const std::string& description, const std::wstring& floor)
    {
        const std::filesystem::path folder = projectFolder / "example";
        ASSERT_EQ("", tessarel::suite::buildProjectFromDescription(description, folder));
        builder.reset();
        tessarel::cad::closeDocument(document);
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        tessarel::suite::closeProject();
        project = &tessarel::suite::openProject(folder);
        database = std::make_unique<AcDbDatabase>(false, true);
        const std::filesystem::path drawing = folder / (tessarel::toUtf8(floor) + ".dwg");
        ASSERT_EQ(Acad::eOk, database->readDwgFile(tessarel::fromUtf8(drawing.string()).c_str()));
        document = tessarel::cad::openDocument(database.get());
        acdbHostApplicationServices()->setWorkingDatabase(database.get());
    }
};

AcGePoint3d pointOf(const json& xy) { return AcGePoint3d(xy[0].get<double>(), xy[1].get<double>(), 0); }

TEST_F(ExampleFloorTest, EveryBeamSpansBetweenTheMembersAtItsCourseNodes)
{
    const std::string description = std::string(TESSAREL_SOURCE_DIR) + "/examples/frame/frame.json";
    std::ifstream in(description);
    ASSERT_TRUE(in.good());
    const json doc = json::parse(in);
    const json& floor = doc["floors"][0];
    openExample(description, tessarel::fromUtf8(floor["name"].get<std::string>()));

    AcDbObjectIdArray pieces;
    SLPubFun::GetObjsOfKey(CKvAcLiang::desc(), pieces);
    ASSERT_FALSE(pieces.isEmpty());
    for (const json& b : floor["beams"]) {
        std::vector<AcGePoint3d> nodes;
        for (const json& xy : b["course"])
            nodes.push_back(pointOf(xy));
        const std::string where = "beam from (" + std::to_string(nodes.front().x) + ", " +
                                  std::to_string(nodes.front().y) + ")";
        // The group of the beam's first piece, as drawn from its first course node.
        AcDbObjectIdArray members;
        for (int i = 0; i < pieces.length() && members.isEmpty(); ++i) {
            const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(pieces[i]);
            AcDbObjectId group;
            if (border.GetPointBegin().distanceTo(nodes[0]) < 1e-6 && border.GetPointEnd().distanceTo(nodes[1]) < 1e-6)
                CLiangGroup::Instance()->GetGroup(pieces[i], group, members);
        }
        AcDbObjectIdArray group;
        SLPubFun::GetObjsOfClass(members, CKvAcLiang::desc(), group);
        ASSERT_EQ(static_cast<int>(nodes.size()) - 1, group.length()) << where;

        const Recognised r = recognise(group);
        ASSERT_EQ(RTNORM, r.result) << where;
        EXPECT_EQ(0, r.xtlx) << where;
        ASSERT_EQ(nodes.size(), r.points.size()) << where;
        for (std::size_t i = 0; i < nodes.size(); ++i)
            EXPECT_THAT(r.points[i], NearPoint(nodes[i].x, nodes[i].y)) << where;
        EXPECT_EQ(nodes.size() - 1, r.spans.size()) << where;
    }
}

} // namespace
