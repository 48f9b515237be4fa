// The web height of a beam under the slabs over it: level and sloped beams, the slabs each kind
// looks for, and the merging of the ranges the slabs cover.
#include "tables/BeamWebHeight.h"

#include "tables/tests/SideBarFloor.h"

#include <vector>

namespace {

using tessarel::suite::SlabTop;

class BeamWebHeightTest : public SideBarFloor {
protected:
    // A 300 wide beam of the type from (0, y) to (6000, y), its top at `top`.
    AcDbObjectId straightBeam(int type, double y, double height, double top = 0)
    {
        return beam(component(type), {AcGePoint3d(0, y, 0), AcGePoint3d(6000, y, 0)}, height, top)[0];
    }
    int hw(AcDbObjectId beamId, double y) const
    {
        return GetBeamWebHeight(slabs, rafts, CGeBorder(AcGePoint3d(0, y, 0), AcGePoint3d(6000, y, 0)), beamId);
    }
    // A slab over the band of the beam on the line y, from x0 to x1.
    static Outline over(double y, double x0 = 0, double x1 = 6000) { return rect(x0, y - 1000, x1, y + 1000); }
};

TEST_F(BeamWebHeightTest, LevelBeams_TheLargestDepthNoSlabCovers)
{
    struct Slab {
        int thickness;
        double top;
    };
    struct Case {
        const char* what;
        int height;
        std::vector<Slab> slabs;
        int hw;
    };
    const Case cases[] = {
        {"no slab", 600, {}, 600},
        {"flush 120", 600, {{120, 0}}, 480},
        {"50 below the top", 600, {{120, -50}}, 430},
        {"flush 120 and 150 count as 150", 600, {{120, 0}, {150, 0}}, 450},
        {"a thin slab inside a thick one", 600, {{150, 0}, {50, -30}}, 450},
        {"two apart: the larger gap", 600, {{100, 0}, {100, -300}}, 200},
        {"thicker than the beam", 600, {{700, 0}}, 0},
        {"wholly above the beam", 600, {{120, 500}}, 600},
    };
    double y = 0;
    for (const Case& c : cases) {
        y += 5000;
        const AcDbObjectId beamId = straightBeam(101, y, c.height);
        slabs.setLogicalLength(0);
        for (const Slab& s : c.slabs)
            slab(s.thickness, over(y), at(s.top));
        EXPECT_EQ(hw(beamId, y), c.hw) << c.what;
    }
}

TEST_F(BeamWebHeightTest, FoundationKinds_TakeTheirRaftSlabs)
{
    // A foundation beam's elevation is its bottom: its top lies a height above it.
    const AcDbObjectId foundation = straightBeam(104, 0, 800);
    slab(120, over(0), at(800));
    raft(300, over(0), at(800));
    EXPECT_EQ(hw(foundation, 0), 500);

    // A ground frame beam takes its slabs, and its raft slab only without one.
    const AcDbObjectId ground = straightBeam(113, 5000, 600);
    raft(300, over(5000), at(0));
    EXPECT_EQ(hw(ground, 5000), 300);
    slab(100, over(5000), at(0));
    EXPECT_EQ(hw(ground, 5000), 500);

    // Any other kind never takes a raft slab.
    const AcDbObjectId frame = straightBeam(101, 10000, 600);
    raft(300, over(10000), at(0));
    EXPECT_EQ(hw(frame, 10000), 600);
}

TEST_F(BeamWebHeightTest, SearchBand_ShortenedByOneAtEachEnd)
{
    const AcDbObjectId beamId = straightBeam(101, 0, 600);
    slab(120, over(0, 5999.5, 9000), at(0));
    EXPECT_EQ(hw(beamId, 0), 600) << "reaching the band only within 1 of its end";
    slab(120, over(0, 5998, 9000), at(0));
    EXPECT_EQ(hw(beamId, 0), 480);
}

TEST_F(BeamWebHeightTest, SlopedBeam_OnlyParallelSlabsReachingIntoItsDepthCount)
{
    // The beam's top rises from 0 to 600 over its 6000.
    struct Case {
        const char* what;
        double raise; // of the slab's top above the beam's top, along the vertical
        bool level;
        int hw;
    };
    const Case cases[] = {
        {"parallel and flush", 0, false, 480},
        {"parallel, 100 below", -100, false, 380},
        {"parallel, wholly above", 1000, false, 600},
        {"parallel, wholly below", -2000, false, 600},
        {"level over the sloped beam", 0, true, 600},
    };
    double y = 0;
    for (const Case& c : cases) {
        y += 5000;
        const AcDbObjectId beamId = straightBeam(101, y, 600);
        builder->setBeamTops(beamId, 0, 600);
        slabs.setLogicalLength(0);
        SlabTop top = at(300 + c.raise);
        if (!c.level)
            top.slope = {AcGePoint3d(0, y - 1000, c.raise), AcGePoint3d(6000, y - 1000, 600 + c.raise),
                         AcGePoint3d(0, y + 1000, c.raise)};
        slab(120, over(y), top);
        EXPECT_EQ(hw(beamId, y), c.hw) << c.what;
    }

    // A sloping slab over a level beam covers none of it.
    const AcDbObjectId level = straightBeam(101, 0, 600);
    slabs.setLogicalLength(0);
    SlabTop sloping = at(0);
    sloping.slope = {AcGePoint3d(0, -1000, 0), AcGePoint3d(6000, -1000, 600), AcGePoint3d(0, 1000, 0)};
    slab(120, over(0), sloping);
    EXPECT_EQ(hw(level, 0), 600);
}

TEST_F(BeamWebHeightTest, NoBeam_GivesZero)
{
    const AcDbObjectId slabId = slab(120, over(0), at(0));
    EXPECT_EQ(hw(slabId, 0), 0);
    EXPECT_EQ(hw(AcDbObjectId(), 0), 0);
}

TEST(BeamWebHeightParts, NormaliseSlabRanges_ClipsMergesAndSortsHighestFirst)
{
    struct Case {
        std::vector<int> tops, thicknesses;
        std::vector<int> wantTops, wantThicknesses;
    };
    // The beam: top 0, height 600.
    const Case cases[] = {
        {{0}, {120}, {0}, {120}},
        {{100}, {200}, {0}, {100}},                      // cut at the beam's top
        {{-500}, {300}, {-500}, {100}},                  // cut at the beam's bottom
        {{-300, 0}, {100, 100}, {0, -300}, {100, 100}},  // apart, sorted
        {{-100, 0}, {100, 100}, {0}, {200}},             // touching: one range
        {{0, 0}, {150, 120}, {0}, {150}},                // same top: the greater thickness
        {{-200, -50, 0}, {100, 200, 60}, {0}, {300}},    // a chain merged whole
    };
    for (const Case& c : cases) {
        std::vector<int> tops = c.tops, thicknesses = c.thicknesses;
        NormaliseSlabRanges(tops, thicknesses, 600, 0);
        EXPECT_EQ(tops, c.wantTops);
        EXPECT_EQ(thicknesses, c.wantThicknesses);
    }
}

TEST(BeamWebHeightParts, SlabLevelOnBeam_TheBeamHeightMovedByTheVerticalDistance)
{
    EXPECT_EQ(SlabLevelOnBeam(AcGePoint3d(0, 0, 100), AcGePoint3d(0, 0, 100), 600), 600);
    EXPECT_EQ(SlabLevelOnBeam(AcGePoint3d(0, 0, 100), AcGePoint3d(0, 0, 49.5), 600), 550);
    EXPECT_EQ(SlabLevelOnBeam(AcGePoint3d(0, 0, 100), AcGePoint3d(0, 0, 150.7), 600), 650);
}

} // namespace
