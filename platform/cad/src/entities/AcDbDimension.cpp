/*
 * Implements linear dimensions: a common base holds the two measured points, a point on the
 * dimension line, the text and the scale factors, and two classes say in which direction to
 * measure. The base asks measuredDirection() for that direction both when it computes the
 * measurement and when it draws, so a subclass changes both by overriding one method. The aligned
 * class measures from point to point, the rotated one along a fixed angle in the dimension's
 * plane. Each subclass extends the filing methods by calling the base first and then handling its
 * own values, so the order of those calls is part of the stored format.
 */
#include "cad/AcDbDimension.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "cad/AcDbExtents.h"
#include "cad/AcDbFiler.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGiWorldDraw.h"
#include "entities/CurvePiece.h"
#include "entities/Ocs.h"
#include "filer/DxfReadLoop.h"

// The base is registered without a constructor for the class registry, so it cannot be created by
// class as the two below can.
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDimension, AcDbEntity)
TESSAREL_CAD_REGISTER_CLASS(AcDbDimension);
// This class and AcDbRotatedDimension share the DXF name DIMENSION. The name alone does not tell
// them apart; the subclass markers in the item stream do.
ACRX_DXF_DEFINE_MEMBERS(AcDbAlignedDimension, AcDbDimension, 29, 63, 0, DIMENSION, ACAD)
TESSAREL_CAD_REGISTER_CLASS(AcDbAlignedDimension);
ACRX_DXF_DEFINE_MEMBERS(AcDbRotatedDimension, AcDbDimension, 29, 63, 0, DIMENSION, ACAD)
TESSAREL_CAD_REGISTER_CLASS(AcDbRotatedDimension);

namespace {
constexpr double kDegrees = 180.0 / std::numbers::pi;
}

// ------------------------------------------------------------------ AcDbDimension

AcDbDimension::AcDbDimension() = default;
AcDbDimension::~AcDbDimension() = default;

// Returns a fresh array, including the terminating null. The dimension keeps no pointer to it, so
// releasing it is up to the caller.
ACHAR* AcDbDimension::dimensionText() const
{
    assertReadEnabled();
    auto* copy = new ACHAR[text_.size() + 1];
    std::memcpy(copy, text_.c_str(), sizeof(ACHAR) * (text_.size() + 1));
    return copy;
}

Acad::ErrorStatus AcDbDimension::setDimensionText(const ACHAR* text)
{
    assertWriteEnabled();
    // Null is stored as an empty text, and an empty text makes subWorldDraw show the measured
    // value instead.
    text_ = text ? text : L"";
    return Acad::eOk;
}

AcGePoint3d AcDbDimension::textPosition() const
{
    assertReadEnabled();
    return textPosition_;
}

Acad::ErrorStatus AcDbDimension::setTextPosition(const AcGePoint3d& position)
{
    assertWriteEnabled();
    textPosition_ = position;
    return Acad::eOk;
}

AcGeVector3d AcDbDimension::normal() const
{
    assertReadEnabled();
    return normal_;
}

Acad::ErrorStatus AcDbDimension::setNormal(const AcGeVector3d& normal)
{
    // Checked before the object is asserted for writing, so a refused value changes nothing.
    // Storing a unit vector spares the users of normal_ from normalising it.
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    normal_ = normal.normal();
    return Acad::eOk;
}

double AcDbDimension::dimlfac() const
{
    assertReadEnabled();
    return dimlfac_;
}

Acad::ErrorStatus AcDbDimension::setDimlfac(double factor)
{
    assertWriteEnabled();
    dimlfac_ = factor;
    return Acad::eOk;
}

double AcDbDimension::dimscale() const
{
    assertReadEnabled();
    return dimscale_;
}

Acad::ErrorStatus AcDbDimension::setDimscale(double scale)
{
    // Zero is accepted; only negative scales are refused.
    if (scale < 0.0)
        return Acad::eNegativeValueNotAllowed;
    assertWriteEnabled();
    dimscale_ = scale;
    return Acad::eOk;
}

AcGePoint3d AcDbDimension::xLine1Point() const
{
    assertReadEnabled();
    return xLine1_;
}

Acad::ErrorStatus AcDbDimension::setXLine1Point(const AcGePoint3d& point)
{
    assertWriteEnabled();
    xLine1_ = point;
    return Acad::eOk;
}

AcGePoint3d AcDbDimension::xLine2Point() const
{
    assertReadEnabled();
    return xLine2_;
}

Acad::ErrorStatus AcDbDimension::setXLine2Point(const AcGePoint3d& point)
{
    assertWriteEnabled();
    xLine2_ = point;
    return Acad::eOk;
}

AcGePoint3d AcDbDimension::dimLinePoint() const
{
    assertReadEnabled();
    return dimLine_;
}

Acad::ErrorStatus AcDbDimension::setDimLinePoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    dimLine_ = point;
    return Acad::eOk;
}

double AcDbDimension::oblique() const
{
    assertReadEnabled();
    return oblique_;
}

Acad::ErrorStatus AcDbDimension::setOblique(double angle)
{
    assertWriteEnabled();
    oblique_ = angle;
    return Acad::eOk;
}

// Length of the line between the two points along the measured direction, without dimlfac_. For
// (0,0) and (3,4) an aligned dimension gives 5, one rotated by 0 about the Z axis gives 3. It
// fails, leaving value untouched, when there is no direction or the points coincide along it.
Acad::ErrorStatus AcDbDimension::measurement(double& value) const
{
    assertReadEnabled();
    AcGeVector3d d = measuredDirection();
    if (d.isZeroLength())
        return Acad::eInvalidInput;
    // The absolute value makes the result independent of which point was given first.
    double m = std::abs((xLine2_ - xLine1_).dotProduct(d.normal()));
    if (m <= tessarel::cad::curve::kOnCurveTol)
        return Acad::eInvalidInput;
    value = m;
    return Acad::eOk;
}

Adesk::Boolean AcDbDimension::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    AcGeVector3d d = measuredDirection();
    // Without a direction there is no dimension line to draw, for example when both points of an
    // aligned dimension are the same. That is not treated as a failed draw.
    if (d.isZeroLength())
        return true;
    // Must be a unit vector, because the feet below are found by multiplying d with a dot product
    // taken along d. For points (0,0) and (10,0) with the dimension line through (4,5), the
    // products are -4 and 6, so the feet are (0,5) and (10,5).
    d = d.normal();
    // The dimension line runs through the dimension-line point, between the feet of the two
    // extension lines on it.
    AcGePoint3d foot1 = dimLine_ + d * (xLine1_ - dimLine_).dotProduct(d);
    AcGePoint3d foot2 = dimLine_ + d * (xLine2_ - dimLine_).dotProduct(d);
    const AcGePoint3d ext1[2] = {xLine1_, foot1};
    const AcGePoint3d ext2[2] = {xLine2_, foot2};
    const AcGePoint3d line[2] = {foot1, foot2};
    AcGiWorldGeometry& g = worldDraw->geometry();
    g.polyline(2, ext1);
    g.polyline(2, ext2);
    g.polyline(2, line);
    double value = 0.0;
    std::wstring shown = text_;
    // A text set by the user wins over the measurement. If the measurement fails, the string stays
    // empty.
    if (shown.empty() && measurement(value) == Acad::eOk) {
        wchar_t buf[64];
        // The linear factor enters only here, and the result is rounded to a whole number: 1234
        // with a factor of 0.1 is shown as "123".
        std::swprintf(buf, 64, L"%.0f", value * dimlfac_);
        shown = buf;
    }
    // A text position at the origin counts as not set, and the text then goes to the middle of the
    // dimension line.
    AcGePoint3d at = textPosition_.isEqualTo(AcGePoint3d::kOrigin)
                         ? AcGePoint3d((foot1.x + foot2.x) / 2, (foot1.y + foot2.y) / 2, (foot1.z + foot2.z) / 2)
                         : textPosition_;
    // The text runs along the measured direction, and dimscale_ scales its height: 2.5 at scale 1,
    // 125 at scale 50.
    g.text(at, normal_, d, 2.5 * dimscale_, 1.0, 0.0, shown.c_str());
    return true;
}

Acad::ErrorStatus AcDbDimension::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    // Starts from empty extents, so whatever the caller's object held before does not widen the
    // result.
    extents = AcDbExtents();
    extents.addPoint(xLine1_);
    extents.addPoint(xLine2_);
    extents.addPoint(dimLine_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::transformBy(const AcGeMatrix3d& transform)
{
    assertWriteEnabled();
    // Worked out on a copy first: if the transform flattens the normal to nothing, the dimension
    // is refused with all its members unchanged.
    AcGeVector3d n = normal_;
    n.transformBy(transform);
    if (n.isZeroLength())
        return Acad::eNotApplicable;
    normal_ = n.normal();
    xLine1_.transformBy(transform);
    xLine2_.transformBy(transform);
    dimLine_.transformBy(transform);
    textPosition_.transformBy(transform);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk)
        return es;
    // The same order as in dwgOutFields is required, since the values are told apart only by
    // position. Subclasses read their own values after the last of these.
    filer->readString(text_);
    filer->readPoint3d(&textPosition_);
    filer->readVector3d(&normal_);
    filer->readDouble(&dimlfac_);
    filer->readDouble(&dimscale_);
    filer->readPoint3d(&xLine1_);
    filer->readPoint3d(&xLine2_);
    filer->readPoint3d(&dimLine_);
    filer->readDouble(&oblique_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimension::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeString(text_);
    filer->writePoint3d(textPosition_);
    filer->writeVector3d(normal_);
    filer->writeDouble(dimlfac_);
    filer->writeDouble(dimscale_);
    filer->writePoint3d(xLine1_);
    filer->writePoint3d(xLine2_);
    filer->writePoint3d(dimLine_);
    filer->writeDouble(oblique_);
    return filer->filerStatus();
}

// DXF has no place for a dimension's own DIMLFAC and DIMSCALE but its style overrides, which
// this platform does not write: they stay 1 in a dimension read from DXF.
Acad::ErrorStatus AcDbDimension::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer); es != Acad::eOk)
        return es;
    // Handles only this section of the stream; the measured points come in a later section that
    // the subclasses read.
    return tessarel::cad::readSubclassItems(filer, L"AcDbDimension", [this](const resbuf& item) {
        // Codes not listed are passed over, among them the type and style name that dxfOutFields
        // writes.
        switch (item.restype) {
        case 1: text_ = item.resval.rstring; break;
        case 10: dimLine_ = tessarel::cad::pointOf(item); break;
        case 11: textPosition_ = tessarel::cad::pointOf(item); break;
        case 210: normal_ = tessarel::cad::vectorOf(item).normal(); break;
        default: break;
        }
    });
}

Acad::ErrorStatus AcDbDimension::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbDimension");
    filer->writeItem(AcDb::kDxfXCoord, dimLine_);
    filer->writeItem(static_cast<AcDb::DxfCode>(11), textPosition_);
    // 32: the block is this dimension's own.
    filer->writeItem(AcDb::kDxfInt16, static_cast<Adesk::Int16>(dxfDimensionType() | 32));
    // Written even when empty, so that reading the item back clears any text the object had.
    filer->writeItem(AcDb::kDxfText, text_.c_str());
    filer->writeItem(AcDb::kDxfDimStyleName, L"Standard");
    // The Z axis is taken as the default and left out. Reading such a dimension leaves normal_ as
    // it was before.
    if (normal_ != AcGeVector3d::kZAxis)
        filer->writeItem(AcDb::kDxfNormalX, normal_);
    return filer->filerStatus();
}

// ------------------------------------------------------------------ AcDbAlignedDimension

AcDbAlignedDimension::AcDbAlignedDimension() = default;

// The points are members of the base class, so they are assigned in the body; an initialiser list
// cannot name them.
AcDbAlignedDimension::AcDbAlignedDimension(const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                                           const AcGePoint3d& dimLinePoint, const ACHAR* dimText)
{
    xLine1_ = xLine1Point;
    xLine2_ = xLine2Point;
    dimLine_ = dimLinePoint;
    // Without a text the member stays empty, which means the measured value is shown.
    if (dimText)
        setDimensionText(dimText);
}

AcDbAlignedDimension::~AcDbAlignedDimension() = default;

AcGeVector3d AcDbAlignedDimension::measuredDirection() const
{
    // Not normalised; the users in the base do that. Its length is zero when the points coincide,
    // and they test for that first.
    return xLine2_ - xLine1_;
}

Acad::ErrorStatus AcDbAlignedDimension::dxfInFields(AcDbDxfFiler* filer)
{
    // The base section precedes this one in the stream, and the base call also checks that the
    // object is open for writing.
    if (Acad::ErrorStatus es = AcDbDimension::dxfInFields(filer); es != Acad::eOk)
        return es;
    // Codes 13 and 14 are the two measured points and 52 the oblique angle in degrees. The angle
    // is stored in the base class but filed in this section, so both subclasses have to handle it.
    return tessarel::cad::readSubclassItems(filer, L"AcDbAlignedDimension", [this](const resbuf& item) {
        if (item.restype == 13)
            xLine1_ = tessarel::cad::pointOf(item);
        else if (item.restype == 14)
            xLine2_ = tessarel::cad::pointOf(item);
        else if (item.restype == 52)
            oblique_ = item.resval.rreal / kDegrees;
    });
}

Acad::ErrorStatus AcDbAlignedDimension::dxfOutFields(AcDbDxfFiler* filer) const
{
    if (Acad::ErrorStatus es = AcDbDimension::dxfOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbAlignedDimension");
    filer->writeItem(static_cast<AcDb::DxfCode>(13), xLine1_);
    filer->writeItem(static_cast<AcDb::DxfCode>(14), xLine2_);
    // The angle is left out when zero, so a reader that finds no code 52 keeps the value it
    // already has.
    if (oblique_ != 0.0)
        filer->writeItem(static_cast<AcDb::DxfCode>(52), oblique_ * kDegrees);
    return filer->filerStatus();
}

// ------------------------------------------------------------------ AcDbRotatedDimension

AcDbRotatedDimension::AcDbRotatedDimension() = default;

// The rotation is given in radians, as it is stored; only DXF holds it in degrees.
AcDbRotatedDimension::AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point,
                                           const AcGePoint3d& xLine2Point, const AcGePoint3d& dimLinePoint,
                                           const ACHAR* dimText)
    : rotation_(rotation)
{
    xLine1_ = xLine1Point;
    xLine2_ = xLine2Point;
    dimLine_ = dimLinePoint;
    if (dimText)
        setDimensionText(dimText);
}

AcDbRotatedDimension::~AcDbRotatedDimension() = default;

double AcDbRotatedDimension::rotation() const
{
    assertReadEnabled();
    return rotation_;
}

Acad::ErrorStatus AcDbRotatedDimension::setRotation(double rotation)
{
    assertWriteEnabled();
    rotation_ = rotation;
    return Acad::eOk;
}

AcGeVector3d AcDbRotatedDimension::measuredDirection() const
{
    // The angle is counted in the plane of the normal, so changing the normal also changes the
    // measured direction even if rotation_ stays the same.
    return tessarel::cad::ocs::direction(AcDbDimension::normal(), rotation_);
}

Acad::ErrorStatus AcDbRotatedDimension::transformBy(const AcGeMatrix3d& transform)
{
    assertWriteEnabled();
    // Must be taken before the base transform, which replaces the normal that this direction is
    // computed from.
    AcGeVector3d d = measuredDirection();
    if (Acad::ErrorStatus es = AcDbDimension::transformBy(transform); es != Acad::eOk)
        return es;
    d.transformBy(transform);
    // Measured against the new normal. A dimension at rotation 0 in the XY plane, turned by 30
    // degrees about Z, gets rotation 30 degrees. If the transform flattens the direction to
    // nothing, the old angle is kept.
    if (!d.isZeroLength())
        rotation_ = tessarel::cad::ocs::angleOf(normal(), d);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRotatedDimension::dwgInFields(AcDbDwgFiler* filer)
{
    // The rotation follows the base fields in the stream, so the base has to be read completely
    // first.
    if (Acad::ErrorStatus es = AcDbDimension::dwgInFields(filer); es != Acad::eOk)
        return es;
    filer->readDouble(&rotation_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbRotatedDimension::dwgOutFields(AcDbDwgFiler* filer) const
{
    // On an error from the base the rotation is not written, and the caller gets that error.
    if (Acad::ErrorStatus es = AcDbDimension::dwgOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeDouble(rotation_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbRotatedDimension::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbDimension::dxfInFields(filer); es != Acad::eOk)
        return es;
    // The points and the rotation stand under the aligned marker, where dxfOutFields puts them.
    // Compared with the aligned class, code 50 is added: the rotation in degrees, so 90 becomes
    // about 1.571 radians.
    Acad::ErrorStatus es = tessarel::cad::readSubclassItems(filer, L"AcDbAlignedDimension", [this](const resbuf& item) {
        if (item.restype == 13)
            xLine1_ = tessarel::cad::pointOf(item);
        else if (item.restype == 14)
            xLine2_ = tessarel::cad::pointOf(item);
        else if (item.restype == 50)
            rotation_ = item.resval.rreal / kDegrees;
        else if (item.restype == 52)
            oblique_ = item.resval.rreal / kDegrees;
    });
    if (es != Acad::eOk)
        return es;
    // The marker's section holds no values for this class, so its items are read and ignored.
    return tessarel::cad::readSubclassItems(filer, L"AcDbRotatedDimension", [](const resbuf&) {}, true);
}

// A rotated dimension is filed in DXF as an aligned one with its rotation, then its own marker.
Acad::ErrorStatus AcDbRotatedDimension::dxfOutFields(AcDbDxfFiler* filer) const
{
    if (Acad::ErrorStatus es = AcDbDimension::dxfOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbAlignedDimension");
    filer->writeItem(static_cast<AcDb::DxfCode>(13), xLine1_);
    filer->writeItem(static_cast<AcDb::DxfCode>(14), xLine2_);
    // Written without a test for zero, unlike the oblique angle below, so reading it back always
    // sets the rotation.
    filer->writeItem(AcDb::kDxfAngle, rotation_ * kDegrees);
    if (oblique_ != 0.0)
        filer->writeItem(static_cast<AcDb::DxfCode>(52), oblique_ * kDegrees);
    // Has to come after the aligned section, because dxfInFields reads the two in this order.
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbRotatedDimension");
    return filer->filerStatus();
}
