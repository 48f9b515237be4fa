/*
 * Gives each test a fresh database in an open document and resets the editor state that outlives a
 * test. The helpers that add entities all go through append, which closes the entity, so tests
 * hold ids and reopen what they want to read. Scripted lines wait in one shared queue until a
 * prompt takes them, and queueFailed tells whether that queue has recorded a failure.
 */
#pragma once
// A small drawing for the editor's tests: a database shown in an open, current document, with
// helpers to add layers, lines and polylines and to script the input queue.
#include "cad/AcApDocManager.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcedCommandLine.h"
#include "cad/AcedSelection.h"
#include "cad/AcedSysVar.h"
#include "cad/AdsDb.h"
#include "cad/AdsRb.h"
#include "cad/DocumentHost.h"
#include "win32/ScriptQueue.h"
#include "TestPolylines.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

class EditorDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        tessarel::script::InputQueue::instance().clear();
        tessarel::cad::clearCommandLine();
        tessarel::cad::resetSelections();
        tessarel::cad::resetSystemVariables();
        // Passing true asks for a default drawing, which supplies the layer table and model space
        // the helpers open.
        database = std::make_unique<AcDbDatabase>(true);
        document = tessarel::cad::openDocument(database.get());
    }
    void TearDown() override
    {
        // The document was opened on a raw pointer to the database, so it closes first; the
        // unique_ptr frees the database only when the fixture object is destroyed, after TearDown.
        tessarel::cad::closeDocument(document);
        tessarel::cad::resetSelections();
        tessarel::script::InputQueue::instance().clear();
    }

    void script(std::initializer_list<const wchar_t*> lines)
    {
        // Lines are added behind whatever still waits, so a test that wants a fresh run clears the
        // queue first.
        for (const wchar_t* line : lines)
            tessarel::script::InputQueue::instance().push(line);
    }
    bool queueFailed() const { return tessarel::script::InputQueue::instance().failure().has_value(); }

    void addLayer(const wchar_t* name)
    {
        AcDbLayerTable* table = nullptr;
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_EQ(database->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
        auto* record = new AcDbLayerTableRecord;
        record->setName(name);
        ASSERT_EQ(table->add(record), Acad::eOk);
        // Once added, the record belongs to the table, so it is closed and not deleted.
        record->close();
        table->close();
    }

    AcDbObjectId append(AcDbEntity* entity, const wchar_t* layer = nullptr)
    {
        if (layer)
            entity->setLayer(layer);
        AcDbBlockTableRecord* space = nullptr;
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void and this
        // one returns the id.
        EXPECT_EQ(acdbOpenObject(space, database->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
        space->close();
        // The database owns the entity from here on; callers must not use their pointer after this
        // and reopen by id instead.
        entity->close();
        return id;
    }

    AcDbObjectId addLine(double x0, double y0, double x1, double y1, const wchar_t* layer = nullptr)
    {
        return append(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)), layer);
    }

    // A closed rectangle of constant width.
    AcDbObjectId addRectangle(double x0, double y0, double x1, double y1, double width, const wchar_t* layer = nullptr)
    {
        auto* pline = new AcDbPolyline;
        testpolylines::setRectangle(*pline, x0, y0, x1, y1);
        pline->setConstantWidth(width);
        return append(pline, layer);
    }

    std::wstring handleText(AcDbObjectId id) const
    {
        wchar_t buffer[32] = {};
        // A handle has 64 bits, at most 16 hex digits, so 32 characters leave room for the
        // terminator.
        id.handle().getIntoAsciiBuffer(buffer, 32);
        return buffer;
    }

    AcDbObjectId idOf(const ads_name name) const
    {
        // Starts as a null id, which is what the caller gets if the lookup sets nothing.
        AcDbObjectId id;
        acdbGetObjectId(id, name);
        return id;
    }

    std::unique_ptr<AcDbDatabase> database;
    // Not owned here: it comes from openDocument and goes back through closeDocument.
    AcApDocument* document = nullptr;
};
