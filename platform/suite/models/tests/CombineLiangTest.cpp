// Combining reads each piece once and again only after it absorbed another; it must join what
// asking the pair questions afresh before every join joins, in the same order.
#include "suite/models/LiangExport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BeamFloor.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/RegisterLineMemberBorders.h"

namespace {

struct CombineLiang : ::testing::Test, BeamFloor {};

// Each pair asked afresh from the objects before every join.
void combineAskingAfresh(AcDbObjectIdArray ids, AcDbObjectIdArray& combined)
{
    KvFun::ent::GetObjectValid(ids);
    bool joinedAny = true;
    while (joinedAny) {
        joinedAny = false;
        for (int i = 0; i < ids.length() && !joinedAny; ++i)
            for (int j = 0; j < ids.length() && !joinedAny; ++j) {
                if (i == j || CLiangExport::GetComId(ids[i]) != CLiangExport::GetComId(ids[j]) ||
                    !CLiangExport::LiangSameJM(ids[i], ids[j]) || CLiangExport::LiangZDian(ids[i], ids[j]))
                    continue;
                AcDbObjectId joined;
                if (CLiangExport::JoinLiang(ids[i], ids[j], 3, joined)) {
                    ids.removeAt(j);
                    joinedAny = true;
                }
            }
    }
    combined = ids;
}

// What a combining left of the given pieces, told apart from where they were drawn: for each
// given piece its place among the combined (-1 when not there), whether it is erased, and the
// axis and elevations of the live ones, y taken back by dy.
std::string outcome(const AcDbObjectIdArray& given, const AcDbObjectIdArray& combined, double dy)
{
    std::string text;
    for (int k = 0; k < given.length(); ++k) {
        const AcDbObjectId id = given[k];
        text += std::to_string(combined.find(id)) + (isErased(id) ? " erased" : "");
        double start = 0.0, end = 0.0;
        if (!isErased(id) && CLiangExport::GetBG(id, start, end)) {
            const CGeBorder axis = axisOf(id);
            const AcGePoint3d b = axis.GetPointBegin(), e = axis.GetPointEnd();
            text += " (" + std::to_string(b.x) + "," + std::to_string(b.y - dy) + ")-(" + std::to_string(e.x) + "," +
                    std::to_string(e.y - dy) + ") bulge " + std::to_string(axis.GetBulge()) + " bg " +
                    std::to_string(start) + "/" + std::to_string(end);
        }
        text += "; ";
    }
    return text;
}

} // namespace

TEST_F(CombineLiang, JoinsAsAskingEveryPairAfreshDoes)
{
    tessarel::suite::registerLineMemberBorders();
    // A piece from (x0, y0) to (x1, y1) of the section 300 * height of component comId, with its
    // elevations when bg0 or bg1 is given, a Z beam at its end when zEnd.
    struct Piece {
        double x0, y0, x1, y1;
        double bulge = 0.0, height = 600;
        int comId = 7;
        double bg0 = -1, bg1 = -1;
        bool zEnd = false;
    };
    const double q = 0.41421356237309503; // a quarter circle
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        std::vector<int> order; // of the pieces given; empty: as drawn
        // 1 a column after the first piece, 2 also an erased piece after that, the first again last
        int others = 0;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"one", {{0, 0, 6000, 0}}, {}},
        {"three in a row", {{0, 0, 3000, 0}, {3000, 0, 6000, 0}, {6000, 0, 9000, 0}}, {}},
        {"three out of order", {{0, 0, 3000, 0}, {3000, 0, 6000, 0}, {6000, 0, 9000, 0}}, {2, 0, 1}},
        {"ends apart first", {{0, 0, 3000, 0}, {3000, 0, 6000, 0}, {6000, 0, 9000, 0}}, {0, 2, 1}},
        {"four backwards",
         {{0, 0, 2000, 0}, {2000, 0, 4000, 0}, {4000, 0, 6000, 0}, {6000, 0, 8000, 0}},
         {3, 2, 1, 0}},
        {"one turned", {{0, 0, 3000, 0}, {6000, 0, 3000, 0}, {6000, 0, 9000, 0}}, {}},
        {"a gap", {{0, 0, 3000, 0}, {3500, 0, 6000, 0}, {6000, 0, 9000, 0}}, {}},
        {"other section between",
         {{0, 0, 3000, 0}, {3000, 0, 6000, 0, 0.0, 700}, {6000, 0, 9000, 0}, {9000, 0, 12000, 0, 0.0, 700}},
         {}},
        {"other component", {{0, 0, 3000, 0}, {3000, 0, 6000, 0, 0.0, 600, 8}, {6000, 0, 9000, 0, 0.0, 600, 8}}, {}},
        {"a corner and a T", {{0, 0, 3000, 0}, {3000, 0, 3000, 3000}, {3000, 0, 6000, 0}, {3000, -3000, 3000, 0}}, {}},
        {"sloped, then a fold",
         {{0, 0, 3000, 0, 0.0, 600, 7, 0, 300},
          {3000, 0, 6000, 0, 0.0, 600, 7, 300, 600},
          {6000, 0, 9000, 0, 0.0, 600, 7, 600, 600}},
         {}},
        {"a jump", {{0, 0, 3000, 0}, {3000, 0, 6000, 0, 0.0, 600, 7, 100, 100}}, {}},
        {"a Z end", {{0, 0, 3000, 0}, {3000, 0, 6000, 0, 0.0, 600, 7, 0, 0, true}}, {}},
        {"arcs of one circle and a straight", {{0, 0, 3000, 3000, q}, {3000, 3000, 6000, 0, q}, {6000, 0, 9000, 0}}, {}},
        {"an erased piece and a column", {{0, 0, 3000, 0}, {3000, 0, 6000, 0}}, {}, 2},
    };
    auto draw = [&](const Case& c, double y) {
        AcDbObjectIdArray drawn, ids;
        for (const Piece& p : c.pieces) {
            drawn.append(beam(AcGePoint3d(p.x0, p.y0 + y, 0), AcGePoint3d(p.x1, p.y1 + y, 0), p.bulge, 300, p.height,
                              p.comId));
            if (p.bg0 >= 0 || p.bg1 >= 0)
                CLiangExport::SetBG(drawn.last(), p.bg0, p.bg1);
            if (p.zEnd)
                CLiangExport::SetZLiang(drawn.last(), 0, 0, 0, 1);
        }
        if (c.order.empty())
            ids = drawn;
        for (int k : c.order)
            ids.append(drawn[k]);
        if (c.others >= 1)
            ids.insertAt(1, builder.addColumn(7, AcGePoint3d(3000, y, 0), 500, 500));
        if (c.others >= 2) {
            const AcDbObjectId gone = beam(AcGePoint3d(3000, y, 0), AcGePoint3d(6000, y, 0));
            AcDbObject* object = nullptr;
            if (acdbOpenAcDbObject(object, gone, AcDb::kForWrite) == Acad::eOk) {
                object->erase();
                object->close();
            }
            ids.insertAt(2, gone);
            ids.append(ids[0]);
        }
        return ids;
    };
    double y = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double afreshAt = y, combinedAt = y + 20000.0;
        y += 40000.0;
        const AcDbObjectIdArray afresh = draw(c, afreshAt), given = draw(c, combinedAt);
        AcDbObjectIdArray byAsking, byCombining;
        combineAskingAfresh(afresh, byAsking);
        std::vector<CGeBorder> axes;
        bool flat = true;
        ASSERT_TRUE(CLiangExport::CombineLiang(given, byCombining, axes, &flat));
        EXPECT_EQ(outcome(given, byCombining, combinedAt), outcome(afresh, byAsking, afreshAt));
        EXPECT_EQ(byCombining.length(), byAsking.length());
        // The axes are the combined pieces' outline borders, when every one is a beam piece.
        ASSERT_EQ(static_cast<int>(axes.size()), c.others >= 1 ? 0 : byCombining.length());
        for (std::size_t k = 0; k < axes.size(); ++k) {
            EXPECT_EQ(axes[k].GetAttachObj(), byCombining[static_cast<int>(k)]);
            EXPECT_TRUE(isOutlineBorderOfItsPiece(axes[k])) << k;
        }
        // Flat as HaveZLiang reads the combined pieces, when their axes are known.
        if (static_cast<int>(axes.size()) == byCombining.length())
            EXPECT_EQ(flat, CLiangExport::HaveZLiang(byCombining) == 0);
        else
            EXPECT_FALSE(flat);
    }
}
