/*
 * Builds projects from descriptions and checks what ends up on disk. One test builds the example,
 * reopens its project database and walks the saved floor drawing, joining each entity to its
 * component record by id so that members can be counted by class and component name. The other
 * runs the host's build command on two identical columns and expects a warning, not a refusal.
 */
#include "HostProject.h"

#include <gtest/gtest.h>

#include <map>

#include "cad/AcDbEntity.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "suite/project/ProjectDb.h"

namespace fs = std::filesystem;

namespace {

// Class name and component name of every member the drawing holds, counted.
std::map<std::pair<std::wstring, std::wstring>, int> membersOf(const fs::path& drawing,
                                                               const tessarel::suite::ProjectDb& project)
{
    std::map<std::pair<std::wstring, std::wstring>, int> counts;
    forEachEntity(drawing, [&](AcDbEntity* entity) {
        // Stays empty for an entity that is no suite member, such as a plain line, and for a
        // member whose id has no record in the project.
        std::wstring component;
        if (auto* member = CKvAcEntity::cast(entity))
            if (auto record = project.component(member->GetComId()))
                component = record->name;
        ++counts[{entity->isA()->name(), component}];
    });
    return counts;
}

} // namespace

TEST(HostBuild, ExampleDescriptionWritesTheFloorDrawingWithItsMembers)
{
    // Comes before the drawing is read, since the count relies on the entities' suite classes.
    tessarel::suite::registerEntityClasses();
    ScratchDir dir("build-example");
    fs::path folder = dir.path() / "frame";
    ASSERT_TRUE(buildExample(folder));

    auto project = tessarel::suite::ProjectDb::open(folder);
    ASSERT_EQ(project->floors().size(), 2u);
    // Not const, because operator[] adds a missing key with count 0; an absent member then fails
    // its check as 0 against the expected number.
    auto members = membersOf(folder / "首层.dwg", *project);
    using Key = std::pair<std::wstring, std::wstring>;
    EXPECT_EQ(members[Key(L"CKvAcPole", L"KZ1")], 12);
    EXPECT_EQ(members[Key(L"CKvAcLiang", L"KL1")], 9);
    EXPECT_EQ(members[Key(L"CKvAcLiang", L"KL2")], 8);
    EXPECT_EQ(members[Key(L"CKvAcLiang", L"L1")], 3);
    EXPECT_EQ(members[Key(L"CKvAcWall", L"Q1")], 4);
    EXPECT_EQ(members[Key(L"CKvAcWall", L"Q2")], 1);
    EXPECT_EQ(members[Key(L"CKvAcBan", L"B1")], 6) << "one slab per bay";
    EXPECT_EQ(members[Key(L"CKvAcBanHole", L"B1")], 1);
    EXPECT_EQ(members[Key(L"CKvAcDoor", L"M1")], 1);
    // Axis lines carry no component, hence the empty name.
    EXPECT_EQ(members[Key(L"AcDbLine", L"")], 7);
    // The second floor has no members, but its drawing is written.
    EXPECT_TRUE(fs::exists(folder / "第2层.dwg"));
}

TEST(HostBuild, TwinMembers_AreWarnedOfOnStandardErrorAndTheProjectIsWritten)
{
    ScratchDir dir("build-twins");
    const fs::path description = dir.write("floor.json", R"({
  "floors": [ { "name": "首层",
    "columns": [ { "component": "KZ1", "at": [0, 0], "width": 500, "depth": 500 },
                 { "component": "KZ1", "at": [0, 0], "width": 500, "depth": 500 } ] } ],
  "components": [ { "type": 201, "floor": "首层", "name": "KZ1" } ] })");
    const fs::path folder = dir.path() / "p";
    const HostResult built = runHost({"build", description.string(), folder.string()});
    // A warning leaves the exit status at 0. The test stops here on failure because the later
    // checks need a finished build.
    ASSERT_EQ(built.status, 0) << built.err;
    // Members are counted from 1, and the later twin is reported against the earlier one.
    EXPECT_NE(built.err.find(description.string() +
                             ": warning: member 2 of \"columns\" on floor \"首层\" has the outline and place of member 1\n"),
              std::string::npos)
        << built.err;
    EXPECT_TRUE(fs::exists(folder / "首层.dwg"));
}
