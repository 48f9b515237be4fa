#pragma once
// Fixtures of the filing and entity tests (the suite's entity tests use them too): a fresh
// drawing, entities appended to model space, scoped opens and a scratch folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbDictionary.h"
#include "cad/AcDbGroup.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcDbText.h"
#include "cad/AcDbXrecord.h"
#include "cad/AdsRb.h"

namespace filertest {

// Puts a new object into the named objects dictionary of db under key; answers its id, the object
// left open.
inline AcDbObjectId addNamedObject(AcDbDatabase* db, const wchar_t* key, AcDbObject* object)
{
    AcDbDictionary* root = nullptr;
    EXPECT_EQ(db->getNamedObjectsDictionary(root, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    if (root) {
        EXPECT_EQ(root->setAt(key, object, id), Acad::eOk);
        root->close();
    }
    return id;
}

// A group named name in the group dictionary of db holding the members, closed.
inline AcDbObjectId addGroup(AcDbDatabase* db, const wchar_t* name, const AcDbObjectIdArray& members)
{
    AcDbDictionary* groups = nullptr;
    EXPECT_EQ(db->getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
    auto* group = new AcDbGroup(name);
    AcDbObjectId id;
    if (groups) {
        EXPECT_EQ(groups->setAt(name, group, id), Acad::eOk);
        groups->close();
    }
    group->append(members);
    if (id.isNull())
        delete group;
    else
        group->close();
    return id;
}

// Gives the record the chain, which it releases.
inline void setRecordChain(AcDbXrecord* record, resbuf* chain)
{
    record->setFromRbChain(*chain);
    acutRelRb(chain);
}

// A record under key in the named objects dictionary holding the chain (released), closed.
inline AcDbObjectId addRecord(AcDbDatabase* db, const wchar_t* key, resbuf* chain)
{
    auto* record = new AcDbXrecord;
    const AcDbObjectId id = addNamedObject(db, key, record);
    setRecordChain(record, chain);
    record->close();
    return id;
}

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

// The file's bytes.
inline std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Adds what a drawing file finds hardest to write and read back: a layer and a text whose names
// need escaping, a polyline with huge, tiny and negative-zero coordinates and a bulge of a third,
// and an erased line.
inline void addHardToFileContents(AcDbDatabase* db, const wchar_t* layer, const wchar_t* text, double textHeight)
{
    ASSERT_EQ(addLayer(db, layer), Acad::eOk);
    appendToModelSpace(db, new AcDbText(AcGePoint3d(7, 8, 0), text, AcDbObjectId::kNull, textHeight, -0.0));
    auto* pline = new AcDbPolyline;
    pline->addVertexAt(0, AcGePoint2d(1e21, -2e-9), 1.0 / 3.0);
    pline->addVertexAt(1, AcGePoint2d(-0.0, 123456.789));
    appendToModelSpace(db, pline);
    const AcDbObjectId erased = appendToModelSpace(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
    Opened<AcDbLine> line(erased, AcDb::kForWrite);
    ASSERT_EQ(line.status(), Acad::eOk);
    ASSERT_EQ(line->erase(), Acad::eOk);
}

// Whole numbers of every length up to 10^18 and the ones beside them, of both signs, with powers
// of two: around where the shortest text of a real turns to an exponent.
inline std::vector<double> wholeRealsOfEveryLength()
{
    std::vector<double> reals;
    for (int i = -3000; i <= 3000; ++i)
        reals.push_back(i);
    for (double power = 1; power <= 1e18; power *= 10)
        for (double digits : {1.0, 3.0, 7.0, 12.0, 120.0, 300.0, 65535.0, 180000.0, 999999.0, 1230000.0, 123456789.0})
            for (double sign : {1.0, -1.0})
                for (double step : {-1.0, 0.0, 1.0})
                    reals.push_back(sign * (digits * power + step));
    for (int e = 0; e <= 62; ++e)
        for (double step : {-1.0, 0.0, 1.0})
            reals.push_back(std::ldexp(1.0, e) + step);
    return reals;
}

} // namespace filertest
