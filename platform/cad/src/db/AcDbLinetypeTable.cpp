/*
 * Looks up and opens linetype records by name, and keeps each record's comment text. Filing adds
 * that text after the base class's part, and the reader takes it back in the same place.
 */
#include "cad/AcDbLinetypeTable.h"

#include "cad/AcDbFiler.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbLinetypeTable, AcDbSymbolTable, 0, 0, 0, TABLE, ACAD)
ACRX_DXF_DEFINE_MEMBERS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, 0, 0, 0, LTYPE, ACAD)

AcDbLinetypeTable::AcDbLinetypeTable() = default;
AcDbLinetypeTable::~AcDbLinetypeTable() = default;

Acad::ErrorStatus AcDbLinetypeTable::getAt(const ACHAR* name, AcDbLinetypeTableRecord*& record, AcDb::OpenMode mode,
                                           bool openErasedRecord) const
{
    AcDbObjectId id;
    // Lookup and opening are separate steps, and either can fail with its own status. An erased
    // record has to be allowed in both, so openErasedRecord is passed to each.
    Acad::ErrorStatus es = getAt(name, id, openErasedRecord);
    return es == Acad::eOk ? acdbOpenObject(record, id, mode, openErasedRecord) : es;
}

AcDbLinetypeTableRecord::AcDbLinetypeTableRecord() = default;
AcDbLinetypeTableRecord::~AcDbLinetypeTableRecord() = default;

Acad::ErrorStatus AcDbLinetypeTableRecord::setComments(const ACHAR* comments)
{
    assertWriteEnabled();
    // Null is stored as empty text, since a wide string cannot be built from a null pointer.
    comments_ = comments ? comments : L"";
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    // If the base part fails, its status is returned and the comments are not written.
    if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeString(comments_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer); es != Acad::eOk)
        return es;
    filer->readString(comments_);
    return filer->filerStatus();
}
