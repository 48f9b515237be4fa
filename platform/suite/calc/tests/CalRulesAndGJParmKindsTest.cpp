// The system calculation rules, the rebar-side parameter kind of each component type, and the
// progress line of the calculation host.
#include <gtest/gtest.h>

#include <memory>

#include "suite/calc/CalProcessManager.h"
#include "suite/calc/GJParms.h"
#include "suite/calc/QDDE_JSGZManager.h"

namespace {

// One manager serves all three loads. The two that return 0 come first and must leave the data set
// empty, so the rows examined afterwards can only be those of the last load.
TEST(CQDDE_JSGZManager, SystemRules_LoadFromTheSystemFolderAndEndWithATypeOutsideTheAssignedOnes)
{
    CQDDE_JSGZManager rules;
    EXPECT_EQ(rules.LoadXML(L"SysDefRule", L"项目"), 0) << "no project rule sets";
    EXPECT_EQ(rules.LoadXML(L"NoSuchRules", L""), 0);
    EXPECT_EQ(rules.GetDataSet()->GetRowCount(), 0);
    ASSERT_EQ(rules.LoadXML(L"SysDefRule", L""), 1);
    NDataModelDataSet* set = rules.GetDataSet();
    // More than one row is demanded because the first and the last row are compared below, and
    // these must be different rows.
    ASSERT_GT(set->GetRowCount(), 1);
    // Sorting by id puts the lowest id in row 1 and the highest in the last row, which the two
    // range checks below depend on. Rows count from 1.
    set->AddSortField(L"id", 1);
    set->Sort();
    for (int row = 1; row <= set->GetRowCount(); ++row)
        EXPECT_FALSE(set->GetAsString(2, row).IsEmpty()) << row;
    // The integer division drops the last two digits, so an id from 20100 to 20199 passes here and
    // one from 120100 to 120199 passes for the last row.
    EXPECT_EQ(set->GetAsInteger(1, 1) / 100, 201);
    EXPECT_EQ(set->GetAsInteger(1, set->GetRowCount()) / 100, 1201);
}

TEST(CSerializeGJParm, Create_TheKindOfTheComponentTypeOrNone)
{
    const struct {
        int type;
        const wchar_t* kind; // null: none
    } cases[] = {
        {1015, L"CGJ_LiangZZParm"}, {101, L"CGJ_LiangParm"},    {113, L"CGJ_LiangParm"},
        {201, L"CGJ_PoleParm"},     {302, L"CGJ_WallParm"},     {503, L"CGJ_DulijiParm"},
        {510, L"CGJ_PitOfWellParm"}, {511, L"CGJ_STJSJParm"},   {1105, L"CGJ_ZZSteelParm"},
        {1103, L"CGJ_BanKBFJParm"}, {401, L"CGJ_EntParm"},      {601, L"CGJ_DwhParm"},
        {701, nullptr},             {-1, nullptr},
    };
    for (const auto& c : cases) {
        // The pointer deletes what Create returns, so each call has to hand over an object of its
        // own.
        std::unique_ptr<CGJ_EntParm> parm(CSerializeGJParm::Instance()->Create(c.type));
        if (!c.kind) {
            EXPECT_EQ(parm, nullptr) << c.type;
            continue;
        }
        ASSERT_NE(parm, nullptr) << c.type;
        EXPECT_EQ(parm->GetParmClassName(), CString(c.kind)) << c.type;
        EXPECT_TRUE(parm->IsKindOf(CGJ_EntParm::desc()));
        // The beam kind is told by its class as by its name.
        EXPECT_EQ(dynamic_cast<CGJ_LiangParm*>(parm.get()) != nullptr, parm->IsKindOf(CGJ_LiangParm::desc()) != 0)
            << c.type;
        EXPECT_EQ(parm->m_nAxis1, -1);
        EXPECT_TRUE(parm->m_strAxis.IsEmpty());
    }
}

TEST(CCalProcessManager, ShowPosDlg_WritesOneLineToStandardError)
{
    ::testing::internal::CaptureStderr();
    // The wide text must arrive as the same bytes as the narrow literal below, followed by a
    // newline that the caller did not pass.
    CCalProcessManager::Instance()->Process_ShowPosDlg(L"正在准备1层钢筋计算用数据......");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "正在准备1层钢筋计算用数据......\n");
}

} // namespace
