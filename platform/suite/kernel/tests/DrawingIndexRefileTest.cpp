// The drawing index and the kept outlines of its entities read an entity's geometry again only
// when its geometry stamp moved. After every kind of change, what they answer is what the
// geometry worked out afresh gives: extents, queries against a scan, and outlines.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "KernelFloor.h"
#include "TestPolylines.h"
#include "cad/AcDbArc.h"
#include "cad/AcDbCircle.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbLine.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AdsDb.h"
#include "cad/AdsRb.h"
#include "suite/entities/KvAcAreaEnt.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeArea.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SLPubFun_Bounds.h"
#include "suite/kernel/SpatialIndex.h"

// A polyline whose extents grow with its colour index: a class that does not vouch for its
// stamp, whose geometry reads what a colour write keeps.
class ColourGrownPolyline : public AcDbPolyline {
public:
    ACRX_DECLARE_MEMBERS(ColourGrownPolyline);
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override
    {
        if (Acad::ErrorStatus es = AcDbPolyline::getGeomExtents(extents); es != Acad::eOk)
            return es;
        // With colour index 200 the square from 10000,0 to 11000,1000 reports 9800,-200 to
        // 11200,1200. A colour write alone therefore moves the box, and an index that took colour
        // for a write that keeps the geometry would go on answering with the old one.
        const double grow = colorIndex();
        extents = AcDbExtents(extents.minPoint() - AcGeVector3d(grow, grow, 0),
                              extents.maxPoint() + AcGeVector3d(grow, grow, 0));
        return Acad::eOk;
    }
};
ACRX_DXF_DEFINE_MEMBERS(ColourGrownPolyline, AcDbPolyline, 29, 0, 0, COLOURGROWNPOLYLINE, TESSARELTEST)

// A beam whose outline widens with its colour index: a subclass of a class that vouches.
class ColourWideBeam : public CKvAcLiang {
public:
    ACRX_DECLARE_MEMBERS(ColourWideBeam);
    int GetBound(AcDbPolyline& poly) const override
    {
        const CGeBorder border = GetBorder();
        // The beam's own width is left out on purpose: only the colour index sets the band, so
        // index 150 passes 250 for both widths. An outline kept across a colour write would differ
        // from the one worked out afresh.
        tessarel::suite::entities::KvOutline::band(border, 100.0 + colorIndex(), 100.0 + colorIndex()).toPolyline(poly);
        return 1;
    }
};
ACRX_DXF_DEFINE_MEMBERS(ColourWideBeam, CKvAcLiang, 29, 0, 0, COLOURWIDEBEAM, TESSARELTEST)

namespace {

using tessarel::suite::kernel::DrawingIndex;
using kerneltest::openedWrite;

// all() lists the ids in the order SetUp appends them. Scans built from it are compared with the
// index's answers as ordered lists, so a new member must be appended in SetUp and listed here at
// the same place, or correct answers would fail.
struct Members {
    AcDbObjectId line, pline, circle, arc, beam, wall, column, slab, masonry, hanger, support, grown, wide;
    std::vector<AcDbObjectId> all() const
    {
        return {line, pline, circle, arc, beam, wall, column, slab, masonry, hanger, support, grown, wide};
    }
};

// One step of a test. The name goes into the failure messages of the stage that follows, and apply
// does its own opening and closing of entities, so none is still open for write when the answers
// are checked.
struct Change {
    const char* name;
    std::function<void(Members&)> apply;
};

// Gives the reference value by asking the entity itself and never the index. An entity that a
// plain open refuses, as it does an erased one, counts as having no extents, and so does one whose
// extents come back empty.
bool freshExtents(const AcDbObjectId& id, AcDbExtents& out)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return false;
    const bool has = entity->getGeomExtents(out) == Acad::eOk && !out.isEmpty();
    entity->close();
    return has;
}

// Flattens the box to z = 0, so that the boxes used as probes and those compared with the index
// differ in x and y only.
AcDbExtents plan(const AcDbExtents& e)
{
    return AcDbExtents(AcGePoint3d(e.minPoint().x, e.minPoint().y, 0), AcGePoint3d(e.maxPoint().x, e.maxPoint().y, 0));
}

// std::to_string writes six decimals, so comparing two of these texts compares the boxes to about
// a millionth of a unit, and a failure prints both in readable form.
std::string text(const AcDbExtents& e)
{
    return std::to_string(e.minPoint().x) + "," + std::to_string(e.minPoint().y) + " .. " +
           std::to_string(e.maxPoint().x) + "," + std::to_string(e.maxPoint().y);
}

// What a set asks of an entity: marks that writes keeping the geometry change.
bool marked(const AcDbObjectId& id)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return false;
    resbuf* data = entity->xData(L"GEOMSTAMPTEST");
    // The cast gives null for plain lines, arcs and the like, so Is3DModified is asked only of
    // members.
    const auto* member = CKvAcEntity::cast(entity);
    // Colour index 256 means ByLayer, so an entity without a colour of its own does not count as
    // marked for its colour.
    const bool has = data || entity->colorIndex() != 256 || entity->visibility() == AcDb::kInvisible ||
                     !entity->extensionDictionary().isNull() || (member && member->Is3DModified());
    // The list returned by xData belongs to the caller. It is freed only here, after has was
    // worked out from the pointer.
    acutRelRb(data);
    entity->close();
    return has;
}

// Writes each edge as its start point and bulge, in order. The order matters to the comparison:
// the same outline begun at another vertex gives another text.
std::string text(const CGeArea& area)
{
    std::string out;
    for (int i = 0; i < area.GetBorderCount(); ++i) {
        const CGeBorder b = area.GetBorder(i);
        out += std::to_string(b.GetPointBegin().x) + "," + std::to_string(b.GetPointBegin().y) + "~" +
               std::to_string(b.GetBulge()) + " ";
    }
    return out;
}

// Holds a floor of differing entities, the index of its database and what the last stage saw. A
// test calls expectAsFresh once before any change and again after each one. That call checks the
// answers and also moves the remembered state on, so leaving out a stage would fold two changes
// into one comparison.
class DrawingIndexRefileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Sets up the runtime class descriptors of both test classes before the first object of
        // either is made, since casts and typed opens rely on them.
        ColourGrownPolyline::rxInit();
        ColourWideBeam::rxInit();
        // Extended data is stored under a registered application name, so the name has to be
        // registered before setTestXData writes with it.
        ASSERT_EQ(acdbRegApp(L"GEOMSTAMPTEST"), RTNORM);
        m.line = floor.append(new AcDbLine({0, 0, 0}, {3000, 0, 0}));
        auto* pline = new AcDbPolyline;
        testpolylines::setRectangle(*pline, 0, 1000, 2000, 2000);
        m.pline = floor.append(pline);
        m.circle = floor.append(new AcDbCircle({5000, 5000, 0}, AcGeVector3d::kZAxis, 400));
        m.arc = floor.append(new AcDbArc({8000, 5000, 0}, 500, 0.0, 1.5));
        m.beam = floor.beam({0, 4000, 0}, {6000, 4000, 0});
        auto* wall = new CKvAcWall;
        wall->SetBorder(CGeBorder({0, 8000, 0}, {6000, 8000, 0}));
        wall->SetWidth(200);
        m.wall = floor.append(wall);
        // The column, the hanger and the end of the support's span all lie at 3000,4000 on the
        // beam's line. A query around one of them must therefore return several ids, which puts
        // their order to the test as well.
        m.column = floor.column({3000, 4000, 0});
        auto* slab = new CKvAcBan;
        AcDbPolyline slabOutline;
        testpolylines::setRectangle(slabOutline, 0, 4000, 6000, 8000);
        slab->SetPoly(slabOutline);
        m.slab = floor.append(slab);
        auto* masonry = new CKvAcQTJJ(4, {0, 12000, 0}, {5000, 12000, 0}, 0.0);
        masonry->SetWidth(240);
        m.masonry = floor.append(masonry);
        auto* hanger = new CKvAcDiaoJin;
        hanger->SetInsertPt({3000, 4000, 0});
        hanger->SetVctX(AcGeVector3d::kXAxis);
        m.hanger = floor.append(hanger);
        auto* support = new CKvAcLiangZZ;
        support->InsertKua(-1, std::make_unique<CKvAcLiangKua>(AcGePoint3d(0, 4000, 0), AcGePoint3d(3000, 4000, 0), 0.0, 0.0));
        m.support = floor.append(support);
        auto* grown = new ColourGrownPolyline;
        testpolylines::setRectangle(*grown, 10000, 0, 11000, 1000);
        m.grown = floor.append(grown);
        auto* wide = new ColourWideBeam;
        wide->SetBorder(CGeBorder({10000, 4000, 0}, {14000, 4000, 0}));
        wide->SetWidth(200);
        m.wide = floor.append(wide);
        // Asked for after all members are appended, so the stage called "filled" covers entities
        // that were in the drawing before the test first turned to the index.
        index = DrawingIndex::of(&floor.db);
    }

    // Every entity's indexed extents and outline against its geometry worked out afresh, and
    // queries around its extents now and before against a scan.
    void expectAsFresh(const std::string& stage)
    {
        std::vector<AcDbExtents> probes;
        // The boxes of the previous stage are queried too. An entity that moved away must no
        // longer be found at its old place, and an entry left behind in the index would show there
        // as an extra id.
        for (const auto& [id, before] : lastSeen)
            probes.push_back(before);
        // Cleared only after the copy above. An entity that loses its extents, such as the erased
        // column, is thus still probed at its last box in this stage, and then forgotten.
        lastSeen.clear();
        for (const AcDbObjectId& id : m.all()) {
            AcDbExtents fresh, indexed;
            const bool has = !id.isErased() && freshExtents(id, fresh);
            const bool indexedHas = index->extentsOf(id, indexed);
            EXPECT_EQ(indexedHas, has) << stage << ": extents of " << id.handle().value();
            if (has && indexedHas) {
                EXPECT_EQ(text(indexed), text(plan(fresh))) << stage << ": extents of " << id.handle().value();
            }
            if (has) {
                probes.push_back(plan(fresh));
                lastSeen[id] = plan(fresh);
            }
            CGeArea kept, afresh;
            // Both calls answer the same question: GetBoundArea may answer from a kept outline and
            // is the one under test, while GetBound is the reference. An erased id is put to both
            // as well, and they must agree on its result.
            const int keptHas = SLPubFun::GetBoundArea(id, kept);
            const int afreshHas = SLPubFun::GetBound(id, afresh);
            EXPECT_EQ(keptHas, afreshHas) << stage << ": outline of " << id.handle().value();
            if (keptHas && afreshHas) {
                EXPECT_EQ(text(kept), text(afresh)) << stage << ": outline of " << id.handle().value();
            }
        }
        for (const AcDbExtents& probe : probes) {
            std::vector<AcDbObjectId> scanned;
            for (const AcDbObjectId& id : m.all()) {
                AcDbExtents e;
                if (id.isErased() || !freshExtents(id, e))
                    continue;
                // Equality counts, so boxes that merely touch along an edge meet, and the index
                // has to treat edges the same way. Heights play no part.
                if (e.minPoint().x <= probe.maxPoint().x && e.maxPoint().x >= probe.minPoint().x &&
                    e.minPoint().y <= probe.maxPoint().y && e.maxPoint().y >= probe.minPoint().y)
                    scanned.push_back(id);
            }
            EXPECT_EQ(index->query(probe), scanned) << stage << ": query " << text(probe);
        }
        expectSetsAndLogAsFresh(stage);
    }

    // A set of the index asking the marks, kept in step since the fill, against the marks asked
    // of every live entity; and each entity whose extents or marks changed since the last stage
    // is in the log since, as followers of the log read it.
    void expectSetsAndLogAsFresh(const std::string& stage)
    {
        constexpr int kMarkedSet = 41;
        std::vector<AcDbObjectId> scanned;
        std::set<AcDbObjectId> logged;
        // Read before this stage asks for the set, starting from the generation stored at the end
        // of the stage before. Only the ids are kept, so several log entries for one entity count
        // once.
        for (const tessarel::suite::kernel::IndexChange& change : index->changesSince(lastGeneration))
            logged.insert(change.id);
        for (const AcDbObjectId& id : m.all()) {
            AcDbExtents e;
            const bool live = !id.isErased();
            const bool mark = live && marked(id);
            if (mark)
                scanned.push_back(id);
            // One text holds both things followers care about. When the line from 0,0 to 3000,900
            // is given a colour, its box stays the same but " marked" is added, so a write that
            // keeps the geometry still has to reach the log.
            const std::string state = !live ? "erased" : (freshExtents(id, e) ? text(plan(e)) : "no extents") +
                                                             (mark ? " marked" : "");
            // An id seen for the first time has nothing to compare with, so the fill demands no
            // log entry. The check runs one way: an entity may be logged although its state reads
            // the same, as after a second colour write on a marked beam.
            if (auto was = lastState.find(id); was != lastState.end() && was->second != state) {
                EXPECT_TRUE(logged.count(id)) << stage << ": change of " << id.handle().value() << " logged";
            }
            lastState[id] = state;
        }
        // The same number, owner and function are passed at every stage, so one set is followed
        // through all changes. A new number for each stage would only test how a set is first
        // filled.
        EXPECT_EQ(index->idsOfSet(kMarkedSet, this, &marked), scanned) << stage << ": marked set";
        // Stored last, after the index has answered this stage's questions. Taken earlier, it
        // could let entries belonging to this stage count for the next one and hide a change that
        // was not logged there.
        lastGeneration = index->generation();
    }

    kerneltest::Floor floor;
    Members m;
    DrawingIndex* index = nullptr;
    std::map<AcDbObjectId, AcDbExtents> lastSeen;
    std::map<AcDbObjectId, std::string> lastState;
    std::uint64_t lastGeneration = 0;
};

void moveBy(AcDbObjectId id, double dx, double dy)
{
    openedWrite<AcDbEntity>(id, [&](AcDbEntity& e) { e.transformBy(AcGeMatrix3d::translation(AcGeVector3d(dx, dy, 0))); });
}

void setTestXData(AcDbEntity& e, int value)
{
    // Code 1001 opens the list with the application name, 1070 carries a 16-bit integer, and the
    // final 0 ends the argument list. The list stays the caller's after setXData, so it is
    // released here.
    resbuf* data = acutBuildList(1001, L"GEOMSTAMPTEST", 1070, value, 0);
    EXPECT_EQ(e.setXData(data), Acad::eOk);
    acutRelRb(data);
}

const Change kColumnErased = {"column erased", [](Members& m) {
                                  openedWrite<AcDbEntity>(m.column, [](AcDbEntity& e) { e.erase(true); });
                              }};
// A plain open refuses an erased object, so the last argument of acdbOpenObject is true here. In
// both lists this step must follow kColumnErased, which leaves the column erased for it.
const Change kColumnUnerased = {"column unerased", [](Members& m) {
                                    AcDbEntity* e = nullptr;
                                    ASSERT_EQ(acdbOpenObject(e, m.column, AcDb::kForWrite, true), Acad::eOk);
                                    e->erase(false);
                                    e->close();
                                }};

// The changes pile up on one floor and nothing is reset between them, so each starts from what the
// earlier ones left. Moving an entry in the list changes the geometry that later entries work on.
TEST_F(DrawingIndexRefileTest, EveryKindOfChange_IndexAndOutlinesAnswerAsWorkedOutAfresh)
{
    const std::vector<Change> changes = {
        // Geometry setters of each class.
        {"line end", [](Members& m) { openedWrite<AcDbLine>(m.line, [](AcDbLine& l) { l.setEndPoint({3000, 900, 0}); }); }},
        {"polyline point", [](Members& m) { openedWrite<AcDbPolyline>(m.pline, [](AcDbPolyline& p) { p.setPointAt(2, {2500, 2600}); }); }},
        {"polyline vertex added", [](Members& m) { openedWrite<AcDbPolyline>(m.pline, [](AcDbPolyline& p) { p.addVertexAt(1, {1000, -700}); }); }},
        {"polyline bulge", [](Members& m) { openedWrite<AcDbPolyline>(m.pline, [](AcDbPolyline& p) { p.setBulgeAt(0, 1.0); }); }},
        {"circle radius", [](Members& m) { openedWrite<AcDbCircle>(m.circle, [](AcDbCircle& c) { c.setRadius(900); }); }},
        {"circle centre", [](Members& m) { openedWrite<AcDbCircle>(m.circle, [](AcDbCircle& c) { c.setCenter({5200, 5600, 0}); }); }},
        {"arc end angle", [](Members& m) { openedWrite<AcDbArc>(m.arc, [](AcDbArc& a) { a.setEndAngle(4.0); }); }},
        {"beam line", [](Members& m) { openedWrite<CKvAcLiang>(m.beam, [](CKvAcLiang& b) { b.SetBorder(CGeBorder({0, 4500, 0}, {7000, 4500, 0})); }); }},
        {"beam width", [](Members& m) { openedWrite<CKvAcLiang>(m.beam, [](CKvAcLiang& b) { b.SetWidth(900); }); }},
        {"beam section of its own", [](Members& m) {
             openedWrite<CKvAcLiang>(m.beam, [](CKvAcLiang& b) {
                 AcDbPolyline own;
                 testpolylines::setRectangle(own, -500, 4000, 7500, 5200);
                 b.SetBoundActual(own);
                 b.SetBJM(1);
             });
         }},
        {"wall left width", [](Members& m) { openedWrite<CKvAcWall>(m.wall, [](CKvAcWall& w) { w.SetLeftWidth(150); }); }},
        {"column outline", [](Members& m) {
             openedWrite<CKvAcPole>(m.column, [](CKvAcPole& c) {
                 AcDbPolyline outline;
                 testpolylines::setRectangle(outline, 2000, 3000, 4200, 5100);
                 c.SetPoly(outline);
             });
         }},
        {"slab outline", [](Members& m) {
             openedWrite<CKvAcBan>(m.slab, [](CKvAcBan& s) {
                 AcDbPolyline outline;
                 testpolylines::setRectangle(outline, -100, 3900, 6500, 9000);
                 s.SetPoly(outline);
             });
         }},
        {"masonry end and width", [](Members& m) {
             openedWrite<CKvAcQTJJ>(m.masonry, [](CKvAcQTJJ& q) {
                 q.SetEndPt({5000, 14000, 0});
                 q.SetWidth(480);
             });
         }},
        {"hanger place and direction", [](Members& m) {
             openedWrite<CKvAcDiaoJin>(m.hanger, [](CKvAcDiaoJin& d) {
                 d.SetInsertPt({3300, 4100, 0});
                 d.SetVctX(AcGeVector3d::kYAxis);
             });
         }},
        {"support span changed in place", [](Members& m) {
             // The end point is changed through the span that GetKua returns, and no setter of the
             // support itself is called. The index must still answer with the new box.
             openedWrite<CKvAcLiangZZ>(m.support, [](CKvAcLiangZZ& z) { z.GetKua(0)->SetEndPoint({4500, 6000, 0}); });
         }},
        // transformBy.
        {"beam moved", [](Members& m) { moveBy(m.beam, 300, -200); }},
        {"polyline rotated", [](Members& m) {
             openedWrite<AcDbEntity>(m.pline, [](AcDbEntity& e) { e.transformBy(AcGeMatrix3d::rotation(0.7, AcGeVector3d::kZAxis, {1000, 1500, 0})); });
         }},
        {"hanger and masonry moved", [](Members& m) {
             moveBy(m.hanger, 0, 800);
             moveBy(m.masonry, 100, 100);
         }},
        // Fields read in: a copy of another entity of the class, by filing and field by field.
        {"polyline filed from another", [](Members& m) {
             AcDbPolyline other;
             // This box lies clear of where the polyline was before, so an entry left at the old
             // place would show up in the probes of the last stage's boxes.
             testpolylines::setRectangle(other, -3000, -3000, -1000, -2000);
             openedWrite<AcDbPolyline>(m.pline, [&](AcDbPolyline& p) { ASSERT_EQ(p.copyFrom(&other), Acad::eOk); });
         }},
        {"beam copied from another", [](Members& m) {
             CKvAcLiang other;
             other.SetBorder(CGeBorder({-4000, 0, 0}, {-4000, 6000, 0}));
             other.SetWidth(350);
             openedWrite<CKvAcLiang>(m.beam, [&](CKvAcLiang& b) { ASSERT_EQ(b.copyFrom(&other), Acad::eOk); });
         }},
        // Writes that keep the geometry.
        {"colour", [](Members& m) {
             // Colour 3 differs from 256, so all five must be in the marked set afterwards, while
             // their extents and outlines have to read as before.
             for (AcDbObjectId id : {m.line, m.beam, m.column, m.masonry, m.hanger})
                 openedWrite<AcDbEntity>(id, [](AcDbEntity& e) { e.setColorIndex(3); });
         }},
        {"layer and visibility", [](Members& m) {
             openedWrite<AcDbEntity>(m.circle, [](AcDbEntity& e) {
                 // The layer is nothing that marked() asks about; being invisible is what puts the
                 // circle into the marked set.
                 e.setLayer(L"0");
                 e.setVisibility(AcDb::kInvisible);
             });
         }},
        {"recognised mark", [](Members& m) { openedWrite<CKvAcLiang>(m.beam, [](CKvAcLiang& b) { b.SetRecognise(1); }); }},
        {"member marks", [](Members& m) {
             for (AcDbObjectId id : {m.beam, m.wall, m.column, m.slab, m.hanger})
                 openedWrite<CKvAcEntity>(id, [](CKvAcEntity& e) {
                     e.AppendTypeModify(6);
                     e.RemoveTypeModify(2);
                     // Of the four writes in this step, this is the one marked() reads.
                     e.Set3DModified(1);
                     e.SetPrivateAttr(1);
                 });
         }},
        {"beam haunches, cantilever heights and display bits", [](Members& m) {
             openedWrite<CKvAcLiang>(m.beam, [](CKvAcLiang& b) {
                 auto* haunch = new CJiaYeCommParm;
                 haunch->SetJiaYeCommParm(1, 1, 600, 300, 400, L"");
                 b.InsertJiaYeComm(AcDbHandle(0x1F), {3000, 4000, 0}, haunch);
                 b.SetXTinfo(3, 500, 1200, 400, 1000);
                 b.SetShowJZBZ(0);
                 b.SetShowInfo(255);
             });
             // A second opening for write, so adding the haunch and taking it off are separate
             // writes. The answers are checked once, after both.
             openedWrite<CKvAcLiang>(m.beam, [](CKvAcLiang& b) {
                 b.DelJiaYeComm(AcDbHandle(0x1F), 2);
                 b.ReleaseJiaYeInfo();
             });
         }},
        {"masonry wall link", [](Members& m) { openedWrite<CKvAcQTJJ>(m.masonry, [](CKvAcQTJJ& q) { q.SetWallHdl(L"1F"); }); }},
        {"extended data", [](Members& m) { openedWrite<AcDbEntity>(m.wall, [](AcDbEntity& e) { setTestXData(e, 7); }); }},
        {"extension dictionary and reactor", [](Members& m) {
             openedWrite<AcDbEntity>(m.slab, [&](AcDbEntity& e) {
                 EXPECT_EQ(e.createExtensionDictionary(), Acad::eOk);
                 e.addPersistentReactor(m.support);
             });
         }},
        {"opened for write, nothing written", [](Members& m) {
             for (AcDbObjectId id : m.all())
                 openedWrite<AcDbEntity>(id, [](AcDbEntity&) {});
         }},
        // Geometry that reads what a kept write changes: the classes do not vouch for it.
        {"colour of a polyline grown by it", [](Members& m) { openedWrite<AcDbEntity>(m.grown, [](AcDbEntity& e) { e.setColorIndex(200); }); }},
        {"colour of a beam widened by it", [](Members& m) { openedWrite<AcDbEntity>(m.wide, [](AcDbEntity& e) { e.setColorIndex(150); }); }},
        // Erase and unerase.
        kColumnErased,
        kColumnUnerased,
    };
    // Comes before any change, so the index, the marked set and the remembered boxes are filled
    // here. The later stages then test how they are brought up to date and not a first reading.
    expectAsFresh("filled");
    for (const Change& change : changes) {
        change.apply(m);
        expectAsFresh(change.name);
    }
}

TEST_F(DrawingIndexRefileTest, UndoneChanges_AndTheChangeMadeAgain_AnswerAsWorkedOutAfresh)
{
    expectAsFresh("filled");
    const std::vector<Change> undone = {
        {"beam moved", [](Members& m) { moveBy(m.beam, 0, 3000); }},
        {"masonry widened and hanger turned", [](Members& m) {
             openedWrite<CKvAcQTJJ>(m.masonry, [](CKvAcQTJJ& q) { q.SetWidth(900); });
             openedWrite<CKvAcDiaoJin>(m.hanger, [](CKvAcDiaoJin& d) { d.SetVctX(AcGeVector3d(1, 1, 0)); });
         }},
        {"circle grown", [](Members& m) { openedWrite<AcDbCircle>(m.circle, [](AcDbCircle& c) { c.setRadius(2000); }); }},
        {"colour only", [](Members& m) {
             openedWrite<AcDbEntity>(m.beam, [](AcDbEntity& e) { e.setColorIndex(5); });
             // The two writes look alike but ask for different results: the beam's box must stay,
             // while this polyline's box grows by 90 each way, to 9910,-90 and 11090,1090.
             openedWrite<AcDbEntity>(m.grown, [](AcDbEntity& e) { e.setColorIndex(90); });
         }},
        {"support span changed in place", [](Members& m) {
             openedWrite<CKvAcLiangZZ>(m.support, [](CKvAcLiangZZ& z) { z.GetKua(0)->SetBeginPoint({-2000, 4000, 0}); });
         }},
        // Writes that keep the geometry, undone.
        {"extension dictionary of a beam", [](Members& m) {
             openedWrite<AcDbEntity>(m.beam, [](AcDbEntity& e) { EXPECT_EQ(e.createExtensionDictionary(), Acad::eOk); });
         }},
        {"extended data of a wall", [](Members& m) { openedWrite<AcDbEntity>(m.wall, [](AcDbEntity& e) { setTestXData(e, 9); }); }},
        {"layer and visibility of a circle", [](Members& m) {
             openedWrite<AcDbEntity>(m.circle, [](AcDbEntity& e) {
                 e.setLayer(L"0");
                 e.setVisibility(AcDb::kInvisible);
             });
         }},
        {"marks of a column and a hanger", [](Members& m) {
             for (AcDbObjectId id : {m.column, m.hanger})
                 openedWrite<CKvAcEntity>(id, [](CKvAcEntity& e) { e.Set3DModified(1); });
         }},
        {"colour and extended data where the class keeps no stamp", [](Members& m) {
             // For two of these the colour is geometry: the box of grown shrinks from a margin of
             // 90 to 40, and wide passes 140 for both widths. The undo has to bring the earlier
             // box and outline back together with the marks.
             for (AcDbObjectId id : {m.support, m.grown, m.wide})
                 openedWrite<AcDbEntity>(id, [](AcDbEntity& e) {
                     e.setColorIndex(40);
                     setTestXData(e, 2);
                 });
         }},
        // Erase and unerase, undone.
        kColumnErased,
        kColumnUnerased,
    };
    for (const Change& change : undone) {
        // The group gathers every write of the change, so the single undo below takes back the
        // masonry's width and the hanger's direction together.
        floor.db.startUndoGroup();
        change.apply(m);
        floor.db.endUndoGroup();
        expectAsFresh(std::string(change.name) + ", made");
        ASSERT_EQ(floor.db.undo(), Acad::eOk);
        expectAsFresh(std::string(change.name) + ", undone");
        // Runs the change a second time, with no redo and no undo group, and its result stays for
        // the next entry. The beam moved by 3000 goes from y = 4000 to 7000, back to 4000 and
        // again to 7000. The column likewise ends its first entry erased, as the unerase after it
        // needs.
        change.apply(m);
        expectAsFresh(std::string(change.name) + ", made again");
    }
}

} // namespace
