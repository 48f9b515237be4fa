/*
 * Runs each test on a fresh drawing that is set as the host's working database, and resets the
 * script queue, selections and system variables that outlive a test. Entities enter model space
 * through append, which closes them and hands back an id to work with. saveAndReopen writes the
 * drawing to a temporary folder and makes the loaded copy the working database; sameIn then finds
 * the counterpart of an id there. Teardown detaches the working database before destroying either
 * one.
 */
#pragma once
// A working drawing with a few helpers to put entities in it, save it and read it back.
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcedSelection.h"
#include "cad/AcedSysVar.h"
#include "win32/ScriptQueue.h"

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        tessarel::script::InputQueue::instance().clear();
    }
    void TearDown() override
    {
        tessarel::script::InputQueue::instance().clear();
        tessarel::cad::resetSelections();
        tessarel::cad::resetSystemVariables();
        // The host holds a plain pointer, to reopened after a reload and to db otherwise, so it is
        // detached before both are destroyed.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        reopened.reset();
        db.reset();
        std::error_code ignored;
        // The folder name is set only by a save. The error_code overload keeps a failed removal
        // from throwing out of teardown.
        if (!folder.empty())
            std::filesystem::remove_all(folder, ignored);
    }

    // Expects a new entity that is in no database yet. It is closed here, so callers go on with
    // the id and reopen the entity when they need it.
    AcDbObjectId append(AcDbEntity* entity, AcDbDatabase* into = nullptr)
    {
        AcDbBlockTableRecord* space = nullptr;
        AcDbDatabase* target = into ? into : db.get();
        EXPECT_EQ(acdbOpenObject(space, target->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
        entity->close();
        space->close();
        return id;
    }
    // The end point does not follow the start: line(0, 100) runs from (0, 100) to (1000, 0).
    AcDbObjectId line(double x0 = 0, double y0 = 0, double x1 = 1000, double y1 = 0)
    {
        return append(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
    }
    // The result belongs to no database until it is passed to append.
    static AcDbPolyline* polyline(const std::vector<AcGePoint2d>& vertices, bool closed)
    {
        auto* poly = new AcDbPolyline;
        for (unsigned int i = 0; i < vertices.size(); ++i)
            poly->addVertexAt(i, vertices[i]);
        poly->setClosed(closed);
        return poly;
    }

    // Saves the drawing and reads the file into a second database (kept in reopened).
    AcDbDatabase* saveAndReopen()
    {
        // A second call reuses the folder, overwrites floor.dwg and replaces the earlier reopened
        // database, whose pointers and ids must not be used afterwards.
        if (folder.empty()) {
            std::random_device seed;
            folder = std::filesystem::temp_directory_path() /
                     ("tessarel-arxbase-" + std::to_string(seed()) + std::to_string(seed()));
            std::filesystem::create_directories(folder);
        }
        std::wstring file = (folder / "floor.dwg").wstring();
        EXPECT_EQ(db->saveAs(file.c_str()), Acad::eOk);
        // The first argument leaves out the default drawing contents, as readDwgFile needs an
        // empty database to load into.
        reopened = std::make_unique<AcDbDatabase>(false, true);
        acdbHostApplicationServices()->setWorkingDatabase(reopened.get());
        EXPECT_EQ(reopened->readDwgFile(file.c_str()), Acad::eOk);
        return reopened.get();
    }
    AcDbObjectId sameIn(AcDbDatabase* other, AcDbObjectId id)
    {
        AcDbObjectId found;
        // Handles are stored in the file while object ids are valid for one session, so the handle
        // links the two databases.
        other->getAcDbObjectId(found, false, id.handle());
        return found;
    }

    static void script(std::initializer_list<const wchar_t*> lines)
    {
        for (const wchar_t* l : lines)
            tessarel::script::InputQueue::instance().push(l);
    }

    std::unique_ptr<AcDbDatabase> db;
    std::unique_ptr<AcDbDatabase> reopened;
    std::filesystem::path folder;
};
