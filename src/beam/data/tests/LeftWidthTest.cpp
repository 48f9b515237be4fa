// The sideways offset of span beams (leftwidth): by the beams' own width setting on a broken
// line, from the line of the first border, or from the axis lines along the beams.
#include <cmath>
#include <numbers>

#include "DataFloor.h"
#include "cad/AcGeLinearEnt3d.h"
#include "suite/entities/KvAcLineEnt.h"

namespace {

class LeftWidthTest : public DataFloor {
protected:
    static void setLeftWidth(AcDbObjectId id, double leftWidth)
    {
        CKvAcLineEnt* line = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(line, id, AcDb::kForWrite));
        line->SetLeftWidth(leftWidth);
        line->close();
    }
    // Two beam pieces meeting at (6000, 0), the second turned by the angle and drawn from its far
    // end back (against the line); columns at both ends and at the joint. Prepared for a build.
    Recognised kinked(double degrees, double y = 0)
    {
        const double a = degrees * std::numbers::pi / 180;
        const AcGePoint3d start(0, y, 0), joint(6000, y, 0), far(6000 + 6000 * std::cos(a), y + 6000 * std::sin(a), 0);
        for (const AcGePoint3d& pt : {start, joint, far})
            column(zhu, pt.x, pt.y, 100);
        pieces = beam(kjl, {start, joint});
        pieces.append(beam(kjl, {far, joint}));
        const Recognised r = recognise(pieces);
        EXPECT_EQ(RTNORM, r.result);
        EXPECT_EQ(1, CLiangDatasetImp::Instance()->LoadZZ(r.zzId, kjl));
        return r;
    }
    std::vector<CString> leftWidths(AcDbObjectId zzId, void (CLiangDatasetImp::*fill)())
    {
        std::unique_ptr<NDataModelDataSet> table = tableFor(zzId);
        CLiangDatasetImp* data = CLiangDatasetImp::Instance();
        data->SetCurDataSet(table.get());
        (data->*fill)();
        data->SetCurDataSet(nullptr);
        std::vector<CString> out;
        for (int row = 1; row <= table->GetRowCount(); ++row)
            out.push_back(table->GetAsString(L"leftwidth", row));
        return out;
    }
};

TEST_F(LeftWidthTest, KinkOfTheLine_BeyondOneDegreeTakesTheBeamsWidthSetting)
{
    const std::pair<double, int> cases[] = {{0.5, 0}, {2.0, 1}};
    for (const auto& [degrees, broken] : cases) {
        kinked(degrees, 10000 * degrees);
        EXPECT_EQ(broken, CLiangDatasetImp::Instance()->IsBrokenLine()) << degrees;
    }
}

TEST_F(LeftWidthTest, WidthMeasure_TheLeftWidthWithTheBeamTheRestAgainstIt)
{
    const Recognised r = kinked(2.0);
    setLeftWidth(pieces[0], 100);
    setLeftWidth(pieces[1], 100);
    EXPECT_EQ((std::vector<CString>{L"100", L"200"}), leftWidths(r.zzId, &CLiangDatasetImp::FillLeftWidth));
}

TEST_F(LeftWidthTest, LineMeasure_DistanceOfTheBeamsLeftEdgeFromTheLine)
{
    pieces = beam(kjl, {{0, 0, 0}, {6000, 0, 0}});
    CLiangDatasetImp* data = CLiangDatasetImp::Instance();
    const std::pair<double, double> cases[] = {{0, 150}, {-100, 250}, {100, 50}};
    for (const auto& [lineY, expected] : cases) {
        double value = 0;
        ASSERT_EQ(1, data->GetLeftOffsetToLine(pieces[0], AcGeLine3d(AcGePoint3d(0, lineY, 0), AcGePoint3d(1000, lineY, 0)), value));
        EXPECT_NEAR(expected, value, 1e-6) << lineY;
    }
    double value = 0;
    EXPECT_EQ(0, data->GetLeftOffsetToLine(AcDbObjectId(), AcGeLine3d(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)), value));
    // A nearly straight line is measured from its first border: the second beam's middle lies
    // 3000 * sin(0.5 degree), about 26, further left.
    const Recognised r = kinked(0.5);
    EXPECT_EQ((std::vector<CString>{L"150", L"176"}), leftWidths(r.zzId, &CLiangDatasetImp::FillLeftWidth));
}

TEST_F(LeftWidthTest, ArcMeasure_RadialDistanceOfTheBeamsOuterCornerFromTheArc)
{
    // A beam curving left (bulge 0.5): its left side lies towards the centre.
    const AcDbObjectIdArray arc = builder->addBeam(kjl, {{{0, 0, 0}, 0.5}, {{6000, 0, 0}}}, 300, 600);
    const CGeBorder own = borderOf(arc[0]);
    CLiangDatasetImp* data = CLiangDatasetImp::Instance();
    double value = 0;
    ASSERT_EQ(1, data->GetLeftOffsetToArc(arc[0], own, value));
    EXPECT_NEAR(-150, value, 1e-6);
    // Measured from an arc curving the other way, the outline's right corner is taken.
    CGeBorder opposite = own;
    opposite.Reverse();
    ASSERT_EQ(1, data->GetLeftOffsetToArc(arc[0], opposite, value));
    EXPECT_NEAR(150, value, 1e-6);
    EXPECT_EQ(0, data->GetLeftOffsetToArc(arc[0], CGeBorder({0, 0, 0}, {6000, 0, 0}), value));
    // A line with an arc is no broken line, however it turns.
    CLiangDatasetImpState::borders().RemoveAll();
    CLiangDatasetImpState::borders().Add(CGeBorder({-6000, -3000, 0}, {0, 0, 0}));
    CLiangDatasetImpState::borders().Add(own);
    EXPECT_EQ(0, data->IsBrokenLine());
    CLiangDatasetImpState::borders().SetAt(1, CGeBorder({0, 0, 0}, {6000, 0, 0}));
    EXPECT_EQ(1, data->IsBrokenLine());
}

TEST_F(LeftWidthTest, AxisMeasure_TheFirstParallelAxisInTheBeamsBandIsTheReference)
{
    const Recognised r = line({0, 6000, 12000}, {0, 12000});
    ASSERT_EQ(1, CLiangDatasetImp::Instance()->LoadZZ(r.zzId, kjl));
    // No axis line crosses the beam's band along it: the line's first border.
    builder->addAxisGrid({0, 6000, 12000}, {5000});
    EXPECT_EQ((std::vector<CString>{L"150", L"150"}), leftWidths(r.zzId, &CLiangDatasetImp::FillLeftWidthByAxis));
    // Two do: the first in the drawing's axis list.
    builder->addAxisGrid({0}, {100, 0});
    EXPECT_EQ((std::vector<CString>{L"50", L"50"}), leftWidths(r.zzId, &CLiangDatasetImp::FillLeftWidthByAxis));
}

} // namespace
