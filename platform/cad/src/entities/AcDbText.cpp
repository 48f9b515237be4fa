/*
 * Implements a single text entity: a string with its position, height, rotation, width factor,
 * oblique angle and plane normal. In memory and in DWG the position is in world coordinates and
 * the angles are in radians; the DXF methods convert both on the way in and out. Drawing, extents
 * and transforms pass these fields to shared helpers, which take the rotation relative to the
 * plane given by the normal. Setters that can refuse a value do so before asserting write access,
 * so a refused call changes nothing.
 */
#include "cad/AcDbText.h"

#include <cstring>
#include <numbers>

#include "cad/AcDbExtents.h"
#include "cad/AcDbFiler.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGiWorldDraw.h"
#include "entities/Ocs.h"
#include "entities/TextGeometry.h"
#include "filer/DxfReadLoop.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbText, AcDbEntity, 29, 63, 0, TEXT, ACAD)
TESSAREL_CAD_REGISTER_CLASS(AcDbText);

namespace {
// Degrees per radian: DXF output multiplies by it and input divides, so a stored pi/2 is written
// as 90 and read back as pi/2.
constexpr double kDegrees = 180.0 / std::numbers::pi;

// Returns a new array that the caller owns and must release with delete[]. The extra element holds
// the terminating null, so an empty string still yields a valid one-element array.
ACHAR* copyOf(const std::wstring& text)
{
    auto* copy = new ACHAR[text.size() + 1];
    std::memcpy(copy, text.c_str(), sizeof(ACHAR) * (text.size() + 1));
    return copy;
}
} // namespace

AcDbText::AcDbText() = default;

// A null string becomes empty, since building a std::wstring from null is undefined. The object id
// is accepted but not used.
AcDbText::AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId, double height, double rotation)
    : text_(text ? text : L""), position_(position), height_(height), rotation_(rotation)
{
}

AcDbText::~AcDbText() = default;

// Hands out a copy the caller must free; textStringConst avoids the allocation.
ACHAR* AcDbText::textString() const
{
    assertReadEnabled();
    return copyOf(text_);
}

// The pointer refers to the entity's own buffer, so it must not be freed and stops being valid
// once the text changes or the entity is destroyed.
const ACHAR* AcDbText::textStringConst() const
{
    assertReadEnabled();
    return text_.c_str();
}

Acad::ErrorStatus AcDbText::setTextString(const ACHAR* text)
{
    assertWriteEnabled();
    text_ = text ? text : L"";
    return Acad::eOk;
}

AcGePoint3d AcDbText::position() const
{
    assertReadEnabled();
    return position_;
}

Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& position)
{
    assertWriteEnabled();
    position_ = position;
    return Acad::eOk;
}

double AcDbText::height() const
{
    assertReadEnabled();
    return height_;
}

Acad::ErrorStatus AcDbText::setHeight(double height)
{
    // Zero is refused as well as negative values, because height scales the text and its extents.
    if (height <= 0.0)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    height_ = height;
    return Acad::eOk;
}

double AcDbText::rotation() const
{
    assertReadEnabled();
    return rotation_;
}

Acad::ErrorStatus AcDbText::setRotation(double rotation)
{
    assertWriteEnabled();
    rotation_ = rotation;
    return Acad::eOk;
}

double AcDbText::widthFactor() const
{
    assertReadEnabled();
    return widthFactor_;
}

Acad::ErrorStatus AcDbText::setWidthFactor(double factor)
{
    if (factor <= 0.0)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    widthFactor_ = factor;
    return Acad::eOk;
}

double AcDbText::oblique() const
{
    assertReadEnabled();
    return oblique_;
}

Acad::ErrorStatus AcDbText::setOblique(double angle)
{
    assertWriteEnabled();
    oblique_ = angle;
    return Acad::eOk;
}

AcGeVector3d AcDbText::normal() const
{
    assertReadEnabled();
    return normal_;
}

// Stores the unit vector, so (0,0,5) becomes (0,0,1). A zero vector has no direction and is
// refused.
Acad::ErrorStatus AcDbText::setNormal(const AcGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    normal_ = normal.normal();
    return Acad::eOk;
}

Adesk::Boolean AcDbText::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    // The rotation is turned into a direction vector in the plane of the normal, so the drawing
    // call needs no angle.
    worldDraw->geometry().text(position_, normal_, tessarel::cad::ocs::direction(normal_, rotation_), height_,
                               widthFactor_, oblique_, text_.c_str());
    return true;
}

Acad::ErrorStatus AcDbText::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    // An estimate that counts each character as one height wide before the width factor, without
    // font metrics: four characters at height 2.5 and factor 0.8 give 4 * 2.5 * 0.8 = 8. The
    // oblique angle does not enter into it.
    double width = static_cast<double>(text_.size()) * height_ * widthFactor_;
    extents = tessarel::cad::text::box(position_, normal_, rotation_, height_, width, true);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::transformBy(const AcGeMatrix3d& transform)
{
    assertWriteEnabled();
    // The width factor and oblique angle are not passed on, so they keep their values under any
    // transform.
    return tessarel::cad::text::transform(transform, position_, normal_, rotation_, height_);
}

// The read order must match dwgOutFields field for field, since nothing in the stream names a
// value. Angles are taken as they are, without the degree conversion DXF needs.
Acad::ErrorStatus AcDbText::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk)
        return es;
    filer->readString(text_);
    filer->readPoint3d(&position_);
    filer->readDouble(&height_);
    filer->readDouble(&rotation_);
    filer->readDouble(&widthFactor_);
    filer->readDouble(&oblique_);
    filer->readVector3d(&normal_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeString(text_);
    filer->writePoint3d(position_);
    filer->writeDouble(height_);
    filer->writeDouble(rotation_);
    filer->writeDouble(widthFactor_);
    filer->writeDouble(oblique_);
    filer->writeVector3d(normal_);
    return filer->filerStatus();
}

// DXF keeps the position in the text's own coordinate system and the angles in degrees; a second
// subclass marker of the same name holds the alignment, which this text does not use.
Acad::ErrorStatus AcDbText::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer); es != Acad::eOk)
        return es;
    // Held apart until the group has been read, because the normal that defines its coordinate
    // system comes after the point.
    AcGePoint3d ocsPosition;
    Acad::ErrorStatus es = tessarel::cad::readSubclassItems(filer, L"AcDbText", [&](const resbuf& item) {
        switch (item.restype) {
        case 1: text_ = item.resval.rstring; break;
        case 10: ocsPosition = tessarel::cad::pointOf(item); break;
        case 40: height_ = item.resval.rreal; break;
        case 41: widthFactor_ = item.resval.rreal; break;
        case 50: rotation_ = item.resval.rreal / kDegrees; break;
        case 51: oblique_ = item.resval.rreal / kDegrees; break;
        case 210: normal_ = tessarel::cad::vectorOf(item).normal(); break;
        default: break;
        }
    });
    position_ = tessarel::cad::ocs::toWorld(normal_, ocsPosition);
    if (es != Acad::eOk)
        return es;
    // Consumes the second group with a handler that discards its items, so that the filer moves
    // past it.
    return tessarel::cad::readSubclassItems(filer, L"AcDbText", [](const resbuf&) {}, true);
}

Acad::ErrorStatus AcDbText::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbText");
    // Uses the same normal that is written below; the reader needs the pair to recover the world
    // position.
    filer->writeItem(AcDb::kDxfXCoord, tessarel::cad::ocs::toOcs(normal_, position_));
    filer->writeItem(AcDb::kDxfTxtSize, height_);
    filer->writeItem(AcDb::kDxfText, text_.c_str());
    // Rotation, width factor and oblique angle are left out at 0, 1 and 0, and the reader then
    // leaves those fields as they stand.
    if (rotation_ != 0.0)
        filer->writeItem(AcDb::kDxfAngle, rotation_ * kDegrees);
    if (widthFactor_ != 1.0)
        filer->writeItem(AcDb::kDxfTxtStyleXScale, widthFactor_);
    if (oblique_ != 0.0)
        filer->writeItem(static_cast<AcDb::DxfCode>(51), oblique_ * kDegrees);
    filer->writeItem(AcDb::kDxfTextStyleName, L"Standard");
    if (normal_ != AcGeVector3d::kZAxis)
        filer->writeItem(AcDb::kDxfNormalX, normal_);
    // Written even though no items follow, because dxfInFields reads two groups of this name.
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbText");
    return filer->filerStatus();
}
