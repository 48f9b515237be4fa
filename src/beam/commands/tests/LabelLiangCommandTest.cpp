// LABELLIANG driven from script lines: a beam's click opens the input panel, a click on the
// centralized label the label panel, a click on a rebar position the data panel with the values
// of that position; every beam panel is hidden when the command ends.
#include <gmock/gmock.h>

#include <memory>

#include "beam/commands/tests/BeamLabelFloor.h"
#include "beam/data/LiangPFKeys.h"
#include "beam/panels/ModelessDlgManager.h"
#include "mfc/ModelessDialogScript.h"
#include "suite/base/DiagnosticFolder.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/ui/KVUI_Context.h"

namespace {

using Pos = CKvAcLiangKua::GJPOS;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr double kInView = 600;
constexpr double kShortSpan = 1400;
// Where a test puts the centralized label when it clicks the spans' positions.
const AcGePoint3d kAwayFromSpans(0, 20000, 0);

class LabelLiangCommandTest : public BeamLabelFloor {
protected:
    void SetUp() override
    {
        BeamLabelFloor::SetUp();
        // The label rows of beam components.
        project->addDefaultParm(101, {L"jm", L"截面", L"300*600", true, L""});
        project->addDefaultParm(101, {L"kj", L"箍筋", L"", false, L""});
        kl1 = floorComponent(101, L"KL1");
    }
    // Numbered as the project numbers its components, from 101.
    int floorComponent(int type, const wchar_t* name)
    {
        return BeamLabelFloor::floorComponent(type, name, nextComId++);
    }
    struct Line {
        AcDbObjectIdArray beams;
        AcDbObjectId zz;
    };
    // A beam of the component with two spans on columns along y; recognised when asked. The
    // drawing window shows the first 1600 by 1000 near the origin: the data panel, placed on
    // its click, shows for a beam of short spans at y = 600.
    Line line(int comId, double y, bool recognised, double span = 6000)
    {
        for (int k = 0; k <= 2; ++k)
            column(zhu, span * k, y, 100);
        Line out;
        out.beams = beam(comId, {AcGePoint3d(0, y, 0), AcGePoint3d(2 * span, y, 0)});
        if (recognised) {
            const Recognised r = recognise(out.beams);
            EXPECT_EQ(RTNORM, r.result);
            out.zz = r.zzId;
        }
        return out;
    }
    // The support's centralized label: its text at the point (else it lies on the spans' start);
    // answers a point inside it.
    static AcGePoint3d placeLabel(AcDbObjectId zzId, const AcGePoint3d& at)
    {
        CKvAcLiangZZ* zz = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(zz, zzId, AcDb::kForWrite));
        zz->SetName(L"KL1(2) 300*600");
        zz->SetTextPosition(at);
        zz->close();
        return at + AcGeVector3d(10, 10, 0);
    }
    static bool shown(UINT dialogId) { return tessarel::mfc::findShownModelessDialog(dialogId) != nullptr; }

    int kl1 = 0;
    int nextComId = 101;
};

TEST_F(LabelLiangCommandTest, EscAtTheFirstPrompt_LeavesTheFourBeamPanelsMadeAndHidden)
{
    run(L"LABELLIANG", {L"<esc>"});
    CModelessDlgManager* manager = CModelessDlgManager::Instance();
    EXPECT_NE(manager->GetDlgLiangPFInput(), nullptr);
    EXPECT_NE(manager->GetDlgJZBZ(), nullptr);
    for (UINT id : {203u, 200u, 218u, 234u})
        EXPECT_FALSE(shown(id)) << id;
    EXPECT_EQ(tessarel::cad::commandLine(), L"\n 请选择梁:");
}

TEST_F(LabelLiangCommandTest, UnrecognisedBeam_IsRecognised_TheInputPanelShowsItsSpans)
{
    const Line l = line(kl1, 0, false);
    run(L"LABELLIANG", {pickAt(l.beams[0], AcGePoint3d(3000, 0, 0)), L"<print 203>", L"<esc>"});
    EXPECT_TRUE(CLiangLogic::Instance()->IsRecognised(l.beams[0]));
    const std::wstring printed = tessarel::cad::commandLine();
    EXPECT_THAT(printed, HasSubstr(L"\n[panel 203] \"平法设置\""));
    // One grid row per span.
    EXPECT_THAT(printed, HasSubstr(L"\n    0: "));
    EXPECT_THAT(printed, HasSubstr(L"\n    1: "));
    EXPECT_THAT(printed, Not(HasSubstr(L"\n    2: ")));
    EXPECT_FALSE(shown(203));
}

TEST_F(LabelLiangCommandTest, PositionClick_DataPanelShowsItsRows_ElevationInMetres_DerivedTieBarsEmpty)
{
    const Line l = line(kl1, kInView, true, kShortSpan);
    placeLabel(l.zz, kAwayFromSpans);
    storeKuaValue(l.zz, 0, LiangPFKey::bg, L"3600");
    storeKuaValue(l.zz, 0, LiangPFKey::cmlj, L"()");
    tessarel::suite::setDiagnosticFolder(projectFolder / "diagnostics");
    run(L"LABELLIANG", {pickAt(l.zz, centre(l.zz, 0, Pos::GJPOS_5)), L"<print 200>", L"<esc>"});
    // The stored millimetres show as metres (the panel captions the elevation in the floor's
    // form); the derived tie bars "()" show empty.
    EXPECT_EQ(tessarel::cad::commandLine(), L"\n 请选择梁:\n 请选择梁:"
                                            L"\n[panel 200] \"\""
                                            L"\n  1139 CGridCtrl"
                                            L"\n    head: 名称 [0 chname] | 数值 [1 parmvalue]"
                                            L"\n    0: 右加密区 | "
                                            L"\n    1: 左加密区长度 | "
                                            L"\n    2: 楼层 顶标高(m) | 3.600"
                                            L"\n    3: 侧面拉筋 | ");
    // The span table of the click is traced by its bare name into the diagnostic folder.
    EXPECT_TRUE(std::filesystem::exists(projectFolder / "diagnostics" / "pDsYWBZ.html"));
    EXPECT_FALSE(shown(200));
}

TEST_F(LabelLiangCommandTest, FoundationBeamBottomBars_AreCaptionedAsTopBars)
{
    const Line l = line(floorComponent(104, L"JL1"), kInView, true, kShortSpan);
    placeLabel(l.zz, kAwayFromSpans);
    storeKuaValue(l.zz, 0, LiangPFKey::xbgj, L"3B25");
    run(L"LABELLIANG", {pickAt(l.zz, centre(l.zz, 0, Pos::GJPOS_XB, 1)), L"<print 200>", L"<esc>"});
    EXPECT_THAT(tessarel::cad::commandLine(), HasSubstr(L"上部钢筋 | 3B25"));
}

TEST_F(LabelLiangCommandTest, LabelClick_OpensTheLabelPanel_APositionClickThenHidesIt)
{
    const Line l = line(kl1, kInView, true, kShortSpan);
    const AcGePoint3d onLabel = placeLabel(l.zz, AcGePoint3d(0, 2000, 0));
    run(L"LABELLIANG", {pickAt(l.zz, onLabel), L"<print 218>", pickAt(l.zz, centre(l.zz, 0, Pos::GJPOS_XB)),
                        L"<print 200>", L"<esc>"});
    const std::wstring printed = tessarel::cad::commandLine();
    EXPECT_THAT(printed, HasSubstr(L"\n[panel 218] \"集中标注设置\""));
    EXPECT_THAT(printed, HasSubstr(L"\n[panel 200]"));
    EXPECT_FALSE(shown(218));
}

TEST_F(LabelLiangCommandTest, LabelPanelMovesTheBeamToAnotherComponent_RefreshJZBZRunsFromTheSentLine)
{
    const int kl2 = floorComponent(101, L"KL2");
    const Line l = line(kl1, 0, true);
    const AcGePoint3d onLabel = placeLabel(l.zz, AcGePoint3d(0, 2000, 0));
    // The name row follows the component's label rows.
    const std::unique_ptr<NDataModelDataSet> labels(CKVUI_Context::Instance()->GetComponentJZBZ_UI(kl1));
    ASSERT_TRUE(labels);
    const std::wstring nameRow = std::to_wstring(labels->GetRowCount());
    auto& queue = tessarel::script::InputQueue::instance();
    for (const std::wstring& text : {pickAt(l.zz, onLabel), L"<panel 218 cell 1141 " + nameRow + L" 1 KL2>",
                                     std::wstring(L"<yes>"), std::wstring(L"<esc>")})
        queue.push(text);
    ASSERT_EQ(tessarel::cad::runCommand(L"LABELLIANG").outcome, tessarel::cad::CommandOutcome::Ended);
    // The panel's apply, when the command hid it, sent the refresh of the component left.
    ASSERT_FALSE(queue.empty());
    EXPECT_EQ(queue.peek()->text, L"REFRESHJZBZ");
    const std::optional<tessarel::script::Line> command = queue.next();
    EXPECT_EQ(tessarel::cad::runCommand(command->text).outcome, tessarel::cad::CommandOutcome::Ended);
    EXPECT_TRUE(queue.empty());
    EXPECT_FALSE(queue.failure().has_value());
    EXPECT_EQ(SLPubFun::GetComIdFromObjId(l.beams[0]), kl2);
}

} // namespace
