#pragma once
// A lightweight polyline: 2D vertices in the plane of its normal at its elevation, each with the
// bulge of the segment it starts (tan of a quarter of the segment's included angle, positive
// counter-clockwise) and that segment's start and end widths; open or closed. Its parameter at
// vertex i is i; within an arc segment it grows with the angle.
#include <span>
#include <vector>

#include "cad/AcDbCurve.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"

class AcGeLineSeg2d;
class AcGeLineSeg3d;
class AcGeCircArc2d;
class AcGeCircArc3d;

class AcDbPolyline : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDbPolyline);

    enum SegType { kLine, kArc, kCoincident, kPoint, kEmpty };

    // A vertex as kept: its point in the polyline's plane, the bulge of the segment it starts and
    // that segment's widths.
    struct Vertex {
        AcGePoint2d point;
        double bulge = 0.0;
        double startWidth = 0.0;
        double endWidth = 0.0;
    };

    AcDbPolyline();
    explicit AcDbPolyline(unsigned int numVerts);
    ~AcDbPolyline() override;

    unsigned int numVerts() const;
    // Every vertex in order, for readers of many (one read check, not one call per value); valid
    // until its vertices next change.
    std::span<const Vertex> vertices() const;
    // Inserts a vertex before index (index numVerts() or beyond appends). A negative width takes
    // the constant width of the polyline (0 unless set).
    Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge = 0.0,
                                  double startWidth = -1.0, double endWidth = -1.0, Adesk::Int32 vertexIdentifier = 0);
    // Every vertex replaced by the given ones, as reset(false, 0) and addVertexAt for each in turn
    // would (a negative width takes the constant width), in one write.
    Acad::ErrorStatus setVertices(std::span<const Vertex> vertices);
    Acad::ErrorStatus removeVertexAt(unsigned int index);
    // eInvalidIndex for an index at or beyond numVerts().
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& point) const;
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& point) const;
    // The world points of count vertices from index from on (past the last back to the first), as
    // getPointAt places them, made in room for count points: one call for a reader of many.
    // from must be below numVerts() unless count is 0.
    void makeWorldPoints(unsigned int from, unsigned int count, AcGePoint3d* room) const;
    Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& point);
    Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
    Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
    Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
    Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
    // eInvalidInput when the widths differ from segment to segment.
    Acad::ErrorStatus getConstantWidth(double& width) const;
    Acad::ErrorStatus setConstantWidth(double width);

    SegType segType(unsigned int index) const;
    Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg2d& segment) const;
    Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg3d& segment) const;
    Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const;
    Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const;
    // True, with the parameter, when the 2D point lies on segment index.
    bool onSegAt(unsigned int index, const AcGePoint2d& point, double& param) const;

    void setClosed(bool closed);
    bool closed() const;
    bool isClosed() const override;
    bool hasBulges() const;
    bool hasWidth() const;
    bool isOnlyLines() const;
    double elevation() const;
    void setElevation(double elevation);
    double thickness() const;
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    // Removes every vertex and leaves numVerts vertices of the old ones when reuse is set.
    void reset(bool reuse, unsigned int numVerts);

    Acad::ErrorStatus getStartParam(double& param) const override;
    Acad::ErrorStatus getEndParam(double& param) const override;
    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
    Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
    Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
    Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
    Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const override;
    Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const override;
    Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                        bool extend = false) const override;
    Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
    Acad::ErrorStatus getArea(double& area) const override;
    Acad::ErrorStatus reverseCurve() override;

    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                    Adesk::GsMarker thisGsMarker = 0, Adesk::GsMarker otherGsMarker = 0) const override;
    Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane& projPlane,
                                    AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker = 0,
                                    Adesk::GsMarker otherGsMarker = 0) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    // Every setter of its geometry asserts a write.
    const AcRxClass* geometryStampClass() const override { return desc(); }

private:
    unsigned int segmentCount() const;
    // The segment and the fraction of it at a parameter; false outside the curve.
    bool locate(double param, unsigned int& segment, double& fraction) const;
    AcGePoint3d toWorld(const AcGePoint2d& point) const;

    std::vector<Vertex> vertices_;
    bool closed_ = false;
    double elevation_ = 0.0;
    double thickness_ = 0.0;
    double constantWidth_ = 0.0;
    AcGeVector3d normal_{0.0, 0.0, 1.0};
};
