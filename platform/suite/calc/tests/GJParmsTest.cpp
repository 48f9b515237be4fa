// The rebar-side parameter classes the initialisers rely on: class names, class tests, the
// 16-bit component type and what a parameter owns.
#include "suite/calc/GJParms.h"

#include <memory>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

template <class Parm>
void expectClass(const wchar_t* name)
{
    SCOPED_TRACE(testing::Message() << Parm::desc().GetString());
    Parm parm;
    EXPECT_EQ(Parm::desc(), CString(name));
    EXPECT_EQ(parm.GetParmClassName(), CString(name));
    EXPECT_TRUE(parm.IsKindOf(name));
    EXPECT_TRUE(parm.IsKindOf(CGJ_EntParm::desc()));
    EXPECT_FALSE(parm.IsKindOf(L""));
    const CString other = CString(name) == L"CGJ_PoleParm" ? CGJ_WallParm::desc() : CGJ_PoleParm::desc();
    EXPECT_FALSE(parm.IsKindOf(other));
}

TEST(GJParms, EachClassAnswersItsOwnNameAndTheBase)
{
    expectClass<CGJ_LiangZZParm>(L"CGJ_LiangZZParm");
    expectClass<CGJ_BanJinParm>(L"CGJ_BanJinParm");
    expectClass<CGJ_BanKBFJParm>(L"CGJ_BanKBFJParm");
    expectClass<CGJ_ChengJinParm>(L"CGJ_ChengJinParm");
    expectClass<CGJ_ChengJin_FBParm>(L"CGJ_ChengJin_FBParm");
    expectClass<CGJ_FSJParm>(L"CGJ_FSJParm");
    expectClass<CGJ_PoleParm>(L"CGJ_PoleParm");
    expectClass<CGJ_WallParm>(L"CGJ_WallParm");
    expectClass<CGJ_QTJJParm>(L"CGJ_QTJJParm");
    expectClass<CGJ_MkqParm>(L"CGJ_MkqParm");
    expectClass<CGJ_DwhParm>(L"CGJ_DwhParm");
    expectClass<CGJ_MtjcParm>(L"CGJ_MtjcParm");
    expectClass<CGJ_STJSJParm>(L"CGJ_STJSJParm");

    CGJ_EntParm base;
    EXPECT_TRUE(base.IsKindOf(L"CGJ_EntParm"));
    EXPECT_FALSE(base.IsKindOf(CGJ_LiangZZParm::desc()));
}

TEST(GJParms, ComponentTypeIsSixteenBitsWidenedWithItsSign)
{
    CGJ_WallParm parm;
    EXPECT_EQ(parm.GetComtype(), 0);
    EXPECT_EQ(parm.GetComId(), -1);
    parm.SetComtype(static_cast<std::int16_t>(1015));
    EXPECT_EQ(static_cast<int>(parm.GetComtype()), 1015);
    parm.SetComtype(static_cast<std::int16_t>(0xFFFF));
    EXPECT_EQ(static_cast<int>(parm.GetComtype()), -1);
}

// Deleting through the base frees the span records, polylines and outline a parameter took
// (a leak shows in the sanitizer build).
TEST(GJParms, AParameterDeletesWhatItWasHanded)
{
    auto* line = new CGJ_LiangZZParm(7);
    EXPECT_EQ(line->m_nFloorId, 7);
    line->m_aKuaData.Add(new CKuaData);
    line->m_aKuaData.Add(new CKuaData);
    std::unique_ptr<CGJ_EntParm>{line};

    auto* kbfj = new CGJ_BanKBFJParm;
    kbfj->m_aExtendPolys.Add(new AcDbPolyline);
    std::unique_ptr<CGJ_EntParm>{kbfj};

    auto* mkq = new CGJ_MkqParm;
    mkq->m_pSpecialHole = new AcDbPolyline;
    std::unique_ptr<CGJ_EntParm>{mkq};
}

TEST(GJParms, SpanRecordStartsEmptyAndVariableSectionEntrySetsAllFour)
{
    const CKuaData span;
    EXPECT_TRUE(span.m_hLiang.isNull());
    EXPECT_EQ(span.m_dKC, 0.0);
    EXPECT_TRUE(span.m_strCMYJ.IsEmpty());

    CMtjcBjm entry;
    entry.Set(AcDbHandle(0x2A), 2, 1, 350.0);
    EXPECT_EQ(entry.m_handle.value(), 0x2Au);
    EXPECT_EQ(entry.m_nKind, 2);
    EXPECT_EQ(entry.m_nSide, 1);
    EXPECT_EQ(entry.m_dSize, 350.0);
}

// Span records take the room of records freed before them: a new one starts empty all the same,
// and records made and freed by the hundred, more than are kept, each have room of their own.
// Records made on one thread may be freed on another, also while that thread ends.
TEST(GJParms, SpanRecordsMadeAfterOthersWereFreedStartEmpty)
{
    std::vector<CKuaData*> records;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 600; ++i) {
            auto* span = new CKuaData;
            ASSERT_TRUE(span->m_hLiang.isNull()) << round << " " << i;
            ASSERT_EQ(span->m_dKC, 0.0) << round << " " << i;
            ASSERT_TRUE(span->m_strCMYJ.IsEmpty()) << round << " " << i;
            ASSERT_EQ(span->m_nYZZComId, 0) << round << " " << i;
            span->m_hLiang = AcDbHandle(static_cast<std::uint64_t>(i + 1));
            span->m_dKC = i;
            span->m_strCMYJ = L"N2B16@150 on both faces";
            span->m_nYZZComId = i;
            records.push_back(span);
        }
        EXPECT_EQ(std::set<CKuaData*>(records.begin(), records.end()).size(), records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i]->m_dKC, static_cast<double>(i));
            EXPECT_EQ(records[i]->m_nYZZComId, static_cast<int>(i));
        }
        // Freed in another order than made.
        for (std::size_t i = 0; i < records.size(); i += 2)
            delete records[i];
        for (std::size_t i = 1; i < records.size(); i += 2)
            delete records[i];
        records.clear();
    }

    CKuaData* madeThere = nullptr;
    CKuaData* madeHere = new CKuaData;
    std::thread([&] {
        madeThere = new CKuaData;
        delete madeHere; // kept by the thread until it ends
    }).join();
    ASSERT_NE(madeThere, nullptr);
    EXPECT_EQ(madeThere->m_dKC, 0.0);
    delete madeThere;
}

} // namespace
