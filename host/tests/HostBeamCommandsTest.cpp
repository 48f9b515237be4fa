// The beam support and combining commands run from host scripts on the example floor: what they
// write on the command line and the message boxes the host shows with it, byte for byte.
#include "HostProcess.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {


// What the scripted editor prints for a selection set prompt of its own.
const std::string kSelectObjects = "\n选择对象: ";
const std::string kRecogniseZZ = "\n请选择梁:" + kSelectObjects;
const std::string kSelectSupports = "\n 请选择支座";
// The host ends the command-line text with a line break.
const std::string kEnd = "\n";

// Recognises every beam of the floor.
const std::string kRecogniseAll = "RECOGNISEZZ\n<select all>\n";
// The middle axis (y = 6000): three beams of one span each; the bottom axis (y = 0) lies on a
// wall and under the slab's edge, so a pick at y = -130 hits its beams only.
const std::string kMiddleAxis = "<select window -500,5500 18500,6500>\n";
const std::string kBottomAxis = "<select window -500,-500 18500,500>\n";
const std::string kBottomAxisPick = "<pick @ 1500,-130>\n";

// A message box as the host shows it in turn with the command line.
std::string box(const std::string& text, const std::string& answer = "<ok>")
{
    return "\n[message box] " + text + " " + answer;
}

class HostBeamCommands : public ::testing::Test {
protected:
    // Builds the example project in a fresh folder and runs the script on its ground floor.
    HostResult runOnExampleFloor(const std::string& name, const std::string& script)
    {
        ScratchDir dir(name);
        const fs::path project = dir.path() / "frame";
        const fs::path description = fs::path(TESSAREL_EXAMPLES_DIR) / "frame" / "frame.json";
        const HostResult built = runHost({"build", description.string(), project.string()});
        EXPECT_EQ(built.status, 0) << built.err;
        const fs::path scriptFile = dir.write(name + ".scr", script);
        HostResult run = runHost({"run", project.string(), "--floor", "首层", "--script", scriptFile.string()});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("MessageBox"), std::string::npos) << "boxes are shown on standard output";
        return run;
    }
};

TEST_F(HostBeamCommands, RecogniseZZThenCheckZZState_EachMiddleBeamHasOneSpanOnTwoPoints)
{
    const HostResult run = runOnExampleFloor("recognise", kRecogniseAll + "CHECKZZSTATE\n" + kMiddleAxis + "<ok>\n<ok>\n<ok>\n");
    const std::string oneSpan = box("跨数:1,悬挑状态:0,支座点个数:2");
    EXPECT_EQ(run.out, kRecogniseZZ + kSelectSupports + oneSpan + oneSpan + oneSpan + kEnd);
}

TEST_F(HostBeamCommands, EditZZ_MissedClickAsksAgain_SwitchedCandidateAddsASpan)
{
    // The secondary beam ending at 3000,0 is offered as a support point of the first bottom
    // beam; 1500,0 is near no point.
    const HostResult run = runOnExampleFloor("editzz", kRecogniseAll + "EDITZZ\n" + kBottomAxisPick +
                                                    "1500,0\n<ok>\n3000,0\n\n<esc>\n"
                                                    "CHECKZZSTATE\n<select window -500,-500 6500,500>\n<ok>\n");
    EXPECT_EQ(run.out, kRecogniseZZ + "\n 请选择梁:" + "\n 请选择支座点:" + box("请点击在支座位置！") +
                           "\n 请选择支座点:\n 请选择支座点:" + "\n 请选择梁:" + kSelectSupports +
                           box("跨数:2,悬挑状态:0,支座点个数:3") + kEnd);
}

TEST_F(HostBeamCommands, DeleteZZ_SupportsOfTheMiddleAxisGo_CheckZZStateFindsNone)
{
    const HostResult run = runOnExampleFloor("deletezz", kRecogniseAll + "DELETEZZ\n" + kMiddleAxis + "CHECKZZSTATE\n" +
                                                       kMiddleAxis);
    EXPECT_EQ(run.out, kRecogniseZZ + kSelectSupports + kSelectSupports + kEnd);
}

TEST_F(HostBeamCommands, CombineLiang_BottomAxisPiecesJoinAndGroup_DisGroupDissolvesTheNewGroup)
{
    const HostResult run = runOnExampleFloor("combine", "COMBINELIANG\n" + kBottomAxis + "<ok>\n" + "DISGROUP\n" +
                                                            kBottomAxisPick + "<ok>\n");
    EXPECT_EQ(run.out, "\n 请选择梁:" + kSelectObjects + box("编组成功!") + "\n 选择梁:" + box("解散编组,执行成功!") + kEnd);
}

TEST_F(HostBeamCommands, CombineLiang_RecognisedMiddleAxis_PiecesJoinAndTheirDifferingSupportsAreErased)
{
    // Each middle beam was recognised on its own, so its whole group brings a support object
    // too; the pieces still chain and, their supports differing, the supports are erased and
    // CHECKZZSTATE finds none on the joined beam.
    const HostResult run = runOnExampleFloor("combinerecognised", kRecogniseAll + "COMBINELIANG\n" + kMiddleAxis +
                                                                      "<ok>\n" + "CHECKZZSTATE\n" + kMiddleAxis);
    EXPECT_EQ(run.out, kRecogniseZZ + "\n 请选择梁:" + kSelectObjects + box("编组成功!") + kSelectSupports + kEnd);
}

TEST_F(HostBeamCommands, BatchCombineThenCombineArea_RecognisedLeftAxisKeepsItsSupportAndSpans)
{
    // The left axis (x = 0) is one beam of two pieces: both commands join its pieces and group
    // them again with its support object, which keeps its two spans.
    const std::string leftAxis = "<select window -500,-500 500,12500>\n";
    const HostResult run = runOnExampleFloor("batch", kRecogniseAll + "BATCHCOMBINELIANG\n<no>\n<select all>\n" +
                                                         "COMBINELIANGAREA\n" + leftAxis + "CHECKZZSTATE\n" +
                                                         leftAxis + "<ok>\n");
    EXPECT_EQ(run.out, kRecogniseZZ + box("那是否合并未识别支座的梁？ \n*本功能必定会合并已识别的梁", "<no>") +
                           kRecogniseZZ + "\n 请选择同名梁:" + kSelectObjects + kSelectSupports +
                           box("跨数:2,悬挑状态:0,支座点个数:3") + kEnd);
}

TEST_F(HostBeamCommands, CheckClearAndCorrect_FreshlyRecognisedFloorHasNothingToRepair)
{
    // The floor's beam groups carry the beam model's names and every support object is legal, so
    // CORRECTZZ renames nothing and clears nothing.
    const HostResult run = runOnExampleFloor("repair", kRecogniseAll + "CHECKLIANGBYKUA\nA\n" +
                                                          "CLEARILLEGALZZ\n<select all>\n" +
                                                          "CORRECTZZ\n<select all>\n");
    EXPECT_EQ(run.out, "\n请选择梁:\n选择对象: \n 检测梁跨[未识别梁(A)/单跨梁(B)]<B>:"
                              "\n 选取支座\n 已删除0个错误的集中标注"
                              "\n 选取支座\n 已删除0个错误的集中标注\n 已检测出0个集中标注错误并纠正，已检测出0个组名错误并纠正"
                              "\n");
}

} // namespace
