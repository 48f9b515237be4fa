/*
 * Drives ProjectDb through its life on disk: create, write, close by letting the owner go, and
 * open again, so that the stored file is checked and not just the copy in memory. Creating refuses
 * a folder that already holds a project, and opening refuses one without. Attributes and vector
 * parameters hang on a component's id, so copying or removing a component takes them along. The
 * last test turns to the process-wide current project, which openProject and closeProject replace.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ProjectFolder.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::ComponentRecord;
using tessarel::suite::FloorRecord;
using tessarel::suite::ProjectDb;
using tessarel::suite::ProjectError;

namespace {

// Binary mode keeps the bytes exact for comparison. A file that can't be opened reads as empty.
std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST(ProjectDb, CreateThenReopen_KeepsFloorsComponentsAndAttributeGroups)
{
    ProjectFolder dir;
    int floorId = 0;
    int comId = 0;
    {
        auto db = ProjectDb::create(dir.path());
        floorId = db->addFloor({0, L"首层", 1, 3600, -50, 1, 1, L"F1.dwg"});
        comId = db->addComponent({0, 101, floorId, L"KL1", L"框架梁"});
        db->setAttribute(comId, L"", L"Width", L"300");
        db->setAttribute(comId, L"GJ_JSSZ_ParmType", L"gzzz", L"2");
        // The same name under a second group is a separate attribute: Width is 300 in the empty
        // group and 250 here.
        db->setAttribute(comId, L"SL_ParmType", L"Width", L"250");
        db->setCurrentComponent(comId);
        db->setCurrentFloor(floorId);
    }
    auto db = ProjectDb::open(dir.path());
    EXPECT_EQ(db->schemaVersion(), ProjectDb::kSchemaVersion);
    auto floor = db->floor(floorId);
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->name, L"首层");
    EXPECT_EQ(floor->storeyHeight, 3600);
    EXPECT_EQ(floor->baseElevation, -50);
    auto component = db->component(comId);
    ASSERT_TRUE(component);
    EXPECT_EQ(component->type, 101);
    EXPECT_EQ(component->floorId, floorId);
    EXPECT_EQ(component->remark, L"框架梁");
    EXPECT_EQ(db->attribute(comId, L"", L"Width"), L"300");
    EXPECT_EQ(db->attribute(comId, L"SL_ParmType", L"Width"), L"250");
    EXPECT_EQ(db->attribute(comId, L"GJ_JSSZ_ParmType", L"gzzz"), L"2");
    // Naming a group, even the empty one, limits the search to it; gzzz exists only under
    // GJ_JSSZ_ParmType.
    EXPECT_FALSE(db->attribute(comId, L"", L"gzzz"));
    // Without a group the own attribute wins, then any group that has the name.
    EXPECT_EQ(db->attributeAnyGroup(comId, L"Width"), L"300");
    EXPECT_EQ(db->attributeAnyGroup(comId, L"gzzz"), L"2");
    EXPECT_EQ(db->currentComponent(), comId);
    EXPECT_EQ(db->currentFloor(), floorId);
}

TEST(ProjectDb, HostileTexts_AreStoredAndReadBackUnchanged)
{
    ProjectFolder dir;
    auto db = ProjectDb::create(dir.path());
    // Quotes, semicolons, backslashes and percent signs must be stored as plain data. Each text
    // serves as name, remark, group, key and value, so the empty one also shows that empty keys
    // work.
    const std::wstring texts[] = {
        L"KL'1\"; DROP TABLE components; --",
        L"名称'); DELETE FROM floors; --",
        L"a;b;c",
        L"",
        L"%s %d \\ \\\\ ' '' \"",
    };
    for (const std::wstring& text : texts) {
        int floorId = db->addFloor({0, text, 0, 3000, 0, 0, 1, text});
        int comId = db->addComponent({0, 101, floorId, text, text});
        db->setAttribute(comId, text, text, text);
        db->setProjectInfo(text, text);
        EXPECT_EQ(db->floor(floorId)->name, text);
        EXPECT_EQ(db->component(comId)->name, text);
        EXPECT_EQ(db->component(comId)->remark, text);
        EXPECT_EQ(db->attribute(comId, text, text), text);
        EXPECT_EQ(db->projectInfo(text), text);
    }
    // Had a DROP or DELETE inside a text been run, rows would be missing here: five texts must
    // leave five components and five floors.
    EXPECT_EQ(db->components().size(), std::size(texts));
    EXPECT_EQ(db->floors().size(), std::size(texts));
}

TEST(ProjectDb, Open_MissingDatabase_ThrowsAndCreatesNothing)
{
    ProjectFolder dir;
    // The folder exists, so the database file is the one thing missing.
    std::filesystem::create_directories(dir.path());
    try {
        ProjectDb::open(dir.path());
        FAIL() << "no error";
    } catch (const ProjectError& e) {
        EXPECT_NE(std::string(e.what()).find("project.db is missing"), std::string::npos);
    }
    // SQLite would by default create the file it is asked to open, which would leave an empty
    // database where no project was.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(ProjectDb, Open_CorruptOrForeignFile_ThrowsAndLeavesTheFileAlone)
{
    const char* contents[] = {
        "this is not a database, just some text\n",
        "SQLite format 3", // the magic without a body
    };
    for (const char* content : contents) {
        ProjectFolder dir;
        std::filesystem::create_directories(dir.path());
        auto file = dir.path() / "project.db";
        std::ofstream(file, std::ios::binary) << content;
        try {
            ProjectDb::open(dir.path());
            FAIL() << "no error for " << content;
        } catch (const ProjectError& e) {
            EXPECT_NE(std::string(e.what()).find("not a project database"), std::string::npos)
                << e.what();
        }
        // The refused file must keep its exact bytes, since it may belong to something else.
        EXPECT_EQ(fileBytes(file), content);
        // One entry means that no journal or other side file was left next to it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    }
}

TEST(ProjectDb, Create_OverExistingProject_Throws)
{
    ProjectFolder dir;
    // The temporary owner goes at the end of the statement, so the second create meets a finished,
    // closed project.
    ProjectDb::create(dir.path())->addFloor({0, L"F1", 0, 3000, 0, 0, 1, L""});
    EXPECT_THROW(ProjectDb::create(dir.path()), ProjectError);
    // The refused create must not have emptied the existing project; its one floor is still there.
    EXPECT_EQ(ProjectDb::open(dir.path())->floors().size(), 1u);
}

TEST(ProjectDb, CopyComponent_CopiesAttributesAndVectorParms)
{
    ProjectFolder dir;
    auto db = ProjectDb::create(dir.path());
    // No floor was added, so addComponent evidently takes the floor id as given.
    int comId = db->addComponent({0, 201, 1, L"KZ1", L""});
    db->setAttribute(comId, L"GJ_ParmType", L"VectorID_Gj", L"20101");
    db->setVectorParm(comId, {L"H", L"450", 2});
    // Type, floor and name come from the arguments; attributes and vector parameters come from the
    // source.
    int copy = db->copyComponent(comId, 202, 2, L"GZ1");
    ASSERT_GT(copy, comId);
    EXPECT_EQ(db->component(copy)->name, L"GZ1");
    EXPECT_EQ(db->component(copy)->type, 202);
    EXPECT_EQ(db->attribute(copy, L"GJ_ParmType", L"VectorID_Gj"), L"20101");
    EXPECT_EQ(db->vectorParm(copy, L"H"), L"450");
    // An unknown source is answered with -1, not with an exception.
    EXPECT_EQ(db->copyComponent(9999, 202, 2, L"none"), -1);
}

TEST(ProjectDb, RemoveComponent_TakesItsAttributesAndVectorParms_CurrentBecomesNone_UnknownAnswersFalse)
{
    ProjectFolder dir;
    auto db = ProjectDb::create(dir.path());
    const int kept = db->addComponent({0, 1101, 1, L"B1", L""});
    // Attributes and vector parameters can be handed over together with the component, which saves
    // a call for each.
    const int gone = db->addComponent({0, 1101, 1, L"B2", L""}, {{L"", L"GJMS", L"C10@200"}}, {{L"H", L"120", 2}});
    db->setCurrentComponent(gone);
    EXPECT_TRUE(db->removeComponent(gone));
    EXPECT_FALSE(db->component(gone).has_value());
    EXPECT_FALSE(db->attribute(gone, L"", L"GJMS").has_value());
    EXPECT_FALSE(db->vectorParm(gone, L"H").has_value());
    // The current component was the one removed, and its id must not stay behind as a dangling
    // choice.
    EXPECT_EQ(db->currentComponent(), -1);
    EXPECT_EQ(db->componentIdsOfType(1101), std::vector<int>{kept});
    EXPECT_FALSE(db->removeComponent(gone));

    // Reset first: the assignment alone would open the second connection while the first was still
    // open.
    db.reset();
    db = ProjectDb::open(dir.path());
    EXPECT_FALSE(db->component(gone).has_value()) << "gone from the database, not only the copy";
    EXPECT_TRUE(db->component(kept).has_value());
}

// A project reopened has written nothing yet; each write names its table once, a read none.
TEST(ProjectDb, TablesWritten_NameEachTableAWriteReachedSinceTheProjectOpened)
{
    ProjectFolder dir;
    {
        auto db = ProjectDb::create(dir.path());
        db->addFloor({0, L"首层", 1, 3600, 0, 1, 1, L"F1.dwg"});
    }
    auto db = ProjectDb::open(dir.path());
    // A read must leave the list empty. The floor written before reopening doesn't count, as the
    // list starts anew with each open.
    db->floors();
    EXPECT_TRUE(db->tablesWritten().empty());

    const int comId = db->addComponent({0, 101, 1, L"KL1", L""});
    db->setAttribute(comId, L"", L"Width", L"300");
    db->setAttribute(comId, L"", L"Width", L"250");
    db->removeComponent(comId);
    // Adding and removing both reach components, and the two Width writes reach
    // component_attributes, yet each name appears once. The expected order is alphabetical, not
    // that of the writes: components was reached first.
    EXPECT_EQ(db->tablesWritten(), (std::vector<std::string>{"component_attributes", "components"}));
}

TEST(ProjectDb, NoCurrentComponentOrFloor_AnswersMinusOne)
{
    ProjectFolder dir;
    auto db = ProjectDb::create(dir.path());
    EXPECT_EQ(db->currentComponent(), -1);
    EXPECT_EQ(db->currentFloor(), -1);
}

TEST(CurrentProject, FailedOpen_KeepsTheProjectThatWasOpen)
{
    ProjectFolder good;
    ProjectFolder missing;
    ProjectDb::create(good.path());
    tessarel::suite::openProject(good.path());
    // The new project has to open successfully before the old one is let go, otherwise a wrong
    // folder would leave the user with none.
    EXPECT_THROW(tessarel::suite::openProject(missing.path()), ProjectError);
    ASSERT_NE(tessarel::suite::currentProject(), nullptr);
    EXPECT_EQ(tessarel::suite::currentProject()->folder(), good.path());
    // The current project outlives the test, so it is closed here and later tests start without
    // one.
    tessarel::suite::closeProject();
    EXPECT_EQ(tessarel::suite::currentProject(), nullptr);
}
