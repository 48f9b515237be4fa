// The archive round trip of joined items, the general joining and the parameter kinds by
// component type.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cad/AcDbObjectId.h"
#include "suite/calc/EntParmFun.h"
#include "suite/calc/KVArchive.h"
#include "suite/calc/KvEntParm.h"
#include "suite/calc/SerializeParm.h"
#include "suite/kernel/DataTransportManager.h"

namespace {

// The four borders run counterclockwise, each starting where the one before ends. Only the second
// has a bulge, 0.25, so a bulge that is lost or put on another border shows up in the text of the
// area.
CGeArea square(double x, double y, double size)
{
    CArray<CGeBorder, const CGeBorder&> borders;
    borders.Add(CGeBorder({x, y, 0}, {x + size, y, 0}));
    borders.Add(CGeBorder({x + size, y, 0}, {x + size, y + size, 0}, 0.25));
    borders.Add(CGeBorder({x + size, y + size, 0}, {x, y + size, 0}));
    borders.Add(CGeBorder({x, y + size, 0}, {x, y, 0}));
    CGeArea area;
    area.Set(borders);
    return area;
}

// Makes a parameter of the class asked for on the heap, and the caller must see to its deletion.
// The component type is narrowed to 16 bits, which all the types used here fit into.
template <class T>
T* parm(std::uint64_t handle, int comId, int comtype)
{
    auto* p = new T;
    p->SetHandle(AcDbHandle(handle));
    p->SetComId(comId);
    p->SetComtype(static_cast<std::int16_t>(comtype));
    return p;
}

TEST(CSerializeParm, RoundTrip_GivesEqualItemsOfEveryKind)
{
    // Nearly every field gets a value different from its neighbours', with a negative and a
    // fractional one among them, so that swapped or dropped fields change the text compared below.
    auto* plain = parm<CKvEntParm>(0x2A, 5, 201);
    plain->SetIsMirror(1);
    plain->SetBound(square(0, 0, 500));
    plain->SetRuleToSGD({{3, 1}, {7, 2}});
    plain->SetBGHighMost(3600);
    plain->SetBGLowMost(-50.5);
    plain->SetAxisInfo(1, 2, -1, 4, L"A-1/轴");
    KvArray<AcDbHandle> relative;
    relative.Add(AcDbHandle(0x2B));
    plain->SetRelative(relative);
    auto* finish = parm<CWallDerocateParm>(0x30, 6, 704);
    finish->SetHostHandle(AcDbHandle(0x10));
    finish->SetLine({0, 0, 0}, {4000, 0, 0}, 0.1);
    finish->SetPrivateProp(1);
    auto* layer = parm<CBwcParm>(0x31, 7, 710);
    auto* dig = parm<CDkwParm>(0x40, 8, 805);
    CArray<CGeArea> areas;
    areas.Add(square(100, 100, 50));
    areas.Add(square(300, 100, 50));
    dig->SetWqwbAreas(areas);

    CArray<const CCalParmJoined*> written;
    auto* both = new CCalParmJoined;
    KvArray<const CKvEntParm*> members;
    members.Add(plain);
    // Two classes share one item, so the archive has to tell the class for each member and not
    // once per item.
    members.Add(finish);
    both->SetUnionArray(members);
    // The item has axis values of its own, unlike those of its first member, so that a mix-up of
    // the two would be noticed.
    both->SetAxisInfo(3, 4, 5, 6, L"B");
    written.Add(both);
    written.Add(new CCalParmJoined(layer));
    written.Add(new CCalParmJoined(dig));

    CKVArchive ar;
    CSerializeParm::Instance()->Serialize(written, ar);
    // Writing has moved the archive's position forward, so it goes back to the start before the
    // items are read.
    ar.SeekToStart();
    CArray<const CCalParmJoined*> read;
    ASSERT_EQ(CSerializeParm::DisSerialize(ar, read), 1);
    // The reader must use up exactly what was written. Bytes left over would mean that the two
    // sides disagree about the layout.
    EXPECT_TRUE(ar.IsAtEnd());
    ASSERT_EQ(read.GetSize(), written.GetSize());
    for (INT_PTR i = 0; i < read.GetSize(); ++i) {
        KvArray<const CKvEntParm*> a, b;
        written[i]->GetUnionArray(a);
        read[i]->GetUnionArray(b);
        ASSERT_EQ(a.GetSize(), b.GetSize());
        for (INT_PTR k = 0; k < a.GetSize(); ++k) {
            // The class name is compared as well as the text, because an object rebuilt as a base
            // class would lose its own fields and behaviour.
            EXPECT_STREQ(b[k]->ClassName(), a[k]->ClassName());
            EXPECT_EQ(b[k]->ToStr(), a[k]->ToStr());
        }
        int wa[4], ra[4];
        CString wt, rt;
        written[i]->GetAxisInfo(wa[0], wa[1], wa[2], wa[3], wt);
        read[i]->GetAxisInfo(ra[0], ra[1], ra[2], ra[3], rt);
        EXPECT_EQ(std::vector<int>(wa, wa + 4), std::vector<int>(ra, ra + 4));
        EXPECT_EQ(rt, wt);
    }
    // Comparing the texts of two objects cannot reveal a field that the text leaves out, so the
    // full text is also pinned down here. Handles appear in hexadecimal, 0x2A as 2A, and each
    // corner is followed by the bulge of the border that starts there.
    EXPECT_EQ(plain->ToStr(),
              CString(L"CKvEntParm handle=2A comId=5 comtype=201 mirror=1 private=0 high=3600 low=-50.5 "
                      L"axis=1,2,-1,4,\"A-1/轴\" bound=[(0,0,0)0,(500,0,0)0.25,(500,500,0)0,(0,500,0)0] "
                      L"sgd=[3:1,7:2] relative=[2B]"));
    // Only the end of the text is checked, as the part common to all kinds is pinned down above.
    // The length comes from the expected string itself.
    const CString finishTail = L" relative=[] host=10 line=(0,0,0)->(4000,0,0) bulge=0.1";
    EXPECT_EQ(finish->ToStr().Right(finishTail.GetLength()), finishTail);
    const CString digTail = L" areas=[[(100,100,0)0,(150,100,0)0.25,(150,150,0)0,(100,150,0)0],"
                            L"[(300,100,0)0,(350,100,0)0.25,(350,150,0)0,(300,150,0)0]]";
    EXPECT_EQ(dig->ToStr().Right(digTail.GetLength()), digTail);
    // This frees the parameters together with the items, so it must come after the last use of
    // plain, finish and dig. The items read back hold objects of their own and need a call of
    // their own.
    EntParmFun::DeleteJoined(written);
    EntParmFun::DeleteJoined(read);
    EXPECT_EQ(read.GetSize(), 0);
}

TEST(CSerializeParm, MalformedArchive_AppendsNothing)
{
    CArray<const CCalParmJoined*> written;
    written.Add(new CCalParmJoined(parm<CKvEntParm>(1, 1, 101)));
    CKVArchive whole;
    CSerializeParm::Instance()->Serialize(written, whole);
    EntParmFun::DeleteJoined(written);

    CKVArchive cut; // the item count and a part of the first item only
    cut << std::int32_t{1} << std::int32_t{-1} << std::int32_t{-1};
    CArray<const CCalParmJoined*> read;
    EXPECT_EQ(CSerializeParm::DisSerialize(cut, read), 0);
    CKVArchive unknown;
    unknown << std::int32_t{1};
    for (int i = 0; i < 4; ++i)
        unknown << std::int32_t{-1};
    unknown << CString(L"") << std::int32_t{1} << CString(L"CNoSuchParm");
    EXPECT_EQ(CSerializeParm::DisSerialize(unknown, read), 0);
    // One array served both reads, so a single check of its size covers them both.
    EXPECT_EQ(read.GetSize(), 0);
    EXPECT_EQ(CSerializeParm::Create(L"CNoSuchParm"), nullptr);
}

TEST(EntParmFun, JoinCalParm_JoinsRelativesOfOneComponentAndTypeOnly)
{
    // a-b-c related in a chain, d related to a but of another component, e private, f alone.
    auto* a = parm<CKvEntParm>(0xA, 1, 302);
    auto* b = parm<CKvEntParm>(0xB, 1, 302);
    auto* c = parm<CKvEntParm>(0xC, 1, 302);
    auto* d = parm<CKvEntParm>(0xD, 2, 302);
    auto* e = parm<CKvEntParm>(0xE, 1, 302);
    auto* f = parm<CKvEntParm>(0xF, 1, 302);
    // A private parameter takes no part in joining, whichever side names the other: c names e
    // below, and e names a.
    e->SetPrivateProp(1);
    auto relate = [](CKvEntParm* p, std::initializer_list<std::uint64_t> handles) {
        KvArray<AcDbHandle> list;
        for (std::uint64_t h : handles)
            list.Add(AcDbHandle(h));
        p->SetRelative(list);
    };
    // A relation counts when just one side states it. Here a names b and c names b, which joins
    // all three although b names nobody. Handle 0x99 belongs to no parameter and is passed over.
    relate(a, {0xD, 0xB});
    relate(c, {0xB, 0xE, 0x99});
    relate(e, {0xA});
    CArray<const CKvEntParm*> parms;
    // The order is mixed on purpose to a, d, e, b, f, c, so that the members of the chain do not
    // stand next to each other.
    for (const CKvEntParm* p : {static_cast<const CKvEntParm*>(a), static_cast<const CKvEntParm*>(d),
                                static_cast<const CKvEntParm*>(e), static_cast<const CKvEntParm*>(b),
                                static_cast<const CKvEntParm*>(f), static_cast<const CKvEntParm*>(c)})
        parms.Add(p);
    KvArray<CCalParmJoined*> items;
    EntParmFun::JoinCalParm(parms, items);
    EXPECT_EQ(parms.GetSize(), 6);
    std::vector<std::vector<std::uint64_t>> got;
    CArray<const CCalParmJoined*> owned;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        KvArray<const CKvEntParm*> members;
        items[i]->GetUnionArray(members);
        got.emplace_back();
        for (INT_PTR k = 0; k < members.GetSize(); ++k)
            got.back().push_back(members[k]->GetHandle().value());
        // DeleteJoined takes an array of pointers to const items, so the pointers are copied into
        // one of that type.
        owned.Add(items[i]);
    }
    // Groups come in the order of their first member in the input, and members in input order too.
    // So a leads with b and c behind it, followed by d, e and f, each alone.
    EXPECT_EQ(got, (std::vector<std::vector<std::uint64_t>>{{0xA, 0xB, 0xC}, {0xD}, {0xE}, {0xF}}));
    // The six parameters are freed here along with the items and must not be deleted separately.
    EntParmFun::DeleteJoined(owned);
}

// The joining as a map of handles and a map of groups did it, kept to check the answer against.
std::vector<std::vector<const CKvEntParm*>> joinedByMaps(const std::vector<const CKvEntParm*>& parms)
{
    const std::size_t n = parms.size();
    // emplace does not overwrite, so when a handle occurs twice the first parameter with it is the
    // one found.
    std::unordered_map<std::uint64_t, std::size_t> byHandle;
    for (std::size_t i = 0; i < n; ++i)
        byHandle.emplace(parms[i]->GetHandle().value(), i);
    // A forest of indices: every parameter starts as its own root, and two groups are merged by
    // hanging one root under the other.
    std::vector<std::size_t> parent(n);
    for (std::size_t i = 0; i < n; ++i)
        parent[i] = i;
    // The path to the root is not shortened, which costs time on long chains but does not change
    // the answer.
    auto root = [&parent](std::size_t i) {
        while (parent[i] != i)
            i = parent[i];
        return i;
    };
    for (std::size_t i = 0; i < n; ++i) {
        const KvArray<AcDbHandle>& relative = parms[i]->GetRelative();
        for (INT_PTR k = 0; k < relative.GetSize(); ++k) {
            auto other = byHandle.find(relative[k].value());
            // Unknown handles and a parameter naming itself are passed over. The index is compared
            // and not the handle: of two parameters with handle 9 that both name 9, the first
            // meets itself, while the second meets the first and can join it.
            if (other == byHandle.end() || other->second == i)
                continue;
            const CKvEntParm* a = parms[i];
            const CKvEntParm* b = parms[other->second];
            // The other's root is hung under this one's. If both are in one group already, the
            // root is assigned to itself and nothing changes. In a cycle of three, index 0 takes
            // 1, index 1 brings 2 under 0, and index 2 finds 0 to be its root already.
            if (!a->IsPrivateProp() && !b->IsPrivateProp() && a->GetComId() == b->GetComId() &&
                a->GetComtype() == b->GetComtype())
                parent[root(other->second)] = root(i);
        }
    }
    std::unordered_map<std::size_t, std::vector<const CKvEntParm*>> groups;
    // The map has no dependable order, so the roots are noted as they are first met and the groups
    // are read out in that order. Which index ends up as the root thus has no effect on the
    // result.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < n; ++i) {
        auto [group, added] = groups.try_emplace(root(i));
        if (added)
            order.push_back(root(i));
        group->second.push_back(parms[i]);
    }
    std::vector<std::vector<const CKvEntParm*>> items;
    for (std::size_t r : order)
        items.push_back(groups[r]);
    return items;
}

TEST(EntParmFun, JoinCalParm_GroupsAsTheMapsOfHandlesAndGroupsDid)
{
    // A parameter as plain data, from which the real objects are made anew for each case.
    struct Parm {
        std::uint64_t handle;
        int comId;
        int comtype;
        bool privateProp;
        std::vector<std::uint64_t> relatives;
    };
    // Each case aims at one rule of the joining: a missing or repeated handle, a relation stated
    // by one side, a private member that cuts a chain, a different component or type, and the two
    // extreme handle values.
    std::vector<std::pair<const char*, std::vector<Parm>>> cases = {
        {"none", {}},
        {"one alone", {{1, 1, 101, false, {}}}},
        {"self and missing relatives", {{1, 1, 101, false, {1, 7}}, {2, 1, 101, false, {2}}}},
        {"a cycle", {{1, 1, 101, false, {2}}, {2, 1, 101, false, {3}}, {3, 1, 101, false, {1}}}},
        {"one side names the other", {{5, 1, 101, false, {}}, {4, 1, 101, false, {5}}}},
        {"a private link in a chain",
         {{1, 1, 101, false, {2}}, {2, 1, 101, true, {3}}, {3, 1, 101, false, {}}, {4, 1, 101, false, {3}}}},
        {"another component or type",
         {{1, 1, 101, false, {2, 3}}, {2, 2, 101, false, {1}}, {3, 1, 102, false, {1}}, {4, 1, 101, false, {1}}}},
        {"a handle met twice answers its first",
         {{9, 1, 101, false, {}}, {9, 2, 101, false, {}}, {3, 2, 101, false, {9}}, {4, 1, 101, false, {9}}}},
        {"a handle met twice names itself", {{9, 1, 101, false, {9}}, {9, 1, 101, false, {9}}}},
        {"handle 0 and the largest",
         {{0, 1, 101, false, {~0ULL}}, {~0ULL, 1, 101, false, {0}}, {5, 1, 101, false, {0}}}},
        {"everything private", {{1, 1, 101, true, {2}}, {2, 1, 101, true, {1}}}},
    };
    // A long chain, and crowded floors of few handles, components and types.
    std::vector<Parm> chain;
    // Each parameter names the next, so all 300 form one group. The last names 301, which does not
    // exist.
    for (std::uint64_t h = 1; h <= 300; ++h)
        chain.push_back({h, 1, 101, false, {h + 1}});
    cases.emplace_back("a long chain", chain);
    // The seed is fixed and the standard defines this generator's sequence, so a floor that fails
    // can be produced again.
    std::mt19937 random(51);
    for (int round = 0; round < 40; ++round) {
        const int count = 1 + static_cast<int>(random() % 60);
        const std::uint64_t handles = 1 + random() % 80;
        std::vector<Parm> floor;
        for (int i = 0; i < count; ++i) {
            // Handles are drawn from few values, so repeats are frequent. The braces evaluate
            // their values from left to right, which keeps the order in which random numbers are
            // used fixed.
            Parm p{random() % handles, 1 + static_cast<int>(random() % 2), 101 + static_cast<int>(random() % 2),
                   random() % 7 == 0, {}};
            // Up to three relatives are drawn from a range slightly wider than that of the
            // handles, so some name no parameter.
            for (unsigned k = random() % 4; k > 0; --k)
                p.relatives.push_back(random() % (handles + 3));
            floor.push_back(p);
        }
        cases.emplace_back("a crowded floor", floor);
    }

    for (const auto& [name, shape] : cases) {
        // The parameters belong to this vector and are freed at the end of the round, after the
        // comparison of their addresses. The two lists below only point to them, in the same
        // order.
        std::vector<std::unique_ptr<CKvEntParm>> owned;
        std::vector<const CKvEntParm*> list;
        CArray<const CKvEntParm*> parms;
        for (const Parm& p : shape) {
            owned.push_back(std::unique_ptr<CKvEntParm>(parm<CKvEntParm>(p.handle, p.comId, p.comtype)));
            owned.back()->SetPrivateProp(p.privateProp ? 1 : 0);
            KvArray<AcDbHandle> relative;
            for (std::uint64_t h : p.relatives)
                relative.Add(AcDbHandle(h));
            owned.back()->SetRelative(relative);
            list.push_back(owned.back().get());
            parms.Add(owned.back().get());
        }
        // Items already in the list stay first.
        CCalParmJoined before;
        KvArray<CCalParmJoined*> items;
        // This item is on the stack, so it must not be deleted. The loop over the new items
        // therefore starts at 1.
        items.Add(&before);
        EntParmFun::JoinCalParm(parms, items);
        ASSERT_GE(items.GetSize(), 1) << name;
        EXPECT_EQ(items[0], &before) << name;
        std::vector<std::vector<const CKvEntParm*>> got;
        for (INT_PTR i = 1; i < items.GetSize(); ++i) {
            const KvArray<const CKvEntParm*>& members = items[i]->UnionArray();
            got.emplace_back(members.GetData(), members.GetData() + members.GetSize());
            // Only the item is deleted. DeleteJoined would free the parameters as well, and the
            // vector that owns them would then free them a second time.
            delete items[i];
        }
        // Addresses are compared, so the order of the groups and of the members within each has to
        // match, and not only the grouping.
        EXPECT_EQ(got, joinedByMaps(list)) << name;
    }
}

// A parameter that counts its deletions.
class CountedParm : public CKvEntParm {
public:
    // The map is held by reference and written to in the destructor, so it must outlive every
    // parameter.
    explicit CountedParm(std::map<const CKvEntParm*, int>& deleted) : deleted_(deleted) {}
    // A first deletion creates the entry at zero and raises it to 1. The address serves only as a
    // key afterwards and is not followed.
    ~CountedParm() override { ++deleted_[this]; }

private:
    std::map<const CKvEntParm*, int>& deleted_;
};

TEST(EntParmFun, DeleteJoined_DeletesEachParameterHeldOnceWhateverHoldsIt)
{
    // Items as the numbers of the parameters they hold.
    std::vector<std::vector<std::vector<int>>> cases = {
        {},
        {{}},
        {{0}},
        {{0, 1, 2}},
        {{0}, {0}, {0}},
        {{0, 0}},
        {{0, 1}, {1, 2}, {}, {2, 0, 3}},
    };
    std::mt19937 random(7);
    for (int round = 0; round < 10; ++round) {
        // Up to 30 items hold up to four parameters each out of only 20 numbers, so many are
        // shared between items and some are repeated within one.
        std::vector<std::vector<int>> items(1 + random() % 30);
        for (std::vector<int>& item : items)
            for (unsigned k = random() % 5; k > 0; --k)
                item.push_back(static_cast<int>(random() % 20));
        cases.push_back(items);
    }
    for (const std::vector<std::vector<int>>& shape : cases) {
        std::map<const CKvEntParm*, int> deleted;
        std::map<int, const CKvEntParm*> made;
        CArray<const CCalParmJoined*> joined;
        for (const std::vector<int>& numbers : shape) {
            auto* item = new CCalParmJoined;
            for (int n : numbers) {
                // A number met again gives the parameter made for it earlier. The shape with items
                // {0, 1} and {1, 2} makes three parameters and puts the second into both items.
                auto [at, added] = made.try_emplace(n, nullptr);
                if (added)
                    at->second = new CountedParm(deleted);
                item->AddParm(at->second);
            }
            joined.Add(item);
        }
        // The rule of a set of the parameters deleted so far: each one held, once.
        std::map<const CKvEntParm*, int> expected;
        // Each parameter made has been added to at least one item, so every one of them is
        // expected exactly once.
        for (const auto& [n, p] : made)
            expected[p] = 1;
        EntParmFun::DeleteJoined(joined);
        EXPECT_EQ(joined.GetSize(), 0);
        // Comparing whole maps catches a parameter that was never deleted, as its key is absent,
        // and also one counted more than once.
        EXPECT_EQ(deleted, expected) << shape.size() << " items";
    }
}

TEST(CDataTransportManager, GetCalParm_KindByTypeAndNoneWithoutQuantityCalculation)
{
    struct Case {
        int type;
        const wchar_t* kind; // null: no parameter
    };
    // The kinds do not follow a plain range of types: 705 and 712 give the same class, while 710
    // between them gives another.
    const Case cases[] = {
        {101, L"CKvEntParm"},       {201, L"CKvEntParm"}, {705, L"CWallDerocateParm"},
        {712, L"CWallDerocateParm"}, {710, L"CBwcParm"},   {805, L"CDkwParm"},
        {1103, nullptr},            {109, nullptr},       {-1, nullptr},
    };
    for (const Case& c : cases) {
        // The object id is null, so the kind has to come from the type without an entity to look
        // at. The pointer takes over the result and deletes it.
        std::unique_ptr<CKvEntParm> p(CDataTransportManager::Instance()->GetCalParm(c.type, 1, AcDbObjectId()));
        if (!c.kind) {
            EXPECT_EQ(p, nullptr) << c.type;
            continue;
        }
        ASSERT_NE(p, nullptr) << c.type;
        EXPECT_STREQ(p->ClassName(), c.kind) << c.type;
    }
}

} // namespace
