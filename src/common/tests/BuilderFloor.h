#pragma once
// A drawing the floor builder draws members into, with the entity classes, the members' borders
// and the sibling modules' operations registered, and a fresh project in a temporary folder.
// The drawing is shown in the current document when the test asks for it.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>

#include <gtest/gtest.h>

#include "cad/AcApDocManager.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/DocumentHost.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "suite/entities/RegisterLineMemberBorders.h"
#include "suite/kernel/SiblingOps.h"
#include "suite/project/ProjectDb.h"

class BuilderFloor : public ::testing::Test {
protected:
    enum class Display { kInDocument, kNone };

    // `folderTag` names the project folder, so that a left-over folder tells which tests made it.
    BuilderFloor(std::string folderTag, Display display) : m_folderTag(std::move(folderTag)), m_display(display) {}

    void SetUp() override
    {
        tessarel::suite::registerEntityClasses();
        tessarel::suite::registerLineMemberBorders();
        tessarel::suite::registerSiblingOperations();
        database = std::make_unique<AcDbDatabase>(true);
        if (m_display == Display::kInDocument)
            document = tessarel::cad::openDocument(database.get());
        acdbHostApplicationServices()->setWorkingDatabase(database.get());
        builder = std::make_unique<tessarel::suite::FloorBuilder>(*database);
        static std::atomic<int> counter{0};
        projectFolder = std::filesystem::temp_directory_path() /
                        ("tessarel-" + m_folderTag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(projectFolder);
        project = &tessarel::suite::createProject(projectFolder);
    }
    void TearDown() override
    {
        builder.reset();
        tessarel::suite::closeProject();
        std::filesystem::remove_all(projectFolder);
        if (document)
            tessarel::cad::closeDocument(document);
        document = nullptr;
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }

    std::unique_ptr<AcDbDatabase> database;
    AcApDocument* document = nullptr;
    std::unique_ptr<tessarel::suite::FloorBuilder> builder;
    std::filesystem::path projectFolder;
    tessarel::suite::ProjectDb* project = nullptr;

private:
    std::string m_folderTag;
    Display m_display;
};
