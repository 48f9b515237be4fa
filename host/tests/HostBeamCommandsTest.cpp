// The beam support and combining commands run from host scripts on the example floor: what they
// write on the command line and the message boxes the host shows with it, byte for byte.
#include "HostProject.h"

#include <gmock/gmock.h>

#include <functional>
#include <sstream>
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
    // What a test does with the project folder: makes the script once the project is built, or
    // looks at the folder after the run.
    using ScriptOf = std::function<std::string(const fs::path& project)>;
    using AfterRun = std::function<void(const fs::path& project)>;

    // Builds the example project in a fresh folder and runs the script on its ground floor.
    HostResult runOnExampleFloor(const std::string& name, const std::string& script)
    {
        return runOnExampleFloor(name, [&](const fs::path&) { return script; });
    }
    HostResult runOnExampleFloor(const std::string& name, const ScriptOf& scriptOf, const AfterRun& after = {},
                                 int status = 0)
    {
        ScratchDir dir(name);
        const fs::path project = dir.path() / "frame";
        EXPECT_TRUE(buildExample(project));
        HostResult run = runScript(project, dir.write(name + ".scr", scriptOf(project)));
        EXPECT_EQ(run.status, status) << run.err;
        if (after)
            after(project);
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

// How often the saved drawing holds an object of the class.
int objectsOfClass(const fs::path& drawing, const std::string& className)
{
    const std::string text = readFile(drawing);
    const std::string tag = "\"class\":\"" + className + "\"";
    int count = 0;
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1))
        ++count;
    return count;
}

// The handle of the drawing's first object of the class.
std::string firstHandleOf(const fs::path& drawing, const std::string& className)
{
    const std::vector<std::string> handles = handlesOf(drawing, className);
    return handles.empty() ? std::string() : handles.front();
}

const std::string kGenDJ = "GENDJ\n<press IDOK>\n<select all>\n";

TEST_F(HostBeamCommands, GenDJ_OnlyWithACurrentComponent_TheExampleFloorGetsItsBarsOnce)
{
    // The secondary beams meet the middle frame beams at 3000,6000 and 9000,6000; their other
    // ends lie in the walls.
    int bars = -1;
    const auto countBars = [&](const fs::path& project) { bars = objectsOfClass(project / "首层.dwg", "CKvAcDiaoJin"); };
    HostResult run = runOnExampleFloor("gendj-none", [](const fs::path&) { return std::string("GENDJ\n"); }, countBars);
    EXPECT_EQ(run.out, kEnd);
    EXPECT_EQ(bars, 0);

    run = runOnExampleFloor("gendj", [](const fs::path&) { return "<component DJ1>\n" + kGenDJ; }, countBars);
    EXPECT_EQ(run.out, kRecogniseZZ + kEnd);
    EXPECT_EQ(bars, 2);

    run = runOnExampleFloor("gendj-twice", [](const fs::path&) { return "<component DJ1>\n" + kGenDJ + kGenDJ; },
                            countBars);
    EXPECT_EQ(run.out, kRecogniseZZ + kRecogniseZZ + kEnd);
    EXPECT_EQ(bars, 2) << "the second run adds none";
}

// The records of the saved drawing's live objects, in file order, each without the comma that
// separates it from the next.
std::vector<std::string> liveRecordsOf(const fs::path& drawing)
{
    std::istringstream lines(readFile(drawing));
    std::vector<std::string> records;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"handle\":") == std::string::npos || line.find("\"erased\":true") != std::string::npos)
            continue;
        if (line.back() == ',')
            line.pop_back();
        records.push_back(line);
    }
    return records;
}

TEST_F(HostBeamCommands, GenDJThenU_TheFloorsDrawingIsAsBeforeGenDJ)
{
    std::vector<std::string> before, after;
    runOnExampleFloor("gendj-before", [](const fs::path&) { return std::string("<component DJ1>\n"); },
                      [&](const fs::path& project) { before = liveRecordsOf(project / "首层.dwg"); });
    const HostResult run = runOnExampleFloor(
        "gendj-undone", [](const fs::path&) { return "<component DJ1>\n" + kGenDJ + "u\n"; },
        [&](const fs::path& project) { after = liveRecordsOf(project / "首层.dwg"); });
    EXPECT_EQ(run.out, kRecogniseZZ + kEnd) << "u finds the command to take back";
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(after, before);
}

TEST_F(HostBeamCommands, ComponentLine_ANameTheFloorLacks_IsAScriptErrorNamingTheLine)
{
    const HostResult run = runOnExampleFloor(
        "component", [](const fs::path&) { return std::string("; the floor has DJ1\n<component DJ9>\nGENDJ\n"); }, {},
        2);
    EXPECT_NE(run.err.find("component.scr:2: the floor has no component \"DJ9\""), std::string::npos)
        << run.err;
}

TEST_F(HostBeamCommands, TestZZ_ErasesInTheDatabaseItReads_AFileNotOpenStaysUnchanged)
{
    std::string copyBefore, axisLine, column;
    const HostResult run = runOnExampleFloor(
        "testzz",
        [&](const fs::path& project) {
            const fs::path floor = project / "首层.dwg";
            fs::copy_file(floor, project / "副本.dwg");
            copyBefore = readFile(project / "副本.dwg");
            axisLine = firstHandleOf(floor, "AcDbLine");
            column = firstHandleOf(floor, "CKvAcPole");
            // Esc at the handle; a handle no object has; an object of the copy, which is not
            // open; an object of the open floor drawing.
            return "TESTZZ\n<esc>\nTESTZZ\nFFFFF\n" + (project / "副本.dwg").string() + "\nTESTZZ\n" + axisLine +
                   "\n" + (project / "副本.dwg").string() + "\nTESTZZ\n" + column + "\n" + floor.string() + "\n";
        },
        [&](const fs::path& project) {
            EXPECT_EQ(readFile(project / "副本.dwg"), copyBefore);
            const std::string floor = readFile(project / "首层.dwg");
            // The drawing keeps erased objects, marked.
            EXPECT_EQ(floor.find("\"erased\":true,\"handle\":\"" + axisLine + "\""), std::string::npos);
            EXPECT_NE(floor.find("\"erased\":true,\"handle\":\"" + column + "\""), std::string::npos)
                << "erased in the open drawing";
        });
    ASSERT_FALSE(axisLine.empty());
    ASSERT_FALSE(column.empty());
    const std::string handle = "输入句柄", path = " \n请输入文件路径";
    EXPECT_EQ(run.out, handle + handle + path + handle + path + handle + path + kEnd);
}

TEST_F(HostBeamCommands, BatchCombineYes_RecognisedFloor_EveryAxisJoinsAndKeepsItsSupport)
{
    // With <yes> the unrecognised beams are combined too; the recognised groups bring their
    // support objects, which the selection no longer takes for beams.
    const std::string leftAxis = "<select window -500,-500 500,12500>\n";
    const HostResult run = runOnExampleFloor("batchyes", kRecogniseAll + "BATCHCOMBINELIANG\n<yes>\n<select all>\n" +
                                                            "CHECKZZSTATE\n" + leftAxis + "<ok>\n");
    EXPECT_EQ(run.out, kRecogniseZZ + box("那是否合并未识别支座的梁？ \n*本功能必定会合并已识别的梁", "<yes>") +
                           kRecogniseZZ + kSelectSupports + box("跨数:2,悬挑状态:0,支座点个数:3") + kEnd);
}

TEST(HostCoreZones, DrawThenChangeTheirRebar_TheZoneTakesTheDialogsValuesAndStaysWhereItWas)
{
    // One column with one flat beam (component kind "114") and an end-support core-zone
    // component (kind "151").
    ScratchDir dir("corezones");
    const fs::path description = dir.write("floor.json", R"({
  "floors": [ { "name": "首层", "storeyHeight": 3000,
    "columns": [ { "component": "KZ1", "at": [0, 0], "width": 500, "depth": 500 } ],
    "beams": [ { "component": "BL1", "course": [[0, 0], [6000, 0]], "width": 800, "height": 300 } ] } ],
  "components": [
    { "type": 201, "floor": "首层", "name": "KZ1" },
    { "type": 101, "floor": "首层", "name": "BL1", "attributes": { "": { "componenttype": "114" } } },
    { "type": 116, "floor": "首层", "name": "HXQ1", "attributes": { "": { "componenttype": "151" } } } ] })");
    const fs::path project = dir.path() / "p";
    ASSERT_TRUE(buildProject(description, project));
    auto run = [&](const std::string& name, const std::string& script) {
        const HostResult result = runScript(project, dir.write(name, script));
        EXPECT_EQ(result.status, 0) << result.err;
        return result;
    };
    const HostResult drawn = run("draw.scr", "<component HXQ1>\nKV_L_DRAWHEXINQU\n<select all>\n");
    EXPECT_EQ(drawn.out, "\n 请选择柱及相交的扁梁:" + kSelectObjects + kEnd);
    ASSERT_EQ(objectsOfClass(project / "首层.dwg", "CKvAcHeXinQu"), 1);
    const std::string zone = firstHandleOf(project / "首层.dwg", "CKvAcHeXinQu");
    // The zone's record in the saved drawing, and the points it holds, in order.
    auto recordOfZone = [&]() {
        const std::string text = readFile(project / "首层.dwg");
        const size_t at = text.find("\"handle\":\"" + zone + "\"");
        return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
    };
    auto pointsOf = [](const std::string& record) {
        std::vector<std::string> points;
        const std::string tag = "[\"point3d\",";
        for (size_t at = record.find(tag); at != std::string::npos; at = record.find(tag, at + 1))
            points.push_back(record.substr(at, record.find(']', at) - at));
        return points;
    };
    const std::string before = recordOfZone();
    ASSERT_FALSE(pointsOf(before).empty());

    const HostResult changed = run("change.scr", "KV_L_HEXINQUGJCG\n<select all>\n<set 323 A10>\n<set 324 4A10>\n"
                                                 "<set 325 2*7C14(4)>\n<press IDOK>\n");
    EXPECT_EQ(changed.out, "\n 点选生成的核心区钢筋:" + kSelectObjects + kEnd);
    const std::string after = recordOfZone();
    EXPECT_NE(after.find("[\"string\",\"A10\"],[\"string\",\"4A10\"],[\"string\",\"2*7C14(4)\"],[\"string\",\"0\"]"),
              std::string::npos)
        << after;
    EXPECT_EQ(pointsOf(after), pointsOf(before)) << "the zone did not move";
}

TEST_F(HostBeamCommands, TestInforation_APickedBeamIsRecognised_EscChangesNothing)
{
    int supports = -1;
    const auto countSupports = [&](const fs::path& project) {
        supports = objectsOfClass(project / "首层.dwg", "CKvAcLiangZZ");
    };
    HostResult run = runOnExampleFloor(
        "testinforation",
        [](const fs::path& project) {
            return "TESTINFORATION\n<pick " + firstHandleOf(project / "首层.dwg", "CKvAcLiang") + ">\n";
        },
        countSupports);
    EXPECT_EQ(run.out, "\n 请选择梁:" + kEnd);
    EXPECT_EQ(supports, 1);

    run = runOnExampleFloor("testinforation-esc", [](const fs::path&) { return std::string("TESTINFORATION\n<esc>\n"); },
                            countSupports);
    EXPECT_EQ(run.out, "\n 请选择梁:" + kEnd);
    EXPECT_EQ(supports, 0);
}

} // namespace

TEST_F(HostBeamCommands, LabelLiang_UnrecognisedBeamIsRecognised_ItsInputPanelTakesAnEditAndPrints)
{
    const HostResult run = runOnExampleFloor("labelliang", "LABELLIANG\n" + kBottomAxisPick +
                                                               "<panel 203 cell 1140 0 xbgj 3B22>\n<print 203>\n<esc>\n");
    // Each column by its title, number and field; the hidden ones apart, counted in the numbers.
    const std::string head =
        "跨号 [0 kh] | 通长筋 [10 stcj] | 左支座钢筋 [11 sbzzzgj] | 跨中钢筋 [12 sbkzgj] | 右支座钢筋 [13 sbyzzgj] | "
        "通长筋 [14 xbtcj] | 下部钢筋 [15 xbgj] | 侧面钢筋 [16 cmyj] | 拉筋 [17 cmlj] | 箍筋 [20 kj] | 附加箍筋 [23 cljj] | "
        "吊筋 [24 dj] | 腋长 [25 yc] | 腋高 [26 yg] | 腋宽 [27 yk] | 左腋筋 [28 jygj] | 右腋筋 [29 jygj2] | "
        "加腋类型 [30 jytype] | 加腋位置 [31 jyside] | 腋长 [32 yc2] | 腋高 [33 yg2] | 腋宽 [34 yk2] | 左腋筋 [35 jygj3] | "
        "右腋筋 [36 jygj4] | 加腋类型 [37 jytype2] | 加腋位置 [38 jyside2] | 两端加腋 [39 jytwoside] | 其他钢筋 [40 qtgj]"
        "\n    hidden: 标高(m) [1 bg] | [2 a1] | [3 a2] | [4 a3] | [5 a4] | 跨长 [6 kc] | 截面(B*H) [7 jm] | "
        "截面类型 [8 jmlx] | 偏心距 [9 leftwidth] | 左端箍筋 [18 zkj] | 左加密长度 [19 zkjjmcd] | 右端箍筋 [21 ykj] | "
        "右加密长度 [22 ykjjmcd]";
    EXPECT_EQ(run.out, "\n 请选择梁:\n 请选择梁:"
                       "\n[panel 203] \"平法设置\""
                       "\n  212 button \"复制跨\"\n  213 button \"粘贴跨\"\n  214 button \"输入列\""
                       "\n  215 button \"清空列\"\n  216 button \"跨数据对调\"\n  223 button \"调换起始跨\""
                       "\n  217 button \">>\"\n  258 button \"?\"\n  309 check \"同一跨多种箍筋\" 0"
                       "\n  1140 CGridCtrl"
                       "\n    head: " + head +
                       "\n    0: 1 |  |  |  |  |  | 3B22 |  | () |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  | " +
                       kEnd);
}
