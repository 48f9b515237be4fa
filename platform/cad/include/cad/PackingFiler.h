#pragma once
// The copy filer an undo record files an object through: every number and text goes packed
// straight into the record's bytes, each write one call instead of a write, an append and a put.
// What it packs is what packFiledValues gives of the values a ValueListFiler holds, write by write.
// The platform's own, and its tests'; not for module code. The writes are defined here so that
// code filing many values (the entity library's field tables) calls them directly, inline, once it
// knows the filer is this one.
#include <typeinfo>

#include "cad/FiledValuePacking.h"
#include "cad/FiledValueWrites.h"
#include "cad/ValueListFiler.h"

namespace tessarel::cad {

class PackingFiler final : public ValueListFiler {
public:
    explicit PackingFiler(PackedBytes& packed) : ValueListFiler(packed), packed_(packed) {}
    ~PackingFiler() override;

    // The filer as this class, or null for any other. The class's run-time type is the one of
    // this library (its vtable is defined in one place, beside the destructor), so the test is
    // one comparison.
    static PackingFiler* of(AcDbDwgFiler* filer)
    {
        return &typeid(*filer) == &typeid(PackingFiler) ? static_cast<PackingFiler*>(filer) : nullptr;
    }

    TESSAREL_FILED_VALUE_WRITES

private:
    // A write after the status went wrong keeps nothing, as in every filer of filed values.
    bool writing() const { return ValueListFiler::filerStatus() == Acad::eOk; }
    Acad::ErrorStatus packInteger(FiledKind kind, std::int64_t value)
    {
        if (!writing())
            return ValueListFiler::filerStatus();
        packed_.putInteger(kind, value);
        return Acad::eOk;
    }
    Acad::ErrorStatus packReals(FiledKind kind, double x, double y, double z)
    {
        if (!writing())
            return ValueListFiler::filerStatus();
        packed_.putCoordinates(kind, x, y, z);
        return Acad::eOk;
    }
    Acad::ErrorStatus packText(std::wstring_view text)
    {
        if (!writing())
            return ValueListFiler::filerStatus();
        packed_.putText(text);
        return Acad::eOk;
    }

    PackedBytes& packed_;
};

TESSAREL_DEFINE_INLINE_FILED_VALUE_WRITES(PackingFiler, packInteger, packReals, packText)

} // namespace tessarel::cad
