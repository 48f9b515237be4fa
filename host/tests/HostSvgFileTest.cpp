// The SVG picture's file, written beside the one it replaces: it takes the file's name only when
// the writer is told to keep it, and is otherwise gone, the old file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "HostProcess.h"
#include "HostProject.h"
#include "../src/SvgExport.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbLine.h"

namespace fs = std::filesystem;

TEST(HostRun, SvgExport_AFileKeptOnlyWhenToldAndTheOldOneStaysOtherwise)
{
    AcDbDatabase db(true);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    for (int i = 0; i < 3; ++i) {
        auto* line = new AcDbLine(AcGePoint3d(0, 1000.0 * i, 0), AcGePoint3d(5000, 1000.0 * i, 0));
        space->appendAcDbEntity(line);
        line->close();
    }
    space->close();
    const tessarel::host::FloorDrawn drawn(db);
    const tessarel::host::SvgPicture picture(drawn);
    const std::string text = picture.text();
    ASSERT_NE(text.find("<path"), std::string::npos);

    const ScratchDir folder("svg-file");
    const struct {
        const char* name;
        std::optional<std::string> old;
        bool keep;
    } cases[] = {{"kept over an old file", "<svg/>\n", true},
                 {"kept, new", std::nullopt, true},
                 {"given up over an old file", "<svg/>\n", false},
                 {"given up, new", std::nullopt, false}};
    int n = 0;
    for (const auto& c : cases) {
        const fs::path file = folder.path() / (std::to_string(n++) + ".svg");
        if (c.old)
            std::ofstream(file, std::ios::binary) << *c.old;
        int asked = 0;
        EXPECT_EQ(picture.write(text, file, [&] { return ++asked, c.keep; }), "") << c.name;
        EXPECT_EQ(asked, 1) << c.name;
        if (c.keep)
            EXPECT_EQ(readFile(file), text) << c.name;
        else if (c.old)
            EXPECT_EQ(readFile(file), *c.old) << c.name;
        else
            EXPECT_FALSE(fs::exists(file)) << c.name;
        EXPECT_FALSE(fs::exists(file.string() + ".saving")) << c.name;
    }
    // A file that cannot be begun is the writer's reason, and nothing is asked.
    int asked = 0;
    const std::string error = picture.write(text, folder.path() / "no such folder" / "a.svg", [&] { return ++asked, true; });
    EXPECT_NE(error.find("cannot write SVG"), std::string::npos) << error;
    EXPECT_EQ(asked, 0);
}
