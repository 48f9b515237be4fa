// Support bars and floor-board bands of the current component along drawn polylines and on
// picked walls, beams and slab edges; the band panel's alignment.
#include "beam/panels/ModelessDlgManager.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbLine.h"
#include "mfc/WinStyles.h"
#include "slab/BuildSteelBar.h"
#include "slab/DlgDrawInfo.h"
#include "slab/tests/SupportBarFloor.h"
#include "win32/Messages.h"

namespace {

using tessarel::suite::AttributeRecord;

class BuildSteelBarTest : public SupportBarFloor {
protected:
    void SetUp() override
    {
        SupportBarFloor::SetUp();
        // The wall component brings its width as an attribute, while the beam component has none
        // and relies on the width each beam is drawn with.
        wallType = component(302, {{L"", L"Width", L"200"}});
        beamType = component(101);
    }
    // The bar is handed back open for read and the caller has to close it; a failed open gives
    // null.
    static CKvAcZZSteel* openSupport(AcDbObjectId id)
    {
        CKvAcZZSteel* bar = nullptr;
        EXPECT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
        return bar;
    }
    int wallType = -1, beamType = -1;
};

TEST_F(BuildSteelBarTest, SupportBars_AlongAPolylineNotCompared_OnPickedMembersNotAddedTwice)
{
    // The attribute zwz is the left width and ywz the right one; different values show up a swap
    // of the two.
    setCurrent(component(1105, {{L"", L"zwz", L"900"}, {L"", L"ywz", L"1100"}}));
    const AcDbObjectId drawn = polyline({{{0, 8000, 0}}, {{6000, 8000, 0}}});
    // Two identical runs leave two bars: this way of building does not look for an equal bar
    // already there.
    EXPECT_EQ(logic().BuildZZJAlongPline(drawn), RTNORM);
    EXPECT_EQ(logic().BuildZZJAlongPline(drawn), RTNORM);
    EXPECT_EQ(allOf<CKvAcZZSteel>().length(), 2) << "a drawn polyline gives its bar each time";

    auto line = new AcDbLine(AcGePoint3d(0, 20000, 0), AcGePoint3d(6000, 20000, 0));
    const AcDbObjectId edge = append(line);
    // Walls, beams and the edge line lie apart from one another and from the polyline, so a bar
    // from one group cannot pass for an equal of another group's.
    AcArray<AcDbObjectId> walls = ids({wall(wallType, {0, 0, 0}, {6000, 0, 0}), wall(wallType, {0, 0, 0}, {0, 6000, 0})});
    AcArray<AcDbObjectId> beams = ids({beamOf(beamType, {0, 12000, 0}, {6000, 12000, 0}, 300)});
    AcArray<AcDbObjectId> edges = ids({edge});
    const struct {
        const char* what;
        int (CBanLogic::*build)(AcArray<AcDbObjectId>&);
        AcArray<AcDbObjectId>* picked;
    } cases[] = {{"walls", &CBanLogic::BuildZZJOnWalls, &walls},
                 {"beams", &CBanLogic::BuildZZJOnBeams, &beams},
                 {"edges", &CBanLogic::BuildZZJOnEdges, &edges}};
    // The first run must add one bar for each picked member, two for the walls. The second adds
    // none and still answers RTNORM: dropping an equal bar is no error.
    for (const auto& c : cases) {
        const int before = allOf<CKvAcZZSteel>().length();
        EXPECT_EQ((logic().*c.build)(*c.picked), RTNORM);
        EXPECT_EQ(allOf<CKvAcZZSteel>().length(), before + c.picked->length()) << c.what;
        EXPECT_EQ((logic().*c.build)(*c.picked), RTNORM);
        EXPECT_EQ(allOf<CKvAcZZSteel>().length(), before + c.picked->length()) << c.what << ": equal bars dropped";
    }
    // The first bar comes from the drawn polyline, yet it has the component's widths and name and
    // the by-layer colour 256.
    CKvAcZZSteel* bar = openSupport(allOf<CKvAcZZSteel>()[0]);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetLeftWidth(), 900);
    EXPECT_EQ(bar->GetRigthWidth(), 1100);
    EXPECT_EQ(bar->GetName(), CString(L"C1105"));
    EXPECT_EQ(bar->colorIndex(), 256);
    bar->close();
}

TEST_F(BuildSteelBarTest, ArcSegment_GivesASupportBarButNoBand)
{
    setCurrent(component(1105));
    // Four vertices give three segments, and the bulge of 0.5 at the second vertex bends the
    // middle one. Two bands are expected, so the arc is skipped without ending the run and the
    // segment after it still gets its band.
    const AcDbObjectId drawn = polyline({{{0, 0, 0}, 0.0}, {{6000, 0, 0}, 0.5}, {{6000, 6000, 0}, 0.0}, {{0, 6000, 0}}});
    logic().BuildZZJAlongPline(drawn);
    EXPECT_EQ(allOf<CKvAcZZSteel>().length(), 3);
    setCurrent(component(1107));
    logic().BuildLCBDAlongPline(drawn);
    EXPECT_EQ(allOf<CKvAcFloorBoard>().length(), 2) << "the straight segments still get bands";
}

TEST_F(BuildSteelBarTest, Widths_FromTheComponentOrTheirDefaults)
{
    // A missing right width takes the left one, 800 in the second row, and a missing left width
    // falls back to 1000. With neither, both are therefore 1000.
    const struct {
        const char* what;
        std::vector<AttributeRecord> attributes;
        double left, right;
    } cases[] = {
        {"none", {}, 1000, 1000},
        {"left only", {{L"", L"zwz", L"800"}}, 800, 800},
        {"both", {{L"", L"zwz", L"800"}, {L"", L"ywz", L"600"}}, 800, 600},
    };
    for (const auto& c : cases) {
        CBuildZZJ builder(component(1105, c.attributes));
        // The builder returns a bar that is in no drawing yet, so the caller owns it and the
        // unique_ptr deletes it.
        std::unique_ptr<CKvAcSteelBarEnt> made(builder.CreateSteelBar(AcGePoint2d(0, 0), AcGePoint2d(100, 0), 0.0));
        auto* bar = CKvAcZZSteel::cast(made.get());
        ASSERT_NE(bar, nullptr) << c.what;
        EXPECT_EQ(bar->GetLeftWidth(), c.left) << c.what;
        EXPECT_EQ(bar->GetRigthWidth(), c.right) << c.what;
    }
    // The second argument is the alignment passed on to the bands. The component has no width
    // attribute, so the width is the default of 3000.
    CBuildLCBD bands(component(1107), 1);
    std::unique_ptr<CKvAcSteelBarEnt> band(bands.CreateSteelBar(AcGePoint2d(0, 0), AcGePoint2d(100, 0), 0.0));
    ASSERT_NE(CKvAcFloorBoard::cast(band.get()), nullptr);
    EXPECT_EQ(CKvAcFloorBoard::cast(band.get())->GetWidth(), 3000);
    EXPECT_EQ(CKvAcFloorBoard::cast(band.get())->GetAlignment(), 1);

    CBuildZZJ refused(-5);
    EXPECT_EQ(refused.CreateSteelBar(AcGePoint2d(0, 0), AcGePoint2d(100, 0), 0.0), nullptr)
        << "a component the bar refuses gives none (and the bar is deleted)";
}

TEST_F(BuildSteelBarTest, NoCurrentComponent_RefusedAndNothingDrawn)
{
    // A current component of -1 stands for none. The polyline exists and could be built on, so the
    // refusal comes from the missing component alone.
    setCurrent(-1);
    const AcDbObjectId drawn = polyline({{{0, 0, 0}}, {{6000, 0, 0}}});
    AcArray<AcDbObjectId> picked = ids({drawn});
    EXPECT_EQ(logic().BuildZZJAlongPline(drawn), RTERROR);
    EXPECT_EQ(logic().BuildLCBDAlongPline(drawn), RTERROR);
    EXPECT_EQ(logic().BuildZZJOnWalls(picked), RTERROR);
    EXPECT_EQ(logic().BuildLCBDOnEdges(picked), RTERROR);
    EXPECT_EQ(allOf<CKvAcSteelBarEnt>().length(), 0);
}

TEST_F(BuildSteelBarTest, Bands_UntouchedPanelCentres_PanelClicksChooseTheSide_EdgeBandsFiltered)
{
    setCurrent(component(1107, {{L"", L"bdkd", L"2000"}}));
    const AcDbObjectId drawn = polyline({{{0, 0, 0}}, {{6000, 0, 0}}});
    // No button has been pressed yet, so this band takes the panel's initial alignment, the
    // centre.
    logic().BuildLCBDAlongPline(drawn);
    CDlgDrawInfo* panel = CModelessDlgManager::Instance()->GetDlgDrawInfo();
    EXPECT_EQ(panel->IsDlgButtonChecked(CDlgDrawInfo::IDC_CENTRE), 1u);
    EXPECT_EQ(panel->IsDlgButtonChecked(CDlgDrawInfo::IDC_LEFT), 0u);
    // Sends the message of a button click instead of setting the value, so the panel's own handler
    // has to change DrawAlign and move the check from centre to right.
    panel->SendMessage(WM_COMMAND, MAKEWPARAM(CDlgDrawInfo::IDC_RIGHT, BN_CLICKED), 0);
    EXPECT_EQ(panel->DrawAlign, 3);
    EXPECT_EQ(panel->IsDlgButtonChecked(CDlgDrawInfo::IDC_RIGHT), 1u);
    EXPECT_EQ(panel->IsDlgButtonChecked(CDlgDrawInfo::IDC_CENTRE), 0u);
    // The same polyline now serves as a picked edge. Its right band lies on the line of the
    // centred one but differs in alignment, so it is not taken for equal; the second call repeats
    // it exactly and adds nothing.
    AcArray<AcDbObjectId> edges = ids({drawn});
    logic().BuildLCBDOnEdges(edges);
    logic().BuildLCBDOnEdges(edges);

    const AcDbObjectIdArray bands = allOf<CKvAcFloorBoard>();
    ASSERT_EQ(bands.length(), 2) << "the centred band and one right band: the second edge band is equal";
    int alignments[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        CKvAcFloorBoard* band = nullptr;
        ASSERT_EQ(acdbOpenObject(band, bands[i], AcDb::kForRead), Acad::eOk);
        alignments[i] = band->GetAlignment();
        EXPECT_EQ(band->GetWidth(), 2000);
        band->close();
    }
    // Alignment 2 is the centre and 3 the right side, in the order in which the bands were made.
    EXPECT_EQ(alignments[0], 2);
    EXPECT_EQ(alignments[1], 3);
}

TEST_F(BuildSteelBarTest, ABarTheDrawingRefuses_IsReportedPerSegmentAndDeleted)
{
    setCurrent(component(1105));
    const AcDbObjectId drawn = polyline({{{0, 0, 0}}, {{6000, 0, 0}}, {{6000, 6000, 0}}});
    // While the model space is held open for write, it cannot be opened again to add an entity, so
    // saving fails for both segments.
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, database->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    // The answer is still RTNORM: a failed save is reported in a message box and does not stop the
    // run, which is why two segments give two boxes.
    EXPECT_EQ(logic().BuildZZJAlongPline(drawn), RTNORM);
    space->close();
    EXPECT_EQ(boxTexts(), (std::vector<std::wstring>{L"保存实体到DWG文件失败！", L"保存实体到DWG文件失败！"}));
    EXPECT_EQ(allOf<CKvAcZZSteel>().length(), 0);
}

TEST_F(BuildSteelBarTest, NewSupportBar_RefreshedByItsOperation_TakesTheWallsWidth)
{
    setCurrent(component(1105));
    AcArray<AcDbObjectId> walls = ids({wall(component(302, {{L"", L"Width", L"245"}}), {0, 0, 0}, {6000, 0, 0}, 245)});
    // No refresh is called here, so the width can come only from within the building itself. The
    // wall's 245 becomes 244, the same value that a direct refresh gives for such a wall.
    logic().BuildZZJOnWalls(walls);
    const AcDbObjectIdArray bars = allOf<CKvAcZZSteel>();
    ASSERT_EQ(bars.length(), 1);
    EXPECT_EQ(readSupport(bars[0]).zzWidth, 244);
}

} // namespace
