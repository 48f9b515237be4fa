// The rebar bounds index over a floor's rebar: entries built once and filled from their
// entity's outline, refreshed in place, and the related lists kept consistent.
#include <gmock/gmock.h>

#include "tools/RebarBoundsIndex.h"

#include "beam/logic/tests/RecogniseFloor.h"
#include "cad/AcDbPolyline.h"
#include "suite/entities/KvAcEntity.h"

namespace {

// Each test builds its own index over rebar drawn in the fixture's drawing, so no entry carries
// over from one test to the next. The helpers turn calls that fill output arguments into values,
// which lets an assertion compare a whole box or list at once.
class RebarBoundsIndexTest : public RecogniseFloor {
protected:
    // A bar zone over the rectangle.
    AcDbObjectId zone(double x0, double y0, double x1, double y1)
    {
        tessarel::suite::RebarSpec spec;
        spec.kind = tessarel::suite::RebarKind::kBarZone;
        spec.comId = component(1109);
        spec.at = AcGePoint3d(x0, y0, 0);
        // The four corners are given in order around the rectangle and the first is not repeated
        // at the end.
        spec.outline = {{AcGePoint3d(x0, y0, 0)}, {AcGePoint3d(x1, y0, 0)}, {AcGePoint3d(x1, y1, 0)}, {AcGePoint3d(x0, y1, 0)}};
        return builder->addRebar(spec);
    }
    static std::vector<double> extents(const RebarBoundsEntry* entry)
    {
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        // EXPECT is used here because the ASSERT macros return without a value and so cannot stand
        // in a function that returns one.
        EXPECT_EQ(entry->GetExtents(minX, minY, maxX, maxY), 1);
        return {minX, minY, maxX, maxY};
    }
    static AcArray<AcDbObjectId> related(const RebarBoundsEntry* entry)
    {
        AcArray<AcDbObjectId> ids;
        entry->GetRelated(ids);
        return ids;
    }
};

TEST_F(RebarBoundsIndexTest, Build_IndexesTheRebarOnly_AndGetOrCreateMakesAnEntryOnce)
{
    const AcDbObjectId a = zone(0, 0, 1000, 500);
    const AcDbObjectId b = zone(2000, 0, 3000, 800);
    const AcDbObjectId wallId = wall(component(302), AcGePoint3d(0, 2000, 0), AcGePoint3d(3000, 2000, 0));
    RebarBoundsIndex index;
    // Before any Build the index answers to key 0. Build(7, ...) replaces that key, so 7 is then
    // accepted and 0 refused.
    EXPECT_EQ(index.HasKey(0), 1);
    ASSERT_EQ(index.Build(7, database.get()), 1);
    EXPECT_EQ(index.HasKey(7), 1);
    EXPECT_EQ(index.HasKey(0), 0);
    RebarBoundsEntry* entry = index.GetOrCreate(a);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetId(), a);
    ASSERT_NE(entry->GetBound(), nullptr);
    EXPECT_EQ(extents(entry), (std::vector<double>{0, 0, 1000, 500}));
    // The pointers are compared, not the contents: the second call has to hand back the very same
    // entry.
    EXPECT_EQ(index.GetOrCreate(a), entry) << "built once";
    // Remove serves as a probe, as it reports a missing entry without making one. It has to come
    // before the GetOrCreate call below, which does make one for the wall.
    EXPECT_EQ(index.Remove(wallId), 0) << "a member gets no entry from Build";
    EXPECT_NE(index.GetOrCreate(wallId), nullptr) << "but any suite entity one on request";

    AcArray<AcDbObjectId> ids;
    // A null id sits between two good ones. The call returns 3 for the three ids passed, yet only
    // two entries come back, in the order asked for, so a caller must take the count from the
    // array.
    ids.append(b);
    ids.append(AcDbObjectId::kNull);
    ids.append(a);
    AcArray<RebarBoundsEntry*> entries;
    EXPECT_EQ(index.GetEntries(ids, entries), 3);
    ASSERT_EQ(entries.length(), 2);
    EXPECT_EQ(entries[0]->GetId(), b);
    EXPECT_EQ(entries[1], entry);
    // A null database makes Build return 0, but the old entries are gone by then, as the Remove
    // below shows. The entry pointers taken above are not used after this.
    EXPECT_EQ(index.Build(1, nullptr), 0);
    EXPECT_EQ(index.Remove(a), 0) << "Build empties the index first";
}

TEST_F(RebarBoundsIndexTest, Refresh_TakesTheNewOutlineAndExtents_KeepsTheRelatedIds)
{
    const AcDbObjectId a = zone(0, 0, 1000, 500);
    const AcDbObjectId b = zone(2000, 0, 3000, 800);
    RebarBoundsIndex index;
    // No Build has run on this index: GetOrCreate fills an entry from the entity by itself.
    RebarBoundsEntry* entry = index.GetOrCreate(a);
    ASSERT_NE(entry, nullptr);
    entry->AddRelated(b);
    // Kept only to compare addresses after Refresh, never to be read through.
    const AcDbPolyline* oldBound = entry->GetBound();

    CKvAcEntity* bar = nullptr;
    ASSERT_EQ(acdbOpenObject(bar, a, AcDb::kForWrite), Acad::eOk);
    AcGeMatrix3d move;
    // The shift turns the box 0, 0, 1000, 500 into 100, 200, 1100, 700.
    move.setToTranslation(AcGeVector3d(100, 200, 0));
    bar->transformBy(move);
    // The bar must be closed before Refresh, since an entity still open for write cannot be opened
    // again for reading.
    bar->close();

    EXPECT_EQ(index.GetOrCreate(a), entry);
    EXPECT_EQ(extents(entry), (std::vector<double>{0, 0, 1000, 500})) << "GetOrCreate does not read again";
    EXPECT_EQ(index.Refresh(a), entry);
    EXPECT_NE(entry->GetBound(), oldBound);
    EXPECT_EQ(extents(entry), (std::vector<double>{100, 200, 1100, 700}));
    EXPECT_EQ(related(entry).length(), 1);
    EXPECT_EQ(related(entry)[0], b);
    EXPECT_NE(index.Refresh(b), nullptr) << "an id without an entry gets one";
}

TEST_F(RebarBoundsIndexTest, RelatedLists_AddOnce_RemoveEveryCopy_DetachLeavesNoListHoldingTheId)
{
    const AcDbObjectId a = zone(0, 0, 1000, 500);
    const AcDbObjectId b = zone(2000, 0, 3000, 800);
    const AcDbObjectId c = zone(4000, 0, 5000, 800);
    RebarBoundsIndex index;
    RebarBoundsEntry* ea = index.GetOrCreate(a);
    RebarBoundsEntry* eb = index.GetOrCreate(b);
    ASSERT_TRUE(ea && eb);
    ea->AddRelated(b);
    ea->AddRelated(b);
    EXPECT_EQ(related(ea).length(), 1);

    AcArray<AcDbObjectId> copies;
    // The copies of c stand at the front and side by side at the end, so a removal that stops at
    // the first match, or steps over the element after a deleted one, would leave a c behind.
    for (AcDbObjectId id : {c, b, c, c})
        copies.append(id);
    eb->SetRelated(copies);
    eb->RemoveRelated(c);
    ASSERT_EQ(related(eb).length(), 1);
    // The list of eb now holds b and a, so Detach(a) has one id to take out and one to leave.
    eb->AddRelated(a);

    EXPECT_EQ(index.Detach(c), 0) << "c has no entry";
    EXPECT_EQ(index.Detach(a), 1);
    EXPECT_EQ(related(ea).length(), 0);
    ASSERT_EQ(related(eb).length(), 1);
    EXPECT_EQ(related(eb)[0], b) << "only a left b's list";
    EXPECT_EQ(index.GetOrCreate(a), ea) << "the entry stays";
    // Detach only cleared the lists. Remove drops the entry itself, hence 1 the first time and 0
    // the second.
    EXPECT_EQ(index.Remove(a), 1);
    EXPECT_EQ(index.Remove(a), 0);
}

} // namespace
