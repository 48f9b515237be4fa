#pragma once
// Fixtures of the filing and entity tests (the suite's entity tests use them too): a fresh
// drawing, entities appended to model space, scoped opens and a scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbLayerTable.h"

namespace filertest {

// Appends an entity to the model space of db and closes it; answers its id.
inline AcDbObjectId appendToModelSpace(AcDbDatabase* db, AcDbEntity* entity)
{
    AcDbBlockTable* table = nullptr;
    db->getBlockTable(table, AcDb::kForRead);
    AcDbBlockTableRecord* space = nullptr;
    table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite);
    table->close();
    AcDbObjectId id;
    space->appendAcDbEntity(id, entity);
    space->close();
    entity->close();
    return id;
}

// Adds a layer of the name to db, of the colour index unless it is -1; answers the first failure
// of opening the layer table and adding the layer.
inline Acad::ErrorStatus addLayer(AcDbDatabase* db, const wchar_t* name, int colorIndex = -1)
{
    AcDbLayerTable* layers = nullptr;
    Acad::ErrorStatus status = db->getLayerTable(layers, AcDb::kForWrite);
    if (status != Acad::eOk)
        return status;
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(name);
    if (colorIndex != -1) {
        AcCmColor color;
        color.setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
        layer->setColor(color);
    }
    status = layers->add(layer);
    if (status == Acad::eOk)
        layer->close();
    else
        delete layer;
    layers->close();
    return status;
}

// As appendToModelSpace, each step expected to succeed.
inline AcDbObjectId appendChecked(AcDbDatabase& db, AcDbEntity* entity)
{
    AcDbBlockTable* table = nullptr;
    AcDbBlockTableRecord* space = nullptr;
    AcDbObjectId id;
    EXPECT_EQ(db.getBlockTable(table, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite), Acad::eOk);
    table->close();
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    space->close();
    return id;
}

inline AcDbObjectIdArray modelSpaceIds(AcDbDatabase* db)
{
    AcDbBlockTable* table = nullptr;
    db->getBlockTable(table, AcDb::kForRead);
    AcDbBlockTableRecord* space = nullptr;
    table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
    table->close();
    AcDbObjectIdArray ids = space->entityIds();
    space->close();
    return ids;
}

// Opens an object for read for the life of the guard.
template <class T>
class Opened {
public:
    explicit Opened(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead) { status_ = acdbOpenObject(object_, id, mode); }
    ~Opened()
    {
        if (object_)
            object_->close();
    }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    T* operator->() const { return object_; }
    T* get() const { return object_; }
    Acad::ErrorStatus status() const { return status_; }

private:
    T* object_ = nullptr;
    Acad::ErrorStatus status_ = Acad::eOk;
};

// A folder of its own for each test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder()
    {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("tessarel-filer-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }
    std::wstring wfile(const std::string& name) const { return file(name).wstring(); }

private:
    std::filesystem::path path_;
};

} // namespace filertest
