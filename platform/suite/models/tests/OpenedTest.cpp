/*
 * Holds the Opened template to what a plain open by id does, so that it can stand in for the open,
 * cast and close sequence. Each case runs twice on the same object, once by the hand-written rule
 * and once through Opened, and the two must agree on success and on the number of modified
 * notices. Afterwards the object must open for write again, which shows that neither run left it
 * open. Objects that are erased, null or already held for write are the refusals both must share.
 */
#include "../src/OpenedBeam.h"

#include <gtest/gtest.h>

#include <functional>

#include "BeamFloor.h"
#include "cad/AcDbObjectReactor.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"

using tessarel::suite::models::Opened;

namespace {

struct OpenedPiece : ::testing::Test, BeamFloor {
    // A beam piece along y, erased.
    AcDbObjectId erasedBeam(double y)
    {
        const AcDbObjectId id = beam(AcGePoint3d(0, y, 0), AcGePoint3d(6000, y, 0));
        AcDbObject* object = nullptr;
        EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
        if (object) {
            // Erasing leaves the id non-null, so the tests tell this case apart by comparing ids,
            // not by isNull.
            EXPECT_EQ(object->erase(), Acad::eOk);
            object->close();
        }
        return id;
    }
};

struct ModifiedCount : AcDbObjectReactor {
    int notices = 0;
    void modified(const AcDbObject*) override { ++notices; }
};

// The modified notices the object gives while run runs.
int modifiedNotices(AcDbObjectId id, const std::function<void()>& run)
{
    ModifiedCount count;
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) {
        // An erased or null id cannot carry the reactor, but run is still called because the
        // callers read their result from what it sets.
        run();
        return 0;
    }
    object->addReactor(&count);
    // Closed before run, since an object still open for read would refuse the write open that run
    // may try.
    object->close();
    run();
    // The counter is a local, so it has to be detached before this function returns.
    if (acdbOpenAcDbObject(object, id, AcDb::kForRead) == Acad::eOk) {
        object->removeReactor(&count);
        object->close();
    }
    return count.notices;
}

// The old rule: any object opened, kept when it is a beam piece, else closed again.
bool openedByTheOldRule(AcDbObjectId id, AcDb::OpenMode mode)
{
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, mode) != Acad::eOk)
        return false;
    // The cast is evaluated before the close, while the pointer may still be used.
    const bool piece = CKvAcLiang::cast(object) != nullptr;
    object->close();
    return piece;
}

// Only a closed object opens for write.
bool closedAgain(AcDbObjectId id)
{
    AcDbObject* object = nullptr;
    return acdbOpenAcDbObject(object, id, AcDb::kForWrite) == Acad::eOk && object->close() == Acad::eOk;
}

} // namespace

TEST_F(OpenedPiece, OpensWhatTheOldRuleOpenedAndTellsTheSameChanges)
{
    AcDbObjectId piece = beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    AcDbObjectId support = append(new CKvAcLiangZZ);
    AcDbObjectId column = builder.addColumn(1, AcGePoint3d(0, 0, 0), 500, 500);
    AcDbObjectId erased = erasedBeam(1000);
    AcDbObjectId held = beam(AcGePoint3d(0, 2000, 0), AcGePoint3d(6000, 2000, 0));
    AcDbObject* object = nullptr;

    const struct {
        const char* what;
        AcDbObjectId id;
        bool opened;
    } cases[] = {
        {"beam piece", piece, true}, {"support object", support, false}, {"column", column, false},
        {"erased piece", erased, false}, {"no object", AcDbObjectId(), false},
    };
    for (const auto& c : cases)
        for (AcDb::OpenMode mode : {AcDb::kForRead, AcDb::kForWrite}) {
            bool rule = false;
            const int ruleNotices = modifiedNotices(c.id, [&] { rule = openedByTheOldRule(c.id, mode); });
            bool opened = false;
            const int notices = modifiedNotices(c.id, [&] {
                // The lambda's scope ends the life of open, so its closing falls while the counter
                // is still attached.
                Opened<CKvAcLiang> open(c.id, mode);
                opened = static_cast<bool>(open);
                if (open) {
                    EXPECT_EQ(open->objectId(), c.id);
                }
            });
            EXPECT_EQ(opened, rule) << c.what << " mode " << mode;
            EXPECT_EQ(opened, c.opened) << c.what << " mode " << mode;
            EXPECT_EQ(notices, ruleNotices) << c.what << " mode " << mode;
            // A write open counts one notice even when the class is refused: the column gives
            // opened false but notices 1 for kForWrite, and 0 for kForRead.
            EXPECT_EQ(notices, mode == AcDb::kForWrite && c.id != erased && !c.id.isNull() ? 1 : 0)
                << c.what << " mode " << mode;
            // Erased and null ids are left out because closedAgain would fail on them with nothing
            // left open.
            if (c.id != erased && !c.id.isNull()) {
                EXPECT_TRUE(closedAgain(c.id)) << c.what << " left open, mode " << mode;
            }
        }

    // Held open for write by the caller: neither open takes it, and it stays the caller's.
    ASSERT_EQ(acdbOpenAcDbObject(object, held, AcDb::kForWrite), Acad::eOk);
    for (AcDb::OpenMode mode : {AcDb::kForRead, AcDb::kForWrite}) {
        EXPECT_FALSE(openedByTheOldRule(held, mode));
        Opened<CKvAcLiang> open(held, mode);
        EXPECT_FALSE(open) << "mode " << mode;
    }
    // Still write-enabled through the caller's own pointer, so the refused opens did not close an
    // object they never obtained.
    EXPECT_TRUE(object->isWriteEnabled());
    object->close();
    EXPECT_TRUE(closedAgain(held));
}

// A read of any object opens what the plain open opens, of every class, without asking for one.
TEST_F(OpenedPiece, AnyObjectReadOpensWhatThePlainOpenOpens)
{
    AcDbObjectId erased = erasedBeam(1000);
    AcDbObjectId held = beam(AcGePoint3d(0, 2000, 0), AcGePoint3d(6000, 2000, 0));
    const AcDbObjectId ids[] = {beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)),
                                append(new CKvAcLiangZZ),
                                builder.addColumn(1, AcGePoint3d(0, 0, 0), 500, 500),
                                db.namedObjectsDictionaryId(),
                                db.layerTableId(),
                                erased,
                                held,
                                AcDbObjectId()};
    AcDbObject* holding = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(holding, held, AcDb::kForWrite), Acad::eOk);
    for (AcDbObjectId id : ids) {
        AcDbObject* plain = nullptr;
        const bool byPlainOpen = acdbOpenAcDbObject(plain, id, AcDb::kForRead) == Acad::eOk;
        // Closed before the second open, so that both meet the object in the same state.
        if (byPlainOpen)
            plain->close();
        Opened<AcDbObject> open(id, AcDb::kForRead);
        // The expected answer comes from the plain open just made, not from a table; for held both
        // must be false while holding has it open for write.
        EXPECT_EQ(static_cast<bool>(open), byPlainOpen) << id.asOldId();
        if (open) {
            EXPECT_EQ(open->objectId(), id);
        }
    }
    holding->close();
    EXPECT_TRUE(closedAgain(held));
}
