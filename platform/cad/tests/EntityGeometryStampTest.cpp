// The geometry stamp of an entity: what a caller that kept an entity's geometry relies on to
// know it is still current. It moves on every write of the geometry, stays on writes of the
// common properties, and no two objects share one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "DbTestFixture.h"
#include "cad/AcDbArc.h"
#include "cad/AcDbCircle.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGePoint2d.h"

namespace {

// One row of the table below. The loop builds an entity with make, stores it, opens it again for
// write, runs write on it and then compares the stamp with the one read just before. keepsStamp is
// the expected outcome: true for a write that must leave the stamp alone, false for one that must
// move it.
struct Write {
    const char* name;
    std::function<AcDbEntity*()> make;
    std::function<void(AcDbEntity&)> write;
    bool keepsStamp;
};

// Each maker returns a raw pointer to an object no one owns yet. The first test hands it to the
// block table record, the second puts it in a unique_ptr or deletes it.
AcDbEntity* line() { return new AcDbLine({0, 0, 0}, {100, 0, 0}); }
AcDbEntity* polyline()
{
    auto* p = new AcDbPolyline;
    p->addVertexAt(0, {0, 0});
    p->addVertexAt(1, {100, 0});
    return p;
}
AcDbEntity* circle() { return new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 50); }
AcDbEntity* arc() { return new AcDbArc({0, 0, 0}, 50, 0.0, 1.0); }

TEST_F(DbTest, GeometryStamp_MovesOnGeometryWrites_StaysOnCommonProperties)
{
    const std::vector<Write> writes = {
        {"line end", line, [](AcDbEntity& e) { static_cast<AcDbLine&>(e).setEndPoint({50, 50, 0}); }, false},
        {"line reversed", line, [](AcDbEntity& e) { static_cast<AcDbLine&>(e).reverseCurve(); }, false},
        {"polyline point", polyline, [](AcDbEntity& e) { static_cast<AcDbPolyline&>(e).setPointAt(1, {9, 9}); }, false},
        {"polyline closed", polyline, [](AcDbEntity& e) { static_cast<AcDbPolyline&>(e).setClosed(true); }, false},
        {"polyline width", polyline, [](AcDbEntity& e) { static_cast<AcDbPolyline&>(e).setConstantWidth(5); }, false},
        {"polyline emptied", polyline, [](AcDbEntity& e) { static_cast<AcDbPolyline&>(e).reset(false, 0); }, false},
        {"circle radius", circle, [](AcDbEntity& e) { static_cast<AcDbCircle&>(e).setRadius(7); }, false},
        {"arc start", arc, [](AcDbEntity& e) { static_cast<AcDbArc&>(e).setStartAngle(0.5); }, false},
        {"moved", circle,
         [](AcDbEntity& e) { e.transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))); }, false},
        {"filed from another", line,
         [](AcDbEntity& e) {
             // The source lives on the stack and is never appended, so this row covers geometry
             // that arrives through copyFrom and not through a setter.
             AcDbLine other({5, 5, 0}, {6, 6, 0});
             // A failed ASSERT returns from this lambda only, so the loop still goes on to its own
             // stamp check.
             ASSERT_EQ(e.copyFrom(&other), Acad::eOk);
         },
         false},
        {"test entity's own value", [] { return new DbTestEntity; },
         [](AcDbEntity& e) { static_cast<DbTestEntity&>(e).setValue(3); }, false},
        {"colour", line, [](AcDbEntity& e) { e.setColorIndex(1); }, true},
        {"layer", arc, [](AcDbEntity& e) { e.setLayer(L"0"); }, true},
        {"linetype", circle, [](AcDbEntity& e) { e.setLinetype(L"ByLayer"); }, true},
        {"visibility", polyline, [](AcDbEntity& e) { e.setVisibility(AcDb::kInvisible); }, true},
        {"persistent reactor", line, [](AcDbEntity& e) { e.addPersistentReactor(e.blockId()); }, true},
        {"opened for write only", circle, [](AcDbEntity&) {}, true},
    };
    for (const Write& w : writes) {
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite), Acad::eOk);
        AcDbEntity* entity = w.make();
        AcDbObjectId id;
        ASSERT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
        // Both entity and space are closed before the entity is opened again by its id. The
        // reading below therefore comes after the open for write, and only what w.write does lies
        // between the two readings.
        entity->close();
        space->close();
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
        const std::uint64_t before = entity->geometryStamp();
        // Zero is ruled out as a stamp, and the next line shows that reading the stamp does not
        // move it.
        EXPECT_NE(before, 0u) << w.name;
        EXPECT_EQ(entity->geometryStamp(), before) << w.name << ": asked twice";
        w.write(*entity);
        // One comparison serves both kinds of row: "colour" expects true == true, "line end"
        // expects false == false.
        EXPECT_EQ(entity->geometryStamp() == before, w.keepsStamp) << w.name;
        entity->close();
    }
}

TEST_F(DbTest, GeometryStamp_NoTwoObjectsShareOne_OnlyTheClassesThatVouchFollowIt)
{
    std::unique_ptr<AcDbEntity> a(line()), b(line());
    std::unique_ptr<AcDbEntity> copy(static_cast<AcDbEntity*>(a->clone()));
    EXPECT_NE(a->geometryStamp(), b->geometryStamp());
    EXPECT_NE(copy->geometryStamp(), a->geometryStamp()) << "a clone";
    // The name is read for the message before the object is deleted.
    for (auto* vouching : {line(), polyline(), circle(), arc()}) {
        EXPECT_TRUE(vouching->followsGeometryStamp()) << vouching->isA()->name();
        delete vouching;
    }
    // The stamp of this class does move on setValue, as the first test shows, yet a moving stamp
    // alone is not enough for followsGeometryStamp to say yes.
    DbTestEntity plain;
    EXPECT_FALSE(plain.followsGeometryStamp()) << "a class that does not vouch";
}

} // namespace
