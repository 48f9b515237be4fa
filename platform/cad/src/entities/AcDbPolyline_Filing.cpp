// AcDbPolyline's filing: DWG (its fields in order) and DXF (the LWPOLYLINE items).
#include "cad/AcDbPolyline.h"

#include "cad/AcDbFiler.h"
#include "filer/DxfReadLoop.h"

// Reads back the exact sequence dwgOutFields writes: the base class part, the vertex count, five
// values for the whole curve, then four per vertex. The DWG fields carry no tags, so adding,
// dropping or moving a read on one side only shifts everything read after it.
Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer); es != Acad::eOk)
        return es;
    Adesk::Int32 count = 0;
    filer->readInt32(&count);
    filer->readBool(&closed_);
    filer->readDouble(&elevation_);
    filer->readDouble(&thickness_);
    filer->readDouble(&constantWidth_);
    filer->readVector3d(&normal_);
    // The count is used only after the reads above have succeeded.
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    // Refused before the vertex list is cleared. A count of zero is valid and leaves the polyline
    // without vertices.
    if (count < 0)
        return Acad::eInvalidInput;
    vertices_.clear();
    // Testing the status on each pass ends the loop at the first failed read, so a large count in
    // a short stream does not run to its end.
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        Vertex v;
        filer->readPoint2d(&v.point);
        filer->readDouble(&v.bulge);
        filer->readDouble(&v.startWidth);
        filer->readDouble(&v.endWidth);
        vertices_.push_back(v);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer); es != Acad::eOk)
        return es;
    // The count goes ahead of the vertices because the reader needs it to bound its loop.
    filer->writeInt32(static_cast<Adesk::Int32>(vertices_.size()));
    filer->writeBool(closed_);
    filer->writeDouble(elevation_);
    filer->writeDouble(thickness_);
    filer->writeDouble(constantWidth_);
    filer->writeVector3d(normal_);
    for (const Vertex& v : vertices_) {
        filer->writePoint2d(v.point);
        filer->writeDouble(v.bulge);
        filer->writeDouble(v.startWidth);
        filer->writeDouble(v.endWidth);
    }
    return filer->filerStatus();
}

// Items are tagged here, so order matters only around vertices: code 10 opens a vertex, and later
// 40, 41 and 42 items go to the newest one. The items 10 (0,0), 42 1.0, 10 (5,0) give two
// vertices, the first with bulge 1.0.
Acad::ErrorStatus AcDbPolyline::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer); es != Acad::eOk)
        return es;
    vertices_.clear();
    double constant = 0.0;
    bool hasConstant = false;
    Acad::ErrorStatus es = tessarel::cad::readSubclassItems(filer, L"AcDbPolyline", [&](const resbuf& item) {
        switch (item.restype) {
        case 10: {
            Vertex v;
            v.point = AcGePoint2d(item.resval.rpoint[0], item.resval.rpoint[1]);
            // Starts from the constant width read so far, which is why 43 has to come before the
            // first vertex. Later 40 and 41 items override it.
            v.startWidth = v.endWidth = constant;
            vertices_.push_back(v);
            break;
        }
        case 38: elevation_ = item.resval.rreal; break;
        case 39: thickness_ = item.resval.rreal; break;
        // A width or bulge that arrives before any vertex is dropped, since back() on an empty
        // vector is undefined.
        case 40: if (!vertices_.empty()) vertices_.back().startWidth = item.resval.rreal; break;
        case 41: if (!vertices_.empty()) vertices_.back().endWidth = item.resval.rreal; break;
        case 42: if (!vertices_.empty()) vertices_.back().bulge = item.resval.rreal; break;
        case 43: constant = item.resval.rreal; hasConstant = true; break;
        // Only the lowest bit means closed: 129 reads as closed, 128 as open.
        case 70: closed_ = (item.resval.rint & 1) != 0; break;
        case 210: normal_ = tessarel::cad::vectorOf(item).normal(); break;
        default: break;
        }
    });
    // Without a 43 item the stored constant width stays as it was.
    if (hasConstant)
        constantWidth_ = constant;
    return es;
}

Acad::ErrorStatus AcDbPolyline::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbPolyline");
    filer->writeItem(AcDb::kDxfInt32, static_cast<Adesk::Int32>(vertices_.size()));
    filer->writeItem(AcDb::kDxfInt16, static_cast<Adesk::Int16>(closed_ ? 1 : 0));
    double width = 0.0;
    // When one width holds for the polyline it is written once as 43, and the loop below leaves
    // out 40 and 41.
    bool constant = getConstantWidth(width) == Acad::eOk;
    if (constant)
        filer->writeItem(static_cast<AcDb::DxfCode>(43), width);
    if (elevation_ != 0.0)
        filer->writeItem(AcDb::kDxfElevation, elevation_);
    if (thickness_ != 0.0)
        filer->writeItem(AcDb::kDxfThickness, thickness_);
    for (const Vertex& v : vertices_) {
        // The point must precede its widths and bulge, because dxfInFields attaches those to the
        // last point seen.
        filer->writeItem(AcDb::kDxfXCoord, v.point);
        if (!constant) {
            filer->writeItem(static_cast<AcDb::DxfCode>(40), v.startWidth);
            filer->writeItem(static_cast<AcDb::DxfCode>(41), v.endWidth);
        }
        if (v.bulge != 0.0)
            filer->writeItem(static_cast<AcDb::DxfCode>(42), v.bulge);
    }
    if (normal_ != AcGeVector3d::kZAxis)
        filer->writeItem(AcDb::kDxfNormalX, normal_);
    return filer->filerStatus();
}
