#pragma once
// The filers an object files itself through: a DWG filer (typed values in order, read back in the
// same order) and a DXF filer (group-code items). Objects implement dwgInFields/dwgOutFields and
// dxfInFields/dxfOutFields over these; the database picks the concrete filer (drawing file, copy,
// undo, DXF text).
#include <cstddef>
#include <string>

#include "cad/AcadErrorStatus.h"
#include "cad/AdeskTypes.h"
#include "cad/AdsDefs.h"
#include "cad/AcDbFilerTypes.h"
#include "cad/AcDbObjectId.h"

class AcDbHandle;
class AcGePoint2d;
class AcGePoint3d;
class AcGeVector2d;
class AcGeVector3d;
class AcGeScale3d;

class AcDbDwgFiler {
public:
    virtual ~AcDbDwgFiler();

    virtual AcDb::FilerType filerType() const = 0;
    // The first error of the filer stays until reset; reads after an error read nothing.
    virtual Acad::ErrorStatus filerStatus() const = 0;
    virtual void setFilerStatus(Acad::ErrorStatus status) = 0;
    virtual void resetFilerStatus() = 0;

    virtual Acad::ErrorStatus readBool(bool* value) = 0;
    virtual Acad::ErrorStatus readInt8(Adesk::Int8* value) = 0;
    virtual Acad::ErrorStatus readInt16(Adesk::Int16* value) = 0;
    virtual Acad::ErrorStatus readInt32(Adesk::Int32* value) = 0;
    virtual Acad::ErrorStatus readInt64(Adesk::Int64* value) = 0;
    virtual Acad::ErrorStatus readUInt8(Adesk::UInt8* value) = 0;
    virtual Acad::ErrorStatus readUInt16(Adesk::UInt16* value) = 0;
    virtual Acad::ErrorStatus readUInt32(Adesk::UInt32* value) = 0;
    virtual Acad::ErrorStatus readUInt64(Adesk::UInt64* value) = 0;
    virtual Acad::ErrorStatus readDouble(double* value) = 0;
    virtual Acad::ErrorStatus readPoint2d(AcGePoint2d* value) = 0;
    virtual Acad::ErrorStatus readPoint3d(AcGePoint3d* value) = 0;
    virtual Acad::ErrorStatus readVector2d(AcGeVector2d* value) = 0;
    virtual Acad::ErrorStatus readVector3d(AcGeVector3d* value) = 0;
    virtual Acad::ErrorStatus readScale3d(AcGeScale3d* value) = 0;
    // The text is allocated with new[]; the caller frees it with delete[] (acutDelString).
    virtual Acad::ErrorStatus readString(ACHAR** value) = 0;
    virtual Acad::ErrorStatus readString(std::wstring& value) = 0;
    virtual Acad::ErrorStatus readAcDbHandle(AcDbHandle* value) = 0;
    virtual Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* value) = 0;
    virtual Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* value) = 0;
    virtual Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* value) = 0;
    virtual Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* value) = 0;
    // The chunk's buffer is allocated with new[]; the caller frees it with delete[].
    virtual Acad::ErrorStatus readBChunk(ads_binary* value) = 0;
    virtual Acad::ErrorStatus readBytes(void* buffer, std::size_t size) = 0;

    virtual Acad::ErrorStatus writeBool(bool value) = 0;
    virtual Acad::ErrorStatus writeInt8(Adesk::Int8 value) = 0;
    virtual Acad::ErrorStatus writeInt16(Adesk::Int16 value) = 0;
    virtual Acad::ErrorStatus writeInt32(Adesk::Int32 value) = 0;
    virtual Acad::ErrorStatus writeInt64(Adesk::Int64 value) = 0;
    virtual Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) = 0;
    virtual Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) = 0;
    virtual Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) = 0;
    virtual Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) = 0;
    virtual Acad::ErrorStatus writeDouble(double value) = 0;
    virtual Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) = 0;
    virtual Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) = 0;
    virtual Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) = 0;
    virtual Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) = 0;
    virtual Acad::ErrorStatus writeScale3d(const AcGeScale3d& value) = 0;
    // A null pointer writes the empty text.
    virtual Acad::ErrorStatus writeString(const ACHAR* value) = 0;
    virtual Acad::ErrorStatus writeString(const std::wstring& value) = 0;
    virtual Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& value) = 0;
    virtual Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& value) = 0;
    virtual Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& value) = 0;
    virtual Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& value) = 0;
    virtual Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& value) = 0;
    virtual Acad::ErrorStatus writeBChunk(const ads_binary& value) = 0;
    virtual Acad::ErrorStatus writeBytes(const void* buffer, std::size_t size) = 0;
};

class AcDbDxfFiler {
public:
    virtual ~AcDbDxfFiler();

    virtual AcDb::FilerType filerType() const = 0;
    virtual Acad::ErrorStatus filerStatus() const = 0;
    virtual void resetFilerStatus() = 0;
    // Sets the filer's status and an explanation (printf format over wide text: %s takes wide
    // text, as in CString::Format); answers the status.
    virtual Acad::ErrorStatus setError(Acad::ErrorStatus status, const ACHAR* format, ...) = 0;
    virtual const std::wstring& errorMessage() const = 0;

    // Reading. The item's text or binary value stays owned by the filer until the next read.
    virtual Acad::ErrorStatus readItem(resbuf* item) = 0;
    // Gives the last item read back to the next readItem; only one item can be pushed back.
    virtual Acad::ErrorStatus pushBackItem() = 0;
    virtual bool atEOF() = 0;
    // When the next item is the subclass marker (100) with this name, consumes it and answers
    // true; otherwise reads nothing.
    virtual bool atSubclassData(const ACHAR* subClassName) = 0;
    // True when the next item starts the extended data (1001) or ends the object (0).
    virtual bool atExtendedData() = 0;
    virtual bool atEndOfObject() = 0;

    // Writing. The group code fixes how the value is written.
    virtual Acad::ErrorStatus writeItem(const resbuf& item) = 0;
    virtual Acad::ErrorStatus writeItem(AcDb::DxfCode code, const ACHAR* value) = 0;
    virtual Acad::ErrorStatus writeItem(AcDb::DxfCode code, bool value) = 0;
    virtual Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::Int8 value) = 0;
    virtual Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::Int16 value) = 0;
    virtual Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::Int32 value) = 0;
    virtual Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::UInt8 value) = 0;
    virtual Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::UInt16 value) = 0;
    virtual Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::UInt32 value) = 0;
    virtual Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::Int64 value) = 0;
    virtual Acad::ErrorStatus writeItem(AcDb::DxfCode code, double value) = 0;
    virtual Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcGePoint2d& value) = 0;
    virtual Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcGePoint3d& value) = 0;
    virtual Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcGeVector3d& value) = 0;
    virtual Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcDbObjectId& value) = 0;
    virtual Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcDbHandle& value) = 0;
    virtual Acad::ErrorStatus writeItem(AcDb::DxfCode code, const ads_binary& value) = 0;
};
