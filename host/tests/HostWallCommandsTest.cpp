// The wall commands run from host scripts on the example floor: what each prints, byte for byte,
// and the members they add to the saved drawing.
#include "HostProject.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cad/AcDbEntity.h"
#include "cad/AcRxClass.h"
#include "suite/entities/RegisterEntityClasses.h"

namespace fs = std::filesystem;

namespace {

// Starts with its own line break, so a case's expected text joins it straight onto the command's
// prompt and adds only the closing one.
const std::string kSelectObjects = "\n选择对象: ";

// The entities of the saved floor by class name.
std::map<std::wstring, int> classesIn(const fs::path& drawing)
{
    std::map<std::wstring, int> counts;
    // A class first met starts from zero, and one with no entity gets no key at all, which matters
    // when two of these maps are compared whole.
    forEachEntity(drawing, [&](AcDbEntity* entity) { ++counts[entity->isA()->name()]; });
    return counts;
}

TEST(HostWallCommands, EachCommandFromAScript_PrintsItsPromptsAndAddsItsMembers)
{
    // The test reads the drawings itself and counts by isA() name, so the suite's classes are
    // registered before the first read.
    tessarel::suite::registerEntityClasses();
    const struct {
        // Also names the scratch folder and the script file, so it must be fit for a path.
        const char* name;
        std::string script;
        std::string printed;
        // Null demands that the counts of all classes stay as they were.
        const wchar_t* added; // the class the command adds one of, if any
        // Read only when added is set.
        int count;
    } cases[] = {
        {"free-ungated", "KVG_L_DRAWLIANLIANGFREE\n", "\n", nullptr, 0},
        {"free", "<component LL1>\nKVG_L_DRAWLIANLIANGFREE\n3000,3000\n5000,3000\n\n<esc>\n",
         "\n请输入起点:\n请输入终点:\n请输入起点:\n请输入起点:\n", L"CKvAcLianLiang", 1},
        {"onhole", "<component LL1>\nKVG_L_DRAWLIANLIANGONHOLE\n<select window 1900,-150 3100,150>\n",
         "\n 请选择洞口:" + kSelectObjects + "\n", L"CKvAcLianLiang", 1},
        {"anliang", "<component LL1>\nKVG_L_DRAWANLIANG\n<select window -500,-500 18500,500>\n",
         "\n 请选择剪力墙:" + kSelectObjects + "\n", L"CKvAcAnLiang", 1},
        {"qtjj-pt", "<component Q1>\nKVG_Q_DRAWQTJJ_PT\n100,100\n", "\n 请选择插入点:\n", nullptr, 0},
        {"qtjj-zhu", "<component Q1>\nKVG_Q_DRAWQTJJ_ZHU\n<select window -300,-300 300,300>\n",
         "\n 请选择柱:" + kSelectObjects + "\n", nullptr, 0},
        {"qtjj-cross", "<component Q1>\nKVG_Q_DRAWQTJJ_CROSS\n<select all>\n", "\n请选择砌体墙:" + kSelectObjects + "\n",
         nullptr, 0},
        {"checkdzq", "KV_WALL_CHECKDZQ\n<press 205>\n<print 290>\n",
         "CheckDZQ\n[panel 290] \"短肢墙检查\"\n  458 CGridCtrl\n    head: 检查结果 [0 errinfo]\n    0: 墙肢长度与厚度之比≤4\n"
         "    1:   墙\n    2:     砼外墙\n    3:       Q2 （墙厚200）\n    4:         1-2/B-C \n"
         "  212 button \"设置私有属性\"\n  2 button \"取消\"\n",
         nullptr, 0},
        {"jiaye", "KV_L_JIAYECOMMON\n<select window -500,-500 6500,500>\n<press IDCANCEL>\n",
         "\n请选择框架梁/地框梁:" + kSelectObjects + "\n", nullptr, 0},
        {"jiaye-jc", "KV_L_JIAYEJCVERTI\n<select all>\n", "\n请选择基础梁/基础连梁:" + kSelectObjects + "\n", nullptr, 0},
    };
    // Each case builds its own project, so a member drawn by one is not counted in the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir(std::string("wall-") + c.name);
        const fs::path project = dir.path() / "frame";
        ASSERT_TRUE(buildExample(project));
        // Counted before the run, because the script's result is read back from the same drawing.
        const std::map<std::wstring, int> before = classesIn(project / "首层.dwg");
        const HostResult run = runScript(project, dir.write(std::string(c.name) + ".scr", c.script));
        // A failed run ends the whole test here, while the EXPECT checks below let the later cases
        // go on.
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.printed);
        std::map<std::wstring, int> after = classesIn(project / "首层.dwg");
        if (c.added) {
            // before is const, so a class it lacks is taken as 0 instead of letting at() throw:
            // none before and one LianLiang after gives 1 - 0 = 1.
            EXPECT_EQ(after[c.added] - (before.count(c.added) ? before.at(c.added) : 0), c.count);
            // The indexing above creates the key even when nothing was added, so it is taken out
            // before the maps are compared.
            after.erase(c.added);
        }
        EXPECT_EQ(after, before) << "nothing else changes";
    }
}

} // namespace
