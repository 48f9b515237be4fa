// What members draw: their outline, as pline draws the polyline GetBound answers, and what they
// draw besides through the drawing interface's polyline-free calls, as the polylines those stand
// for would draw it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DrawnAssertions.h"
#include "EntityTestSupport.h"
#include "SampleEntities.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGiDrawRecorder.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLineEnt.h"
#include "suite/entities/KvAcSteelBarEnt.h"

using namespace enttest;
using tessarel::cad::DrawnPrimitive;
using tessarel::cad::DrawRecorder;

namespace {

// A recorder that takes vertices drawn without a polyline through the polyline the drawing
// interface makes of them.
class ThroughPolylines : public DrawRecorder {
public:
    Adesk::Boolean plineVertices(Adesk::UInt32 numVertices, const AcGePoint2d* points, const double* bulges,
                                 double elevation, bool closed) override
    {
        return AcGiWorldGeometry::plineVertices(numVertices, points, bulges, elevation, closed);
    }
};

// Classes that draw themselves their own way, not their outline first.
bool drawsItsOwnWay(CKvAcEntity* e)
{
    return CKvAcChengJin::cast(e) || CKvAcFSJ::cast(e) || CKvAcBanJin::cast(e) || CKvAcUXFBJ::cast(e);
}

// The entity drawn is what it draws through polylines; one whose outline is drawn first draws it
// as pline draws the polyline GetBound answers.
void expectDrawnAsThroughPolylines(CKvAcEntity* e, bool outlineFirst, const std::string& what)
{
    DrawRecorder direct;
    ThroughPolylines throughPolylines;
    direct.draw(e);
    throughPolylines.draw(e);
    const std::vector<DrawnPrimitive>& got = direct.primitives();
    const std::vector<DrawnPrimitive>& want = throughPolylines.primitives();
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        expectSameDrawn(got[i], want[i], what + " primitive " + std::to_string(i));
        EXPECT_TRUE(hasSamePointBits(got[i], want[i])) << what << " primitive " << i;
    }
    AcDbPolyline bound;
    if (!outlineFirst || !e->GetBound(bound))
        return;
    DrawRecorder outline;
    outline.pline(bound);
    ASSERT_FALSE(got.empty()) << what;
    expectSameDrawn(got.front(), outline.primitives().front(), what + " outline");
    EXPECT_TRUE(hasSamePointBits(got.front(), outline.primitives().front())) << what << " outline";
}

std::unique_ptr<CKvAcEntity> populated(const ClassCase& c)
{
    std::unique_ptr<CKvAcEntity> e(CKvAcEntity::cast(c.desc()->create()));
    if (e)
        populate(e.get());
    return e;
}

} // namespace

// Every class as the sample fills it; then each line member on straight, arc, nearly straight,
// reversed and zero-length axes, of widths off centre, centred and none, a beam with and without
// its own section outline; each point member on outlines open and closed, bulged, raised, with
// sides of no length, of one vertex and none.
TEST_F(EntityTest, Draw_EachKindAndShape_IsWhatItDrawsThroughPolylines)
{
    for (const ClassCase& c : allEntityClasses()) {
        std::unique_ptr<CKvAcEntity> e = populated(c);
        ASSERT_NE(e, nullptr) << c.name;
        expectDrawnAsThroughPolylines(e.get(), !drawsItsOwnWay(e.get()), c.name);
    }

    struct Axis {
        const char* what;
        AcGePoint3d begin, end;
        double bulge;
    };
    const Axis axes[] = {
        {"straight", {0, 0, 0}, {6000, 0, 0}, 0.0},
        {"slanted raised", {-1250.5, 300, 3000}, {4000, 2100.25, 3000}, 0.0},
        {"ends at two heights", {0, 0, 3000}, {4000, 2000, 3600}, 0.25},
        {"arc", {0, 0, 0}, {6000, 0, 0}, 0.5},
        {"arc the other way", {6000, 6000, 0}, {0, 0, 0}, -1.0},
        {"bulge too small to bend", {0, 0, 0}, {6000, 0, 0}, 1e-12},
        {"bulge too small, other sense", {0, 0, 0}, {0, 6000, 0}, -1e-12},
        {"signed zeros", {-0.0, -0.0, -0.0}, {0.0, 5000, -0.0}, -0.0},
        {"no length", {100, 100, 0}, {100, 100, 0}, 0.0},
    };
    struct Widths {
        double width, left;
        bool leftSet;
    };
    const Widths widths[] = {{300, 100, true}, {250, 0, false}, {200, 0, true}, {0, 0, false}};
    for (const ClassCase& c : allEntityClasses()) {
        if (!c.desc()->isDerivedFrom(CKvAcOneLineEnt::desc()))
            continue;
        for (const Axis& axis : axes)
            for (const Widths& w : widths)
                for (int bjm : {0, 1}) {
                    std::unique_ptr<CKvAcEntity> e = populated(c);
                    auto* line = CKvAcOneLineEnt::cast(e.get());
                    auto* beam = CKvAcLiang::cast(e.get());
                    if (bjm && !beam)
                        continue;
                    if (beam)
                        beam->SetBJM(bjm);
                    line->SetBorder(CGeBorder(axis.begin, axis.end, axis.bulge));
                    line->SetWidth(w.width);
                    if (w.leftSet)
                        line->SetLeftWidth(w.left);
                    expectDrawnAsThroughPolylines(e.get(), true,
                                                  std::string(c.name) + " " + axis.what + " width " +
                                                      std::to_string(w.width) + " bjm " + std::to_string(bjm));
                }
    }

    struct Outline {
        const char* what;
        std::vector<AcDbPolyline::Vertex> vertices;
        bool closed;
        double elevation;
    };
    const Outline outlines[] = {
        {"square", {{{-250, -250}, 0}, {{250, -250}, 0}, {{250, 250}, 0}, {{-250, 250}, 0}}, true, 0.0},
        {"round", {{{-300, 0}, 1.0}, {{300, 0}, 1.0}}, true, 0.0},
        {"bulged open, raised",
         {{{0, 0}, 0.25}, {{800, 0}, -1e-12}, {{800, 600}, 1e-12}, {{0, 600}, -0.5}},
         false,
         3600.0},
        {"sides of no length", {{{5, 5}, 0.5}, {{5, 5}, 0}, {{9, 5}, 0}, {{9, 5}, 0}, {{9, 9}, 0}}, true, -0.0},
        {"one vertex", {{{10, 20}, 0.5}}, true, 0.0},
        {"none", {}, true, 0.0},
    };
    for (const ClassCase& c : allEntityClasses())
        for (const Outline& o : outlines) {
            if (!c.desc()->isDerivedFrom(CKvAcDotPolyEnt::desc()))
                break;
            std::unique_ptr<CKvAcEntity> e = populated(c);
            auto* point = CKvAcDotPolyEnt::cast(e.get());
            AcDbPolyline poly;
            poly.setVertices(o.vertices);
            poly.setClosed(o.closed);
            poly.setElevation(o.elevation);
            point->SetPoly(poly);
            expectDrawnAsThroughPolylines(e.get(), !drawsItsOwnWay(e.get()), std::string(c.name) + " " + o.what);
        }
}
