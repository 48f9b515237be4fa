#pragma once
// The filer a drawing file's object is read through: the values its record put on a value tape
// (cad/ValueTape.h), read straight from it. Its reads are defined here, so that code reading many
// values (the entity library's field tables) calls them inline once it knows the filer is this
// one (the reads of reals are forced inline: the compiler would keep some as calls). A value put
// as the kind asked for is taken in place; any other read (another kind, past the last value,
// after a fault) is the value list filer's, which answers it.
#include <typeinfo>
#include <utility>

#include "cad/AcGePoint2d.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeScale3d.h"
#include "cad/AcGeVector2d.h"
#include "cad/AcGeVector3d.h"
#include "cad/ValueListFiler.h"

namespace tessarel::cad {

class ValueTapeFiler final : public ValueListFiler {
public:
    ValueTapeFiler(std::string_view tape, std::size_t count, AcDb::FilerType type, IdResolver resolver)
        : ValueListFiler(tape, count, type, std::move(resolver))
    {
    }
    ~ValueTapeFiler() override;

    // The filer as this class, or null for any other. The class's run-time type is the one of
    // this library (its vtable is defined in one place, beside the destructor), so the test is
    // one comparison.
    static ValueTapeFiler* of(AcDbDwgFiler* filer)
    {
        return &typeid(*filer) == &typeid(ValueTapeFiler) ? static_cast<ValueTapeFiler*>(filer) : nullptr;
    }

    Acad::ErrorStatus readBool(bool* value) override
    {
        std::int64_t v = 0;
        if (!takeIntegerOnTape(FiledKind::Bool, v))
            return ValueListFiler::readBool(value);
        *value = v != 0;
        return Acad::eOk;
    }

#define TESSAREL_TAPE_READ_INTEGER(Name, Kind, Type)                                                                   \
    Acad::ErrorStatus Name(Type* value) override                                                                       \
    {                                                                                                                  \
        std::int64_t v = 0;                                                                                            \
        if (!takeIntegerOnTape(FiledKind::Kind, v))                                                                    \
            return ValueListFiler::Name(value);                                                                        \
        *value = static_cast<Type>(v);                                                                                 \
        return Acad::eOk;                                                                                              \
    }
    TESSAREL_FILED_INTEGER_READS(TESSAREL_TAPE_READ_INTEGER)
#undef TESSAREL_TAPE_READ_INTEGER

    [[gnu::always_inline]] Acad::ErrorStatus readDouble(double* value) override
    {
        return takeRealsOnTape(FiledKind::Double, value, 1) ? Acad::eOk : ValueListFiler::readDouble(value);
    }

#define TESSAREL_TAPE_READ_REALS(Name, Kind, Type, Count, ...)                                                         \
    [[gnu::always_inline]] Acad::ErrorStatus Name(Type* value) override                                                \
    {                                                                                                                  \
        double c[Count];                                                                                               \
        if (!takeRealsOnTape(FiledKind::Kind, c, Count))                                                               \
            return ValueListFiler::Name(value);                                                                        \
        *value = Type(__VA_ARGS__);                                                                                    \
        return Acad::eOk;                                                                                              \
    }
    TESSAREL_TAPE_READ_REALS(readPoint2d, Point2d, AcGePoint2d, 2, c[0], c[1])
    TESSAREL_TAPE_READ_REALS(readPoint3d, Point3d, AcGePoint3d, 3, c[0], c[1], c[2])
    TESSAREL_TAPE_READ_REALS(readVector2d, Vector2d, AcGeVector2d, 2, c[0], c[1])
    TESSAREL_TAPE_READ_REALS(readVector3d, Vector3d, AcGeVector3d, 3, c[0], c[1], c[2])
    TESSAREL_TAPE_READ_REALS(readScale3d, Scale3d, AcGeScale3d, 3, c[0], c[1], c[2])
#undef TESSAREL_TAPE_READ_REALS

    using ValueListFiler::readString;
    Acad::ErrorStatus readString(std::wstring& value) override
    {
        return takeTextOnTape(value) ? Acad::eOk : ValueListFiler::readString(value);
    }

    Acad::ErrorStatus readAcDbHandle(AcDbHandle* value) override
    {
        std::int64_t v = 0;
        if (!takeIntegerOnTape(FiledKind::Handle, v))
            return ValueListFiler::readAcDbHandle(value);
        *value = AcDbHandle(static_cast<std::uint64_t>(v));
        return Acad::eOk;
    }

#define TESSAREL_TAPE_READ_ID(Name, Type)                                                                              \
    Acad::ErrorStatus Name(Type* value) override { return takeIdOnTape(*value) ? Acad::eOk : ValueListFiler::Name(value); }
    TESSAREL_TAPE_READ_ID(readHardOwnershipId, AcDbHardOwnershipId)
    TESSAREL_TAPE_READ_ID(readSoftOwnershipId, AcDbSoftOwnershipId)
    TESSAREL_TAPE_READ_ID(readHardPointerId, AcDbHardPointerId)
    TESSAREL_TAPE_READ_ID(readSoftPointerId, AcDbSoftPointerId)
#undef TESSAREL_TAPE_READ_ID
};

} // namespace tessarel::cad
