/*
 * Looks up and opens layer records by name, and keeps a layer's color, state flags and linetype
 * id. The setters and dwgInFields assert write access before they change a field. Filing runs the
 * base class's part first and then this class's fields in one fixed order, which writer and reader
 * must share.
 */
#include "cad/AcDbLayerTable.h"

#include "cad/AcDbFiler.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbLayerTable, AcDbSymbolTable, 0, 0, 0, TABLE, ACAD)
ACRX_DXF_DEFINE_MEMBERS(AcDbLayerTableRecord, AcDbSymbolTableRecord, 0, 0, 0, LAYER, ACAD)

AcDbLayerTable::AcDbLayerTable() = default;
AcDbLayerTable::~AcDbLayerTable() = default;

Acad::ErrorStatus AcDbLayerTable::getAt(const ACHAR* name, AcDbLayerTableRecord*& record, AcDb::OpenMode mode,
                                        bool openErasedRecord) const
{
    AcDbObjectId id;
    // The name is resolved to an id first, then the id is opened in the wanted mode. When the
    // lookup fails, its status is returned and record is left untouched.
    Acad::ErrorStatus es = getAt(name, id, openErasedRecord);
    return es == Acad::eOk ? acdbOpenObject(record, id, mode, openErasedRecord) : es;
}

// A new layer starts with color index 7.
AcDbLayerTableRecord::AcDbLayerTableRecord() { color_.setColorIndex(7); }
AcDbLayerTableRecord::~AcDbLayerTableRecord() = default;

void AcDbLayerTableRecord::setColor(const AcCmColor& color)
{
    assertWriteEnabled();
    color_ = color;
}

void AcDbLayerTableRecord::setIsOff(bool off)
{
    assertWriteEnabled();
    off_ = off;
}

Acad::ErrorStatus AcDbLayerTableRecord::setIsFrozen(bool frozen)
{
    assertWriteEnabled();
    frozen_ = frozen;
    return Acad::eOk;
}

void AcDbLayerTableRecord::setIsLocked(bool locked)
{
    assertWriteEnabled();
    locked_ = locked;
}

Acad::ErrorStatus AcDbLayerTableRecord::setIsHidden(bool hidden)
{
    assertWriteEnabled();
    hidden_ = hidden;
    return Acad::eOk;
}

void AcDbLayerTableRecord::setLinetypeObjectId(AcDbObjectId id)
{
    assertWriteEnabled();
    linetype_ = id;
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer); es != Acad::eOk)
        return es;
    // The flag tells the reader whether the three channels count. Index and channels are written
    // in either case, so the sequence of fields does not depend on the kind of color.
    filer->writeBool(color_.isByColor());
    filer->writeUInt16(color_.colorIndex());
    filer->writeUInt8(color_.red());
    filer->writeUInt8(color_.green());
    filer->writeUInt8(color_.blue());
    filer->writeBool(off_);
    filer->writeBool(frozen_);
    filer->writeBool(locked_);
    filer->writeBool(hidden_);
    filer->writeHardPointerId(linetype_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer); es != Acad::eOk)
        return es;
    bool rgb = false;
    // These starting values stand if a read leaves its variable unset.
    std::uint16_t index = 256;
    std::uint8_t red = 0, green = 0, blue = 0;
    filer->readBool(&rgb);
    filer->readUInt16(&index);
    filer->readUInt8(&red);
    filer->readUInt8(&green);
    filer->readUInt8(&blue);
    // The index is set first and the channels applied over it only when the flag says so; the
    // other way round, the index would be set last on a true-color layer.
    color_.setColorIndex(index);
    if (rgb)
        color_.setRGB(red, green, blue);
    filer->readBool(&off_);
    filer->readBool(&frozen_);
    filer->readBool(&locked_);
    filer->readBool(&hidden_);
    // The filer reads into a hard-pointer id, so a local of that type takes the value before it
    // goes to the field.
    AcDbHardPointerId linetype;
    filer->readHardPointerId(&linetype);
    linetype_ = linetype;
    return filer->filerStatus();
}
