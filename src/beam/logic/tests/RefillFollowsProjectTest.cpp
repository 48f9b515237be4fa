// The candidate refill describes the project as it is now: a component whose "componenttype"
// changes between two refills, while the drawing does not, moves its beams between the lists.
#include <gmock/gmock.h>

#include "RecogniseFloor.h"
#include "suite/project/CComponentsContainer.h"

namespace {

class RefillFollowsProjectTest : public RecogniseFloor {
protected:
    // The same with a fresh beam logic, whose first refill reads everything.
    std::vector<double> supportsAfterFullRefill(const AcDbObjectIdArray& ids)
    {
        CLiangLogic::Release();
        return supportsOf(ids);
    }
};

TEST_F(RefillFollowsProjectTest, FoundationBeamRetyped_SupportsFollowTheProjectNotTheLastRefill)
{
    // A secondary foundation beam crossed at x = 3000 by a foundation beam of equal top: a main
    // one supports it there, a secondary one of equal height does not.
    const int crossing = component(104, {{L"", L"componenttype", L"131"}});
    const int secondary = component(104, {{L"", L"componenttype", L"132"}});
    beam(crossing, {{3000, -3000, 0}, {3000, 3000, 0}});
    const AcDbObjectIdArray ids = beam(secondary, {{0, 0, 0}, {6000, 0, 0}});

    const std::vector<double> asMain = supportsOf(ids);
    EXPECT_THAT(asMain, ::testing::Contains(::testing::DoubleNear(3000, 1e-6)));
    for (const wchar_t* kind : {L"132", L"131", L"", L"132"}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(CComponentsContainer::SetComAttribute(crossing, L"componenttype", kind));
        const std::vector<double> incremental = supportsOf(ids);
        EXPECT_EQ(incremental, supportsAfterFullRefill(ids));
        if (std::wstring(kind) == L"132")
            EXPECT_THAT(incremental, ::testing::Not(::testing::Contains(::testing::DoubleNear(3000, 1e-6))));
        else
            EXPECT_EQ(incremental, asMain);
    }
}

// Asked twice about the same beam with nothing written in between, the support search follows a
// component retyped meanwhile, as a fresh beam logic does.
TEST_F(RefillFollowsProjectTest, FoundationBeamRetyped_PointsAskedAgainWithoutAWrite_FollowTheProject)
{
    const int crossing = component(104, {{L"", L"componenttype", L"131"}});
    const int secondary = component(104, {{L"", L"componenttype", L"132"}});
    beam(crossing, {{3000, -3000, 0}, {3000, 3000, 0}});
    const AcDbObjectIdArray ids = beam(secondary, {{0, 0, 0}, {6000, 0, 0}});
    auto pointsAlong = [&] { return supportPointsAlong(ids); };

    EXPECT_THAT(pointsAlong(), ::testing::Contains(::testing::DoubleNear(3000, 1e-6)));
    ASSERT_TRUE(CComponentsContainer::SetComAttribute(crossing, L"componenttype", L"132"));
    const std::vector<double> asSecondary = pointsAlong();
    EXPECT_THAT(asSecondary, ::testing::Not(::testing::Contains(::testing::DoubleNear(3000, 1e-6))));
    CLiangLogic::Release();
    EXPECT_EQ(asSecondary, pointsAlong());
}

} // namespace
