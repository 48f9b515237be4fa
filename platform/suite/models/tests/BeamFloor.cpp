/*
 * Draws and inspects beam pieces for the model tests. Callers hold object ids only: a helper opens
 * the object behind an id, copies out what it needs and closes it again before returning. That
 * order matters because an object left open for write refuses the next open, including those made
 * by the model code under test. Helpers that change or check a beam use ASSERT, which returns from
 * the helper alone, so the calling test runs on after a failure. The readers instead answer with
 * an empty value when the open fails.
 */
#include "BeamFloor.h"

#include <gtest/gtest.h>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "suite/geometry/GeLineOpr.h"

// Opens the block table for read and model space for write. The entity is closed here once it is
// in the drawing, so the caller goes on with the returned id and not with its pointer.
AcDbObjectId BeamFloor::append(AcDbEntity* entity)
{
    AcDbBlockTable* table = nullptr;
    AcDbBlockTableRecord* space = nullptr;
    db.getBlockTable(table, AcDb::kForRead);
    table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite);
    table->close();
    AcDbObjectId id;
    space->appendAcDbEntity(id, entity);
    entity->close();
    space->close();
    return id;
}

bool isOutlineBorderOfItsPiece(const CGeBorder& border)
{
    // The piece is read afresh through the border's own attached id, and the coordinates are
    // compared with == and no tolerance. A border attached to nothing answers false.
    const CGeBorder read = CGeLineOpr::Instance()->CreateBorder(border.GetAttachObj());
    const AcGePoint3d b = border.GetPointBegin(), e = border.GetPointEnd();
    const AcGePoint3d rb = read.GetPointBegin(), re = read.GetPointEnd();
    return !border.GetAttachObj().isNull() && b.x == rb.x && b.y == rb.y && b.z == rb.z && e.x == re.x &&
           e.y == re.y && e.z == re.z && border.GetBulge() == read.GetBulge();
}

CGeBorder axisOf(AcDbObjectId beam)
{
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, beam, AcDb::kForRead) != Acad::eOk)
        return {};
    CGeBorder axis = CKvAcLiang::cast(object)->GetBorder();
    object->close();
    return axis;
}

bool isErased(AcDbObjectId id)
{
    AcDbObject* object = nullptr;
    // The last argument lets an erased object open too; without it the open would fail and an
    // erased piece would read as live. An id that does not open at all, such as a null one,
    // answers false.
    if (acdbOpenAcDbObject(object, id, AcDb::kForRead, true) != Acad::eOk)
        return false;
    bool erased = object->isErased();
    object->close();
    return erased;
}

std::vector<AcGePoint3d> haunchColumns(AcDbObjectId beam)
{
    std::vector<AcGePoint3d> columns;
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, beam, AcDb::kForRead) != Acad::eOk)
        return columns;
    KvArray<CJiaYeCommByZhu*> records;
    CKvAcLiang::cast(object)->GetJYRecord(records);
    // The beam can be closed before the records are read: they are the caller's own, which is why
    // the loop deletes each one.
    object->close();
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
        columns.push_back(records[i]->GetZhuPoint());
        delete records[i];
    }
    return columns;
}

void addHaunch(AcDbObjectId beam, const AcGePoint3d& column, AcDbHandle handle)
{
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, beam, AcDb::kForWrite), Acad::eOk);
    auto* parm = new CJiaYeCommParm;
    parm->SetJiaYeCommParm(1, 1, 500, 300, 200, L"2B16");
    CKvAcLiang::cast(object)->InsertJiaYeComm(handle, column, parm);
    object->close();
}

void cutAtColumns(AcDbObjectId beam, int variableSection)
{
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, beam, AcDb::kForWrite), Acad::eOk);
    auto* liang = CKvAcLiang::cast(object);
    const CGeBorder axis = liang->GetBorder();
    // For an axis from 0 to 6000 the cut outline runs from 150 to 5850.
    const double x0 = axis.GetPointBegin().x + 150, x1 = axis.GetPointEnd().x - 150;
    AcDbPolyline cut;
    cut.addVertexAt(0, AcGePoint2d(x0, -150));
    cut.addVertexAt(1, AcGePoint2d(x1, -150));
    cut.addVertexAt(2, AcGePoint2d(x1, 150));
    cut.addVertexAt(3, AcGePoint2d(x0, 150));
    cut.setClosed(true);
    liang->SetBoundActual(cut);
    // Runs 200 past both axis ends, so for an axis from 0 to 6000 it goes from -200 to 6200.
    liang->SetMaxBorder(CGeBorder(axis.GetPointBegin() - AcGeVector3d(200, 0, 0),
                                  axis.GetPointEnd() + AcGeVector3d(200, 0, 0)));
    liang->SetBJM(variableSection);
    object->close();
}

void expectBandAlongX(AcDbObjectId beam, double x0, double x1)
{
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, beam, AcDb::kForRead), Acad::eOk);
    auto* liang = CKvAcLiang::cast(object);
    AcDbPolyline outline;
    AcDbExtents own, entity;
    // The extents are asked only when GetBound filled the outline. All values are taken before the
    // close and asserted after it, because a failing ASSERT returns at once and would leave the
    // beam open.
    const bool outlined = liang->GetBound(outline) && outline.getGeomExtents(own) == Acad::eOk;
    const bool extended = liang->getGeomExtents(entity) == Acad::eOk;
    const AcGePoint3d centre = liang->GetMaxLCent();
    object->close();
    ASSERT_TRUE(outlined);
    EXPECT_TRUE(own.minPoint().isEqualTo(AcGePoint3d(x0, -150, 0))) << own.minPoint().x << "," << own.minPoint().y;
    EXPECT_TRUE(own.maxPoint().isEqualTo(AcGePoint3d(x1, 150, 0))) << own.maxPoint().x << "," << own.maxPoint().y;
    ASSERT_TRUE(extended);
    EXPECT_TRUE(entity.minPoint().isEqualTo(own.minPoint()));
    EXPECT_TRUE(entity.maxPoint().isEqualTo(own.maxPoint()));
    EXPECT_TRUE(centre.isEqualTo(AcGePoint3d((x0 + x1) / 2, 0, 0))) << centre.x;
}
