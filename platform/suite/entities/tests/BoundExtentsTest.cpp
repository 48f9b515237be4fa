// A member's extents and closed bound, read from its outline's vertices without a polyline, are
// those of the outline's polyline to the bit: the drawing index files members by the extents, and
// the searches take what the index hands out as the members whose outlines they test.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

#include "EntityTestSupport.h"
#include "SampleEntities.h"
#include "suite/entities/AcEntPubFun.h"
#include "cad/AcDbExtents.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"

using namespace enttest;
using tessarel::suite::entities::KvOutline;
using tessarel::suite::entities::KvVertex;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// A box no answer gives: an answer that fails must leave it as it was.
AcDbExtents untouched() { return AcDbExtents(AcGePoint3d(-1.5, -2.5, -3.5), AcGePoint3d(4.5, 5.5, 6.5)); }

void expectSameBits(const AcGePoint3d& got, const AcGePoint3d& want)
{
    EXPECT_EQ(bits(got.x), bits(want.x)) << got.x << " " << want.x;
    EXPECT_EQ(bits(got.y), bits(want.y)) << got.y << " " << want.y;
    EXPECT_EQ(bits(got.z), bits(want.z)) << got.z << " " << want.z;
}

void expectSameAnswer(Acad::ErrorStatus got, const AcDbExtents& gotBox, Acad::ErrorStatus want, const AcDbExtents& wantBox)
{
    ASSERT_EQ(got, want);
    expectSameBits(gotBox.minPoint(), wantBox.minPoint());
    expectSameBits(gotBox.maxPoint(), wantBox.maxPoint());
}

// The extents of the polyline the vertices make.
Acad::ErrorStatus polylineExtents(std::span<const KvVertex> vertices, bool closed, AcDbExtents& extents)
{
    AcDbPolyline poly;
    KvOutline::toPolyline(vertices, closed, poly);
    return poly.getGeomExtents(extents);
}

// A member's extents through its GetBound's polyline.
Acad::ErrorStatus boundPolylineExtents(const CKvAcEntity& e, AcDbExtents& extents)
{
    AcDbPolyline poly;
    AcDbExtents own;
    if (e.GetBound(poly) && poly.getGeomExtents(own) == Acad::eOk) {
        extents = own;
        return Acad::eOk;
    }
    return Acad::eInvalidExtents;
}

void expectExtentsOfItsBound(const CKvAcEntity& e)
{
    AcDbExtents got = untouched(), want = untouched();
    const Acad::ErrorStatus wantStatus = boundPolylineExtents(e, want);
    expectSameAnswer(e.getGeomExtents(got), got, wantStatus, want);
}

std::unique_ptr<AcDbPolyline> polylineOf(const std::vector<KvVertex>& vertices, bool closed)
{
    auto poly = std::make_unique<AcDbPolyline>();
    KvOutline::toPolyline(vertices, closed, *poly);
    return poly;
}

AcGePoint3d rotated(double x, double y, double angle, double z = 0.0)
{
    return {x * std::cos(angle) - y * std::sin(angle), x * std::sin(angle) + y * std::cos(angle), z};
}

struct OutlineCase {
    const char* what;
    std::vector<KvVertex> vertices;
};

// Outlines straight and bent, degenerate, far out and not finite.
std::vector<OutlineCase> outlineCases()
{
    const double a = 0.5235987755982988; // 30 degrees
    return {
        {"none", {}},
        {"one vertex", {{{3, -4, 7}}}},
        {"one vertex with a bulge", {{{3, -4, 7}, 0.5}}},
        {"one vertex at -0", {{{-0.0, -0.0, -0.0}}}},
        {"a segment", {{{0, 0, 0}}, {{6000, 0, 0}}}},
        {"a segment, its end's bulge", {{{0, 0, 0}}, {{6000, 300, 0}, 0.7}}},
        {"an arc", {{{0, 0, 0}, 0.3}, {{6000, 0, 0}}}},
        {"a band", {{{0, 150, 0}}, {{6000, 150, 0}}, {{6000, -150, 0}}, {{0, -150, 0}}}},
        {"a band rotated", {{rotated(0, 150, a)}, {rotated(6000, 150, a)}, {rotated(6000, -150, a)}, {rotated(0, -150, a)}}},
        {"a band raised, its vertices at other heights",
         {{{100, 250, 3000}}, {{700, 250, -5}}, {{700, -250, kNaN}}, {{100, -250, 1e9}}}},
        {"a band with an arc side", {{{0, 150, 0}, -0.25}, {{6000, 150, 0}}, {{6000, -150, 0}}, {{0, -150, 0}}}},
        {"a band, its last side an arc", {{{0, 150, 0}}, {{6000, 150, 0}}, {{6000, -150, 0}}, {{0, -150, 0}, 1.0}}},
        {"a band of no width", {{{0, 0, 0}}, {{6000, 0, 0}}, {{6000, 0, 0}}, {{0, 0, 0}}}},
        {"one point four times", {{{5, 5, 5}}, {{5, 5, 5}}, {{5, 5, 5}}, {{5, 5, 5}}}},
        {"zeros of both signs", {{{-0.0, 0.0, -0.0}}, {{0.0, -0.0, 0.0}}, {{-0.0, -0.0, 0.0}}}},
        {"far out", {{{-1e7, 3e6, -40}}, {{-1e7 + 300, 3e6, -40}}, {{-1e7 + 300, 3e6 + 1e-9, -40}}}},
        {"near the largest double", {{{1.7e308, -1.7e308, 1e308}}, {{-1.7e308, 1.7e308, 0}}}},
        {"subnormal", {{{kTiny, -kTiny, kTiny}}, {{-kTiny, kTiny, 0}}}},
        {"an infinite x", {{{kInf, 0, 0}}, {{1, 1, 0}}, {{2, -1, 0}}}},
        {"an infinite y, so a nan x", {{{0, -kInf, 0}}, {{1, 1, 0}}}},
        {"an infinite elevation", {{{0, 0, kInf}}, {{1, 1, 0}}}},
        {"a nan x", {{{1, 1, 0}}, {{kNaN, 2, 0}}, {{3, 0, 0}}}},
        {"a nan x first", {{{kNaN, 2, 0}}, {{1, 1, 0}}}},
        {"a nan elevation", {{{1, 1, kNaN}}, {{2, 3, 0}}}},
        {"a nan bulge", {{{0, 0, 0}, kNaN}, {{10, 0, 0}}, {{10, 10, 0}}}},
        {"a hexagon", {{{0, 0, 0}}, {{2, -1, 0}}, {{4, 0, 0}}, {{4, 2, 0}}, {{2, 3, 0}}, {{0, 2, 0}}}},
        {"a ring of two half circles", {{{0, 0, 0}, 1.0}, {{10, 0, 0}, 1.0}}},
    };
}

} // namespace

TEST(OutlineExtents, AreTheExtentsOfTheOutlinesPolylineToTheBit)
{
    const std::vector<OutlineCase> cases = outlineCases();
    int straight = 0;
    for (const OutlineCase& c : cases)
        for (bool closed : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.what << (closed ? ", closed" : ", open"));
            AcDbExtents got = untouched(), want = untouched();
            const Acad::ErrorStatus wantStatus = polylineExtents(c.vertices, closed, want);
            expectSameAnswer(KvOutline::extentsOf(c.vertices, closed, got), got, wantStatus, want);
            // Adding to a box adds what the outline's polyline reaches.
            AcDbExtents added = untouched(), wantAdded = untouched();
            KvOutline{c.vertices, closed}.addToExtents(added);
            if (wantStatus == Acad::eOk)
                wantAdded.addExt(want);
            expectSameAnswer(Acad::eOk, added, Acad::eOk, wantAdded);
            bool arcs = false;
            for (std::size_t i = 0; i + (closed ? 0 : 1) < c.vertices.size() && c.vertices.size() > 1; ++i)
                arcs = arcs || c.vertices[i].bulge != 0.0;
            straight += arcs ? 0 : 1;
        }
    EXPECT_GT(straight, 40);
}

// Points read as straight vertices at one elevation answer as the polyline of those vertices does,
// at each elevation the cases' vertices have (and a few more), not finite ones included.
TEST(OutlineExtents, StraightPointsAtAnElevation_AreTheirPolylinesExtents)
{
    int compared = 0;
    for (const OutlineCase& c : outlineCases()) {
        std::vector<AcGePoint3d> points;
        std::vector<double> elevations = {0.0, -0.0, 250.0, kNaN, -kInf};
        for (const KvVertex& v : c.vertices) {
            points.push_back(v.pt);
            elevations.push_back(v.pt.z);
        }
        for (double z : elevations)
            for (bool closed : {true, false}) {
                SCOPED_TRACE(testing::Message() << c.what << " at " << z << (closed ? ", closed" : ", open"));
                std::vector<KvVertex> flat;
                for (const AcGePoint3d& p : points)
                    flat.push_back({AcGePoint3d(p.x, p.y, z)});
                AcDbExtents got = untouched(), want = untouched();
                const Acad::ErrorStatus wantStatus = polylineExtents(flat, closed, want);
                expectSameAnswer(KvOutline::straightExtentsOf(points, z, closed, got), got, wantStatus, want);
                ++compared;
            }
    }
    EXPECT_GT(compared, 300);
}

namespace {

// A member's outline given through its class's setters: the axis and the width of a line member,
// the place and outline of a point or area member, a trimmed beam's cut outline, a span's band or
// outline, a masonry bar's piece.
struct Shape {
    const char* what;
    AcGePoint3d begin, end;
    double bulge = 0.0;
    double width = 300.0, left = 100.0;
    std::vector<KvVertex> outline;
    bool closed = true;
};

void reshape(CKvAcEntity* e, const Shape& s, bool variableSection)
{
    const auto outline = polylineOf(s.outline, s.closed);
    if (auto* line = CKvAcLineEnt::cast(e)) {
        line->SetWidth(s.width);
        line->SetLeftWidth(s.left);
    }
    if (auto* one = CKvAcOneLineEnt::cast(e))
        one->SetBorder(CGeBorder(s.begin, s.end, s.bulge));
    if (auto* trim = CKvAcTrimableEnt::cast(e))
        trim->SetBoundActual(*outline);
    if (auto* beam = CKvAcLiang::cast(e))
        beam->SetBJM(variableSection ? 1 : 0);
    if (auto* dot = CKvAcDotEnt::cast(e)) {
        dot->SetInsertPt(s.begin);
        dot->SetVctX(s.end - s.begin);
    }
    if (auto* dotPoly = CKvAcDotPolyEnt::cast(e))
        dotPoly->SetPoly(*outline);
    if (auto* masonry = CKvAcQTJJ::cast(e)) {
        masonry->SetBeginPt(s.begin);
        masonry->SetEndPt(s.end);
        masonry->SetBulge(s.bulge);
        masonry->SetWidth(s.width);
    }
    if (auto* area = CKvAcAreaEnt::cast(e))
        area->SetPoly(*outline);
    if (auto* span = CKvAcLiangKua::cast(e)) {
        span->SetBeginPoint(s.begin);
        span->SetEndPoint(s.end);
        span->SetBulge(s.bulge);
        span->SetWidth(s.width);
        span->SetPolyKua(*outline);
    }
}

std::vector<Shape> shapes()
{
    const double a = 2.0;
    const std::vector<KvVertex> square{{{0, 0, 0}}, {{400, 0, 0}}, {{400, 400, 0}}, {{0, 400, 0}}};
    return {
        {"along x", {0, 0, 0}, {6000, 0, 0}, 0.0, 300, 100, square},
        {"rotated", rotated(100, 200, a), rotated(5100, 200, a), 0.0, 250, 125,
         {{rotated(0, 0, a)}, {rotated(500, 0, a)}, {rotated(500, 500, a)}, {rotated(0, 500, a)}}},
        {"raised", {0, 0, 3000}, {0, 4000, 2800}, 0.0, 200, 0,
         {{{0, 0, 3000}}, {{400, 0, 2000}}, {{400, 400, kNaN}}}},
        {"the axis left of the band", {-0.0, -0.0, -0.0}, {-3000, -0.0, 0}, 0.0, 300, 300,
         {{{-0.0, -0.0, -0.0}}, {{0.0, 5, 0}}, {{-5, -0.0, 0}}}},
        {"no width", {0, 0, 0}, {6000, 0, 0}, 0.0, 0.0, 0.0, {}},
        {"no length", {10, 10, 0}, {10, 10, 0}, 0.0, 300, 150, {{{10, 10, 0}}}},
        {"an arc axis, an arc side", {0, 0, 0}, {6000, 0, 0}, 0.4, 300, 150,
         {{{0, 0, 0}, 0.5}, {{400, 0, 0}}, {{400, 400, 0}}, {{0, 400, 0}}}},
        {"open, its end's bulge", {0, 0, 0}, {6000, 1, 0}, 0.0, 300, 150,
         {{{0, 0, 0}}, {{400, 0, 0}}, {{400, 400, 0}, -0.8}}, false},
        {"far out", {-1e7, 3e6, -40}, {-1e7 + 6000, 3e6 + 1, -40}, 0.0, 300, 150,
         {{{-1e7, 3e6, -40}}, {{-1e7 + 300, 3e6, -40}}, {{-1e7 + 300, 3e6 + 1e-9, -40}}}},
        {"not finite", {kNaN, 0, 0}, {6000, 0, 0}, 0.0, 300, 150,
         {{{kInf, 0, 0}}, {{1, kNaN, 0}}, {{2, -1, 0}}}},
    };
}

} // namespace

// Every class, as the samples fill it and in every shape: the library's classes answer their
// extents from their outlines' vertices where they can, and must answer what GetBound's polyline
// answers.
TEST_F(EntityTest, MemberExtents_AreTheExtentsOfItsBoundPolylineToTheBit)
{
    for (const ClassCase& c : allEntityClasses()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CKvAcEntity> made(CKvAcEntity::cast(c.desc()->create()));
        CKvAcEntity* e = made.get();
        ASSERT_NE(e, nullptr);
        expectExtentsOfItsBound(*e);
        populate(e);
        {
            SCOPED_TRACE("populated");
            expectExtentsOfItsBound(*e);
        }
        for (const Shape& s : shapes())
            for (bool variableSection : {false, true}) {
                SCOPED_TRACE(testing::Message() << s.what << (variableSection ? ", variable section" : ""));
                reshape(e, s, variableSection);
                expectExtentsOfItsBound(*e);
            }
    }
}

namespace {

// An outline that has vertices, widths, an elevation and a normal of its own already.
std::unique_ptr<AcDbPolyline> usedOutline()
{
    auto poly = std::make_unique<AcDbPolyline>();
    poly->addVertexAt(0, AcGePoint2d(1, 2), 0.3, 4, 5);
    poly->addVertexAt(1, AcGePoint2d(-0.0, 7));
    poly->setConstantWidth(9);
    poly->setElevation(-250);
    poly->setNormal(AcGeVector3d(0, 0.6, 0.8));
    poly->setClosed(false);
    return poly;
}

void expectSamePolyline(const AcDbPolyline& got, const AcDbPolyline& want)
{
    ASSERT_EQ(got.numVerts(), want.numVerts());
    for (unsigned i = 0; i < got.numVerts(); ++i) {
        const AcDbPolyline::Vertex &a = got.vertices()[i], &b = want.vertices()[i];
        for (const auto& [x, y] : {std::pair(a.point.x, b.point.x), std::pair(a.point.y, b.point.y), std::pair(a.bulge, b.bulge),
                                   std::pair(a.startWidth, b.startWidth), std::pair(a.endWidth, b.endWidth)})
            EXPECT_EQ(bits(x), bits(y)) << "vertex " << i;
    }
    EXPECT_EQ(got.isClosed(), want.isClosed());
    EXPECT_EQ(bits(got.elevation()), bits(want.elevation()));
    expectSameBits(AcGePoint3d::kOrigin + got.normal(), AcGePoint3d::kOrigin + want.normal());
}

// The closed bound copied into an outline: GetBound's points and bulges, at the outline's own
// constant width, closed; the outline's elevation and normal kept. Untouched without a bound.
void expectClosedBoundThroughItsPolyline(const CKvAcEntity& e)
{
    AcDbPolyline bound;
    const int has = e.GetBound(bound);
    for (bool used : {false, true}) {
        SCOPED_TRACE(used ? "into a used outline" : "into a new outline");
        auto got = used ? usedOutline() : std::make_unique<AcDbPolyline>();
        const auto before = used ? usedOutline() : std::make_unique<AcDbPolyline>();
        ASSERT_EQ(AcEntPubFun::GetClosedBoundOf(e, *got), has);
        if (!has) {
            expectSamePolyline(*got, *before);
            continue;
        }
        double width = 0.0;
        before->getConstantWidth(width);
        AcDbPolyline want;
        want.setConstantWidth(width);
        want.setElevation(before->elevation());
        want.setNormal(before->normal());
        want.setClosed(true);
        for (unsigned i = 0; i < bound.numVerts(); ++i) {
            const AcDbPolyline::Vertex& v = bound.vertices()[i];
            want.addVertexAt(i, v.point, v.bulge, width, width);
        }
        expectSamePolyline(*got, want);
    }
}

} // namespace

// The closed bound a member copies into an outline, for every class, as the samples fill it and
// in every shape: what GetBound's polyline copied vertex by vertex gives, the outline's own
// elevation, widths and normal kept.
TEST_F(EntityTest, ClosedBound_IsItsBoundPolylineCopiedVertexByVertex)
{
    for (const ClassCase& c : allEntityClasses()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CKvAcEntity> made(CKvAcEntity::cast(c.desc()->create()));
        ASSERT_NE(made, nullptr);
        expectClosedBoundThroughItsPolyline(*made);
        populate(made.get());
        expectClosedBoundThroughItsPolyline(*made);
        for (const Shape& s : shapes())
            for (bool variableSection : {false, true}) {
                SCOPED_TRACE(testing::Message() << s.what << (variableSection ? ", variable section" : ""));
                reshape(made.get(), s, variableSection);
                expectClosedBoundThroughItsPolyline(*made);
            }
    }
}

namespace {

// A support's extents as its spans' chords and polylines give them, with a polyline made of each.
Acad::ErrorStatus supportExtentsThroughPolylines(const CKvAcLiangZZ& zz, AcDbExtents& extents)
{
    auto addPolyline = [](const AcDbPolyline& poly, AcDbExtents& to) {
        AcDbExtents own;
        if (poly.getGeomExtents(own) == Acad::eOk)
            to.addExt(own);
    };
    AcDbExtents all;
    for (int k = 0; k < zz.GetKuaCount(); ++k) {
        const CKvAcLiangKua* span = zz.GetKua(k);
        const std::vector<KvVertex> chord{{span->GetBeginPoint(), span->GetBulge()}, {span->GetEndPoint()}};
        addPolyline(*polylineOf(chord, false), all);
        AcDbPolyline poly;
        if (!span->GetBound(poly))
            continue;
        bool finite = std::isfinite(poly.elevation());
        for (unsigned i = 0; i < poly.numVerts(); ++i) {
            AcGePoint2d pt;
            double bulge = 0.0;
            poly.getPointAt(i, pt);
            poly.getBulgeAt(i, bulge);
            finite = finite && std::isfinite(pt.x) && std::isfinite(pt.y) && std::isfinite(bulge);
        }
        // Not finite: read back into an outline and made again.
        if (!finite) {
            const KvOutline again = KvOutline::fromPolyline(poly);
            addPolyline(*polylineOf(again.vertices, again.closed), all);
        } else if (poly.numVerts() > 0) {
            addPolyline(poly, all);
        }
    }
    if (all.isEmpty())
        return Acad::eInvalidExtents;
    extents = all;
    return Acad::eOk;
}

} // namespace

// A support's extents hold its spans' chords and outlines, as those polylines give them: spans
// in every shape, one after another in one support.
TEST_F(EntityTest, SupportExtents_AreItsSpansPolylinesExtentsToTheBit)
{
    CKvAcLiangZZ zz;
    auto expectAsPolylines = [&zz] {
        AcDbExtents got = untouched(), want = untouched();
        const Acad::ErrorStatus wantStatus = supportExtentsThroughPolylines(zz, want);
        expectSameAnswer(zz.getGeomExtents(got), got, wantStatus, want);
    };
    expectAsPolylines();
    for (const Shape& s : shapes())
        for (bool ownOutline : {false, true}) {
            SCOPED_TRACE(testing::Message() << s.what << (ownOutline ? ", its own outline" : ", its band"));
            auto span = std::make_unique<CKvAcLiangKua>(s.begin, s.end, s.bulge, 0.0);
            span->SetWidth(s.width);
            if (ownOutline)
                span->SetPolyKua(*polylineOf(s.outline, s.closed));
            CKvAcLiangZZ alone;
            alone.InsertKua(-1, span.get());
            AcDbExtents got = untouched(), want = untouched();
            const Acad::ErrorStatus wantStatus = supportExtentsThroughPolylines(alone, want);
            expectSameAnswer(alone.getGeomExtents(got), got, wantStatus, want);
            zz.InsertKua(-1, std::move(span));
            expectAsPolylines();
        }
}

namespace {
// A beam made outside the library whose outline is wider than its band.
class WideOutlineBeam : public CKvAcLiang {
public:
    ACRX_DECLARE_MEMBERS(WideOutlineBeam);
    int GetBound(AcDbPolyline& poly) const override
    {
        KvOutline::band(GetBorder(), 1000.0, 1000.0).toPolyline(poly);
        return 1;
    }
};
} // namespace
ACRX_DXF_DEFINE_MEMBERS(WideOutlineBeam, CKvAcLiang, 29, 0, 0, WIDEOUTLINEBEAM, TESSARELTEST)

// A class made outside the library answers its extents and closed bound by its own GetBound.
TEST_F(EntityTest, MemberExtents_OfAClassMadeElsewhereFollowItsOwnBound)
{
    WideOutlineBeam::rxInit();
    {
        WideOutlineBeam beam;
        beam.SetBorder(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)));
        beam.SetWidth(300);
        AcDbExtents got;
        EXPECT_EQ(beam.getGeomExtents(got), Acad::eOk);
        expectSameBits(got.minPoint(), AcGePoint3d(0, -1000, 0));
        expectSameBits(got.maxPoint(), AcGePoint3d(6000, 1000, 0));
        AcDbPolyline outline;
        ASSERT_EQ(AcEntPubFun::GetClosedBoundOf(beam, outline), 1);
        AcDbPolyline wide;
        beam.GetBound(wide);
        wide.setClosed(true);
        expectSamePolyline(outline, wide);
    }
    deleteAcRxClass(WideOutlineBeam::desc());
}
