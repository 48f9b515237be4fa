// The drawing index: made on the first query, then kept in step by the database's own
// notifications, with a log of what changed since a generation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "KernelFloor.h"
#include "cad/AcDbCircle.h"
#include "cad/AcDbDatabaseReactor.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbText.h"
#include "cad/AcDbXrecord.h"
#include "suite/kernel/SpatialIndex.h"

namespace {

using tessarel::suite::kernel::DrawingIndex;
using tessarel::suite::kernel::IndexChange;

AcDbExtents box(double x0, double y0, double x1, double y1)
{
    return AcDbExtents(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
}

bool finds(DrawingIndex& index, const AcDbExtents& where, AcDbObjectId id)
{
    for (const AcDbObjectId& hit : index.query(where))
        if (hit == id)
            return true;
    return false;
}

void moveBeam(AcDbObjectId id, AcGePoint3d from, AcGePoint3d to)
{
    kerneltest::openedWrite<CKvAcLiang>(id, [&](CKvAcLiang& b) { b.SetBorder(CGeBorder(from, to)); });
}

// The predicate of the predicate sets below: a beam wider than 400.
bool isWideBeam(AcDbObjectId id)
{
    CKvAcLiang* b = nullptr;
    if (acdbOpenObject(b, id, AcDb::kForRead) != Acad::eOk)
        return false;
    const bool w = b->GetWidth() > 400;
    b->close();
    return w;
}

// Entities appended one after another, each of a kind drawn at random, then erased or restored;
// what is live is listed as sorting by handle gives it.
class MadeEntities {
public:
    using Maker = std::function<AcDbObjectId(double y)>;
    struct Made {
        AcDbObjectId id;
        bool live = true;
    };
    MadeEntities(std::vector<Maker> kinds, unsigned seed) : kinds_(std::move(kinds)), rng_(seed) {}

    void makeSome(int count)
    {
        std::uniform_int_distribution<int> kind(0, static_cast<int>(kinds_.size()) - 1);
        for (int i = 0; i < count; ++i) {
            const double y = 1000.0 * static_cast<double>(made.size());
            made.push_back({kinds_[static_cast<std::size_t>(kind(rng_))](y)});
        }
    }
    void setErased(Made& m, bool erased)
    {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(acdbOpenObject(e, m.id, AcDb::kForWrite, true), Acad::eOk);
        e->erase(erased);
        e->close();
        m.live = !erased;
    }
    void eraseEveryThird()
    {
        for (std::size_t i = 0; i < made.size(); i += 3)
            setErased(made[i], true);
    }
    void eraseClass(const AcRxClass* cls)
    {
        for (Made& m : made)
            if (m.live && m.id.objectClass() == cls)
                setErased(m, true);
    }
    // The live entities of cls and its subclasses (all when null), shuffled, then sorted by handle.
    std::vector<AcDbObjectId> liveByHandle(const AcRxClass* cls)
    {
        std::vector<Made> live;
        for (const Made& m : made)
            if (m.live && (!cls || m.id.objectClass()->isDerivedFrom(cls)))
                live.push_back(m);
        std::shuffle(live.begin(), live.end(), rng_);
        std::sort(live.begin(), live.end(), [](const Made& a, const Made& b) { return a.id.handle() < b.id.handle(); });
        std::vector<AcDbObjectId> ids;
        for (const Made& m : live)
            ids.push_back(m.id);
        return ids;
    }

    std::vector<Made> made;

private:
    std::vector<Maker> kinds_;
    std::mt19937 rng_;
};

class DrawingIndexTest : public ::testing::Test {
protected:
    kerneltest::Floor floor;
};

TEST_F(DrawingIndexTest, FirstQuery_FillsFromModelSpaceInDrawingOrder)
{
    const AcDbObjectId a = floor.beam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId b = floor.column({3000, 0, 0});
    EXPECT_FALSE(DrawingIndex::exists(&floor.db));
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->size(), 2u);
    const auto hits = index->query(box(2900, -10, 3100, 10));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], a);
    EXPECT_EQ(hits[1], b);
    EXPECT_EQ(DrawingIndex::of(nullptr), nullptr);
}

TEST_F(DrawingIndexTest, KeptInStep_ThroughAppendModifyEraseAndUnerase)
{
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {6000, 0, 0});
    EXPECT_TRUE(finds(*index, box(100, -10, 200, 10), beam)) << "appended";

    moveBeam(beam, {0, 5000, 0}, {6000, 5000, 0});
    EXPECT_FALSE(finds(*index, box(100, -10, 200, 10), beam)) << "old place after modify";
    EXPECT_TRUE(finds(*index, box(100, 4990, 200, 5010), beam)) << "new place after modify";

    kerneltest::openedWrite<AcDbEntity>(beam, [](AcDbEntity& e) { e.erase(true); });
    EXPECT_FALSE(index->contains(beam));
    EXPECT_TRUE(index->query(box(-1e6, -1e6, 1e6, 1e6)).empty());

    AcDbEntity* erased = nullptr;
    ASSERT_EQ(acdbOpenObject(erased, beam, AcDb::kForWrite, true), Acad::eOk);
    erased->erase(false);
    erased->close();
    EXPECT_TRUE(finds(*index, box(100, 4990, 200, 5010), beam)) << "un-erased";
    EXPECT_EQ(index->idsOfClass(CKvAcEntity::desc()).size(), 1u);
}

// Told of a beam's change after the index, moves it once more while it is told: it takes the
// write inside the notification, asks the index a question meanwhile, and gives the write back,
// which tells no one again.
class MovesWhileTold : public AcDbDatabaseReactor {
public:
    void objectModified(const AcDbDatabase*, const AcDbObject* object) override
    {
        if (object->objectId() != beam)
            return;
        beam = AcDbObjectId();
        auto* b = const_cast<CKvAcLiang*>(CKvAcLiang::cast(object));
        ASSERT_EQ(b->upgradeOpen(), Acad::eOk);
        index->query(box(-1e6, -1e6, 1e6, 1e6)); // cannot read it now
        b->SetBorder(CGeBorder(AcGePoint3d(0, 7900, 0), AcGePoint3d(4000, 7900, 0)));
        ASSERT_EQ(b->downgradeOpen(), Acad::eOk);
    }
    DrawingIndex* index = nullptr;
    AcDbObjectId beam;
};

// Changes told of between two questions, in the orders a command makes them, each read at the
// next question: after each stage every entity's answers (held, followed, its extents, where a
// query finds it) are those of the drawing as it is now.
TEST_F(DrawingIndexTest, ChangesToldBetweenQuestions_ReadAtTheNextAsTheDrawingIsNow)
{
    std::vector<AcDbObjectId> beams;
    for (int i = 0; i < 8; ++i)
        beams.push_back(floor.beam({0, 1000.0 * i, 0}, {6000, 1000.0 * i, 0}));
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    index->size();
    const auto erase = [](AcDbObjectId id, bool erasing) {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite, true), Acad::eOk);
        e->erase(erasing);
        e->close();
    };
    const auto recolour = [](AcDbObjectId id) {
        kerneltest::openedWrite<AcDbEntity>(id, [](AcDbEntity& e) { e.setColorIndex(3); });
    };
    AcDbEntity* heldOpen = nullptr;
    const std::pair<const char*, std::function<void()>> stages[] = {
        {"moved twice", [&] { moveBeam(beams[0], {0, 100, 0}, {6000, 100, 0}); moveBeam(beams[0], {0, 200, 0}, {6000, 200, 0}); }},
        {"recoloured, then moved", [&] { recolour(beams[1]); moveBeam(beams[1], {0, 1300, 0}, {5000, 1300, 0}); }},
        {"moved, then erased", [&] { moveBeam(beams[2], {0, 2500, 0}, {6000, 2500, 0}); erase(beams[2], true); }},
        {"moved and erased, its room taken by a new one",
         [&] {
             moveBeam(beams[3], {0, 3500, 0}, {6000, 3500, 0});
             erase(beams[3], true);
             beams.push_back(floor.beam({0, 9000, 0}, {6000, 9000, 0}));
         }},
        {"the new one moved", [&] { moveBeam(beams.back(), {0, 9500, 0}, {3000, 9500, 0}); }},
        {"erased and un-erased", [&] { erase(beams[4], true); erase(beams[4], false); }},
        {"moved, erased, un-erased, moved", [&] {
             moveBeam(beams[5], {0, 5500, 0}, {6000, 5500, 0});
             erase(beams[5], true);
             erase(beams[5], false);
             moveBeam(beams[5], {0, 5700, 0}, {6000, 5700, 0});
         }},
        {"moved, and open for write again at the question",
         [&] {
             moveBeam(beams[6], {0, 6500, 0}, {6000, 6500, 0});
             ASSERT_EQ(acdbOpenObject(heldOpen, beams[6], AcDb::kForWrite), Acad::eOk);
             index->query(box(-1e6, -1e6, 1e6, 1e6)); // cannot read it yet
         }},
        {"closed without a change", [&] { heldOpen->close(); }},
        {"moved again", [&] { moveBeam(beams[6], {0, 6700, 0}, {6000, 6700, 0}); }},
        {"the erased one un-erased", [&] { erase(beams[2], false); }},
        {"moved, and moved again by a reactor that asked meanwhile",
         [&] {
             MovesWhileTold mover;
             mover.index = index;
             mover.beam = beams[7];
             floor.db.addReactor(&mover);
             moveBeam(beams[7], {0, 7500, 0}, {6000, 7500, 0});
             floor.db.removeReactor(&mover);
             EXPECT_TRUE(mover.beam.isNull()) << "the reactor was told";
         }},
    };
    for (const auto& [stage, apply] : stages) {
        SCOPED_TRACE(stage);
        apply();
        std::vector<AcDbObjectId> live;
        for (const AcDbObjectId& id : beams) {
            AcDbEntity* e = nullptr;
            const Acad::ErrorStatus es = acdbOpenObject(e, id, AcDb::kForRead);
            if (es == Acad::eWasOpenForWrite) { // read once it is closed: held as it was
                EXPECT_TRUE(index->contains(id));
                live.push_back(id);
                continue;
            }
            const bool open = es == Acad::eOk;
            AcDbExtents drawn;
            if (open) {
                ASSERT_EQ(e->getGeomExtents(drawn), Acad::eOk);
                e->close();
                live.push_back(id);
            }
            EXPECT_EQ(index->follows(id), open) << id.handle().value();
            EXPECT_EQ(index->contains(id), open) << id.handle().value();
            AcDbExtents held;
            ASSERT_EQ(index->extentsOf(id, held), open) << id.handle().value();
            if (open) {
                EXPECT_EQ(held.minPoint().x, drawn.minPoint().x) << id.handle().value();
                EXPECT_EQ(held.minPoint().y, drawn.minPoint().y) << id.handle().value();
                EXPECT_EQ(held.maxPoint().x, drawn.maxPoint().x) << id.handle().value();
                EXPECT_EQ(held.maxPoint().y, drawn.maxPoint().y) << id.handle().value();
                EXPECT_TRUE(finds(*index, drawn, id)) << id.handle().value();
            }
        }
        EXPECT_EQ(index->query(box(-1e6, -1e6, 1e6, 1e6)), live);
        EXPECT_EQ(index->size(), live.size());
    }
}

// Only entities that model space owns are indexed and logged, whatever classes the notifications
// name in turn: members of more classes than a pass usually meets, over and over, and objects
// of other kinds, one of them owned by model space as well.
TEST_F(DrawingIndexTest, NotificationsOfManyClasses_IndexAndLogOnlyEntitiesOfModelSpace)
{
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    struct Made {
        AcDbObjectId id;
        bool indexed;
    };
    std::vector<Made> made;
    const auto add = [&](AcDbObject* object, bool toModelSpace, bool indexed) {
        AcDbObjectId id;
        if (toModelSpace) {
            id = floor.append(static_cast<AcDbEntity*>(object));
        } else {
            ASSERT_EQ(floor.db.addAcDbObject(id, object), Acad::eOk);
            if (indexed) { // not an entity, yet owned by model space
                ASSERT_EQ(object->setOwnerId(floor.db.modelSpaceId()), Acad::eOk);
            }
            object->close();
        }
        made.push_back({id, indexed && toModelSpace});
    };
    for (int round = 0; round < 3; ++round) {
        const double y = 1000.0 * round;
        add(new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(100, y, 0)), true, true);
        add(new AcDbCircle(AcGePoint3d(200, y, 0), AcGeVector3d::kZAxis, 50), true, true);
        auto* text = new AcDbText;
        text->setPosition(AcGePoint3d(400, y, 0));
        text->setTextString(L"梁");
        add(text, true, true);
        add(new AcDbXrecord, false, true); // owned by model space, no entity
        add(new AcDbLine(AcGePoint3d(0, y + 10, 0), AcGePoint3d(100, y + 10, 0)), false, false); // no owner
        made.push_back({floor.beam({600, y, 0}, {900, y, 0}), true});
        made.push_back({floor.column({1200, y, 0}), true});
    }
    const std::uint64_t since = index->generation();
    for (const Made& m : made) // each told of once more, the classes in turn
        kerneltest::openedWrite<AcDbObject>(m.id, [](AcDbObject& o) { o.assertWriteEnabled(); });
    std::vector<AcDbObjectId> logged;
    for (const IndexChange& change : index->changesSince(since))
        logged.push_back(change.id);
    std::vector<AcDbObjectId> indexed;
    for (const Made& m : made) {
        EXPECT_EQ(index->contains(m.id), m.indexed) << m.id.handle().value();
        if (m.indexed)
            indexed.push_back(m.id);
    }
    EXPECT_EQ(logged, indexed);
    EXPECT_EQ(index->allIds(), indexed);
}

TEST_F(DrawingIndexTest, KeptInStep_ThroughUndo)
{
    const AcDbObjectId kept = floor.beam({0, 0, 0}, {6000, 0, 0});
    DrawingIndex* index = DrawingIndex::of(&floor.db);

    floor.db.startUndoGroup();
    const AcDbObjectId added = floor.beam({0, 1000, 0}, {6000, 1000, 0});
    moveBeam(kept, {0, 9000, 0}, {6000, 9000, 0});
    floor.db.endUndoGroup();
    ASSERT_EQ(floor.db.undo(), Acad::eOk);

    EXPECT_FALSE(index->contains(added)) << "an undone append leaves the index";
    EXPECT_TRUE(finds(*index, box(100, -10, 200, 10), kept)) << "an undone move puts the extents back";
    EXPECT_FALSE(finds(*index, box(100, 8990, 200, 9010), kept));
}

TEST_F(DrawingIndexTest, ClassSets_AnswerDerivedClassesAndFollowErase)
{
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId column = floor.column({0, 0, 0});
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    EXPECT_EQ(index->idsOfClass(CKvAcLiang::desc()), std::vector<AcDbObjectId>{beam});
    EXPECT_EQ(index->idsOfClass(CKvAcEntity::desc()), (std::vector<AcDbObjectId>{beam, column}));
    EXPECT_TRUE(index->idsOfClass(CKvAcEntity::desc(), false).empty()) << "exact class only";
    EXPECT_EQ(index->idsOfClassNamed(CKvAcPole::desc()->name()), std::vector<AcDbObjectId>{column});
    kerneltest::openedWrite<AcDbEntity>(column, [](AcDbEntity& e) { e.erase(true); });
    EXPECT_TRUE(index->idsOfClass(CKvAcPole::desc()).empty());
}

TEST_F(DrawingIndexTest, QueryOfClass_KeepsTheClassAndItsDerivedInDrawingOrder)
{
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId column = floor.column({3000, 0, 0});
    floor.beam({0, 5000, 0}, {6000, 5000, 0});
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    const AcDbExtents near = box(2900, -10, 3100, 10);
    EXPECT_EQ(index->queryOfClass(near, CKvAcLiang::desc()), std::vector<AcDbObjectId>{beam});
    EXPECT_EQ(index->queryOfClass(near, CKvAcPole::desc()), std::vector<AcDbObjectId>{column});
    EXPECT_EQ(index->queryOfClass(near, CKvAcEntity::desc()), (std::vector<AcDbObjectId>{beam, column}));
}

// Erasing or moving many entities leaves stale entries behind for a while; the answers stay exact.
TEST_F(DrawingIndexTest, ManyErasuresAndMovesBack_LeaveQueriesAndClassSetsExact)
{
    std::vector<AcDbObjectId> beams;
    for (int i = 0; i < 200; ++i)
        beams.push_back(floor.beam({0, 1000.0 * i, 0}, {6000, 1000.0 * i, 0}));
    const AcDbObjectId column = floor.column({3000, 0, 0});
    DrawingIndex* index = DrawingIndex::of(&floor.db);

    moveBeam(beams[0], {0, -5000, 0}, {6000, -5000, 0});
    index->query(box(-1e6, -1e6, 1e6, 1e6));
    moveBeam(beams[0], {0, 0, 0}, {6000, 0, 0});
    EXPECT_EQ(index->query(box(2900, -10, 3100, 10)), (std::vector<AcDbObjectId>{beams[0], column}))
        << "a beam moved away and back is found once";

    for (int i = 0; i < 190; ++i)
        kerneltest::openedWrite<AcDbEntity>(beams[i], [](AcDbEntity& e) { e.erase(true); });
    AcDbEntity* revived = nullptr;
    ASSERT_EQ(acdbOpenObject(revived, beams[5], AcDb::kForWrite, true), Acad::eOk);
    revived->erase(false);
    revived->close();

    std::vector<AcDbObjectId> live{beams[5]};
    live.insert(live.end(), beams.begin() + 190, beams.end());
    EXPECT_EQ(index->idsOfClass(CKvAcLiang::desc()), live);
    live.push_back(column);
    EXPECT_EQ(index->query(box(-1e6, -1e6, 1e6, 1e6)), live);
    EXPECT_EQ(index->idsOfClass(CKvAcEntity::desc()), live);
    EXPECT_EQ(index->query(box(2900, 4990, 3100, 5010)), std::vector<AcDbObjectId>{beams[5]});
    EXPECT_TRUE(index->query(box(2900, 5990, 3100, 6010)).empty()) << "an erased beam";
}

TEST_F(DrawingIndexTest, BatchesPutInAtOnceOrOneByOne_QueriesAnswerAsAScanOfTheExtents)
{
    // A first fill, then a batch large enough to be packed, then small batches added one by one,
    // with moves back and forth and erasures between: every query answers the entities whose
    // extents meet the box, in drawing order, each once.
    std::vector<AcDbObjectId> all;
    auto beamsAt = [&](int count, double y0) {
        for (int i = 0; i < count; ++i)
            all.push_back(floor.beam({0, y0 + 700.0 * i, 0}, {4000.0 + 37 * (i % 11), y0 + 700.0 * i, 0}));
    };
    beamsAt(150, 0);
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    std::vector<AcDbObjectId> erased;
    auto check = [&](const char* stage) {
        for (double x : {-500.0, 0.0, 1999.0, 4000.0, 4370.0, 9000.0})
            for (double y : {-1000.0, 0.0, 349.0, 700.0, 52500.0, 104950.0, 300000.0})
                for (double size : {0.0, 10.0, 5000.0}) {
                    const AcDbExtents where = box(x, y, x + size, y + size);
                    std::vector<AcDbObjectId> scanned;
                    for (const AcDbObjectId& id : all) {
                        if (std::find(erased.begin(), erased.end(), id) != erased.end())
                            continue;
                        AcDbEntity* entity = nullptr;
                        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
                        AcDbExtents ext;
                        const bool has = entity->getGeomExtents(ext) == Acad::eOk;
                        entity->close();
                        if (has && ext.minPoint().x <= where.maxPoint().x && ext.maxPoint().x >= where.minPoint().x &&
                            ext.minPoint().y <= where.maxPoint().y && ext.maxPoint().y >= where.minPoint().y)
                            scanned.push_back(id);
                    }
                    EXPECT_EQ(index->query(where), scanned) << stage << " at " << x << ", " << y << " size " << size;
                }
    };
    check("filled");
    beamsAt(400, 105000); // a batch as large as the tree
    check("large batch");
    for (int round = 0; round < 3; ++round) {
        beamsAt(20, 400000 + 20000.0 * round);
        moveBeam(all[static_cast<std::size_t>(round)], {0, -3000, 0}, {6000, -3000, 0});
        index->query(box(0, 0, 1, 1));
        moveBeam(all[static_cast<std::size_t>(round)], {0, 700.0 * round, 0}, {4000, 700.0 * round, 0});
        check("small batch");
    }
    for (int i = 10; i < 40; ++i) {
        kerneltest::openedWrite<AcDbEntity>(all[static_cast<std::size_t>(i)], [](AcDbEntity& e) { e.erase(true); });
        erased.push_back(all[static_cast<std::size_t>(i)]);
    }
    beamsAt(300, 600000); // packed again, the erased ones left out
    check("erased and packed");
}

// The ids of the list, less the erased ones, whose extents meet the box, in the list's order.
std::vector<AcDbObjectId> meetingByScan(const std::vector<AcDbObjectId>& ids, const std::vector<AcDbObjectId>& erased,
                                        const AcDbExtents& where)
{
    std::vector<AcDbObjectId> met;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        if (std::find(erased.begin(), erased.end(), id) != erased.end() ||
            acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
            continue;
        AcDbExtents ext;
        const bool has = entity->getGeomExtents(ext) == Acad::eOk;
        entity->close();
        const AcGePoint3d lo = ext.minPoint(), hi = ext.maxPoint();
        if (has && lo.x <= where.maxPoint().x && hi.x >= where.minPoint().x && lo.y <= where.maxPoint().y &&
            hi.y >= where.minPoint().y)
            met.push_back(id);
    }
    return met;
}

TEST_F(DrawingIndexTest, BeamsAcrossTheWholeFloor_QueriesAnswerAsAScanOfTheExtents)
{
    // Beams along whole grid lines, short beams and columns between, then some of each put in
    // one by one after the fill, a long beam moved short and back and a short one moved long,
    // erasures and a batch that packs the tree again: every query answers as the scan.
    std::vector<AcDbObjectId> all, erased;
    const double side = 40000;
    auto grid = [&](double offset) {
        for (int i = 0; i <= 8; ++i) {
            all.push_back(floor.beam({-500, offset + 5000.0 * i, 0}, {side + 500, offset + 5000.0 * i, 0}));
            all.push_back(floor.beam({offset + 5000.0 * i, -500, 0}, {offset + 5000.0 * i, side + 500, 0}));
        }
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j) {
                all.push_back(floor.beam({offset + 5000.0 * i + 1500, 5000.0 * j + 2500, 0},
                                         {offset + 5000.0 * i + 3500, 5000.0 * j + 2500, 0}));
                all.push_back(floor.column({offset + 5000.0 * i + 2500, 5000.0 * j + 1000, 0}));
            }
    };
    grid(0);
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    int met = 0;
    auto check = [&](const char* stage) {
        for (double x : {-600.0, 0.0, 2500.0, 12345.0, 39999.0, 40500.0})
            for (double y : {-600.0, 0.0, 2500.0, 20000.0, 35100.0, 41000.0})
                for (double size : {0.0, 150.0, 3000.0}) {
                    const AcDbExtents where = box(x, y, x + size, y + size);
                    const std::vector<AcDbObjectId> scanned = meetingByScan(all, erased, where);
                    EXPECT_EQ(index->query(where), scanned) << stage << " at " << x << ", " << y << " size " << size;
                    met += static_cast<int>(scanned.size());
                }
    };
    check("filled");
    all.push_back(floor.beam({-500, 17000, 0}, {side + 500, 17000, 0}));
    all.push_back(floor.beam({100, 100, 0}, {900, 100, 0}));
    moveBeam(all[0], {0, 2500, 0}, {900, 2500, 0});
    moveBeam(all[4], {12000, 12345, 0}, {12000, 39000, 0});
    check("one by one and moved");
    moveBeam(all[0], {-500, 0, 0}, {side + 500, 0, 0});
    for (int i = 1; i < 60; i += 3) {
        kerneltest::openedWrite<AcDbEntity>(all[static_cast<std::size_t>(i)], [](AcDbEntity& e) { e.erase(true); });
        erased.push_back(all[static_cast<std::size_t>(i)]);
    }
    check("moved back and erased");
    grid(100); // a batch as large as the tree
    check("packed again");
    EXPECT_GT(met, 500);
}

// Entities appended after the fill, read at the next question all at once or a few at a time,
// join the class lists in drawing order whatever order they were told of in.
TEST_F(DrawingIndexTest, EntitiesAppendedAfterTheFill_ClassListsInDrawingOrder)
{
    std::vector<AcDbObjectId> beams{floor.beam({0, 0, 0}, {6000, 0, 0})};
    std::vector<AcDbObjectId> all = beams;
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    for (int batch : {700, 3, 300}) {
        for (int i = 0; i < batch; ++i) {
            const double y = 1000.0 * static_cast<double>(all.size());
            if (i % 3 == 2) {
                all.push_back(floor.column({0, y, 0}));
                continue;
            }
            beams.push_back(floor.beam({0, y, 0}, {6000, y, 0}));
            all.push_back(beams.back());
        }
        EXPECT_EQ(index->idsOfClass(CKvAcLiang::desc()), beams) << batch;
        EXPECT_EQ(index->idsOfClass(CKvAcEntity::desc()), all) << batch;
        EXPECT_EQ(index->query(box(-1e9, -1e9, 1e9, 1e9)), all) << batch;
    }
}

// A class with subclasses answers the runs of several class lists as one list in handle order,
// as sorting the live entities of those classes by handle does; with erased entities left
// behind in their lists, a list emptied whole, and one, three, four or five lists asked.
TEST_F(DrawingIndexTest, ClassesOfManyLists_AnswerInHandleOrderAsSortedByHandle)
{
    auto member = [&](CKvAcEntity* e, double y) {
        if (auto* line = CKvAcOneLineEnt::cast(e))
            line->SetBorder(CGeBorder(AcGePoint3d(0, y, 0), AcGePoint3d(6000, y, 0)));
        return floor.append(e);
    };
    MadeEntities made({[&](double y) { return member(new CKvAcLiang, y); },
                       [&](double y) { return member(new CKvAcLianLiang, y); },
                       [&](double y) { return member(new CKvAcAnLiang, y); },
                       [&](double y) { return member(new CKvAcWall, y); },
                       [&](double y) { return floor.column({0, y, 0}); }},
                      7);
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    const AcRxClass* asked[] = {CKvAcEntity::desc(), CKvAcLiang::desc(), CKvAcTrimableEnt::desc(),
                                CKvAcPole::desc(), CKvAcAnLiang::desc()};
    auto check = [&](const char* step) {
        for (const AcRxClass* cls : asked)
            EXPECT_EQ(index->idsOfClass(cls), made.liveByHandle(cls)) << step << " " << cls->name();
    };
    made.makeSome(300);
    check("made");
    made.eraseEveryThird();
    check("a third erased");
    made.eraseClass(CKvAcAnLiang::desc());
    check("one class wholly erased");
    made.setErased(made.made[3], false);
    made.makeSome(40);
    check("one restored, more made");
}

// A set made without a class asks every indexed entity once, in handle order, as sorting the
// live entities by handle gives them: suite members of several classes and plain entities, with
// erased ones left behind in their class lists, one class erased whole, and entities put back
// in front of later ones of their class.
TEST_F(DrawingIndexTest, PredicateSetOfNoClass_AsksEveryEntityOnceInHandleOrder)
{
    MadeEntities made({[&](double y) { return floor.beam({0, y, 0}, {6000, y, 0}); },
                       [&](double y) { return floor.column({0, y, 0}); },
                       [&](double y) { return floor.append(new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(500, y, 0))); },
                       [&](double y) { return floor.append(new AcDbCircle(AcGePoint3d(0, y, 0), AcGeVector3d::kZAxis, 50)); },
                       [&](double y) {
                           auto* wall = new CKvAcWall;
                           wall->SetBorder(CGeBorder(AcGePoint3d(0, y, 0), AcGePoint3d(6000, y, 0)));
                           return floor.append(wall);
                       }},
                      11);
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    int setName = 100;
    const int owner = 0;
    auto check = [&](const char* step) {
        const std::vector<AcDbObjectId> expected = made.liveByHandle(nullptr);
        std::vector<AcDbObjectId> asked;
        const auto everyOne = [&](const AcDbObjectId& id) {
            asked.push_back(id);
            return true;
        };
        EXPECT_EQ(index->idsOfSet(++setName, &owner, everyOne), expected) << step;
        EXPECT_EQ(asked, expected) << step << ": asked";
    };
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"none", [] {}},
        {"made", [&] { made.makeSome(200); }},
        {"a third erased", [&] { made.eraseEveryThird(); }},
        {"one class wholly erased", [&] { made.eraseClass(AcDbCircle::desc()); }},
        {"early ones restored, in front of later ones of their class",
         [&] {
             made.setErased(made.made[0], false);
             made.setErased(made.made[6], false);
         }},
        {"more made", [&] { made.makeSome(50); }},
    };
    for (const auto& [step, apply] : steps) {
        apply();
        check(step);
    }
}

TEST_F(DrawingIndexTest, PredicateSet_AsksOnlyChangedEntitiesAgain)
{
    for (int i = 0; i < 5; ++i)
        floor.beam({0, 1000.0 * i, 0}, {6000, 1000.0 * i, 0});
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    int asked = 0;
    auto wide = [&](const AcDbObjectId& id) {
        ++asked;
        return isWideBeam(id);
    };
    const int owner = 0;
    EXPECT_TRUE(index->idsOfSet(7, &owner, wide).empty());
    EXPECT_EQ(asked, 5);

    const AcDbObjectId wideBeam = floor.beam({0, 9000, 0}, {6000, 9000, 0}, 500);
    asked = 0;
    EXPECT_EQ(index->idsOfSet(7, &owner, wide), std::vector<AcDbObjectId>{wideBeam});
    EXPECT_EQ(asked, 1) << "only the appended beam is asked";

    kerneltest::openedWrite<CKvAcLiang>(wideBeam, [](CKvAcLiang& b) { b.SetWidth(200); });
    EXPECT_TRUE(index->idsOfSet(7, &owner, wide).empty()) << "modified out of the set";

    const int otherOwner = 0;
    asked = 0;
    index->idsOfSet(7, &otherOwner, wide);
    EXPECT_EQ(asked, 6) << "a new owner remakes the set";
}

// Between two calls an entity may change several times, or change and then go: each changed
// entity still in the drawing is asked once, in drawing order, and one gone leaves the set.
TEST_F(DrawingIndexTest, PredicateSet_ChangedTwiceAskedOnce_ErasedSinceNotAsked)
{
    std::vector<AcDbObjectId> beams;
    for (int i = 0; i < 4; ++i)
        beams.push_back(floor.beam({0, 1000.0 * i, 0}, {6000, 1000.0 * i, 0}, 500));
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    std::vector<AcDbObjectId> asked;
    auto wide = [&](const AcDbObjectId& id) {
        asked.push_back(id);
        return isWideBeam(id);
    };
    const int owner = 0;
    EXPECT_EQ(index->idsOfSet(8, &owner, wide), beams);

    auto setWidth = [](AcDbObjectId id, double width) {
        kerneltest::openedWrite<CKvAcLiang>(id, [width](CKvAcLiang& b) { b.SetWidth(width); });
    };
    auto erase = [](AcDbObjectId id, bool erased) {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite, true), Acad::eOk);
        EXPECT_EQ(e->erase(erased), Acad::eOk);
        e->close();
    };
    // Beam 3 twice (out, then back in), beam 1 narrowed, beam 2 changed and erased, beam 0 erased
    // and brought back; each change read by a query between, as recognition does.
    setWidth(beams[3], 200);
    index->size();
    setWidth(beams[3], 600);
    setWidth(beams[1], 200);
    index->size();
    setWidth(beams[2], 300);
    index->size();
    erase(beams[2], true);
    erase(beams[0], true);
    index->size();
    erase(beams[0], false);
    asked.clear();
    EXPECT_EQ(index->idsOfSet(8, &owner, wide), (std::vector<AcDbObjectId>{beams[0], beams[3]}));
    EXPECT_EQ(asked, (std::vector<AcDbObjectId>{beams[0], beams[1], beams[3]}));

    asked.clear();
    EXPECT_EQ(index->idsOfSet(8, &owner, wide), (std::vector<AcDbObjectId>{beams[0], beams[3]}));
    EXPECT_TRUE(asked.empty()) << "nothing changed since";
}

// Sets made one after another ask every indexed entity once, in drawing order: with nothing
// changed between them, and after appends, erasures, a restore and a change that leaves the
// entity in the drawing.
TEST_F(DrawingIndexTest, PredicateSets_MadeInTurn_AskEveryEntityInDrawingOrder)
{
    std::vector<AcDbObjectId> beams;
    for (int i = 0; i < 6; ++i)
        beams.push_back(floor.beam({0, 1000.0 * i, 0}, {6000, 1000.0 * i, 0}, i % 2 ? 500 : 200));
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    const int owner = 0;
    int name = 20;
    std::vector<AcDbObjectId> asked;
    auto newSet = [&] {
        asked.clear();
        return index->idsOfSet(++name, &owner, [&](const AcDbObjectId& id) {
            asked.push_back(id);
            return isWideBeam(id);
        });
    };
    auto erase = [](AcDbObjectId id, bool erased) {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite, true), Acad::eOk);
        EXPECT_EQ(e->erase(erased), Acad::eOk);
        e->close();
    };
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"first", [] {}},
        {"nothing changed", [] {}},
        {"appended", [&] { beams.push_back(floor.beam({0, 9000, 0}, {6000, 9000, 0}, 600)); }},
        {"erased", [&] { erase(beams[1], true); }},
        {"restored", [&] { erase(beams[1], false); }},
        {"erased and appended", [&] {
             erase(beams[3], true);
             beams.push_back(floor.beam({0, 12000, 0}, {6000, 12000, 0}, 700));
         }},
        {"widened", [&] { kerneltest::openedWrite<CKvAcLiang>(beams[0], [](CKvAcLiang& b) { b.SetWidth(800); }); }},
    };
    for (const auto& [stage, change] : steps) {
        change();
        std::vector<AcDbObjectId> live, wide;
        for (const AcDbObjectId& id : beams)
            if (!id.isErased()) {
                live.push_back(id);
                if (isWideBeam(id))
                    wide.push_back(id);
            }
        EXPECT_EQ(newSet(), wide) << stage;
        EXPECT_EQ(asked, live) << stage;
    }
}

// Sets asked at their own pace, one made late, while beams are widened, narrowed, appended and
// erased round after round: each call answers the wide beams of the drawing and asks exactly the
// beams changed since that set's last call, once each, in drawing order.
TEST_F(DrawingIndexTest, PredicateSets_AskedAtTheirOwnPace_AskWhatChangedSinceTheirLastCall)
{
    std::vector<AcDbObjectId> beams;
    for (int i = 0; i < 40; ++i)
        beams.push_back(floor.beam({0, 1000.0 * i, 0}, {6000, 1000.0 * i, 0}, i % 3 ? 200 : 500));
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    struct Paced {
        int every, from;
        std::vector<AcDbObjectId> changed; // since its last call
        bool made = false;
    };
    std::vector<Paced> sets{{1, 0, {}}, {3, 0, {}}, {7, 0, {}}, {2, 5, {}}};
    const int owner = 0;
    std::mt19937 rng(11);
    for (int round = 0; round < 16; ++round) {
        std::vector<AcDbObjectId> changed;
        for (int i = 0; i < 25; ++i) {
            const AcDbObjectId id = beams[rng() % beams.size()];
            if (id.isErased())
                continue;
            kerneltest::openedWrite<CKvAcLiang>(id, [&](CKvAcLiang& b) { b.SetWidth(rng() % 2 ? 600 : 250); });
            changed.push_back(id);
        }
        beams.push_back(floor.beam({0, 50000.0 + 1000.0 * round, 0}, {6000, 50000.0 + 1000.0 * round, 0}, 450));
        changed.push_back(beams.back());
        if (const AcDbObjectId gone = beams[rng() % beams.size()]; !gone.isErased())
            kerneltest::openedWrite<AcDbEntity>(gone, [](AcDbEntity& e) { e.erase(true); });
        index->size(); // read as the whole-floor loops read between their questions
        std::vector<AcDbObjectId> wide;
        for (const AcDbObjectId& id : beams)
            if (!id.isErased() && isWideBeam(id))
                wide.push_back(id);
        for (std::size_t s = 0; s < sets.size(); ++s) {
            Paced& set = sets[s];
            if (round < set.from)
                continue;
            set.changed.insert(set.changed.end(), changed.begin(), changed.end());
            if ((round - set.from) % set.every != 0)
                continue;
            std::vector<AcDbObjectId> expected;
            for (const AcDbObjectId& id : beams)
                if (!id.isErased() &&
                    (!set.made || std::find(set.changed.begin(), set.changed.end(), id) != set.changed.end()))
                    expected.push_back(id);
            std::vector<AcDbObjectId> asked;
            const std::vector<AcDbObjectId> got =
                index->idsOfSet(40 + static_cast<int>(s), &owner, [&](const AcDbObjectId& id) {
                    asked.push_back(id);
                    return isWideBeam(id);
                });
            EXPECT_EQ(got, wide) << "set " << s << " round " << round;
            EXPECT_EQ(asked, expected) << "set " << s << " round " << round;
            set.changed.clear();
            set.made = true;
        }
    }
}

// A set told the class its predicate keeps to answers as a set that asks every entity, through
// appends, changes, erasures and restores: for a class of one list, bases of several lists, a
// class without entities. It asks only entities of the class, those changed since its last call
// once each, in drawing order; a call with another class makes it anew.
TEST_F(DrawingIndexTest, PredicateSetsWithinAClass_AnswerAsSetsAskingEveryEntity_AskOnlyTheirClass)
{
    std::vector<AcDbObjectId> all;
    auto addRow = [&](double y) {
        std::vector<AcDbObjectId> row = {
            floor.beam({0, y, 0}, {6000, y, 0}, 200 + 100 * (all.size() % 5)),
            floor.column({3000, y + 300, 0}),
            floor.append(new AcDbLine(AcGePoint3d(0, y + 600, 0), AcGePoint3d(900, y + 600, 0))),
            floor.append(new AcDbCircle(AcGePoint3d(500, y + 700, 0), AcGeVector3d::kZAxis, 50))};
        all.insert(all.end(), row.begin(), row.end());
        return row;
    };
    for (int row = 0; row < 6; ++row)
        addRow(1000.0 * row);
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    auto erase = [](AcDbObjectId id, bool erased) {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite, true), Acad::eOk);
        EXPECT_EQ(e->erase(erased), Acad::eOk);
        e->close();
    };
    auto setWidth = [](AcDbObjectId id, double width) {
        kerneltest::openedWrite<CKvAcLiang>(id, [width](CKvAcLiang& b) { b.SetWidth(width); });
    };
    // Of the class; a beam only when wide; every third handle refused.
    auto takes = [](const AcRxClass* cls, const AcDbObjectId& id) {
        const AcRxClass* of = id.objectClass();
        if (!of || !of->isDerivedFrom(cls) || id.handle().low() % 3 == 0)
            return false;
        return of != CKvAcLiang::desc() || isWideBeam(id);
    };
    const std::vector<const AcRxClass*> classes = {CKvAcLiang::desc(), CKvAcEntity::desc(), AcDbCurve::desc(),
                                                   AcDbCircle::desc(), AcDbEntity::desc(), AcDbText::desc()};
    // Each step answers the entities it appended, changed or brought back.
    const std::vector<std::pair<const char*, std::function<std::vector<AcDbObjectId>()>>> steps{
        {"first", [&] { return all; }},
        {"nothing changed", [] { return std::vector<AcDbObjectId>(); }},
        {"appended", [&] { return addRow(9000); }},
        {"widened and narrowed", [&] {
             setWidth(all[0], 800);
             setWidth(all[12], 100);
             return std::vector<AcDbObjectId>{all[0], all[12]};
         }},
        {"erased", [&] {
             for (int i : {3, 4, 9})
                 erase(all[i], true);
             return std::vector<AcDbObjectId>();
         }},
        {"restored", [&] {
             erase(all[3], false);
             return std::vector<AcDbObjectId>{all[3]};
         }},
        {"erased and appended", [&] {
             erase(all[2], true);
             return addRow(12000);
         }},
    };
    const int owner = 0;
    for (const auto& [stage, change] : steps) {
        const std::vector<AcDbObjectId> changed = change();
        for (std::size_t c = 0; c < classes.size(); ++c) {
            const AcRxClass* cls = classes[c];
            const auto predicate = [&, cls](const AcDbObjectId& id) { return takes(cls, id); };
            std::vector<AcDbObjectId> expected;
            for (const AcDbObjectId& id : changed)
                if (!id.isErased() && id.objectClass()->isDerivedFrom(cls))
                    expected.push_back(id);
            std::vector<AcDbObjectId> asked;
            const std::vector<AcDbObjectId> got = index->idsOfSet(
                200 + static_cast<int>(c), &owner,
                [&](const AcDbObjectId& id) {
                    asked.push_back(id);
                    return predicate(id);
                },
                cls);
            EXPECT_EQ(got, index->idsOfSet(100 + static_cast<int>(c), &owner, predicate)) << stage << " class " << c;
            EXPECT_EQ(asked, expected) << stage << " class " << c;
        }
    }

    std::vector<AcDbObjectId> asked, curves;
    for (const AcDbObjectId& id : all)
        if (!id.isErased() && id.objectClass()->isDerivedFrom(AcDbCurve::desc()))
            curves.push_back(id);
    EXPECT_EQ(index->idsOfSet(
                  200, &owner,
                  [&](const AcDbObjectId& id) {
                      asked.push_back(id);
                      return true;
                  },
                  AcDbCurve::desc()),
              curves);
    EXPECT_EQ(asked, curves) << "made anew for another class";
}

TEST_F(DrawingIndexTest, ChangesSince_GivesOnlyLaterChangesInOrder)
{
    const AcDbObjectId first = floor.beam({0, 0, 0}, {6000, 0, 0});
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    const std::uint64_t seen = index->generation();
    EXPECT_TRUE(index->changesSince(seen).empty());

    const AcDbObjectId second = floor.beam({0, 1000, 0}, {6000, 1000, 0});
    moveBeam(first, {0, 2000, 0}, {6000, 2000, 0});
    kerneltest::openedWrite<AcDbEntity>(second, [](AcDbEntity& e) { e.erase(true); });

    const auto changes = index->changesSince(seen);
    ASSERT_GE(changes.size(), 3u);
    EXPECT_EQ(changes.front().id, second);
    EXPECT_EQ(changes.front().kind, IndexChange::kAdded);
    EXPECT_EQ(changes.back().id, second);
    EXPECT_EQ(changes.back().kind, IndexChange::kRemoved);
    bool firstModified = false;
    for (const IndexChange& c : changes) {
        EXPECT_GT(c.generation, seen);
        firstModified |= c.id == first && c.kind == IndexChange::kModified;
    }
    EXPECT_TRUE(firstModified);
    EXPECT_TRUE(index->changesSince(index->generation()).empty());
}

// The changes read in place after a generation are those of the whole log that came later, in
// the log's order, and the copied ones: from every generation the log has passed.
TEST_F(DrawingIndexTest, ChangesInPlace_AreTheLaterOnesOfTheLog)
{
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    const AcDbObjectId first = floor.beam({0, 0, 0}, {6000, 0, 0});
    const AcDbObjectId second = floor.beam({0, 1000, 0}, {6000, 1000, 0});
    moveBeam(first, {0, 2000, 0}, {6000, 2000, 0});
    kerneltest::openedWrite<AcDbEntity>(second, [](AcDbEntity& e) { e.erase(true); });
    index->size();
    const std::vector<IndexChange> log = index->changesSince(0);
    ASSERT_GE(log.size(), 4u);
    ASSERT_EQ(log.back().generation, index->generation());
    auto same = [](const IndexChange& a, const IndexChange& b) {
        return a.id == b.id && a.kind == b.kind && a.generation == b.generation;
    };
    for (std::uint64_t since = 0; since <= index->generation() + 1; ++since) {
        SCOPED_TRACE(since);
        std::vector<IndexChange> later;
        for (const IndexChange& c : log)
            if (c.generation > since)
                later.push_back(c);
        const std::span<const IndexChange> inPlace = index->changesSinceInPlace(since);
        const std::vector<IndexChange> copied = index->changesSince(since);
        ASSERT_EQ(later.size(), inPlace.size());
        ASSERT_EQ(later.size(), copied.size());
        for (std::size_t i = 0; i < later.size(); ++i) {
            EXPECT_TRUE(same(later[i], inPlace[i])) << i;
            EXPECT_TRUE(same(later[i], copied[i])) << i;
        }
    }
}

// Rounds of erasing most of a floor, un-erasing some and appending more, the way a whole-floor
// command clears and redraws its bars: every id ever made is held exactly while it lives, with
// the extents it has, and the count is the live ones, through the slots and handles freed,
// taken again and filed anew.
TEST_F(DrawingIndexTest, RoundsOfEraseUneraseAndAppend_HoldEveryLiveIdWithItsExtents)
{
    std::mt19937 random(7);
    std::vector<AcDbObjectId> made;
    std::vector<bool> live;
    const auto append = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const double y = 700.0 * static_cast<double>(made.size());
            made.push_back(floor.beam({0, y, 0}, {3000.0 + static_cast<double>(random() % 5000), y, 0}));
            live.push_back(true);
        }
    };
    const auto setErased = [&](std::size_t i, bool erased) {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(acdbOpenObject(e, made[i], AcDb::kForWrite, true), Acad::eOk);
        e->erase(erased);
        e->close();
        live[i] = !erased;
    };
    append(300);
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        for (std::size_t i = 0; i < made.size(); ++i)
            if (live[i] && random() % 4 != 0)
                setErased(i, true);
        if (round % 2 == 0)
            index->size(); // read between the erasures and the un-erasures in some rounds only
        for (std::size_t i = 0; i < made.size(); ++i)
            if (!live[i] && random() % 5 == 0)
                setErased(i, false);
        append(round % 3 == 0 ? 400 : 40);
        std::size_t living = 0;
        for (std::size_t i = 0; i < made.size(); ++i) {
            AcDbExtents held, own;
            ASSERT_EQ(index->contains(made[i]), live[i]) << i;
            ASSERT_EQ(index->extentsOf(made[i], held), live[i]) << i;
            if (!live[i])
                continue;
            ++living;
            AcDbEntity* e = nullptr;
            ASSERT_EQ(acdbOpenObject(e, made[i], AcDb::kForRead), Acad::eOk);
            ASSERT_EQ(e->getGeomExtents(own), Acad::eOk);
            e->close();
            EXPECT_TRUE(held.minPoint().x == own.minPoint().x && held.minPoint().y == own.minPoint().y &&
                        held.maxPoint().x == own.maxPoint().x && held.maxPoint().y == own.maxPoint().y)
                << i;
        }
        EXPECT_EQ(index->size(), living);
    }
}

// What the log follows must be told without reading what the notifications named: the answer is
// the one contains() gives once they are read, at every stage of an entity's life.
TEST_F(DrawingIndexTest, Follows_AnswersAsContainsWillAfterTheRead)
{
    const AcDbObjectId beam = floor.beam({0, 0, 0}, {6000, 0, 0});
    DrawingIndex* index = DrawingIndex::of(&floor.db);
    kerneltest::Floor other;
    const AcDbObjectId foreign = other.beam({0, 0, 0}, {6000, 0, 0});
    DrawingIndex::of(&other.db)->size();
    AcDbObjectId added;
    const std::pair<const char*, std::function<void()>> stages[] = {
        {"filled", [] {}},
        {"moved, not read yet", [&] { moveBeam(beam, {0, 500, 0}, {6000, 500, 0}); }},
        {"appended, not read yet", [&] { added = floor.beam({0, 2000, 0}, {6000, 2000, 0}); }},
        {"erased", [&] { kerneltest::openedWrite<AcDbEntity>(beam, [](AcDbEntity& e) { e.erase(true); }); }},
        {"un-erased",
         [&] {
             AcDbEntity* e = nullptr;
             ASSERT_EQ(acdbOpenObject(e, beam, AcDb::kForWrite, true), Acad::eOk);
             e->erase(false);
             e->close();
         }},
        {"appended, then erased before a read",
         [&] {
             added = floor.beam({0, 3000, 0}, {6000, 3000, 0});
             kerneltest::openedWrite<AcDbEntity>(added, [](AcDbEntity& e) { e.erase(true); });
         }},
    };
    for (const auto& [stage, apply] : stages) {
        SCOPED_TRACE(stage);
        apply();
        const AcDbObjectId asked[] = {beam, added, foreign, floor.db.modelSpaceId(), AcDbObjectId()};
        std::vector<bool> told;
        for (const AcDbObjectId& id : asked)
            told.push_back(index->follows(id));
        for (std::size_t i = 0; i < told.size(); ++i)
            EXPECT_EQ(index->contains(asked[i]), told[i]) << i;
    }
}

TEST(DrawingIndexLifetime, DeletedDatabase_DropsItsIndex)
{
    tessarel::suite::registerEntityClasses();
    auto* db = new AcDbDatabase;
    DrawingIndex::of(db);
    EXPECT_TRUE(DrawingIndex::exists(db));
    delete db;
    EXPECT_FALSE(DrawingIndex::exists(db));
}

} // namespace
