// A floor and script of a new user, written from the README and what <print> shows: three by two
// bays with frame and secondary beams, a wall with a door and a slab a bay. The script runs
// through and does what its comments say.
#include "HostProject.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(HostTrialFloor, TheScriptFromTheReadmeRunsThrough_SupportsHangerBarsNotationAndSlabBars)
{
    ScratchDir dir("trial");
    const fs::path example = fs::path(TESSAREL_EXAMPLES_DIR) / "trial";
    const fs::path project = dir.path() / "trial", notation = dir.path() / "trial.tsv";
    ASSERT_TRUE(buildProject(example / "trial.json", project));
    const HostResult run = runScript(project, example / "trial.scr", {"--notation", notation.string()});
    ASSERT_EQ(run.status, 0) << run.err;

    // What the script's author learnt from <print>: the dialog's controls, the grid's fields.
    EXPECT_NE(run.out.find("[dialog 201] \"吊筋生成方式选择\"\n  204 check "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("下部钢筋 [15 xbgj]"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("[dialog 216] \"柱表\""), std::string::npos) << run.out;

    const fs::path drawing = project / "首层.dwg";
    EXPECT_EQ(handlesOf(drawing, "CKvAcLiangZZ").size(), 10u) << "three KL1, four KL2 and three L1 lines";
    EXPECT_EQ(handlesOf(drawing, "CKvAcDiaoJin").size(), 8u)
        << "where the three L1 meet the three KL1, but over the wall on axis A, where none is made";
    EXPECT_EQ(handlesOf(drawing, "CKvAcBanJin").size(), 12u) << "an X and a Y bottom bar in each of the six bays";
    // The bottom bars typed into the first span of KL1 along axis A (7200 long, 350*700).
    const std::string tsv = readFile(notation);
    EXPECT_NE(tsv.find("\n1\t1\t3.900\t300\t300\t300\t300\t7200\t350*700\t\t175\t\t\t\t\t\t4C25\t"), std::string::npos)
        << tsv;
}
