/*
 * Shares the plane handling, extents, intersections and DXF circle group between circular
 * entities. A class expands the macro once in a source file to get its accessors, getGeomExtents
 * and both intersectWith overloads, and calls the free functions from its own filing and transform
 * code. Extents are found by breaking the entity into curve pieces plus a height z, then bounding
 * those pieces; intersections go straight to the shared curve code. The macro's definitions are
 * not inline, so expanding it in a header included by several sources would define the members
 * more than once.
 */
#pragma once
// What arcs and circles define alike: the accessors of their plane, extents and intersections from
// their curve pieces, and the "AcDbCircle" subclass group of their DXF form (the arc writes its
// angles after it).
#include "cad/AcadErrorStatus.h"
#include "entities/EntityPieces.h"

// Forward declarations are enough for the functions here, which take these types by pointer or
// reference. The macro is different: it returns points and vectors by value and creates a
// std::vector of pieces, so a file that expands it needs the full definitions of those types.
class AcDbDxfFiler;
// Used only by transformNormal. The macro defines no transformBy, so each class supplies its own
// and has to carry the centre, radius and thickness through the transform itself, besides the
// normal.
class AcGeMatrix3d;
// The functions below take and return the centre in world coordinates and convert only at the DXF
// boundary, so callers should not convert it beforehand.
class AcGePoint3d;
// Normals are expected to be unit length. The macro's setNormal ensures this by normalising, so
// (0,0,5) is stored as (0,0,1), and it refuses a zero vector before asserting write access. Its
// setRadius refuses negative values in the same way but accepts zero, so code that divides by the
// radius must allow for that.
class AcGeVector3d;

namespace tessarel::cad::circular {

// Reads the "AcDbCircle" group; DXF keeps the centre in the entity's own coordinate system. The
// centre is stored only when the group was read whole.
Acad::ErrorStatus readDxfCircle(AcDbDxfFiler* filer, AcGePoint3d& center, double& radius, double& thickness,
                                AcGeVector3d& normal);
// Writes the subclass marker first, because readDxfCircle looks for the group by that name, then
// the thickness if not zero, the centre, the radius, and the normal if it is not the Z axis. It
// returns no status, so the caller has to check the filer's status afterwards. Base class fields
// must already have been written, and anything an entity adds, such as an arc's angles, follows
// this call. A circle of radius 2 in the XY plane with no thickness produces just the marker, the
// centre and the radius.
void writeDxfCircle(AcDbDxfFiler* filer, const AcGePoint3d& center, double radius, double thickness,
                    const AcGeVector3d& normal);

// The normal of the plane after the transform, so that the entity keeps its turning sense in the
// transformed plane (a mirror reverses it); false when the transform flattens the plane.
bool transformNormal(const AcGeVector3d& normal, const AcGeMatrix3d& transform, AcGeVector3d& transformed);

} // namespace tessarel::cad::circular

// Defines the members TESSAREL_CAD_DECLARE_CIRCULAR_MEMBERS declares that are the same for every
// circular entity (its fields center_, radius_, thickness_, normal_).
#define TESSAREL_CAD_DEFINE_CIRCULAR_MEMBERS(CLASS_NAME)                                                             \
    AcGePoint3d CLASS_NAME::center() const                                                                           \
    {                                                                                                                \
        assertReadEnabled();                                                                                         \
        return center_;                                                                                              \
    }                                                                                                                \
    Acad::ErrorStatus CLASS_NAME::setCenter(const AcGePoint3d& center)                                               \
    {                                                                                                                \
        assertWriteEnabled();                                                                                        \
        center_ = center;                                                                                            \
        return Acad::eOk;                                                                                            \
    }                                                                                                                \
    double CLASS_NAME::radius() const                                                                                \
    {                                                                                                                \
        assertReadEnabled();                                                                                         \
        return radius_;                                                                                              \
    }                                                                                                                \
    Acad::ErrorStatus CLASS_NAME::setRadius(double radius)                                                           \
    {                                                                                                                \
        if (radius < 0.0)                                                                                            \
            return Acad::eNegativeValueNotAllowed;                                                                   \
        assertWriteEnabled();                                                                                        \
        radius_ = radius;                                                                                            \
        return Acad::eOk;                                                                                            \
    }                                                                                                                \
    double CLASS_NAME::thickness() const                                                                             \
    {                                                                                                                \
        assertReadEnabled();                                                                                         \
        return thickness_;                                                                                           \
    }                                                                                                                \
    Acad::ErrorStatus CLASS_NAME::setThickness(double thickness)                                                     \
    {                                                                                                                \
        assertWriteEnabled();                                                                                        \
        thickness_ = thickness;                                                                                      \
        return Acad::eOk;                                                                                            \
    }                                                                                                                \
    AcGeVector3d CLASS_NAME::normal() const                                                                          \
    {                                                                                                                \
        assertReadEnabled();                                                                                         \
        return normal_;                                                                                              \
    }                                                                                                                \
    Acad::ErrorStatus CLASS_NAME::setNormal(const AcGeVector3d& normal)                                              \
    {                                                                                                                \
        if (normal.isZeroLength())                                                                                   \
            return Acad::eInvalidInput;                                                                              \
        assertWriteEnabled();                                                                                        \
        normal_ = normal.normal();                                                                                   \
        return Acad::eOk;                                                                                            \
    }                                                                                                                \
    Acad::ErrorStatus CLASS_NAME::getGeomExtents(AcDbExtents& extents) const                                         \
    {                                                                                                                \
        assertReadEnabled();                                                                                         \
        std::vector<tessarel::cad::curve::Piece> pieces;                                                             \
        double z = 0.0;                                                                                              \
        tessarel::cad::curve::piecesOf(this, false, pieces, &z);                                                     \
        return tessarel::cad::curve::extentsOfPieces(pieces, z, extents);                                            \
    }                                                                                                                \
    Acad::ErrorStatus CLASS_NAME::intersectWith(const AcDbEntity* other, AcDb::Intersect intType,                    \
                                                AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const    \
    {                                                                                                                \
        return tessarel::cad::curve::intersectEntities(this, other, intType, points);                                \
    }                                                                                                                \
    Acad::ErrorStatus CLASS_NAME::intersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane&,  \
                                                AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const    \
    {                                                                                                                \
        return tessarel::cad::curve::intersectEntities(this, other, intType, points);                                \
    }
