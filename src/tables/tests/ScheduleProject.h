#pragma once
// A project built from a floor description as `tessarel build` builds it, opened as the current
// project, with readers of what the schedules write.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "suite/builder/FloorDescription.h"
#include "suite/project/ProjectDb.h"
#include "tables/SharedFloorCC.h"

class ScheduleProject : public ::testing::Test {
protected:
    void TearDown() override
    {
        ReleaseSharedFloorCC();
        tessarel::suite::closeProject();
        if (!folder.empty())
            std::filesystem::remove_all(folder);
    }

    // Builds and opens the project of the description (JSON text).
    tessarel::suite::ProjectDb& build(const std::string& description)
    {
        ReleaseSharedFloorCC();
        tessarel::suite::closeProject();
        if (!folder.empty())
            std::filesystem::remove_all(folder);
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("tessarel-schedules-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(folder);
        const std::filesystem::path file = folder / "description.json";
        std::ofstream(file) << description;
        const std::string problem = tessarel::suite::buildProjectFromDescription(file, folder / "project");
        EXPECT_EQ(problem, "");
        project = &tessarel::suite::openProject(folder / "project");
        return *project;
    }

    // The id of the component of that name (any type and floor); -1 when none.
    int idOf(const std::wstring& name) const
    {
        for (const auto& component : project->components())
            if (component.name == name)
                return component.id;
        return -1;
    }
    int floorOf(const std::wstring& name) const
    {
        for (const auto& floor : project->floors())
            if (floor.name == name)
                return floor.id;
        return -1;
    }
    std::wstring attr(int comId, const std::wstring& name) const
    {
        return project->attributeAnyGroup(comId, name).value_or(L"<none>");
    }
    std::wstring vector(int comId, const std::wstring& name) const
    {
        return project->vectorParm(comId, name).value_or(L"<none>");
    }

    std::filesystem::path folder;
    tessarel::suite::ProjectDb* project = nullptr;
};
