/*
 * Gives each test a clean start, since the input queue, command line, selections and working
 * database are shared by the whole process. SetUp clears that state before it makes the database,
 * the document and the project; a derived fixture that overrides it must call it before using any
 * of them. TearDown closes the document while the database still exists, because the database goes
 * only with the fixture. Tests place entities with append and go on by id.
 */
#pragma once
// A drawing shown in the current document, a fresh project in a temporary folder, and an empty
// input queue and command line: what the common logic reads and changes.
#include "cad/AcApDocManager.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbObject.h"
#include "cad/AcedCommandLine.h"
#include "cad/AcedSelection.h"
#include "cad/DocumentHost.h"
#include "suite/entities/RegisterEntityClasses.h"
#include "suite/project/ProjectDb.h"
#include "win32/ScriptQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <unistd.h>

class CommonLogicDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        tessarel::suite::registerEntityClasses();
        // Lines left by an earlier test would otherwise answer this test's prompts.
        tessarel::script::InputQueue::instance().clear();
        tessarel::cad::clearCommandLine();
        tessarel::cad::resetSelections();
        database = std::make_unique<AcDbDatabase>(true);
        document = tessarel::cad::openDocument(database.get());
        acdbHostApplicationServices()->setWorkingDatabase(database.get());

        // The process id keeps parallel runs apart, and the counter the tests within one run.
        static std::atomic<int> counter{0};
        projectFolder = std::filesystem::temp_directory_path() /
                        ("tessarel-common-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(projectFolder);
        project = &tessarel::suite::createProject(projectFolder);
    }
    void TearDown() override
    {
        // The project is closed before its folder is deleted from under it.
        tessarel::suite::closeProject();
        std::filesystem::remove_all(projectFolder);
        tessarel::cad::closeDocument(document);
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        tessarel::cad::resetSelections();
        tessarel::script::InputQueue::instance().clear();
    }

    // Appends the entity to model space and closes it.
    AcDbObjectId append(AcDbEntity* entity)
    {
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(space, database->modelSpaceId(), AcDb::kForWrite));
        AcDbObjectId id;
        EXPECT_EQ(Acad::eOk, space->appendAcDbEntity(id, entity));
        space->close();
        // From here the database owns the entity: callers must not delete it or use the pointer
        // again.
        entity->close();
        return id;
    }

    std::wstring handleText(AcDbObjectId id) const
    {
        // A handle has at most 16 hex digits, so 32 characters hold it with its end.
        wchar_t buffer[32] = {};
        id.handle().getIntoAsciiBuffer(buffer, 32);
        return buffer;
    }

    void script(std::initializer_list<std::wstring> lines)
    {
        for (const std::wstring& line : lines)
            tessarel::script::InputQueue::instance().push(line);
    }

    std::unique_ptr<AcDbDatabase> database;
    AcApDocument* document = nullptr;
    std::filesystem::path projectFolder;
    // Not owned, and not to be used after closeProject.
    tessarel::suite::ProjectDb* project = nullptr;
};
