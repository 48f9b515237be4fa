#include "filer/FiledValueWriter.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbFiler.h"
#include "cad/AcDbHandle.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeScale3d.h"
#include "cad/AcGeVector2d.h"
#include "cad/AcGeVector3d.h"
#include "cad/ValueListFiler.h"

namespace tessarel::cad {

Acad::ErrorStatus writeFiledValue(AcDbDwgFiler* filer, const FiledValue& v, AcDbDatabase* db)
{
    if (auto* list = dynamic_cast<ValueListFiler*>(filer))
        return list->writeFiledValue(v);
    const auto& r = v.real;
    AcDbObjectId id;
    if (isIdKind(v.kind) && v.integer != 0 && db)
        db->getAcDbObjectId(id, true, AcDbHandle(static_cast<std::uint64_t>(v.integer)));
    switch (v.kind) {
    case FiledKind::Bool: return filer->writeBool(v.integer != 0);
    case FiledKind::Int8: return filer->writeInt8(static_cast<Adesk::Int8>(v.integer));
    case FiledKind::Int16: return filer->writeInt16(static_cast<Adesk::Int16>(v.integer));
    case FiledKind::Int32: return filer->writeInt32(static_cast<Adesk::Int32>(v.integer));
    case FiledKind::Int64: return filer->writeInt64(v.integer);
    case FiledKind::UInt8: return filer->writeUInt8(static_cast<Adesk::UInt8>(v.integer));
    case FiledKind::UInt16: return filer->writeUInt16(static_cast<Adesk::UInt16>(v.integer));
    case FiledKind::UInt32: return filer->writeUInt32(static_cast<Adesk::UInt32>(v.integer));
    case FiledKind::UInt64: return filer->writeUInt64(static_cast<Adesk::UInt64>(v.integer));
    case FiledKind::Double: return filer->writeDouble(r[0]);
    case FiledKind::Point2d: return filer->writePoint2d(AcGePoint2d(r[0], r[1]));
    case FiledKind::Point3d: return filer->writePoint3d(AcGePoint3d(r[0], r[1], r[2]));
    case FiledKind::Vector2d: return filer->writeVector2d(AcGeVector2d(r[0], r[1]));
    case FiledKind::Vector3d: return filer->writeVector3d(AcGeVector3d(r[0], r[1], r[2]));
    case FiledKind::Scale3d: return filer->writeScale3d(AcGeScale3d(r[0], r[1], r[2]));
    case FiledKind::String: return filer->writeString(v.text);
    case FiledKind::Handle: return filer->writeAcDbHandle(AcDbHandle(static_cast<std::uint64_t>(v.integer)));
    case FiledKind::HardOwnershipId: return filer->writeHardOwnershipId(id);
    case FiledKind::SoftOwnershipId: return filer->writeSoftOwnershipId(id);
    case FiledKind::HardPointerId: return filer->writeHardPointerId(id);
    case FiledKind::SoftPointerId: return filer->writeSoftPointerId(id);
    case FiledKind::BinaryChunk: {
        ads_binary chunk{static_cast<short>(v.bytes.size()),
                         const_cast<char*>(reinterpret_cast<const char*>(v.bytes.data()))};
        return filer->writeBChunk(chunk);
    }
    case FiledKind::Bytes: return filer->writeBytes(v.bytes.data(), v.bytes.size());
    }
    return Acad::eInvalidInput;
}

} // namespace tessarel::cad
