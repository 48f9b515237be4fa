// The floor and member-kind chooser: what it offers, what a script's checks choose, and Cancel.
#include "mfc/Arrays.h"
#include "mfc/DialogResources.h"
#include "suite/project/CGJType_ListArray.h"
#include "suite/project/ProjectDb.h"
#include "suite/ui/SL_UIFunction.h"
#include "win32/ScriptQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Values = std::vector<unsigned>;

Values values(const CUIntArray& list)
{
    Values out;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        out.push_back(list[i]);
    return out;
}

class FloorComTypeChooser : public ::testing::Test {
protected:
    void SetUp() override
    {
        queue().clear();
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("tessarel-chooser-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        tessarel::suite::ProjectDb& db = tessarel::suite::createProject(folder);
        second = db.addFloor({0, L"第2层", 2, 3300, 3600, 2, 1, L"F2.dwg"});
        first = db.addFloor({0, L"首层", 1, 3600, 0, 1, 1, L"F1.dwg"});
    }
    void TearDown() override
    {
        tessarel::suite::closeProject();
        std::filesystem::remove_all(folder);
        queue().clear();
    }
    static tessarel::script::InputQueue& queue() { return tessarel::script::InputQueue::instance(); }
    // Runs the chooser withholding 111 on the script; the script must be used up and fit.
    int choose(const std::vector<std::wstring>& lines, CUIntArray& floors, CUIntArray& types)
    {
        for (const std::wstring& line : lines)
            queue().push(line);
        CUIntArray withheld;
        withheld.Add(111);
        const int answer = SL_UIFunction::Get_GJ_Choose_Floor_ComType(L"应用梁腰筋", withheld, floors, types, 1);
        EXPECT_FALSE(queue().failure().has_value()) << (queue().failure() ? queue().failure()->reason : "");
        EXPECT_TRUE(queue().empty());
        return answer;
    }

    std::filesystem::path folder;
    int first = 0;
    int second = 0;
};

TEST_F(FloorComTypeChooser, OffersEveryFloorInOrderAndTheTypesNotWithheld)
{
    CUIntArray floors, types;
    ASSERT_EQ(choose({L"<press IDCANCEL>"}, floors, types), 0);
    const tessarel::mfc::DialogTemplate* shown = tessarel::mfc::findDialogTemplate(30603);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->caption, L"应用梁腰筋");
    std::vector<std::wstring> names;
    for (const auto& control : shown->controls)
        if (!control.name.empty())
            names.push_back(control.name);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"首层", L"第2层", L"框架梁", L"次梁", L"基础梁", L"基础连梁", L"地框梁"}));
}

TEST_F(FloorComTypeChooser, ChecksChooseFloorsAndTypes_CancelKeepsTheLists)
{
    CUIntArray floors, types;
    ASSERT_EQ(choose({L"<check 第2层 1>", L"<check 首层 1>", L"<check 地框梁 1>", L"<check 框架梁 1>", L"<press IDOK>"},
                     floors, types),
              1);
    EXPECT_EQ(values(floors), (Values{static_cast<unsigned>(first), static_cast<unsigned>(second)}));
    EXPECT_EQ(values(types), (Values{101, 113}));

    ASSERT_EQ(choose({L"<check 次梁 1>", L"<press IDCANCEL>"}, floors, types), 0);
    EXPECT_EQ(values(types), (Values{101, 113}));

    ASSERT_EQ(choose({L"<press IDOK>"}, floors, types), 1);
    EXPECT_TRUE(values(floors).empty()) << "nothing is checked at first";
    EXPECT_TRUE(values(types).empty());
}

TEST(CGJ_GJType_ListArray, GetIntComTypeArray_ReplacesTheListWithTheNamedTypes)
{
    CUIntArray types;
    types.Add(7);
    CGJ_GJType_ListArray::Instance()->GetIntComTypeArray(types);
    EXPECT_EQ(values(types), (Values{101, 102, 104, 107, 111, 113}));
}

} // namespace
