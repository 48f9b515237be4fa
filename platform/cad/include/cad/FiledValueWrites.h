/*
 * Turns the typed writes of a filer into calls of three functions the filer supplies, each call
 * carrying the FiledKind that tells later readers how to take the value. A filer class declares
 * the writes, and one of the two defining macros then supplies their bodies, so filers that use
 * them agree on kinds and conversions. Ids pass through filedIdValue on the way to the integer
 * function. Whatever status the chosen function answers goes back to the caller unchanged.
 */
#pragma once
// The kind each write of TESSAREL_FILED_VALUE_WRITES files its value as, for every filer that
// declares them.
#include "cad/AcDbHandle.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeScale3d.h"
#include "cad/AcGeVector2d.h"
#include "cad/AcGeVector3d.h"
#include "cad/FiledValue.h"

namespace tessarel::cad {

// An id is filed as its handle's value, 0 for none.
inline std::int64_t filedIdValue(const AcDbObjectId& id)
{
    // The null test comes first, so a null id files 0 without its handle being asked for. The cast
    // keeps all 64 bits: handle 0x2F files as 47, while one with its top bit set files as a
    // negative number and gets its value back when cast to unsigned, as putFiledIntegerText does.
    return id.isNull() ? 0 : static_cast<std::int64_t>(id.handle().value());
}

} // namespace tessarel::cad

// Defines the writes of Filer through its functions integer(kind, value), for Bool, the integers,
// handles and ids; reals(kind, x, y, z), for Double and the kinds of coordinates; and text(text).
#define TESSAREL_DEFINE_FILED_VALUE_WRITES(Filer, integer, reals, text) TESSAREL_FILED_VALUE_WRITES_(, Filer, integer, reals, text)
// The same in a header, for a final filer whose callers call its writes directly.
#define TESSAREL_DEFINE_INLINE_FILED_VALUE_WRITES(Filer, integer, reals, text)                                                                       \
    TESSAREL_FILED_VALUE_WRITES_(inline, Filer, integer, reals, text)
// An empty spec suits a single source file; in a header, inline is needed or each source including
// it would define the writes again. The bodies name FiledKind and filedIdValue unqualified, so
// expand this where tessarel::cad is visible. Unused coordinates go as 0.0: a 2d point (3, 4)
// calls reals with 3, 4, 0.0. The largest UInt64 goes as -1, its kind telling readers to cast
// back. A null string files as an empty one, and text must accept both a wide pointer and a
// std::wstring. A // comment inside would swallow the lines joined after it.
#define TESSAREL_FILED_VALUE_WRITES_(spec, Filer, integer, reals, text)                                                                              \
    spec Acad::ErrorStatus Filer::writeBool(bool v) { return integer(FiledKind::Bool, v ? 1 : 0); }                                                  \
    spec Acad::ErrorStatus Filer::writeInt8(Adesk::Int8 v) { return integer(FiledKind::Int8, v); }                                                   \
    spec Acad::ErrorStatus Filer::writeInt16(Adesk::Int16 v) { return integer(FiledKind::Int16, v); }                                                \
    spec Acad::ErrorStatus Filer::writeInt32(Adesk::Int32 v) { return integer(FiledKind::Int32, v); }                                                \
    spec Acad::ErrorStatus Filer::writeInt64(Adesk::Int64 v) { return integer(FiledKind::Int64, v); }                                                \
    spec Acad::ErrorStatus Filer::writeUInt8(Adesk::UInt8 v) { return integer(FiledKind::UInt8, v); }                                                \
    spec Acad::ErrorStatus Filer::writeUInt16(Adesk::UInt16 v) { return integer(FiledKind::UInt16, v); }                                             \
    spec Acad::ErrorStatus Filer::writeUInt32(Adesk::UInt32 v) { return integer(FiledKind::UInt32, v); }                                             \
    spec Acad::ErrorStatus Filer::writeUInt64(Adesk::UInt64 v) { return integer(FiledKind::UInt64, static_cast<std::int64_t>(v)); }                  \
    spec Acad::ErrorStatus Filer::writeDouble(double v) { return reals(FiledKind::Double, v, 0.0, 0.0); }                                            \
    spec Acad::ErrorStatus Filer::writePoint2d(const AcGePoint2d& v) { return reals(FiledKind::Point2d, v.x, v.y, 0.0); }                            \
    spec Acad::ErrorStatus Filer::writePoint3d(const AcGePoint3d& v) { return reals(FiledKind::Point3d, v.x, v.y, v.z); }                            \
    spec Acad::ErrorStatus Filer::writeVector2d(const AcGeVector2d& v) { return reals(FiledKind::Vector2d, v.x, v.y, 0.0); }                         \
    spec Acad::ErrorStatus Filer::writeVector3d(const AcGeVector3d& v) { return reals(FiledKind::Vector3d, v.x, v.y, v.z); }                         \
    spec Acad::ErrorStatus Filer::writeScale3d(const AcGeScale3d& v) { return reals(FiledKind::Scale3d, v.sx, v.sy, v.sz); }                         \
    spec Acad::ErrorStatus Filer::writeString(const ACHAR* v) { return text(v ? v : L""); }                                                          \
    spec Acad::ErrorStatus Filer::writeString(const std::wstring& v) { return text(v); }                                                             \
    spec Acad::ErrorStatus Filer::writeAcDbHandle(const AcDbHandle& v) { return integer(FiledKind::Handle, static_cast<std::int64_t>(v.value())); }  \
    spec Acad::ErrorStatus Filer::writeHardOwnershipId(const AcDbHardOwnershipId& v) { return integer(FiledKind::HardOwnershipId, filedIdValue(v)); } \
    spec Acad::ErrorStatus Filer::writeSoftOwnershipId(const AcDbSoftOwnershipId& v) { return integer(FiledKind::SoftOwnershipId, filedIdValue(v)); } \
    spec Acad::ErrorStatus Filer::writeHardPointerId(const AcDbHardPointerId& v) { return integer(FiledKind::HardPointerId, filedIdValue(v)); }      \
    spec Acad::ErrorStatus Filer::writeSoftPointerId(const AcDbSoftPointerId& v) { return integer(FiledKind::SoftPointerId, filedIdValue(v)); }
