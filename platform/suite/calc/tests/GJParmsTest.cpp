// The rebar-side parameter classes the initialisers rely on: class names, class tests, the
// 16-bit component type and what a parameter owns.
#include "suite/calc/GJParms.h"

#include <memory>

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

} // namespace
