// The candidate refill describes the project as it is now: a component whose "componenttype"
// changes between two refills, while the drawing does not, moves its beams between the lists.
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "RecogniseFloor.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/ProjectDb.h"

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

// What the recognition asks of a beam's component (its type and kind, its width, its layer's
// control mode) is the project's as it is at each recognition: each step changes the project,
// then recognises a beam of its own, and its support object follows.
TEST_F(RefillFollowsProjectTest, Recognition_FollowsTheComponentAsTheProjectIsNow)
{
    const int kjl = component(101, {{L"", CComParmsSet_ParmName::Width, L"300"}});
    const int coupling = component(111, {{L"", L"componenttype", L"163"}});
    const int zhu = component(201);
    struct Step {
        const char* name;
        std::function<void()> change;
        int comId;
        int result;
        double width; // of the spans
        int style;
    };
    auto controlMode = [&](int mode) {
        return [this, mode] { project->setLayerInfo({101, L"KJL", 7, mode}); };
    };
    const std::vector<Step> steps = {
        {"as made", [] {}, kjl, RTNORM, 300, 35},
        {"narrower", [&] { ASSERT_TRUE(CComponentsContainer::SetComAttribute(kjl, CComParmsSet_ParmName::Width, L"250")); },
         kjl, RTNORM, 250, 35},
        {"control mode 1", controlMode(1), kjl, RTNORM, 250, 3},
        {"control mode 2", controlMode(2), kjl, RTNORM, 250, 16},
        {"no width", [&] { ASSERT_TRUE(CComponentsContainer::SetComAttribute(kjl, CComParmsSet_ParmName::Width, L"")); },
         kjl, RTNORM, 0, 16},
        {"a coupling beam of another kind", [] {}, coupling, RTNONE, 0, 0},
        {"the coupling beam made one with supports",
         [&] { ASSERT_TRUE(CComponentsContainer::SetComAttribute(coupling, L"componenttype", L"162")); }, coupling,
         RTNORM, 0, 35},
        {"and back", [&] { ASSERT_TRUE(CComponentsContainer::SetComAttribute(coupling, L"componenttype", L"163")); },
         coupling, RTNONE, 0, 0},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        step.change();
        const double y = 5000.0 * static_cast<double>(i);
        column(zhu, 0, y);
        column(zhu, 6000, y);
        const tessarel::suite::BeamKind kind =
            step.comId == coupling ? tessarel::suite::BeamKind::kCoupling : tessarel::suite::BeamKind::kBeam;
        const Recognised r = recognise(beam(step.comId, {{0, y, 0}, {6000, y, 0}}, 600, 0, kind));
        ASSERT_EQ(step.result, r.result) << step.name;
        if (r.result != RTNORM)
            continue;
        CKvAcLiangZZ* zz = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, r.zzId, AcDb::kForRead)) << step.name;
        EXPECT_EQ(step.width, zz->GetKua(0)->GetWidth()) << step.name;
        EXPECT_EQ(step.style, zz->GetShowStyle()) << step.name;
        zz->close();
    }
}

} // namespace
