/*
 * Turns JSON floor descriptions into projects on disk and checks what comes out. A test writes its
 * text to a file in a folder of its own and passes it to buildProjectFromDescription, where an
 * empty return means success and other text is the error. After a successful build the tests read
 * the floor's drawing into a fresh database, list its members with drawnMembers, and open them by
 * id to compare elevations, links and labels with the numbers in the text. Refused input must
 * return an error and, where the folder is checked, leave no project behind. Most tests start from
 * one shared description and edit it by exact text replacement, so its spelling and spacing matter
 * to them.
 */
#include "suite/builder/FloorDescription.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <unistd.h>

#include "DrawingContents.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbExtents.h"
#include "suite/arxbase/DataOP.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/KvAcFoundationParts.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/entities/EntBG.h"
#include "suite/models/LiangExport.h"
#include "cad/AdsRb.h"
#include "suite/project/ProjectDb.h"
#include "win32/Utf8.h"

namespace fs = std::filesystem;
using tessarel::suite::buildProjectFromDescription;

namespace {

// The base text that most tests edit. Replacements look for exact substrings and change the first
// match, so respacing or reordering it can break tests far below. The three course points of KL1
// make two beam pieces, and the 0.5 on its middle point is the bulge of the piece that starts
// there. Indexes such as "wall": 0 count from zero. Some expected errors quote line numbers in
// this text, so adding a line shifts them too.
const char* kFloor = R"({
  "floors": [ { "name": "首层", "storeyHeight": 3600,
    "columns": [ { "component": "KZ1", "at": [0, 0], "width": 500, "depth": 500 } ],
    "walls": [ { "component": "Q1", "from": [0, 0], "to": [6000, 0], "thickness": 200 } ],
    "beams": [ { "component": "KL1", "course": [[0, 0], [3000, 0, 0.5], [6000, 0]], "width": 300, "height": 600 },
               { "component": "LL1", "kind": "coupling", "course": [[0, 3000], [2000, 3000]], "width": 200, "height": 800 } ],
    "openings": [ { "component": "C1", "kind": "window", "wall": 0, "offset": 1000, "width": 1500 } ] } ],
  "components": [
    { "type": 101, "floor": "首层", "name": "KL1", "attributes": { "": { "jm": "300*600" } } },
    { "type": 201, "floor": "首层", "name": "KZ1" },
    { "type": 111, "floor": "首层", "name": "LL1" },
    { "type": 302, "floor": "首层", "name": "Q1" },
    { "type": 602, "floor": "首层", "name": "C1" } ]
})";

// Gives a test an empty folder before it runs and removes the folder with its contents afterwards.
struct FloorDescription : ::testing::Test {
    // The root for the description file and the projects built from it; it exists from SetUp to
    // TearDown.
    fs::path dir;
    void SetUp() override
    {
        // The process id keeps test processes that run at once apart, and the test name separates
        // tests within one process.
        dir = fs::temp_directory_path() /
              ("builder-" + std::to_string(::getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Process ids are reused, so a folder left by a run that died could have this very name;
        // an old project in it would make the builder refuse to write.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Stores the text under one fixed name, which the expected errors and warnings quote. A second
    // call in the same test overwrites the first text.
    fs::path write(const std::string& text)
    {
        fs::path file = dir / "floor.json";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the builder reads it.
        std::ofstream(file) << text;
        return file;
    }
    // Each edit (a part of text and what replaces it) makes a description the builder refuses,
    // leaving no project behind.
    template <std::size_t N>
    void expectRefused(const std::string& text, const std::pair<std::string, std::string> (&edits)[N])
    {
        // Edits are applied one at a time to a fresh copy of the text, so they don't build on each
        // other. An edit whose first part is not in the text makes replace throw
        // std::out_of_range, so a stale edit can't pass unnoticed.
        for (const auto& [from, to] : edits) {
            std::string bad = text;
            bad.replace(bad.find(from), from.size(), to);
            fs::path other = dir / "refused";
            // The same folder serves all edits; the check below that it does not exist also shows
            // that the next edit starts without it.
            EXPECT_NE(buildProjectFromDescription(write(bad), other), "") << to;
            EXPECT_FALSE(fs::exists(other)) << to;
        }
    }
};

} // namespace

// Follows one build through both of its outputs: the components and attributes in the project
// database, then the members in the drawing, which must point back to those components by id.
TEST_F(FloorDescription, DescriptionWritesProjectAndFloorDrawing)
{
    fs::path project = dir / "project";
    ASSERT_EQ(buildProjectFromDescription(write(kFloor), project), "");

    auto db = tessarel::suite::ProjectDb::open(project);
    // Component ids are assigned by the build, so they are looked up by name. The names in kFloor
    // are unique; with duplicates the last one would win.
    std::map<std::wstring, int> ids;
    for (const auto& c : db->components())
        ids[c.name] = c.id;
    // The value sits under the empty group name in the description and is read back with the same
    // empty group.
    EXPECT_EQ(db->attribute(ids[L"KL1"], L"", L"jm"), L"300*600");
    // A column is drawn by its section; a beam carries no column drawing mode.
    EXPECT_EQ(db->attribute(ids[L"KZ1"], L"", L"VectorMode"), L"1");
    // The attribute must be absent altogether, not merely empty or zero.
    EXPECT_FALSE(db->attribute(ids[L"KL1"], L"", L"VectorMode"));

    // The first argument asks for no default drawing, which readDwgFile needs in order to fill the
    // database; the second leaves it unattached to any document.
    AcDbDatabase drawing(false, true);
    ASSERT_EQ(drawing.readDwgFile(tessarel::fromUtf8((project / "首层.dwg").string()).c_str()), Acad::eOk);
    auto members = drawnMembers(drawing);
    // Both maps keep one entry per class, the last member seen. That is enough here because the
    // two CKvAcLiang pieces come from the same component, KL1.
    std::map<std::wstring, int> comIdOf;
    std::map<std::wstring, std::wstring> layerOf;
    for (const auto& m : members) {
        comIdOf[m.className] = m.comId;
        layerOf[m.className] = m.layer;
        // Every member carries the elevation data of its kind, following its component.
        AcDbObject* object = nullptr;
        // An object opened for reading has to be closed again, so the checks on its data run
        // between this call and close().
        ASSERT_EQ(acdbOpenAcDbObject(object, m.id, AcDb::kForRead), Acad::eOk);
        // The cast gives null for an object of another class; the next line then leaves data null
        // and the expectation fails instead of crashing.
        const CKvAcEntity* member = CKvAcEntity::cast(object);
        const OdBGData* data = member ? member->GetBGData() : nullptr;
        EXPECT_TRUE(data && data->GetKind() != OdBGData::kPlain && data->IsDefault()) << tessarel::toUtf8(m.className);
        object->close();
    }
    // The project names no layers for these types: each type gets a layer of its own.
    EXPECT_EQ(layerOf[L"CKvAcLiang"], L"构件_101");
    EXPECT_EQ(layerOf[L"CKvAcPole"], L"构件_201");
    // Three course points give two pieces. LL1 is a coupling beam drawn as CKvAcLianLiang, so it
    // does not add to this count.
    EXPECT_EQ(countOf(members, L"CKvAcLiang"), 2);
    EXPECT_EQ(comIdOf[L"CKvAcLiang"], ids[L"KL1"]);
    EXPECT_EQ(comIdOf[L"CKvAcPole"], ids[L"KZ1"]);
    EXPECT_EQ(comIdOf[L"CKvAcWall"], ids[L"Q1"]);
    EXPECT_EQ(comIdOf[L"CKvAcWindow"], ids[L"C1"]);
    EXPECT_EQ(comIdOf[L"CKvAcLianLiang"], ids[L"LL1"]);
    for (const auto& m : members)
        if (m.className == L"CKvAcLiang") {
            AcDbObject* object = nullptr;
            ASSERT_EQ(acdbOpenAcDbObject(object, m.id, AcDb::kForRead), Acad::eOk);
            auto* beam = CKvAcLiang::cast(object);
            ASSERT_TRUE(beam);
            // The pieces of KL1 start at x = 0 and x = 3000, so any limit between the two tells
            // them apart without relying on the order of the list.
            bool second = beam->GetBorder().GetPointBegin().x > 1.0;
            // The bulge belongs to the point where a piece starts: 0.5 was given at [3000, 0], so
            // the piece from 3000 to 6000 is curved and the one from 0 to 3000 is straight.
            EXPECT_DOUBLE_EQ(beam->GetBorder().GetBulge(), second ? 0.5 : 0.0);
            EXPECT_DOUBLE_EQ(beam->GetHeight(), 600);
            object->close();
        }
}

// Applies one fault at a time to the base text and checks both the wording of the error and that
// no project folder appears.
TEST_F(FloorDescription, RefusedDescriptionsWriteNothing)
{
    // The first occurrence of "from" in kFloor becomes "to", and "reason" must then appear
    // somewhere in the returned error.
    struct Case {
        std::string from, to, reason;
    };
    const Case cases[] = {
        {"\"component\": \"KL1\"", "\"component\": \"KL9\"",
         "member 1 of \"beams\" on floor \"首层\" names an unknown component \"KL9\""},
        {"\"wall\": 0", "\"wall\": 3",
         "member 1 of \"openings\" on floor \"首层\": \"wall\" 3 names member 4 of \"walls\", which the floor does "
         "not have"},
        // A misspelled key is named with its line, wherever it stands.
        {"\"beams\"", "\"beems\"", "floor.json:5: floor \"首层\": unknown key \"beems\""},
        {"\"attributes\"", "\"atributes\"", "floor.json:9: component \"KL1\": unknown key \"atributes\""},
        {"\"offset\"", "\"ofset\"", "floor.json:7: member 1 of \"openings\" on floor \"首层\": unknown key \"ofset\""},
        // An opening stands within its wall, which is 6000 long.
        {"\"offset\": 1000, \"width\": 1500", "\"offset\": 5000, \"width\": 1500",
         "member 1 of \"openings\" on floor \"首层\" runs from 5000 to 6500 along its wall, beyond the wall's end "
         "(member 1 of \"walls\", 6000 long)"},
        {"\"offset\": 1000, \"width\": 1500", "\"offset\": 0, \"width\": 6000.5",
         "member 1 of \"openings\" on floor \"首层\" is 6000.5 wide, wider than its wall (member 1 of \"walls\", 6000 long)"},
        {"\"thickness\": 200", "\"thickness\": 200, \"bulge\": 0.3",
         "member 1 of \"openings\" on floor \"首层\" stands in member 1 of \"walls\", a curved wall"},
        {"\"type\": 602", "\"type\": 699", "component \"C1\": \"type\" 699 is no component type the module knows"},
        {"\"coupling\"", "\"bent\"", "unknown beam kind \"bent\""},
        {"\"width\": 200, \"height\": 800", "\"width\": 200, \"height\": 800, \"tops\": [[0, 0], [0, 0]]",
         "must hold one [start, end] pair per piece"},
        {"\"width\": 200, \"height\": 800", "\"width\": 200, \"height\": 800, \"topNormal\": [0, 0, 1]",
         "\"topNormal\" needs \"tops\""},
        {"\"name\": \"首层\", \"storeyHeight\"", "\"name\": \"首层\", \"drawing\": \"../x.dwg\", \"storeyHeight\"",
         "the drawing of floor \"首层\" lies outside the project folder"},
    };
    // Cases share one project path; this works because a refused build must leave nothing there,
    // which the last check in the loop confirms.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        std::string text = kFloor;
        text.replace(text.find(c.from), c.from.size(), c.to);
        fs::path project = dir / "project";
        std::string error = buildProjectFromDescription(write(text), project);
        // A substring search lets the message carry more around the reason, such as the file name;
        // on failure the whole message is printed.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(project));
    }
}

// Two members of one list with one outline at one place are legal, and most likely a slip: the
// build warns of the second and still writes the project.
TEST_F(FloorDescription, TwinMembersAreWarnedOf)
{
    // This and the wall below must equal their entries in kFloor character for character, since
    // they serve as search text as well as the start of the replacement.
    const std::string column = R"({ "component": "KZ1", "at": [0, 0], "width": 500, "depth": 500 })";
    const std::string wall = R"({ "component": "Q1", "from": [0, 0], "to": [6000, 0], "thickness": 200 })";
    // An empty warning means that the build must give none.
    struct Case {
        std::string from, to, warning;
    };
    // The first case writes 0.0 and 500.0 for 0 and 500, so twins are matched by value and not by
    // spelling. The second reverses the wall's ends, which still covers the same outline. The last
    // two are near misses that must stay silent: a column of the same size 6000 away, and a wall
    // between the same ends with a bulge of 0.2.
    const Case cases[] = {
        {column, column + R"(, { "component": "KZ1", "at": [0.0, 0], "width": 500.0, "depth": 500 })",
         "member 2 of \"columns\" on floor \"首层\" has the outline and place of member 1"},
        {wall, wall + R"(, { "component": "Q1", "from": [6000, 0], "to": [0, 0], "thickness": 200 })",
         "member 2 of \"walls\" on floor \"首层\" has the outline and place of member 1"},
        {column, column + R"(, { "component": "KZ1", "at": [6000, 0], "width": 500, "depth": 500 })", ""},
        {wall, wall + R"(, { "component": "Q1", "from": [0, 0], "to": [6000, 0], "thickness": 200, "bulge": 0.2 })",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = kFloor;
        text.replace(text.find(c.from), c.from.size(), c.to);
        const fs::path project = dir / "project";
        std::vector<std::string> warnings;
        // Warnings do not turn the build into a failure: the returned error is still empty and the
        // project is written.
        ASSERT_EQ(buildProjectFromDescription(write(text), project, &warnings), "");
        if (c.warning.empty()) {
            // The message is evaluated only when the expectation fails, that is when there is at
            // least one warning, so front() is never called on an empty list.
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        } else {
            // A fatal check, because the next line indexes the first element.
            ASSERT_EQ(warnings.size(), 1u);
            // The whole warning is compared here, including the path of the description file in
            // front of it.
            EXPECT_EQ(warnings[0], (dir / "floor.json").string() + ": warning: " + c.warning);
        }
        // The builder refuses a folder that already holds a project, so the next case needs this
        // one gone.
        fs::remove_all(project);
    }
}

// Builds twice into one folder; the second build must fail and leave the drawing of the first as
// it was.
TEST_F(FloorDescription, FolderHoldingAProjectIsLeftUnchanged)
{
    fs::path project = dir / "project";
    ASSERT_EQ(buildProjectFromDescription(write(kFloor), project), "");
    // The write time stands for the file being untouched: a second build that rewrote the drawing,
    // even with identical content, would normally change it.
    auto before = fs::last_write_time(project / "首层.dwg");
    EXPECT_NE(buildProjectFromDescription(write(kFloor), project).find("already holds a project"), std::string::npos);
    EXPECT_EQ(fs::last_write_time(project / "首层.dwg"), before);
}

// Members stand in their storey (columns and walls base to top, beams hung from the top) and the
// pieces of one described beam form one beam group.
TEST_F(FloorDescription, MembersStandInTheirStoreyAndBeamPiecesShareAGroup)
{
    std::string text = kFloor;
    // The 20 is the length of the text being replaced, "storeyHeight": 3600 with its quotes;
    // change the two together.
    text.replace(text.find("\"storeyHeight\": 3600"), 20, "\"storeyHeight\": 3600, \"baseElevation\": 3000");
    fs::path project = dir / "project";
    ASSERT_EQ(buildProjectFromDescription(write(text), project), "");
    AcDbDatabase drawing(false, true);
    ASSERT_EQ(drawing.readDwgFile(tessarel::fromUtf8((project / "首层.dwg").string()).c_str()), Acad::eOk);

    // Bottom and top per class. The storey runs from 3000 to 3000 + 3600 = 6600, which columns and
    // walls fill. Beams hang from 6600 by their own height: KL1 starts at 6600 - 600 = 6000 and
    // LL1 at 6600 - 800 = 5800.
    const std::map<std::wstring, std::pair<double, double>> want = {
        {L"CKvAcPole", {3000, 6600}}, {L"CKvAcWall", {3000, 6600}},
        {L"CKvAcLiang", {6000, 6600}}, {L"CKvAcLianLiang", {5800, 6600}}};
    // Sets drop duplicates, so two pieces in one group leave a single entry while two groups would
    // leave two.
    std::map<std::wstring, std::set<AcDbObjectId>> groupsOf;
    for (const auto& m : drawnMembers(drawing)) {
        // Classes without an entry, such as the window, are passed over before anything is opened.
        auto it = want.find(m.className);
        if (it == want.end())
            continue;
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(object, m.id, AcDb::kForRead), Acad::eOk);
        auto* entity = CKvAcEntity::cast(object);
        ASSERT_TRUE(entity);
        EXPECT_DOUBLE_EQ(entity->GetDiBG(), it->second.first) << tessarel::toUtf8(m.className);
        EXPECT_DOUBLE_EQ(entity->GetDingBG(), it->second.second) << tessarel::toUtf8(m.className);
        object->close();
        // The group lookup works from the member's id, so it comes after the entity has been
        // closed.
        AcDbObjectIdArray groups;
        if (m.className == L"CKvAcLiang" || m.className == L"CKvAcLianLiang") {
            ASSERT_EQ(GroupFun::GetGroup(m.id, groups), 1) << tessarel::toUtf8(m.className);
            groupsOf[m.className].insert(groups.first());
            CString name;
            ASSERT_EQ(GroupFun::GetGroupName(groups.first(), name), 1);
            // Finding the text at position 0 means that the name starts with it; what follows in
            // the name is left open.
            EXPECT_EQ(name.Find(L"VEXA_LIANG_"), 0) << tessarel::toUtf8(name.GetString());
        }
    }
    EXPECT_EQ(groupsOf[L"CKvAcLiang"].size(), 1u) << "both pieces of KL1 in one group";
    // Fatal, because the next line dereferences the first element of this set.
    ASSERT_EQ(groupsOf[L"CKvAcLianLiang"].size(), 1u);
    // Grouping goes by described beam: KL1 and LL1 must not end up in the same group.
    EXPECT_NE(*groupsOf[L"CKvAcLiang"].begin(), *groupsOf[L"CKvAcLianLiang"].begin());
}

// A beam's "tops" slope its pieces one by one; "archHeight" makes every piece an arch.
TEST_F(FloorDescription, BeamsTakeTheirSlopesAndArchHeightWhenGiven)
{
    std::string text = kFloor;
    // The closing brace is part of the search text, so the new key lands inside the KL1 entry. The
    // same is done for LL1 below.
    const std::string kl = R"("width": 300, "height": 600 })";
    // One [start, end] pair per piece: KL1 rises from 3600 to 3900 along its first piece and falls
    // back to 3600 along the second.
    text.replace(text.find(kl), kl.size(), R"("width": 300, "height": 600, "tops": [[3600, 3900], [3900, 3600]] })");
    const std::string ll = R"("width": 200, "height": 800 })";
    text.replace(text.find(ll), ll.size(), R"("width": 200, "height": 800, "archHeight": 700 })");
    fs::path project = dir / "project";
    ASSERT_EQ(buildProjectFromDescription(write(text), project), "");
    AcDbDatabase drawing(false, true);
    ASSERT_EQ(drawing.readDwgFile(tessarel::fromUtf8((project / "首层.dwg").string()).c_str()), Acad::eOk);
    std::vector<std::pair<double, double>> tops;
    std::vector<double> arches;
    for (const auto& m : drawnMembers(drawing)) {
        if (m.className == L"CKvAcLiang") {
            double start = 0, end = 0;
            // Start and end are returned through the two references; the result 1 marks success,
            // so it is checked before they are used.
            ASSERT_EQ(1, CLiangExport::GetBG(m.id, start, end));
            tops.emplace_back(start, end);
            AcDbObject* object = nullptr;
            ASSERT_EQ(acdbOpenAcDbObject(object, m.id, AcDb::kForRead), Acad::eOk);
            // The data is reached through the open entity, so it is examined before close().
            const OdBGData* data = CKvAcEntity::cast(object)->GetBGData();
            EXPECT_TRUE(data && data->IsLean());
            // The tops are the piece's own, not its component's.
            EXPECT_TRUE(data && data->GetBGMode() == OdBGData::kOwnDingBG && !data->IsDefault());
            object->close();
        } else if (m.className == L"CKvAcLianLiang") {
            arches.push_back(CLiangExport::GetGG(m.id));
            // The type is read as a set of bits; masking with kArch tests that one bit and ignores
            // others that may be set.
            EXPECT_EQ(CLiangExport::kArch, CLiangExport::GetLiangType(m.id) & CLiangExport::kArch);
        }
    }
    // The vectors are compared in order, so this also requires the pieces to be listed in the
    // order of the course.
    EXPECT_EQ((std::vector<std::pair<double, double>>{{3600, 3900}, {3900, 3600}}), tops);
    EXPECT_EQ(std::vector<double>{700}, arches);
}

// Footings and foundations about a point or along an axis, door-frame walls, bay windows, and a
// beam whose tops follow a tilted plane.
TEST_F(FloorDescription, FoundationsDoorFrameWallsAndPlaneTops)
{
    // The edits below add entries to several lists at once, and the component list must gain a
    // matching entry for each new name because an unknown component is refused.
    std::string text = kFloor;
    const std::string walls = R"("walls": [ { "component": "Q1", "from": [0, 0], "to": [6000, 0], "thickness": 200 } ],)";
    text.replace(text.find(walls), walls.size(), R"("walls": [ { "component": "Q1", "from": [0, 0], "to": [6000, 0], "thickness": 200 },
                 { "component": "MKQ", "from": [0, 500], "to": [900, 500], "thickness": 200, "doorFrame": true } ],
    "footings": [ { "component": "DJ", "at": [0, 0], "width": 1200, "depth": 1000 },
                  { "component": "TJ", "from": [0, 0], "to": [0, 6000], "width": 800 } ],
    "foundations": [ { "component": "J1", "from": [6000, 0], "to": [6000, 6000], "width": 600 },
                     { "component": "J80", "at": [6000, 6000], "width": 900, "depth": 900 } ],)");
    const std::string kl = R"("width": 300, "height": 600 })";
    // "topNormal" is refused without "tops", so level pairs are given along with it, one for each
    // of the two pieces.
    text.replace(text.find(kl), kl.size(),
                 R"("width": 300, "height": 600, "tops": [[0, 0], [0, 0]], "topNormal": [0, 1, 2] })");
    // The 16 is the length of the replaced text, "kind": "window" with its quotes.
    text.replace(text.find(R"("kind": "window")"), 16, R"("kind": "bayWindow")");
    const std::string components = R"("components": [)";
    // New components go to the front of the list, so the text inserted here has to end with a
    // comma.
    text.replace(text.find(components), components.size(), R"("components": [
    { "type": 317, "floor": "首层", "name": "MKQ" }, { "type": 503, "floor": "首层", "name": "DJ" },
    { "type": 504, "floor": "首层", "name": "TJ" }, { "type": 501, "floor": "首层", "name": "J1" },
    { "type": 509, "floor": "首层", "name": "J80" },)");
    fs::path project = dir / "project";
    ASSERT_EQ(buildProjectFromDescription(write(text), project), "");
    AcDbDatabase drawing(false, true);
    ASSERT_EQ(drawing.readDwgFile(tessarel::fromUtf8((project / "首层.dwg").string()).c_str()), Acad::eOk);
    const auto members = drawnMembers(drawing);
    // Each of these new kinds is drawn as a class of its own: footings and foundations differ by
    // whether they were given a point or an axis, and the bay window becomes CKvAcPc.
    for (const wchar_t* cls : {L"CKvAcMKQ", L"CKvAcDuJi", L"CKvAcTiaoJi", L"CKvAcJiChuLine", L"CKvAcJiChuDot", L"CKvAcPc"})
        EXPECT_EQ(1, countOf(members, cls)) << tessarel::toUtf8(cls);
    // The door-frame wall stands in the same "walls" list but must not be counted as a CKvAcWall,
    // which leaves Q1 alone.
    EXPECT_EQ(1, countOf(members, L"CKvAcWall"));
    int planes = 0;
    for (const auto& m : members) {
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(object, m.id, AcDb::kForRead), Acad::eOk);
        auto* entity = CKvAcEntity::cast(object);
        if (m.className == L"CKvAcDuJi") {
            // The size is measured from the drawn geometry: 1200 wide along x and 1000 deep along
            // y, as described.
            AcDbExtents box;
            ASSERT_EQ(Acad::eOk, entity->getGeomExtents(box));
            EXPECT_DOUBLE_EQ(1200, box.maxPoint().x - box.minPoint().x);
            EXPECT_DOUBLE_EQ(1000, box.maxPoint().y - box.minPoint().y);
        }
        if (m.className == L"CKvAcLiang") {
            // A beam is expected to hold line elevation data; with any other kind the cast gives
            // null and the test stops before using it.
            const auto* line = dynamic_cast<const OdBGLine*>(entity->GetBGData());
            ASSERT_TRUE(line);
            EXPECT_TRUE(line->IsEclipse());
            // The description gives [0, 1, 2], which has length √5, while the stored normal has
            // length one, hence the normal() on the expected side.
            EXPECT_TRUE(line->GetVectorDing().isEqualTo(AcGeVector3d(0, 1, 2).normal()));
            ++planes;
        }
        object->close();
    }
    // Guards against the loop finding no beams, and shows that both pieces of KL1 took the plane.
    EXPECT_EQ(2, planes);
}

// Covers a flat slab, a sloped slab given by three points and a mat, then checks that a slope with
// a fourth point is refused.
TEST_F(FloorDescription, SlabTopsAndRaftSlabs)
{
    std::string text = kFloor;
    const std::string openings = R"("openings": [)";
    // The search text is appended again at the end of the replacement, so the new lists are put in
    // front of "openings" and nothing is lost. The slope points [x, y, z] describe a plane that
    // climbs from 3500 at y = 3000 to 4100 at y = 6000.
    text.replace(text.find(openings), openings.size(),
                 R"("slabs": [ { "component": "B1", "outline": [[0, 0], [6000, 0], [6000, 3000], [0, 3000]], "top": 3500 },
                               { "component": "B1", "outline": [[0, 3000], [6000, 3000], [6000, 6000], [0, 6000]],
                                 "slope": [[0, 3000, 3500], [6000, 3000, 3500], [6000, 6000, 4100]], "spiral": true } ],
                    "mats": [ { "component": "FB1", "outline": [[0, 0], [6000, 0], [6000, 6000]], "top": -1200 } ],
                    )" + openings);
    const std::string components = R"("components": [)";
    text.replace(text.find(components), components.size(),
                 components + R"({ "type": 401, "floor": "首层", "name": "B1" }, { "type": 507, "floor": "首层", "name": "FB1" },)");
    fs::path project = dir / "project";
    ASSERT_EQ(buildProjectFromDescription(write(text), project), "");
    AcDbDatabase drawing(false, true);
    ASSERT_EQ(drawing.readDwgFile(tessarel::fromUtf8((project / "首层.dwg").string()).c_str()), Acad::eOk);
    std::vector<double> tops;
    int sloped = 0, spiral = 0;
    for (const auto& m : drawnMembers(drawing)) {
        // Slabs and mats are two classes but are collected together, so the expected list below
        // mixes them in drawing order.
        if (m.className != L"CKvAcBan" && m.className != L"CKvAcMtjc")
            continue;
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(object, m.id, AcDb::kForRead), Acad::eOk);
        const CKvAcEntity* member = CKvAcEntity::cast(object);
        tops.push_back(member->GetDingBG());
        const auto* area = dynamic_cast<const OdBGArea*>(member->GetBGData());
        // Each condition adds 1 when it holds; the null test comes first, so a member without area
        // data adds 0.
        sloped += area && area->IsLean();
        spiral += area && area->IsLx();
        object->close();
    }
    // In order: the flat slab with its given 3500, the sloped slab, which reports 0 because its
    // heights come from the plane, and the mat at -1200.
    EXPECT_EQ((std::vector<double>{3500, 0, -1200}), tops);
    EXPECT_EQ(sloped, 1);
    EXPECT_EQ(spiral, 1);

    // Starts from the text that has just built successfully, so the added fourth point is the one
    // thing that can cause the refusal.
    std::string refused = text;
    const std::string slope = R"([6000, 6000, 4100]], "spiral": true)";
    refused.replace(refused.find(slope), slope.size(), R"([6000, 6000, 4100], [0, 6000, 4100]], "spiral": true)");
    // Without this the builder would complain about the existing project instead of the slope.
    fs::remove_all(project);
    EXPECT_NE(buildProjectFromDescription(write(refused), project).find("must be a list of three points [x, y, z]"),
              std::string::npos);
}

// A column's "bottom" and "top" are its own elevations, each with its bit of the elevation mode;
// a column without them follows its storey.
TEST_F(FloorDescription, ColumnsTakeTheirOwnBottomAndTopWhenGiven)
{
    std::string text = kFloor;
    // Must match the column entry in kFloor exactly; it is kept as the first column and the two
    // variants follow it.
    const std::string plain = R"({ "component": "KZ1", "at": [0, 0], "width": 500, "depth": 500 })";
    text.replace(text.find(plain), plain.size(),
                 plain + R"(, { "component": "KZ1", "at": [6000, 0], "width": 500, "depth": 500, "bottom": -900 },
                              { "component": "KZ1", "at": [0, 6000], "width": 500, "depth": 500, "bottom": -900, "top": 2000 })");
    fs::path project = dir / "project";
    ASSERT_EQ(buildProjectFromDescription(write(text), project), "");
    AcDbDatabase drawing(false, true);
    ASSERT_EQ(drawing.readDwgFile(tessarel::fromUtf8((project / "首层.dwg").string()).c_str()), Acad::eOk);

    // One column's elevation mode with its bottom and top; used both for the expected values and
    // for what is read back.
    struct Want {
        int mode;
        double bottom, top;
    };
    // "got" holds what the entity reports and "data" what its elevation data object reports; the
    // two must agree with the same expected table.
    std::vector<Want> got, data;
    for (const auto& m : drawnMembers(drawing)) {
        if (m.className != L"CKvAcPole")
            continue;
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(object, m.id, AcDb::kForRead), Acad::eOk);
        auto* pole = CKvAcEntity::cast(object);
        got.push_back({pole->GetBGMode(), pole->GetDiBG(), pole->GetDingBG()});
        // The point elevation data the calculation reads carries the same mark and values.
        if (const auto* dot = dynamic_cast<const OdBGDot*>(pole->GetBGData()))
            data.push_back({dot->GetBGMode(), dot->GetDiBG(), dot->GetDingBG()});
        object->close();
    }
    // Both sizes are fatal checks because the loop indexes the two vectors side by side. A column
    // without point data would leave "data" short and be caught here.
    ASSERT_EQ(got.size(), 3u);
    ASSERT_EQ(data.size(), 3u);
    // Bit 1 marks an own bottom and bit 2 an own top. The first column has neither and spans the
    // storey, 0 to 3600. The second has mode 1, with -900 at the bottom and the storey's 3600 on
    // top. The third has 1 + 2 = 3 and both of its own values.
    const Want want[] = {{0, 0, 3600}, {1, -900, 3600}, {3, -900, 2000}};
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].mode, want[i].mode) << i;
        EXPECT_DOUBLE_EQ(got[i].bottom, want[i].bottom) << i;
        EXPECT_DOUBLE_EQ(got[i].top, want[i].top) << i;
        EXPECT_EQ(data[i].mode, want[i].mode) << i;
        EXPECT_DOUBLE_EQ(data[i].bottom, want[i].bottom) << i;
        EXPECT_DOUBLE_EQ(data[i].top, want[i].top) << i;
    }
}

// Rebar of every kind the description names, with what each kind carries; a container holds the
// rebar it lists.
TEST_F(FloorDescription, RebarAndContainers_PlacedWithTheirApplicationNamesLinksAndLines)
{
    std::string text = kFloor;
    // The 10 is the length of "openings" with its quotes, which the replacement puts back at its
    // end. "main" and "secondary" index the beams list, KL1 being 0 and LL1 being 1, and the
    // container's [0, 2] indexes this rebar list: the slab bar and the hanger bar.
    text.replace(text.find("\"openings\""), 10, R"("rebar": [
      { "component": "B1", "kind": "slabBar", "outline": [[0, 0], [100, 0], [100, 100]] },
      { "component": "F1", "kind": "negativeBar", "app": "KBFJ", "left": 350, "right": 120 },
      { "component": "H1", "kind": "hangerBar", "at": [3000, 0], "main": 0, "secondary": 1 },
      { "component": "Q2", "kind": "masonryBar", "at": [2000, 0], "begin": [1500, 0], "end": [2500, 0], "wall": 0, "type": 2 } ],
    "containers": [ { "rebar": [0, 2] } ],
    "openings")");
    // The 15 is the length of the opening of the component list, from its first quote to the
    // bracket.
    text.replace(text.find("\"components\": ["), 15, R"("components": [
    { "type": 1101, "floor": "首层", "name": "B1" }, { "type": 1101, "floor": "首层", "name": "F1" },
    { "type": 109, "floor": "首层", "name": "H1" }, { "type": 312, "floor": "首层", "name": "Q2" },)");
    fs::path project = dir / "project";
    ASSERT_EQ(buildProjectFromDescription(write(text), project), "");
    AcDbDatabase drawing(false, true);
    ASSERT_EQ(drawing.readDwgFile(tessarel::fromUtf8((project / "首层.dwg").string()).c_str()), Acad::eOk);
    const auto members = drawnMembers(drawing);
    // One id per class. This is exact for classes drawn once, but for CKvAcLiang it keeps just one
    // of the two pieces of KL1.
    std::map<std::wstring, AcDbObjectId> idOf;
    for (const auto& m : members)
        idOf[m.className] = m.id;
    for (const wchar_t* cls : {L"CKvAcBanJin", L"CKvAcBanKBFJ", L"CKvAcDiaoJin", L"CKvAcQTJJ", L"CKvAcKcEntContainer"})
        EXPECT_EQ(countOf(members, cls), 1) << tessarel::toUtf8(cls);

    // Collects the application names in the object's extended data. Names are joined without a
    // separator, so comparing with a single name also shows that no second one is attached.
    auto appOf = [](AcDbObjectId id) {
        AcDbObject* object = nullptr;
        EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
        std::wstring names;
        // A null argument asks for the data of all applications; an object without any gives null
        // and leaves the result empty.
        if (resbuf* xdata = object->xData(nullptr)) {
            for (const resbuf* rb = xdata; rb; rb = rb->rbnext)
                if (rb->restype == 1001)
                    names += rb->resval.rstring;
            // The list returned by xData belongs to the caller and has to be released here, after
            // the last read of its strings.
            acutRelRb(xdata);
        }
        object->close();
        return names;
    };
    // The slab bar was described without "app", so it must fall back to the default name.
    EXPECT_EQ(appOf(idOf[L"CKvAcBanJin"]), L"DIJIN") << "the name of its type";
    EXPECT_EQ(appOf(idOf[L"CKvAcBanKBFJ"]), L"KBFJ") << "the name given";
    CKvAcBanKBFJ* negative = nullptr;
    ASSERT_EQ(acdbOpenObject(negative, idOf[L"CKvAcBanKBFJ"], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(negative->GetValueLeft(), 350);
    EXPECT_EQ(negative->GetValueRight(), 120);
    negative->close();
    CKvAcDiaoJin* hanger = nullptr;
    ASSERT_EQ(acdbOpenObject(hanger, idOf[L"CKvAcDiaoJin"], AcDb::kForRead), Acad::eOk);
    // The main beam is checked by class because idOf knows one of KL1's two pieces, not
    // necessarily the one linked. LL1 has a single piece, so the secondary beam can be compared by
    // id.
    EXPECT_EQ(KvFun::ent::IsKindOf(hanger->GetMainLiang(), CKvAcLiang::desc()), 1);
    EXPECT_EQ(hanger->GetCiLiang(), idOf[L"CKvAcLianLiang"]);
    hanger->close();
    CKvAcQTJJ* masonry = nullptr;
    ASSERT_EQ(acdbOpenObject(masonry, idOf[L"CKvAcQTJJ"], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(masonry->GetBeginPt(), AcGePoint3d(1500, 0, 0));
    EXPECT_EQ(masonry->GetType(), 2);
    // The wall link is held as a handle string and not as an object id, so the expected id is
    // converted before comparing.
    EXPECT_EQ(masonry->GetWallHdl(), KvFun::cad::Handle2Str(idOf[L"CKvAcWall"]));
    masonry->close();
    CKvAcKcEntContainer* container = nullptr;
    ASSERT_EQ(acdbOpenObject(container, idOf[L"CKvAcKcEntContainer"], AcDb::kForRead), Acad::eOk);
    AcDbObjectIdArray held;
    // The ids are copied into a local array, which is why they can be compared after the container
    // is closed.
    container->GetEnts(held);
    container->close();
    ASSERT_EQ(held.length(), 2);
    // The contents keep the order of the container's "rebar" list: index 0, then index 2.
    EXPECT_EQ(held[0], idOf[L"CKvAcBanJin"]);
    EXPECT_EQ(held[1], idOf[L"CKvAcDiaoJin"]);

    // The floor has two beams, so "main": 5 names none; "bar" is no rebar kind; and index 9 is
    // beyond the four bars listed.
    const std::pair<std::string, std::string> refused[] = {
        {"\"main\": 0", "\"main\": 5"}, {"\"kind\": \"slabBar\"", "\"kind\": \"bar\""}, {"[0, 2]", "[0, 9]"}};
    expectRefused(text, refused);
}

// Support and negative bars on their lines with extension labels set by hand.
TEST_F(FloorDescription, SupportAndNegativeBars_TheirLinesAndLabels)
{
    std::string text = kFloor;
    // The support bar has a left width of 900 and a left label of "1200" on purpose different, so
    // a label taken from the width would be noticed.
    text.replace(text.find("\"openings\""), 10, R"("rebar": [
      { "component": "Z1", "kind": "supportBar", "begin": [0, 0], "end": [6000, 0], "left": 900, "right": 0,
        "leftLabel": "1200" },
      { "component": "F1", "kind": "negativeBar", "begin": [0, 0], "end": [0, 3000], "rightLabel": "800" } ],
    "openings")");
    text.replace(text.find("\"components\": ["), 15, R"("components": [
    { "type": 1105, "floor": "首层", "name": "Z1" }, { "type": 1103, "floor": "首层", "name": "F1" },)");
    fs::path project = dir / "project";
    ASSERT_EQ(buildProjectFromDescription(write(text), project), "");
    AcDbDatabase drawing(false, true);
    ASSERT_EQ(drawing.readDwgFile(tessarel::fromUtf8((project / "首层.dwg").string()).c_str()), Acad::eOk);
    std::map<std::wstring, AcDbObjectId> idOf;
    for (const auto& m : drawnMembers(drawing))
        idOf[m.className] = m.id;
    CKvAcZZSteel* support = nullptr;
    ASSERT_EQ(acdbOpenObject(support, idOf[L"CKvAcZZSteel"], AcDb::kForRead), Acad::eOk);
    CString label;
    EXPECT_EQ(support->GetLabelValue(CKvAcZZSteel::LEFTLABEL, label), 1);
    EXPECT_EQ(label, CString(L"1200"));
    EXPECT_FALSE(support->IsFollowPro());
    // The bar runs from [0, 0] to [6000, 0], and its steel point is expected halfway, at x = 3000.
    EXPECT_TRUE(support->GetSteelPt().isEqualTo(AcGePoint3d(3000, 0, 0)));
    // The width stays 900 although the label beside it reads 1200: a label set by hand changes the
    // text and not the measure.
    EXPECT_EQ(support->GetLeftWidth(), 900);
    support->close();
    CKvAcBanKBFJ* negative = nullptr;
    ASSERT_EQ(acdbOpenObject(negative, idOf[L"CKvAcBanKBFJ"], AcDb::kForRead), Acad::eOk);
    // This bar is placed by "begin" and "end", so its border must end at the described [0, 3000].
    EXPECT_TRUE(negative->GetBorder().GetPointEnd().isEqualTo(AcGePoint3d(0, 3000, 0)));
    EXPECT_EQ(negative->GetLabelValue(CKvAcBanKBFJ::RIGHTLABEL, label), 1);
    EXPECT_EQ(label, CString(L"800"));
    EXPECT_EQ(negative->GetStretchType(), 1);
    negative->close();
}

TEST_F(FloorDescription, ModelDataOfBarsColumnsFrameWallsOpeningsMatsAndPits)
{
    // A complete description of its own, not an edit of kFloor, because its members refer to one
    // another by list position: the section of the first mat names mat 1, the second one; the pit
    // sits in mat 0; and the slab bar covers slab 0 and mat 1.
    const char* text = R"({
  "floors": [ { "name": "基础层", "storeyHeight": 3000,
    "columns": [ { "component": "KZ1", "at": [0, 0], "width": 500, "depth": 500, "gjData": { "5": 2 } } ],
    "walls": [ { "component": "Q1", "from": [0, 0], "to": [6000, 0], "thickness": 200 },
               { "component": "MKQ1", "from": [0, 3000], "to": [3000, 3000], "thickness": 200, "doorFrame": true,
                 "hole": { "width": 900, "height": 2100, "bottom": 100 } } ],
    "slabs": [ { "component": "B1", "outline": [[0, 0], [6000, 0], [6000, 6000], [0, 6000]] } ],
    "mats": [ { "component": "FB1", "outline": [[0, 0], [6000, 0], [6000, 6000], [0, 6000]],
                "sections": [ { "mat": 1, "kind": 1, "side": 2, "size": 300 } ] },
              { "component": "FB1", "outline": [[6000, 0], [9000, 0], [9000, 6000], [6000, 6000]] } ],
    "pits": [ { "component": "JK1", "pits": [ { "outline": [[1000, 1000], [2000, 1000], [2000, 2000], [1000, 2000]],
                                                "mat": 0, "bottom": -2500, "slopes": [0.7, 0.7, 0.7, 0.7] } ] } ],
    "openings": [ { "component": "M1", "kind": "door", "wall": 0, "offset": 1000, "width": 900, "facing": 2 } ],
    "rebar": [ { "component": "DJ1", "kind": "slabBar", "slabs": [0], "mats": [1] } ] } ],
  "components": [
    { "type": 201, "floor": "基础层", "name": "KZ1" }, { "type": 302, "floor": "基础层", "name": "Q1" },
    { "type": 317, "floor": "基础层", "name": "MKQ1" }, { "type": 401, "floor": "基础层", "name": "B1" },
    { "type": 507, "floor": "基础层", "name": "FB1" }, { "type": 511, "floor": "基础层", "name": "JK1" },
    { "type": 601, "floor": "基础层", "name": "M1" }, { "type": 1101, "floor": "基础层", "name": "DJ1" } ]
})";
    fs::path project = dir / "project";
    ASSERT_EQ(buildProjectFromDescription(write(text), project), "");
    AcDbDatabase drawing(false, true);
    ASSERT_EQ(drawing.readDwgFile(tessarel::fromUtf8((project / "基础层.dwg").string()).c_str()), Acad::eOk);
    // Keeps lists of ids per class, since the two mats share one class and must be told apart.
    std::map<std::wstring, std::vector<AcDbObjectId>> byClass;
    for (const auto& m : drawnMembers(drawing))
        byClass[m.className].push_back(m.id);
    // Fatal, as the next line takes both elements. The first id is taken to be the first mat
    // described, and the links checked below depend on that order.
    ASSERT_EQ(byClass[L"CKvAcMtjc"].size(), 2u);
    const AcDbObjectId mat = byClass[L"CKvAcMtjc"][0], otherMat = byClass[L"CKvAcMtjc"][1];

    KVData_Im::CDataOP column(L"PoleOfGjModel", &drawing);
    ASSERT_EQ(column.GetDataFromObj(byClass[L"CKvAcPole"].at(0)), Acad::eOk);
    int slot5 = 0;
    // The key "5" in "gjData" is the slot number and 2 its value, so reading slot 5 must succeed
    // and give 2.
    EXPECT_EQ(column.GetInt(5, slot5), 1);
    EXPECT_EQ(slot5, 2);

    KVData_Im::CDataOP links(L"BanJinOfGjModel", &drawing);
    ASSERT_EQ(links.GetDataFromObj(byClass[L"CKvAcBanJin"].at(0)), Acad::eOk);
    AcDbObjectIdArray hosts;
    // Slabs and mats share one id array with the slabs first: slab 0 is at position 0 and the
    // second mat at position 1.
    links.GetObjIdArr(1, hosts);
    ASSERT_EQ(hosts.length(), 2);
    EXPECT_EQ(hosts[0], byClass[L"CKvAcBan"].at(0));
    EXPECT_EQ(hosts[1], otherMat);

    // A fatal check inside a helper only returns from that helper; this wrapper makes the test
    // itself stop as well. The 300 is the "size" of the described section.
    ASSERT_NO_FATAL_FAILURE(expectFirstMatSection(mat, otherMat, 300));

    CKvAcSTJSJ* pits = nullptr;
    ASSERT_EQ(acdbOpenObject(pits, byClass[L"CKvAcSTJSJ"].at(0), AcDb::kForRead), Acad::eOk);
    CKvSingleJSJData pit;
    // Copies the first pit into a local object, so the entity can be closed before the values are
    // compared.
    ASSERT_EQ(pits->GetSingleJSJDataAt(0, pit), 1);
    pits->close();
    // The pit was given "mat": 0, so it must carry the handle of the first mat.
    EXPECT_EQ(pit.GetMjHdl(), KvFun::cad::Handle2Str(mat));
    EXPECT_EQ(pit.GetBottomBG(), -2500);
    CKvAcMKQ* frame = nullptr;
    ASSERT_EQ(acdbOpenObject(frame, byClass[L"CKvAcMKQ"].at(0), AcDb::kForRead), Acad::eOk);
    // The opening in the door-frame wall comes from its "hole" entry: 900 wide with its bottom at
    // 100.
    EXPECT_EQ(frame->GetRfqWidth(), 900);
    EXPECT_EQ(frame->GetRfqBottom(), 100);
    frame->close();
    CKvAcDoor* door = nullptr;
    ASSERT_EQ(acdbOpenObject(door, byClass[L"CKvAcDoor"].at(0), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(door->GetKQDirc(), 2);
    door->close();

    // The first three point past the end of a list: there is one slab and there are two mats. The
    // others try a slot 7 in the column's data, a negative pit slope, and a "hole" on Q1, which is
    // a plain wall; the search text with the closing brace matches Q1 first, because MKQ1 goes on
    // with "doorFrame" after its thickness.
    const std::pair<std::string, std::string> refused[] = {
        {"\"slabs\": [0]", "\"slabs\": [1]"},
        {"\"mat\": 1", "\"mat\": 2"},
        {"\"mat\": 0, \"bottom\"", "\"mat\": 4, \"bottom\""},
        {"{ \"5\": 2 }", "{ \"7\": 2 }"},
        {"\"slopes\": [0.7", "\"slopes\": [-0.7"},
        {"\"thickness\": 200 },", "\"thickness\": 200, \"hole\": { \"width\": 900, \"height\": 2100 } },"},
    };
    expectRefused(text, refused);
}
