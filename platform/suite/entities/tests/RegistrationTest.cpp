// Registration of the library's classes and their selection filters.
#include "EntityTestSupport.h"
#include "SampleEntities.h"
#include "cad/AdsRb.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"

using namespace enttest;

namespace {

// The descriptors from before the second call to registerEntityClasses are kept by pointer and
// compared with what desc() returns after it. A second registration that built new descriptors
// would fail here, and pointers already held by other code would no longer match the class.
TEST_F(EntityTest, Register_TwiceKeepsOneDescriptorPerClassUnderTheLibrarysApplication)
{
    std::vector<AcRxClass*> first;
    for (const auto& c : allEntityClasses())
        first.push_back(c.desc());
    tessarel::suite::registerEntityClasses();
    for (std::size_t i = 0; i < first.size(); ++i) {
        const auto& c = allEntityClasses()[i];
        // The null check is an assertion because the checks after it go through the descriptor and
        // would crash on null instead of reporting the class name.
        ASSERT_NE(first[i], nullptr) << c.name;
        EXPECT_EQ(c.desc(), first[i]) << c.name;
        EXPECT_STREQ(c.desc()->appName(), L"KvAcEntBase") << c.name;
        // The list begins with CKvAcEntity itself, so this also relies on isDerivedFrom counting a
        // class as derived from itself.
        EXPECT_TRUE(c.desc()->isDerivedFrom(CKvAcEntity::desc())) << c.name;
    }
}

TEST_F(EntityTest, Register_ClassTreeAsTheModuleTestsIt)
{
    // Some classes appear as child in one pair and parent in another, such as CKvAcMKQ under
    // CKvAcWall and CKvAcWall under CKvAcOneLineEnt. Since isDerivedFrom follows the whole chain,
    // a class put between two of these would not break a pair.
    struct Case {
        AcRxClass* child;
        AcRxClass* parent;
    } cases[] = {
        {CKvAcLiang::desc(), CKvAcTrimableEnt::desc()},     {CKvAcLiang::desc(), CKvAcLineEnt::desc()},
        {CKvAcLianLiang::desc(), CKvAcLiang::desc()},       {CKvAcWall::desc(), CKvAcOneLineEnt::desc()},
        {CKvAcMKQ::desc(), CKvAcWall::desc()},              {CKvAcPole::desc(), CKvAcDotEnt::desc()},
        {CKvAcBanKBFJ::desc(), CKvAcBanJin::desc()},        {CKvAcBanJin::desc(), CKvAcSteelBarEnt::desc()},
        {CKvAcChengJin_FB::desc(), CKvAcChengJin::desc()},  {CKvAcDoor::desc(), CKvAcDwhEnt::desc()},
        {CKvAcPc_Diff::desc(), CKvAcPc::desc()},            {CKvAcBanHole::desc(), CKvAcAreaEnt::desc()},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.child->isDerivedFrom(c.parent)) << c.child->name() << " " << c.parent->name();
    // Despite the shared name prefix, the two are separate branches. Code that casts to
    // CKvAcLineEnt, as populate does to set widths, passes a CKvAcLiangZZ by.
    EXPECT_FALSE(CKvAcLiang::desc()->isDerivedFrom(CKvAcLiangZZ::desc()));
    EXPECT_FALSE(CKvAcLiangZZ::desc()->isDerivedFrom(CKvAcLineEnt::desc()));
}

TEST_F(EntityTest, Filters_AreOneItemChainsOfTheEntityTypeName)
{
    struct Case {
        const char* name;
        int (*build)(resbuf*&);
        const ACHAR* (*filterName)();
        AcRxClass* cls;
    } cases[] = {
        {"LiangZZ", &CKvAcLiangZZ::GetFilterForLiangZZ, &CKvAcLiangZZ::GetFilterNameForLiangZZ, CKvAcLiangZZ::desc()},
        {"BanJin", &CKvAcBanJin::GetFilterForBanJin, &CKvAcBanJin::GetFilterNameForBanJin, CKvAcBanJin::desc()},
        {"BanKBFJ", &CKvAcBanKBFJ::GetFilterForBanKBFJ, &CKvAcBanKBFJ::GetFilterNameForBanKBFJ, CKvAcBanKBFJ::desc()},
        {"ZZSteel", &CKvAcZZSteel::GetFilterForZZSteel, &CKvAcZZSteel::GetFilterNameForZZSteel, CKvAcZZSteel::desc()},
        {"FloorBoard", &CKvAcFloorBoard::GetFilterForFloorBoard, &CKvAcFloorBoard::GetFilterNameForFloorBoard,
         CKvAcFloorBoard::desc()},
        {"DiaoJin", &CKvAcDiaoJin::GetFilterForDiaoJin, &CKvAcDiaoJin::GetFilterNameForDiaoJin, CKvAcDiaoJin::desc()},
        {"ZJGJ", &CKvAcZJGJ::GetFilterForZJGJ, &CKvAcZJGJ::GetFilterNameForZJGJ, CKvAcZJGJ::desc()},
        {"QTJJ", &CKvAcQTJJ::GetFilterForQTJJ, &CKvAcQTJJ::GetFilterNameForQTJJ, CKvAcQTJJ::desc()},
        {"ChengJin", &CKvAcChengJin::GetFilterForChengJin, &CKvAcChengJin::GetFilterNameForChengJin,
         CKvAcChengJin::desc()},
        {"ChengJin_FB", &CKvAcChengJin_FB::GetFilterForChengJin_FB, &CKvAcChengJin_FB::GetFilterNameForChengJin_FB,
         CKvAcChengJin_FB::desc()},
        {"FSJ", &CKvAcFSJ::GetFilterForFSJ, &CKvAcFSJ::GetFilterNameForFSJ, CKvAcFSJ::desc()},
        {"UXFBJ", &CKvAcUXFBJ::GetFilterForUXFBJ, &CKvAcUXFBJ::GetFilterNameForUXFBJ, CKvAcUXFBJ::desc()},
        {"BanJinArea", &CKvAcBanJinArea::GetFilterForBanJinArea, &CKvAcBanJinArea::GetFilterNameForBanJinArea,
         CKvAcBanJinArea::desc()},
        {"KcEntContainer", &CKvAcKcEntContainer::GetFilterForKcEntContainer,
         &CKvAcKcEntContainer::GetFilterNameForKcEntContainer, CKvAcKcEntContainer::desc()},
    };
    for (const auto& c : cases) {
        // Starting from null lets the assertion below prove that the builder itself set the
        // pointer.
        resbuf* filter = nullptr;
        EXPECT_EQ(c.build(filter), 1) << c.name;
        ASSERT_NE(filter, nullptr) << c.name;
        // Group code 0 carries the entity type name in DXF data, so a chain of this one item
        // selects by type alone.
        EXPECT_EQ(filter->restype, 0) << c.name;
        EXPECT_STREQ(filter->resval.rstring, c.cls->dxfName()) << c.name;
        EXPECT_EQ(filter->rbnext, nullptr) << c.name;
        EXPECT_STREQ(c.filterName(), c.cls->dxfName()) << c.name;
        // The chain belongs to the caller once built, so it is released on each pass. The one
        // assertion that can leave the loop early fires when there is no chain to release.
        acutRelRb(filter);
    }
    EXPECT_STREQ(CKvAcLiangZZ::LIANGZZ_NAME, CKvAcLiangZZ::desc()->dxfName());
    EXPECT_STREQ(CKvAcFloorBoard::KVDBFLOORBOARD, CKvAcFloorBoard::desc()->dxfName());
}

} // namespace
