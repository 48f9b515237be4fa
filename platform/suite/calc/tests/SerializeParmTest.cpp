// The archive round trip of joined items, the general joining and the parameter kinds by
// component type.
#include <gtest/gtest.h>

#include <memory>

#include "cad/AcDbObjectId.h"
#include "suite/calc/EntParmFun.h"
#include "suite/calc/KVArchive.h"
#include "suite/calc/KvEntParm.h"
#include "suite/calc/SerializeParm.h"
#include "suite/kernel/DataTransportManager.h"

namespace {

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
    members.Add(finish);
    both->SetUnionArray(members);
    both->SetAxisInfo(3, 4, 5, 6, L"B");
    written.Add(both);
    written.Add(new CCalParmJoined(layer));
    written.Add(new CCalParmJoined(dig));

    CKVArchive ar;
    CSerializeParm::Instance()->Serialize(written, ar);
    ar.SeekToStart();
    CArray<const CCalParmJoined*> read;
    ASSERT_EQ(CSerializeParm::DisSerialize(ar, read), 1);
    EXPECT_TRUE(ar.IsAtEnd());
    ASSERT_EQ(read.GetSize(), written.GetSize());
    for (INT_PTR i = 0; i < read.GetSize(); ++i) {
        KvArray<const CKvEntParm*> a, b;
        written[i]->GetUnionArray(a);
        read[i]->GetUnionArray(b);
        ASSERT_EQ(a.GetSize(), b.GetSize());
        for (INT_PTR k = 0; k < a.GetSize(); ++k) {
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
    EXPECT_EQ(plain->ToStr(),
              CString(L"CKvEntParm handle=2A comId=5 comtype=201 mirror=1 private=0 high=3600 low=-50.5 "
                      L"axis=1,2,-1,4,\"A-1/轴\" bound=[(0,0,0)0,(500,0,0)0.25,(500,500,0)0,(0,500,0)0] "
                      L"sgd=[3:1,7:2] relative=[2B]"));
    const CString finishTail = L" relative=[] host=10 line=(0,0,0)->(4000,0,0) bulge=0.1";
    EXPECT_EQ(finish->ToStr().Right(finishTail.GetLength()), finishTail);
    const CString digTail = L" areas=[[(100,100,0)0,(150,100,0)0.25,(150,150,0)0,(100,150,0)0],"
                            L"[(300,100,0)0,(350,100,0)0.25,(350,150,0)0,(300,150,0)0]]";
    EXPECT_EQ(dig->ToStr().Right(digTail.GetLength()), digTail);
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
    e->SetPrivateProp(1);
    auto relate = [](CKvEntParm* p, std::initializer_list<std::uint64_t> handles) {
        KvArray<AcDbHandle> list;
        for (std::uint64_t h : handles)
            list.Add(AcDbHandle(h));
        p->SetRelative(list);
    };
    relate(a, {0xD, 0xB});
    relate(c, {0xB, 0xE, 0x99});
    relate(e, {0xA});
    CArray<const CKvEntParm*> parms;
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
        owned.Add(items[i]);
    }
    EXPECT_EQ(got, (std::vector<std::vector<std::uint64_t>>{{0xA, 0xB, 0xC}, {0xD}, {0xE}, {0xF}}));
    EntParmFun::DeleteJoined(owned);
}

TEST(CDataTransportManager, GetCalParm_KindByTypeAndNoneWithoutQuantityCalculation)
{
    struct Case {
        int type;
        const wchar_t* kind; // null: no parameter
    };
    const Case cases[] = {
        {101, L"CKvEntParm"},       {201, L"CKvEntParm"}, {705, L"CWallDerocateParm"},
        {712, L"CWallDerocateParm"}, {710, L"CBwcParm"},   {805, L"CDkwParm"},
        {1103, nullptr},            {109, nullptr},       {-1, nullptr},
    };
    for (const Case& c : cases) {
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
