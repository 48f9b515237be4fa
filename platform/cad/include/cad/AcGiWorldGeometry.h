#pragma once
// The primitives an entity draws itself with, in world coordinates.
#include "cad/AdeskTypes.h"
#include "cad/AdsDefs.h"

class AcDbPolyline;
class AcGePoint2d;
class AcGePoint3d;
class AcGeVector3d;

enum AcGiArcType {
    kAcGiArcSimple = 0, // the arc alone
    kAcGiArcSector = 1, // closed through the centre
    kAcGiArcChord = 2   // closed by its chord
};

class AcGiWorldGeometry {
public:
    virtual ~AcGiWorldGeometry();

    virtual Adesk::Boolean polyline(Adesk::UInt32 numVertices, const AcGePoint3d* vertices,
                                    const AcGeVector3d* normal = nullptr, Adesk::LongPtr baseSubEntMarker = -1) = 0;
    virtual Adesk::Boolean polygon(Adesk::UInt32 numVertices, const AcGePoint3d* vertices) = 0;
    virtual Adesk::Boolean circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) = 0;
    // The arc from center + radius * startVector, turning sweepAngle about normal.
    virtual Adesk::Boolean circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                       const AcGeVector3d& startVector, double sweepAngle,
                                       AcGiArcType arcType = kAcGiArcSimple) = 0;
    // Segments fromIndex .. fromIndex + numSegs - 1 of a polyline (0 segments: all), with bulges
    // and widths.
    virtual Adesk::Boolean pline(const AcDbPolyline& polyline, Adesk::UInt32 fromIndex = 0,
                                 Adesk::UInt32 numSegs = 0) = 0;
    // The vertices of a polyline in the world's XY plane at an elevation, each with the bulge of
    // the segment it starts, drawn as pline draws that polyline (normal +Z, no widths): for
    // callers that hold the vertices, so that no polyline is made for it. By default it is made.
    virtual Adesk::Boolean plineVertices(Adesk::UInt32 numVertices, const AcGePoint2d* points, const double* bulges,
                                         double elevation, bool closed);
    // A half-infinite line from origin through point.
    virtual Adesk::Boolean ray(const AcGePoint3d& origin, const AcGePoint3d& point) = 0;
    virtual Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                const AcGeVector3d& direction, double height, double width, double oblique,
                                const ACHAR* message) = 0;
};
