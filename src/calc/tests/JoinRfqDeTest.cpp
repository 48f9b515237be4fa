// Joining of the finishes and insulation layers at door-frame walls into calculation items.
#include "calc/JoinRfqDe.h"

#include "ElevationFloor.h"
#include "suite/calc/KvEntParm.h"
#include "suite/entities/KvAcMembers.h"

#include <deque>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Parms = std::vector<const CKvEntParm*>;

// These tests run the joiner over finishes placed at walls and check which parameters end up
// together in an item and which stay behind. The finish helper makes the parameters, and join
// loads them into parms, passes the selected handles and collects the resulting items. Joining
// changes parms itself: what it takes over disappears from the list, so items() and left()
// together show where each parameter went. The fixture owns the parameters through store and the
// joined items through joined, and items refer to parameters by pointer, so store has to live as
// long as they do.
class JoinRfqDeTest : public ElevationFloor {
protected:
    void TearDown() override
    {
        // Join hands its items back as raw pointers, and the fixture deletes them.
        for (CCalParmJoined* item : joined)
            delete item;
        ElevationFloor::TearDown();
    }

    // A door-frame wall along (0,0)-(4000,0): its left is y > 0.
    AcDbObjectId frameWall(double y = 0.0)
    {
        return place<CKvAcMKQ>(-1, nullptr, [y](CKvAcMKQ& w) {
            w.SetBorder(CGeBorder(AcGePoint3d(0, y, 0), AcGePoint3d(4000, y, 0)));
        });
    }

    // A finish (or with layer, an insulation layer) of the kind on the host, from x0 to x1 at
    // height y (y1 for its end when given).
    template <class T = CWallDerocateParm>
    const CKvEntParm* finish(int kind, AcDbObjectId host, double x0, double x1, double y, double y1 = -1e9)
    {
        auto& parm = store.emplace_back(std::make_unique<T>());
        parm->SetComtype(static_cast<std::int16_t>(kind));
        // Each parameter needs a handle of its own, because a selection names parameters by
        // handle.
        parm->SetHandle(AcDbHandle(nextHandle++));
        parm->SetHostHandle(host.handle());
        // -1e9 stands for "no end height given", so the line runs level at y. A different y1 tilts
        // it, which is how a finish crossing the wall is made.
        parm->SetLine(AcGePoint3d(x0, y, 0), AcGePoint3d(x1, y1 == -1e9 ? y : y1, 0), 0.0);
        return parm.get();
    }

    void join(const Parms& given, const std::vector<const CKvEntParm*>& selected = {})
    {
        // The list is a member and not a local, so that left() can read what the joiner leaves in
        // it.
        parms.RemoveAll();
        for (const CKvEntParm* p : given)
            parms.Add(p);
        CJoinRfqDe joiner;
        KvArray<AcDbHandle> handles;
        // With nothing selected the joiner still receives a handle array, an empty one.
        for (const CKvEntParm* p : selected)
            handles.Add(p->GetHandle());
        joiner.SetSelHandles(handles);
        KvArray<CCalParmJoined*> out;
        joiner.Join(database.get(), parms, out);
        for (INT_PTR i = 0; i < out.GetSize(); ++i)
            joined.push_back(out[i]);
    }

    std::vector<Parms> items() const
    {
        std::vector<Parms> all;
        for (const CCalParmJoined* item : joined) {
            KvArray<const CKvEntParm*> list;
            item->GetUnionArray(list);
            all.emplace_back(list.GetData(), list.GetData() + list.GetSize());
        }
        return all;
    }
    Parms left() const { return Parms(parms.GetData(), parms.GetData() + parms.GetSize()); }

    // The parameters are held by pointer, so the addresses given out by finish stay valid as more
    // are added.
    std::deque<std::unique_ptr<CKvFaceLineParm>> store;
    std::uint64_t nextHandle = 0x1000;
    CArray<const CKvEntParm*> parms;
    std::vector<CCalParmJoined*> joined;
};

TEST_F(JoinRfqDeTest, WithoutDoorFrameWallsTheListStaysAsItWas)
{
    const AcDbObjectId wall = place<CKvAcWall>(-1, nullptr);
    const CKvEntParm* a = finish(704, wall, 0, 1000, 100);
    const CKvEntParm* b = finish(705, wall, 0, 1000, -100);
    // Given as b, a and expected back as b, a: the list is not even reordered.
    join({b, a});
    EXPECT_THAT(items(), IsEmpty());
    EXPECT_THAT(left(), ElementsAre(b, a));
}

TEST_F(JoinRfqDeTest, EachSideBecomesOneItemInLineOrderAndCrossingsTheirOwn)
{
    const AcDbObjectId wall = frameWall();
    const CKvEntParm* l3 = finish(704, wall, 3000, 4000, 100);
    const CKvEntParm* l1 = finish(704, wall, 0, 1000, 100);
    // Starts at y = 100 and ends at y = -100, so it belongs to neither side of the wall.
    const CKvEntParm* cross = finish(704, wall, 1000, 1000, 100, -100);
    const CKvEntParm* l2 = finish(704, wall, 1000, 3000, 100);
    const CKvEntParm* r1 = finish(704, wall, 0, 4000, -100);
    const CKvEntParm* privateOne = finish(704, wall, 0, 1000, 100);
    // finish returns a pointer to const, while the private mark has to be set after creation.
    const_cast<CKvEntParm*>(privateOne)->SetPrivateProp(1);
    const CKvEntParm* elsewhere = finish(704, place<CKvAcWall>(-1, nullptr), 0, 1000, 100);
    const CKvEntParm* otherKind = finish(708, wall, 0, 1000, 100);

    join({l3, l1, cross, l2, r1, privateOne, elsewhere, otherKind}, {l3, l1, l2, r1, cross});
    // The left side was given as l3, l1, l2 and comes out by position along the wall: 0 to 1000,
    // 1000 to 3000, 3000 to 4000.
    EXPECT_THAT(items(), ElementsAre(ElementsAre(l1, l2, l3), ElementsAre(r1), ElementsAre(cross)));
    // A private finish, one on an ordinary wall and one of kind 708 are passed over and keep their
    // relative order.
    EXPECT_THAT(left(), ElementsAre(privateOne, elsewhere, otherKind));
}

TEST_F(JoinRfqDeTest, WithoutASelectionEachItemKeepsItsFirstParameterOnly)
{
    const AcDbObjectId wall = frameWall();
    const CKvEntParm* l2 = finish(704, wall, 1000, 3000, 100);
    const CKvEntParm* l1 = finish(704, wall, 0, 1000, 100);
    // Of another parameter class but the same kind, and it is still taken out of the list with the
    // others.
    const CKvEntParm* l3 = finish<CBwcParm>(704, wall, 3000, 4000, 100);
    const CKvEntParm* r1 = finish(704, wall, 0, 4000, -100);
    join({l2, l1, l3, r1});
    // "First" means first along the wall: l1 is kept although l2 was given before it. The list
    // ends empty, so l2 and l3 are taken out even though no item holds them.
    EXPECT_THAT(items(), ElementsAre(ElementsAre(l1), ElementsAre(r1)));
    EXPECT_THAT(left(), IsEmpty());
}

TEST_F(JoinRfqDeTest, ASelectionWithoutAGroupsHandlesDropsItsItem)
{
    const AcDbObjectId wall = frameWall();
    const CKvEntParm* l1 = finish(704, wall, 0, 1000, 100);
    const CKvEntParm* l2 = finish(704, wall, 1000, 2000, 100);
    const CKvEntParm* r1 = finish(704, wall, 0, 4000, -100);
    join({l1, l2, r1}, {l2});
    // The left group shrinks to its selected l2. The right group has no selected handle and yields
    // no item, yet r1 is gone from the list too.
    EXPECT_THAT(items(), ElementsAre(ElementsAre(l2)));
    EXPECT_THAT(left(), IsEmpty());
}

TEST_F(JoinRfqDeTest, KindsComeInTheirWorkingOrderForEachWall)
{
    const AcDbObjectId first = frameWall();
    const AcDbObjectId second = frameWall(5000);
    Parms given, expected;
    // The second wall and the kinds are given in an order different from the wanted one, so the
    // result can't simply follow the input. Each finish lies 100 above its own wall's axis, at y =
    // 100 or 5100.
    for (AcDbObjectId wall : {second, first})
        for (int kind : {703, 706, 712, 705, 704})
            given.push_back(finish(kind, wall, 0, 1000, wall == first ? 100 : 5100));
    join(given);
    std::vector<std::pair<int, AcDbHandle>> order;
    for (const Parms& item : items()) {
        // Without a selection an item holds one parameter, which makes reading item[0] enough.
        ASSERT_EQ(item.size(), 1u);
        order.emplace_back(item[0]->GetComtype(), static_cast<const CKvFaceLineParm*>(item[0])->GetHostHandle());
    }
    std::vector<std::pair<int, AcDbHandle>> want;
    for (AcDbObjectId wall : {first, second})
        for (int kind : {704, 705, 712, 706, 703})
            want.emplace_back(kind, wall.handle());
    EXPECT_EQ(order, want);
}

TEST_F(JoinRfqDeTest, AWallThatCannotBeOpenedKeepsItsFinishesInTheList)
{
    const AcDbObjectId wall = frameWall();
    const CKvEntParm* l1 = finish(704, wall, 0, 1000, 100);
    const CKvEntParm* r1 = finish(704, wall, 0, 1000, -100);
    // The joiner can't open the wall while it is held open for write, so it can't tell the sides
    // apart and has to leave the list alone.
    ASSERT_NO_FATAL_FAILURE(whileOpenForWrite(wall, [&] { join({l1, r1}); }));
    EXPECT_THAT(items(), IsEmpty());
    EXPECT_THAT(left(), ElementsAre(l1, r1));
}

} // namespace
