#pragma once
// A drawing context that keeps what is drawn: the primitives an entity's worldDraw produced, each
// with the traits it was drawn with. Tests and the host's SVG export read entities through it.
#include <string>
#include <vector>

#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"
#include "cad/AcGiWorldDraw.h"

class AcDbEntity;

namespace tessarel::cad {

struct DrawnPrimitive {
    enum class Kind { Polyline, Polygon, Circle, Arc, Pline, Ray, Text };
    Kind kind = Kind::Polyline;
    // Traits current when the primitive was drawn.
    Adesk::UInt16 color = 256;
    AcDbObjectId layerId;
    AcDbObjectId linetypeId;
    AcGiFillType fillType = kAcGiFillNever;

    // Polyline, Polygon, Pline (vertices in world coordinates), Ray (origin, point).
    std::vector<AcGePoint3d> points;
    // Pline only, one per vertex.
    std::vector<double> bulges, startWidths, endWidths;
    bool closed = false;
    // Circle, Arc.
    AcGePoint3d center;
    double radius = 0.0;
    AcGeVector3d normal{0.0, 0.0, 1.0};
    AcGeVector3d startVector{1.0, 0.0, 0.0};
    double sweep = 0.0;
    AcGiArcType arcType = kAcGiArcSimple;
    // Text (position in center).
    std::wstring text;
    AcGeVector3d direction{1.0, 0.0, 0.0};
    double height = 0.0, widthFactor = 1.0, oblique = 0.0;
};

class DrawRecorder : public AcGiWorldDraw, public AcGiWorldGeometry, public AcGiSubEntityTraits {
public:
    DrawRecorder();
    ~DrawRecorder() override;

    const std::vector<DrawnPrimitive>& primitives() const { return primitives_; }
    void clear() { primitives_.clear(); }

    // Draws an entity as the display does: the traits start as the entity's colour, layer and
    // linetype, then the entity draws itself. Answers what worldDraw answered.
    Adesk::Boolean draw(AcDbEntity* entity);

    AcGiWorldGeometry& geometry() const override;
    AcGiSubEntityTraits& subEntityTraits() const override;

    Adesk::Boolean polyline(Adesk::UInt32 numVertices, const AcGePoint3d* vertices, const AcGeVector3d* normal = nullptr,
                            Adesk::LongPtr baseSubEntMarker = -1) override;
    Adesk::Boolean polygon(Adesk::UInt32 numVertices, const AcGePoint3d* vertices) override;
    Adesk::Boolean circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) override;
    Adesk::Boolean circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                               const AcGeVector3d& startVector, double sweepAngle,
                               AcGiArcType arcType = kAcGiArcSimple) override;
    Adesk::Boolean pline(const AcDbPolyline& polyline, Adesk::UInt32 fromIndex = 0, Adesk::UInt32 numSegs = 0) override;
    Adesk::Boolean ray(const AcGePoint3d& origin, const AcGePoint3d& point) override;
    Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                        double height, double width, double oblique, const ACHAR* message) override;

    void setColor(Adesk::UInt16 colorIndex) override { color_ = colorIndex; }
    Adesk::UInt16 color() const override { return color_; }
    void setLayer(AcDbObjectId layerId) override { layer_ = layerId; }
    AcDbObjectId layerId() const override { return layer_; }
    void setLineType(AcDbObjectId linetypeId) override { linetype_ = linetypeId; }
    AcDbObjectId lineTypeId() const override { return linetype_; }
    void setFillType(AcGiFillType fillType) override { fill_ = fillType; }
    AcGiFillType fillType() const override { return fill_; }
    void setSelectionMarker(Adesk::GsMarker) override {}

private:
    DrawnPrimitive& add(DrawnPrimitive::Kind kind);
    DrawnPrimitive& addRound(DrawnPrimitive::Kind kind, const AcGePoint3d& center, double radius,
                             const AcGeVector3d& normal);

    std::vector<DrawnPrimitive> primitives_;
    Adesk::UInt16 color_ = 256;
    AcDbObjectId layer_;
    AcDbObjectId linetype_;
    AcGiFillType fill_ = kAcGiFillNever;
};

} // namespace tessarel::cad
