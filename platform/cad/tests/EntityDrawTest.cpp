// What entities draw through the recording drawing context: the primitives and the traits they
// are drawn with, as the host's SVG export and the module's own entities read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "FilerTestSupport.h"
#include "cad/AcDbArc.h"
#include "cad/AcDbCircle.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcDbText.h"
#include "cad/AcGiDrawRecorder.h"
#include "DrawnAssertions.h"

using tessarel::cad::DrawnPrimitive;
using tessarel::cad::DrawRecorder;

// An entity drawing a band in its own colour over its own geometry, as the module's bars do.
class DrawProbeBand : public AcDbPolyline {
public:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override
    {
        worldDraw->subEntityTraits().setColor(21);
        AcDbPolyline band;
        for (unsigned i = 0; i < numVerts(); ++i) {
            AcGePoint2d p;
            getPointAt(i, p);
            band.addVertexAt(i, p, 0.0, 50.0, 50.0);
        }
        band.worldDraw(worldDraw);
        return true;
    }
};

TEST(EntityDrawTest, EachKindDrawsItsPrimitiveInTheEntitysColour)
{
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    line.setColorIndex(1);
    AcDbArc arc(AcGePoint3d(0, 0, 0), 5.0, 0.0, std::numbers::pi);
    AcDbCircle circle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 2.0);
    AcDbText text(AcGePoint3d(3, 4, 0), L"KL1", AcDbObjectId::kNull, 250.0);
    DrawRecorder recorder;
    for (AcDbEntity* e : std::initializer_list<AcDbEntity*>{&line, &arc, &circle, &text})
        EXPECT_TRUE(recorder.draw(e));

    const auto& drawn = recorder.primitives();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].kind, DrawnPrimitive::Kind::Polyline);
    EXPECT_EQ(drawn[0].color, 1);
    ASSERT_EQ(drawn[0].points.size(), 2u);
    EXPECT_EQ(drawn[0].points[1], AcGePoint3d(10, 0, 0));
    EXPECT_EQ(drawn[1].kind, DrawnPrimitive::Kind::Arc);
    EXPECT_EQ(drawn[1].color, 256) << "by layer";
    EXPECT_NEAR(drawn[1].sweep, std::numbers::pi, 1e-12);
    EXPECT_EQ(drawn[1].startVector, AcGeVector3d(1, 0, 0));
    EXPECT_EQ(drawn[2].kind, DrawnPrimitive::Kind::Circle);
    EXPECT_EQ(drawn[2].radius, 2.0);
    EXPECT_EQ(drawn[3].kind, DrawnPrimitive::Kind::Text);
    EXPECT_EQ(drawn[3].text, L"KL1");
    EXPECT_EQ(drawn[3].height, 250.0);
}

TEST(EntityDrawTest, Polyline_DrawsItsVerticesBulgesAndWidths)
{
    AcDbPolyline pline;
    pline.addVertexAt(0, AcGePoint2d(0, 0), 0.5, 1.0, 2.0);
    pline.addVertexAt(1, AcGePoint2d(10, 0));
    pline.addVertexAt(2, AcGePoint2d(10, 10));
    pline.setClosed(true);
    DrawRecorder recorder;
    recorder.draw(&pline);
    ASSERT_EQ(recorder.primitives().size(), 1u);
    const DrawnPrimitive& p = recorder.primitives()[0];
    EXPECT_EQ(p.kind, DrawnPrimitive::Kind::Pline);
    EXPECT_TRUE(p.closed);
    ASSERT_EQ(p.points.size(), 3u);
    EXPECT_EQ(p.bulges[0], 0.5);
    EXPECT_EQ(p.startWidths[0], 1.0);
    EXPECT_EQ(p.endWidths[0], 2.0);
}

TEST(EntityDrawTest, TraitsSetWhileDrawing_ApplyToWhatIsDrawnAfter)
{
    DrawProbeBand bar;
    bar.addVertexAt(0, AcGePoint2d(0, 0));
    bar.addVertexAt(1, AcGePoint2d(0, 900));
    DrawRecorder recorder;
    recorder.draw(&bar);
    ASSERT_EQ(recorder.primitives().size(), 1u);
    EXPECT_EQ(recorder.primitives()[0].color, 21);
    EXPECT_EQ(recorder.primitives()[0].startWidths[0], 50.0);
}

namespace {

// The layer record of the name in db, opened for write, changed by `change` and closed.
void changeLayer(AcDbDatabase& db, const wchar_t* name, const std::function<void(AcDbLayerTableRecord&)>& change)
{
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getLayerTable(layers), Acad::eOk);
    AcDbObjectId id;
    const Acad::ErrorStatus found = layers->getAt(name, id);
    layers->close();
    ASSERT_EQ(found, Acad::eOk) << "no layer";
    filertest::Opened<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
    ASSERT_EQ(layer.status(), Acad::eOk);
    change(*layer.get());
}

} // namespace

// Each entity's drawing starts with the layer and linetype its names find as it is drawn, as its
// layerId() and linetypeId() find them then: names repeated from the entity drawn before, names
// whose records change between two drawings (a layer renamed, erased, or added under a name that
// found nothing before), the same names in another database, and an entity outside any database,
// which finds them in the working one.
TEST(EntityDrawTest, Traits_StartAsTheRecordsTheEntitysNamesFindAsItIsDrawn)
{
    AcDbDatabase* const working = acdbHostApplicationServices()->workingDatabase();
    AcDbDatabase first, second;
    // Put back before the databases go, however the test ends: later tests use the working one.
    struct PutBack {
        AcDbDatabase* working;
        ~PutBack() { acdbHostApplicationServices()->setWorkingDatabase(working); }
    } putBack{working};
    for (const wchar_t* name : {L"梁", L"柱"})
        ASSERT_EQ(filertest::addLayer(&first, name), Acad::eOk);
    ASSERT_EQ(filertest::addLayer(&second, L"梁"), Acad::eOk);
    auto lineOn = [](AcDbDatabase& db, const wchar_t* layer, const wchar_t* linetype) {
        const AcDbObjectId id =
            filertest::appendToModelSpace(&db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
        filertest::Opened<AcDbLine> line(id, AcDb::kForWrite);
        EXPECT_EQ(line->setLayer(layer), Acad::eOk);
        if (linetype) {
            EXPECT_EQ(line->setLinetype(linetype), Acad::eOk);
        }
        return id;
    };
    const AcDbObjectId beam = lineOn(first, L"梁", nullptr), dashed = lineOn(first, L"梁", L"Continuous");
    const AcDbObjectId column = lineOn(first, L"柱", nullptr), other = lineOn(second, L"梁", L"Continuous");
    AcDbLine loose(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0));
    ASSERT_EQ(loose.setLayer(L"板"), Acad::eOk);

    const struct {
        const char* what;
        std::function<void()> before;
        AcDbObjectId entity; // null: the entity outside every database
        bool found;          // whether its layer is found
    } steps[] = {
        {"a layer", [] {}, beam, true},
        {"the same layer, another linetype", [] {}, dashed, true},
        {"the same again", [] {}, dashed, true},
        {"another layer", [] {}, column, true},
        {"its layer renamed", [&] { changeLayer(first, L"柱", [](AcDbLayerTableRecord& l) { l.setName(L"墙"); }); },
         column, false},
        {"its layer erased", [&] { changeLayer(first, L"梁", [](AcDbLayerTableRecord& l) { l.erase(); }); }, beam, false},
        {"the same names in another database", [] {}, other, true},
        {"outside a database, a name the working one lacks",
         [&] { acdbHostApplicationServices()->setWorkingDatabase(&first); }, AcDbObjectId::kNull, false},
        {"the name added to the working database", [&] { ASSERT_EQ(filertest::addLayer(&first, L"板"), Acad::eOk); },
         AcDbObjectId::kNull, true},
        {"another working database", [&] { acdbHostApplicationServices()->setWorkingDatabase(&second); },
         AcDbObjectId::kNull, false},
    };
    DrawRecorder recorder;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.before();
        std::optional<filertest::Opened<AcDbLine>> opened;
        if (!step.entity.isNull())
            opened.emplace(step.entity);
        AcDbLine* line = opened ? opened->get() : &loose;
        ASSERT_NE(line, nullptr);
        recorder.draw(line);
        ASSERT_FALSE(recorder.primitives().empty());
        const DrawnPrimitive& drawn = recorder.primitives().back();
        EXPECT_EQ(recorder.entityLayerId(), line->layerId());
        EXPECT_EQ(drawn.layerId, line->layerId());
        EXPECT_EQ(drawn.linetypeId, line->linetypeId());
        EXPECT_EQ(!drawn.layerId.isNull(), step.found);
        EXPECT_FALSE(drawn.linetypeId.isNull());
    }
}

namespace {

// What a polyline's pline records, read one vertex at a time through the polyline's getters: the
// vertices from fromIndex to the end of the last segment drawn, all of them (closed) when the
// whole closed polyline is drawn; the last vertex of an open run starts no segment.
DrawnPrimitive drawnOneByOne(const AcDbPolyline& poly, unsigned fromIndex, unsigned numSegs)
{
    DrawnPrimitive p;
    p.kind = DrawnPrimitive::Kind::Pline;
    const unsigned n = poly.numVerts();
    const unsigned segments = poly.isClosed() ? n : (n > 0 ? n - 1 : 0);
    if (fromIndex >= n)
        return p;
    const unsigned last = numSegs == 0 ? segments : std::min(segments, fromIndex + numSegs);
    const bool wholeClosed = poly.isClosed() && fromIndex == 0 && last == segments;
    const unsigned count = wholeClosed ? n : last - fromIndex + 1;
    p.closed = wholeClosed;
    p.normal = poly.normal();
    std::vector<AcGePoint3d> points;
    std::vector<double> bulges, startWidths, endWidths;
    for (unsigned k = 0; k < count; ++k) {
        const unsigned i = (fromIndex + k) % n;
        AcGePoint3d pt;
        double bulge = 0.0, w0 = 0.0, w1 = 0.0;
        poly.getPointAt(i, pt);
        poly.getBulgeAt(i, bulge);
        poly.getWidthsAt(i, w0, w1);
        points.push_back(pt);
        bulges.push_back(wholeClosed || k + 1 < count ? bulge : 0.0);
        startWidths.push_back(w0);
        endWidths.push_back(w1);
    }
    p.points = points;
    p.bulges = bulges;
    p.startWidths = startWidths;
    p.endWidths = endWidths;
    return p;
}

// A polyline of n vertices round a circle, every other segment an arc, widths growing.
void setRound(AcDbPolyline& poly, unsigned n, bool closed, double elevation, const AcGeVector3d& normal)
{
    poly.reset(false, 0);
    for (unsigned i = 0; i < n; ++i) {
        const double a = 2.0 * std::numbers::pi * i / std::max(n, 1u);
        poly.addVertexAt(i, AcGePoint2d(1000.0 * std::cos(a) - 0.1, 700.0 * std::sin(a) + 1e-9), i % 2 ? -0.375 : 0.0,
                         0.5 * i, 0.25 * i + 1.0);
    }
    poly.setClosed(closed);
    poly.setElevation(elevation);
    poly.setNormal(normal);
}

} // namespace

// Every way of drawing a polyline, or a run of its segments, records the vertices its getters
// answer one by one: open and closed, empty to many vertices, raised and tilted, runs from each
// start, wrapping round a closed polyline, past the end.
TEST(EntityDrawTest, Pline_RecordsWhatItsGettersAnswerVertexByVertex)
{
    const AcGeVector3d normals[] = {AcGeVector3d::kZAxis, AcGeVector3d(0, 0, -1), AcGeVector3d(0.6, 0.0, 0.8),
                                    AcGeVector3d(0.01, -0.02, 1.0)};
    const std::pair<unsigned, unsigned> runs[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 2}, {3, 5},
                                                  {4, 0}, {5, 1}, {6, 0}, {0, 99}, {2, 99}};
    DrawRecorder recorder;
    std::vector<DrawnPrimitive> wanted;
    std::vector<std::string> whats;
    AcDbPolyline poly;
    for (unsigned n : {0u, 1u, 2u, 3u, 6u})
        for (bool closed : {false, true})
            for (const AcGeVector3d& normal : normals)
                for (double elevation : {0.0, -250.5})
                    for (const auto& [from, segs] : runs) {
                        setRound(poly, n, closed, elevation, normal);
                        recorder.pline(poly, from, segs);
                        wanted.push_back(drawnOneByOne(poly, from, segs));
                        whats.push_back("n " + std::to_string(n) + (closed ? " closed" : " open") + " normal " +
                                        std::to_string(normal.x) + "," + std::to_string(normal.z) + " elevation " +
                                        std::to_string(elevation) + " from " + std::to_string(from) + " segs " +
                                        std::to_string(segs));
                    }
    // Read after all are recorded: a later one takes no room of an earlier one.
    ASSERT_EQ(recorder.primitives().size(), wanted.size());
    for (size_t i = 0; i < wanted.size(); ++i)
        expectSameDrawn(recorder.primitives()[i], wanted[i], whats[i]);
}

// What a recorder recorded keeps its values while it goes on recording, however long the runs (one
// longer than a block of its room among many short ones); what is drawn after a clear reuses the
// room without touching primitives copied out before; copies outlive the recorder.
TEST(EntityDrawTest, Recorded_ValuesStayAsRecordedThroughMoreDrawingClearsAndCopies)
{
    AcDbPolyline poly;
    std::vector<DrawnPrimitive> wanted;
    auto drawMany = [&](DrawRecorder& recorder, unsigned seed) {
        wanted.clear();
        for (unsigned i = 0; i < 400; ++i) {
            const unsigned n = i == 150 ? 6000 : (i * 7 + seed) % 13;
            setRound(poly, n, (i + seed) % 3 == 0, 10.0 * i, AcGeVector3d::kZAxis);
            recorder.pline(poly);
            wanted.push_back(drawnOneByOne(poly, 0, 0));
            const AcGePoint3d line[] = {{1.0 * i, 2.0, 3.0}, {4.0, 5.0 * seed, 6.0}, {7.0, 8.0, 9.0 * i}};
            recorder.polyline(1 + i % 3, line);
            DrawnPrimitive& l = wanted.emplace_back();
            l.points = std::vector<AcGePoint3d>(line, line + 1 + i % 3);
            recorder.ray(line[0], line[2]);
            DrawnPrimitive& r = wanted.emplace_back();
            r.kind = DrawnPrimitive::Kind::Ray;
            r.points = std::vector<AcGePoint3d>{line[0], line[2]};
        }
    };
    auto expectAsWanted = [&](const std::vector<DrawnPrimitive>& drawn, const std::string& what) {
        ASSERT_EQ(drawn.size(), wanted.size()) << what;
        for (size_t i = 0; i < wanted.size(); ++i) {
            ASSERT_EQ(drawn[i].points.size(), wanted[i].points.size()) << what << " " << i;
            for (size_t k = 0; k < wanted[i].points.size(); ++k)
                ASSERT_TRUE(drawn[i].points[k].x == wanted[i].points[k].x && drawn[i].points[k].y == wanted[i].points[k].y &&
                            drawn[i].points[k].z == wanted[i].points[k].z)
                    << what << " primitive " << i << " point " << k;
            ASSERT_EQ(drawn[i].bulges, wanted[i].bulges) << what << " " << i;
            ASSERT_EQ(drawn[i].startWidths, wanted[i].startWidths) << what << " " << i;
            ASSERT_EQ(drawn[i].endWidths, wanted[i].endWidths) << what << " " << i;
        }
    };
    std::vector<DrawnPrimitive> copied;
    std::vector<DrawnPrimitive> wantedFirst;
    {
        DrawRecorder recorder;
        drawMany(recorder, 1);
        expectAsWanted(recorder.primitives(), "first drawing");
        copied = recorder.primitives();
        wantedFirst = wanted;
        // A point added to a recorded run goes to the run's own room, not over the next run.
        DrawnPrimitive grown = recorder.primitives()[0];
        grown.points.emplace_back(-1.0, -2.0, -3.0);
        ASSERT_EQ(grown.points.size(), wanted[0].points.size() + 1);
        EXPECT_EQ(grown.points.back().z, -3.0);
        expectAsWanted(recorder.primitives(), "a copy grown");
        recorder.clear();
        EXPECT_TRUE(recorder.primitives().empty());
        drawMany(recorder, 2);
        expectAsWanted(recorder.primitives(), "drawn after a clear");
    }
    wanted = wantedFirst;
    expectAsWanted(copied, "copied out before the clear, the recorder gone");
}

// Room reserved for values, before any drawing, part way through a block, after a clear, more or
// less than what is then drawn: the drawing is recorded as a recorder without the reserve records
// it, and values drawn once the block being filled is full go to the reserved block while they
// fit in it.
TEST(EntityDrawTest, ReservedValues_TakeWhatIsDrawnNextAndChangeNothingDrawn)
{
    struct Case {
        const char* what;
        unsigned before;      // polylines drawn before the reserve
        bool clearFirst;      // the recorder cleared before the reserve
        std::size_t reserved; // bytes asked for
        unsigned after;       // polylines drawn after it
    };
    // A polyline of n vertices holds 48 * n bytes of values: points, bulges and both widths.
    const Case cases[] = {
        {"nothing, nothing drawn", 0, false, 0, 40},
        {"before any drawing", 0, false, 200 * 1024, 300},
        {"less than drawn after", 0, false, 4 * 1024, 300},
        {"part way through a block", 30, false, 300 * 1024, 300},
        {"within the room kept", 30, false, 1024, 10},
        {"after a clear", 300, true, 200 * 1024, 300},
        {"one long run past the reserve", 0, false, 1024, 1},
    };
    AcDbPolyline poly;
    auto vertexCount = [](const Case& c, unsigned i) { return c.after == 1 ? 9000u : 3 + (i * 5) % 11; };
    for (const Case& c : cases) {
        DrawRecorder reserving, plain;
        for (DrawRecorder* recorder : {&reserving, &plain})
            for (unsigned i = 0; i < c.before; ++i) {
                setRound(poly, 2 + i % 7, i % 2 == 0, 5.0 * i, AcGeVector3d::kZAxis);
                recorder->pline(poly);
            }
        if (c.clearFirst) {
            reserving.clear();
            plain.clear();
        }
        const std::span<const std::byte> block = reserving.reserveValues(c.reserved);
        EXPECT_TRUE(block.empty() || block.size() == c.reserved) << c.what;
        const std::size_t firstAfter = reserving.primitives().size();
        for (unsigned i = 0; i < c.after; ++i) {
            setRound(poly, vertexCount(c, i), i % 3 == 0, -2.5 * i, AcGeVector3d::kZAxis);
            reserving.pline(poly);
            plain.pline(poly);
        }
        ASSERT_EQ(reserving.primitives().size(), plain.primitives().size()) << c.what;
        for (std::size_t i = 0; i < plain.primitives().size(); ++i)
            expectSameDrawn(reserving.primitives()[i], plain.primitives()[i],
                            std::string(c.what) + " primitive " + std::to_string(i));
        if (block.empty())
            continue;
        // Which runs drawn after the reserve lie in its block: one stretch of runs, from the first
        // once nothing was begun before it; the stretch ends where the next run no longer fits.
        std::vector<bool> inBlock;
        for (std::size_t i = firstAfter; i < reserving.primitives().size(); ++i) {
            const DrawnPrimitive& p = reserving.primitives()[i];
            const auto* at = reinterpret_cast<const std::byte*>(p.points.data());
            inBlock.push_back(at >= block.data() && at + 48 * p.points.size() <= block.data() + block.size());
        }
        const auto first = std::find(inBlock.begin(), inBlock.end(), true);
        std::size_t taken = 0, fitting = 0;
        for (auto it = first; it != inBlock.end(); ++it) {
            const std::size_t i = firstAfter + static_cast<std::size_t>(it - inBlock.begin());
            taken += 48 * reserving.primitives()[i].points.size();
            if (taken > block.size())
                break;
            ++fitting;
        }
        const auto stretchEnd = std::find(first, inBlock.end(), false);
        EXPECT_EQ(static_cast<std::size_t>(stretchEnd - first), fitting) << c.what;
        EXPECT_EQ(std::find(stretchEnd, inBlock.end(), true), inBlock.end()) << c.what;
        if (c.before == 0 || c.clearFirst)
            EXPECT_EQ(first - inBlock.begin(), c.after == 1 ? 1 : 0) << c.what;
        else
            EXPECT_NE(first, inBlock.end()) << c.what << ": the block being filled fills up";
    }
}

// Vertices drawn without a polyline are recorded as pline records the polyline the drawing
// interface makes of them otherwise, to the bit: no vertex to many, open and closed, straight,
// arcs of both senses and bulges too small to bend, sides of no length, signed zeros, far points,
// raised and sunk elevations.
TEST(EntityDrawTest, PlineVertices_RecordsWhatPlineRecordsOfThePolylineOfThem)
{
    struct Shape {
        const char* what;
        std::vector<AcGePoint2d> points;
        std::vector<double> bulges;
    };
    const Shape shapes[] = {
        {"none", {}, {}},
        {"one point", {{5.5, -3.0}}, {0.25}},
        {"straight", {{0, 0}, {6000, 0}}, {0, 0}},
        {"arc", {{0, 0}, {6000, 0}}, {1.0, 0}},
        {"band", {{0, 150}, {6000, 150}, {6000, -150}, {0, -150}}, {0, 0, 0, 0}},
        {"bulged band", {{0, 150}, {6000, 150}, {6000, -150}, {0, -150}}, {0.3, 0, -0.3, 0}},
        {"tiny bulges", {{0, 1}, {7, 1}, {7, -1}, {0, -1}}, {1e-12, -1e-12, 5e-324, -5e-324}},
        {"no-length sides", {{10, 10}, {10, 10}, {20, 10}, {20, 10}}, {0.5, 0, -0.5, 0}},
        {"signed zeros", {{-0.0, 0.0}, {0.0, -0.0}, {-0.0, -0.0}}, {-0.0, 0.0, -0.0}},
        {"far and near", {{1e15, -1e15}, {1e-300, 3.0}, {-7.25e9, 2.5e-9}}, {-2.0, 0.75, 1e-12}},
        {"many", {{0, 0}, {1, 2}, {3, 1}, {4, 5}, {2, 7}, {-1, 4}, {-2, 1}}, {0, 0.5, -0.25, 0, 1, -1, 0.125}},
    };
    using tessarel::cad::DrawnPrimitive;
    DrawRecorder direct, throughPolyline;
    for (const Shape& shape : shapes)
        for (bool closed : {false, true})
            for (double elevation : {0.0, -0.0, 3000.0, -250.5}) {
                const std::string what = std::string(shape.what) + (closed ? " closed" : " open") + " elevation " +
                                         std::to_string(elevation);
                const auto n = static_cast<Adesk::UInt32>(shape.points.size());
                direct.plineVertices(n, shape.points.data(), shape.bulges.data(), elevation, closed);
                throughPolyline.AcGiWorldGeometry::plineVertices(n, shape.points.data(), shape.bulges.data(),
                                                                 elevation, closed);
                ASSERT_EQ(direct.primitives().size(), throughPolyline.primitives().size()) << what;
                const DrawnPrimitive& got = direct.primitives().back();
                const DrawnPrimitive& want = throughPolyline.primitives().back();
                expectSameDrawn(got, want, what);
                EXPECT_TRUE(hasSamePointBits(got, want)) << what;
            }
}
