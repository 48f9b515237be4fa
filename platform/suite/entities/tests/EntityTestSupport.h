#pragma once
// Fixtures of the entity library's tests: a registered library, a fresh drawing that is the
// working database, entities appended to model space, scoped opens, reloading through a drawing
// file and through DXF.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/ValueListFiler.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "FilerTestSupport.h"
#include "TestPolylines.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/RegisterEntityClasses.h"

namespace enttest {

using filertest::Opened;

// A closed polyline through the given corners (bulges 0).
inline std::unique_ptr<AcDbPolyline> rectangle(double x0, double y0, double x1, double y1)
{
    auto p = std::make_unique<AcDbPolyline>();
    testpolylines::setRectangle(*p, x0, y0, x1, y1);
    return p;
}

// A slab bar along y = 500 across the bay 6000 x 1000 at the origin, its bound the bay; not yet
// in a drawing.
inline CKvAcBanJin* slabBarAcrossBay()
{
    auto* bar = new CKvAcBanJin;
    bar->AddPoint(AcGePoint3d(0, 500, 0), 0.0);
    bar->AddPoint(AcGePoint3d(6000, 500, 0), 0.0);
    bar->SetBound(*rectangle(0, 0, 6000, 1000));
    return bar;
}

// What an object files through a copy filer, ids as handles: equal lists mean equal contents.
inline tessarel::cad::FiledValues filedValues(AcDbObjectId id)
{
    Opened<AcDbObject> object(id);
    tessarel::cad::ValueListFiler filer(AcDb::kCopyFiler);
    if (object.get())
        object->dwgOutFields(&filer);
    return filer.takeValues();
}

// The same for an object in no drawing.
inline tessarel::cad::FiledValues filedOf(const AcDbObject& object)
{
    tessarel::cad::ValueListFiler filer(AcDb::kCopyFiler);
    object.dwgOutFields(&filer);
    return filer.takeValues();
}

// What a value's codec files through a copy filer.
template <class T>
tessarel::cad::FiledValues filedByTable(const T& data)
{
    tessarel::cad::ValueListFiler out(AcDb::kCopyFiler);
    tessarel::suite::entities::FieldCodec<T>::dwgOut(&out, data);
    return out.takeValues();
}

class EntityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tessarel::suite::registerEntityClasses();
        db = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        static int counter = 0;
        folder = std::filesystem::temp_directory_path() /
                 ("tessarel-entities-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        CKvAcEntity::SetComIdLegalCheck(nullptr);
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        copy.reset();
        db.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Appends to model space and closes the entity.
    AcDbObjectId append(AcDbEntity* entity) { return filertest::appendToModelSpace(db.get(), entity); }

    std::wstring file(const std::string& name) const { return (folder / name).wstring(); }

    // Saves the drawing and reads it into `copy`; answers the id the object has there.
    AcDbObjectId reloaded(AcDbObjectId id)
    {
        EXPECT_EQ(db->saveAs(file("floor.dwg").c_str()), Acad::eOk);
        copy = std::make_unique<AcDbDatabase>(false, true);
        EXPECT_EQ(copy->readDwgFile(file("floor.dwg").c_str()), Acad::eOk);
        return idIn(*copy, id);
    }

    // Writes the drawing as DXF and reads it into `copy`.
    AcDbObjectId reloadedFromDxf(AcDbObjectId id)
    {
        EXPECT_EQ(db->dxfOut(file("floor.dxf").c_str()), Acad::eOk);
        copy = std::make_unique<AcDbDatabase>(false, true);
        acdbHostApplicationServices()->setWorkingDatabase(copy.get());
        EXPECT_EQ(copy->dxfIn(file("floor.dxf").c_str()), Acad::eOk);
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        return idIn(*copy, id);
    }

    static AcDbObjectId idIn(AcDbDatabase& other, AcDbObjectId id)
    {
        AcDbObjectId found;
        other.getAcDbObjectId(found, false, id.handle());
        return found;
    }

    std::unique_ptr<AcDbDatabase> db;
    std::unique_ptr<AcDbDatabase> copy;
    std::filesystem::path folder;
};

} // namespace enttest
