/*
 * Exercises settings that the whole process shares, read through static calls and through
 * Instance() alike. The state outlives a test, so a flag switched on here is put back before its
 * test ends.
 */
#include <gtest/gtest.h>

#include "suite/project/CProjectVar.h"
#include "suite/project/testsupport/ProjectVarChecks.h"

TEST(CProjectVar, RecordsTheAnnotationSettingsItIsGiven)
{
    CProjectVar::SetJZBZConfig(150, 50, 0.33, 150, 256);
    CProjectVar::SetYWBZConfig(200, 66, 150, 256, 400);
    projecttest::expectAnnotationSettings({150, 50, 0.33, 150, 256}, {200, 66, 150, 256, 400});
}

TEST(CProjectVar, DbReactorHide_MutesForTheScopeAndRestores)
{
    ASSERT_NE(CProjectVar::Instance()->IsStartDbReactor(), 0);
    {
        CProjectVar::CDbReactorHide outer;
        EXPECT_EQ(CProjectVar::IsStartDbReactor(), 0);
        {
            CProjectVar::CDbReactorHide inner;
            EXPECT_EQ(CProjectVar::IsStartDbReactor(), 0);
        }
        // The end of the inner scope must not unmute while the outer one still holds; the reading
        // turns non-zero once both have ended.
        EXPECT_EQ(CProjectVar::IsStartDbReactor(), 0);
    }
    EXPECT_NE(CProjectVar::IsStartDbReactor(), 0);
}

TEST(CProjectVar, ViewStatesAndRunMode)
{
    // These are the values before anything sets them, so a test that runs earlier must not leave
    // them changed.
    EXPECT_EQ(CProjectVar::GetRunMode(), CProjectVar::RUNMODE_GJ);
    EXPECT_EQ(CProjectVar::Get3DShow(), 0);
    EXPECT_EQ(CProjectVar::IsCurMultiView(), 0);
    CProjectVar::SetCurMultiView(1);
    EXPECT_EQ(CProjectVar::Instance()->IsCurMultiView(), 1);
    CProjectVar::SetCurMultiView(0);
}

TEST(CProjectVar, DumpTag_PerFloorUntilCleared)
{
    EXPECT_EQ(CProjectVar::IsDump(3), 0);
    CProjectVar::SetDumpTag(3);
    EXPECT_NE(CProjectVar::IsDump(3), 0);
    // Tagging floor 3 leaves floor 4 untagged.
    EXPECT_EQ(CProjectVar::IsDump(4), 0);
    CProjectVar::ClearDumpTag(3);
    EXPECT_EQ(CProjectVar::IsDump(3), 0);
    CProjectVar::ClearDumpTag(4); // clearing an untagged floor is harmless

    EXPECT_EQ(CProjectVar::IsInCmdDrawBanJin(), 0);
    CProjectVar::SetInCmdDrawBanJin(1);
    EXPECT_NE(CProjectVar::IsInCmdDrawBanJin(), 0);
    CProjectVar::SetInCmdDrawBanJin(0);
}
