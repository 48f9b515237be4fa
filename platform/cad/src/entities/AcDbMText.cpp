/*
 * Keeps multi-line text as one wide string with a location, height, width, rotation and normal,
 * and draws, measures, transforms and files it. Line breaks stay in the string as the code \P;
 * drawing passes the string on whole, while the extents count the codes to find the number of
 * lines. DXF output cuts the string into chunks that the input side joins again, whereas DWG
 * stores it as one string in a fixed field order.
 */
#include "cad/AcDbMText.h"

#include <algorithm>
#include <cstring>

#include "cad/AcDbExtents.h"
#include "cad/AcDbFiler.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGiWorldDraw.h"
#include "entities/Ocs.h"
#include "entities/TextGeometry.h"
#include "filer/DxfReadLoop.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbMText, AcDbEntity, 29, 63, 0, MTEXT, ACAD)
TESSAREL_CAD_REGISTER_CLASS(AcDbMText);

namespace {

// DXF carries long contents in chunks of 250 characters: leading chunks as group 3, the last as 1.
constexpr size_t kChunk = 250;

} // namespace

AcDbMText::AcDbMText() = default;
AcDbMText::~AcDbMText() = default;

ACHAR* AcDbMText::contents() const
{
    assertReadEnabled();
    // The caller owns this array and must release it with delete[]. The extra element is for the
    // terminating null.
    auto* copy = new ACHAR[contents_.size() + 1];
    std::memcpy(copy, contents_.c_str(), sizeof(ACHAR) * (contents_.size() + 1));
    return copy;
}

const ACHAR* AcDbMText::contentsConst() const
{
    assertReadEnabled();
    // Points into the member string, so it must not be kept across setContents, a read from a file
    // or the end of the object. Use contents() for a copy that lasts.
    return contents_.c_str();
}

Acad::ErrorStatus AcDbMText::setContents(const ACHAR* text)
{
    assertWriteEnabled();
    // Null counts as empty text, since a wide string cannot be assigned from a null pointer.
    contents_ = text ? text : L"";
    return Acad::eOk;
}

AcGePoint3d AcDbMText::location() const
{
    assertReadEnabled();
    return location_;
}

Acad::ErrorStatus AcDbMText::setLocation(const AcGePoint3d& location)
{
    assertWriteEnabled();
    location_ = location;
    return Acad::eOk;
}

double AcDbMText::textHeight() const
{
    assertReadEnabled();
    return height_;
}

Acad::ErrorStatus AcDbMText::setTextHeight(double height)
{
    // Zero is refused along with negative heights. The file readers store into height_ directly,
    // which is why transformBy still tests for a height above zero before it divides.
    if (height <= 0.0)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    height_ = height;
    return Acad::eOk;
}

double AcDbMText::width() const
{
    assertReadEnabled();
    return width_;
}

Acad::ErrorStatus AcDbMText::setWidth(double width)
{
    // Zero is allowed and means that no width is set; getGeomExtents then estimates one from the
    // longest line.
    if (width < 0.0)
        return Acad::eNegativeValueNotAllowed;
    assertWriteEnabled();
    width_ = width;
    return Acad::eOk;
}

double AcDbMText::rotation() const
{
    assertReadEnabled();
    return rotation_;
}

Acad::ErrorStatus AcDbMText::setRotation(double rotation)
{
    assertWriteEnabled();
    rotation_ = rotation;
    return Acad::eOk;
}

AcGeVector3d AcDbMText::normal() const
{
    assertReadEnabled();
    return normal_;
}

Acad::ErrorStatus AcDbMText::setNormal(const AcGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    normal_ = normal.normal();
    return Acad::eOk;
}

Adesk::Boolean AcDbMText::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    // The first line hangs below the location.
    AcGeVector3d along = tessarel::cad::ocs::direction(normal_, rotation_);
    // With normal +Z and rotation 0, along is (1,0,0) and the cross product is (0,-1,0), so text
    // of height 2.5 is placed 2.5 below the location.
    AcGeVector3d down = along.crossProduct(normal_) * height_;
    worldDraw->geometry().text(location_ + down, normal_, along, height_, 1.0, 0.0, contents_.c_str());
    return true;
}

Acad::ErrorStatus AcDbMText::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    // The line count starts at 1 because text without a break is still one line.
    size_t lines = 1, longest = 0, current = 0;
    for (size_t i = 0; i < contents_.size(); ++i) {
        // Near the end, compare looks at the characters that are left, so a lone backslash in last
        // place does not match and nothing past the string is read.
        if (contents_.compare(i, 2, L"\\P") == 0) {
            ++lines;
            longest = std::max(longest, current);
            current = 0;
            // Steps over the P; the loop's own increment then moves on. The text AB\PCDE gives two
            // lines with a longest of 3.
            ++i;
        } else {
            ++current;
        }
    }
    // The last line has no break after it, so it is measured here. Without this, text with no
    // break at all would have length 0.
    longest = std::max(longest, current);
    // The estimate allows one text height per character: 3 characters at height 2.5 give a width
    // of 7.5.
    double w = width_ > 0.0 ? width_ : static_cast<double>(longest) * height_;
    extents = tessarel::cad::text::box(location_, normal_, rotation_, height_ * static_cast<double>(lines), w, false);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::transformBy(const AcGeMatrix3d& transform)
{
    assertWriteEnabled();
    // The height has to be saved first, because the call below works on the member itself. The
    // width then grows by the same ratio: a height going from 2 to 6 takes a width of 10 to 30.
    double before = height_;
    Acad::ErrorStatus es = tessarel::cad::text::transform(transform, location_, normal_, rotation_, height_);
    if (es == Acad::eOk && before > 0.0)
        width_ *= height_ / before;
    return es;
}

Acad::ErrorStatus AcDbMText::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk)
        return es;
    // The order of these reads must match the writes in dwgOutFields, since the values are
    // untagged.
    filer->readString(contents_);
    filer->readPoint3d(&location_);
    filer->readDouble(&height_);
    filer->readDouble(&width_);
    filer->readDouble(&rotation_);
    filer->readVector3d(&normal_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMText::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeString(contents_);
    filer->writePoint3d(location_);
    filer->writeDouble(height_);
    filer->writeDouble(width_);
    filer->writeDouble(rotation_);
    filer->writeVector3d(normal_);
    return filer->filerStatus();
}

// DXF keeps the location in world coordinates and the rotation in radians.
Acad::ErrorStatus AcDbMText::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer); es != Acad::eOk)
        return es;
    std::wstring leading, last;
    // Chunks are collected in locals and joined after the loop, so the final chunk ends up last
    // wherever its group appears. Leading chunks are appended in the order they arrive.
    Acad::ErrorStatus es = tessarel::cad::readSubclassItems(filer, L"AcDbMText", [&](const resbuf& item) {
        switch (item.restype) {
        case 1: last = item.resval.rstring; break;
        case 3: leading += item.resval.rstring; break;
        case 10: location_ = tessarel::cad::pointOf(item); break;
        case 40: height_ = item.resval.rreal; break;
        case 41: width_ = item.resval.rreal; break;
        case 50: rotation_ = item.resval.rreal; break;
        case 210: normal_ = tessarel::cad::vectorOf(item).normal(); break;
        default: break;
        }
    });
    // Runs whatever the status is: the old contents are replaced even after a failed read, and by
    // an empty string if neither text group came.
    contents_ = leading + last;
    return es;
}

Acad::ErrorStatus AcDbMText::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbMText");
    filer->writeItem(AcDb::kDxfXCoord, location_);
    filer->writeItem(AcDb::kDxfTxtSize, height_);
    filer->writeItem(AcDb::kDxfTxtStyleXScale, width_);
    filer->writeItem(static_cast<AcDb::DxfCode>(71), static_cast<Adesk::Int16>(1)); // attached at top left
    filer->writeItem(static_cast<AcDb::DxfCode>(72), static_cast<Adesk::Int16>(1)); // left to right
    size_t at = 0;
    // The comparison is strict, so the rest left for group 1 holds up to 250 characters: 600 are
    // written as 250, 250 and 100, while exactly 250 need no leading chunk. Empty text still
    // writes one empty group 1.
    for (; contents_.size() - at > kChunk; at += kChunk)
        filer->writeItem(static_cast<AcDb::DxfCode>(3), contents_.substr(at, kChunk).c_str());
    filer->writeItem(AcDb::kDxfText, contents_.substr(at).c_str());
    filer->writeItem(AcDb::kDxfTextStyleName, L"Standard");
    // Normal and rotation are skipped at their usual values, and dxfInFields leaves a missing
    // group's member as it was, so the reader has to start from the Z axis and 0.
    if (normal_ != AcGeVector3d::kZAxis)
        filer->writeItem(AcDb::kDxfNormalX, normal_);
    if (rotation_ != 0.0)
        filer->writeItem(AcDb::kDxfAngle, rotation_);
    return filer->filerStatus();
}
