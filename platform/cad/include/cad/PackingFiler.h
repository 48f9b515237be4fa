#pragma once
// The copy filer an undo record files an object through: every number and text goes packed
// straight into the record's bytes, each write one call instead of a write, an append and a put.
// What it packs is what packFiledValues gives of the values a ValueListFiler holds, write by write.
// The platform's own, and its tests'; not for module code.
#include "cad/FiledValuePacking.h"
#include "cad/ValueListFiler.h"

namespace tessarel::cad {

class PackingFiler final : public ValueListFiler {
public:
    explicit PackingFiler(PackedBytes& packed) : ValueListFiler(packed), packed_(packed) {}

    TESSAREL_FILED_VALUE_WRITES

private:
    // A write after the status went wrong keeps nothing, as in every filer of filed values.
    bool writing() const { return ValueListFiler::filerStatus() == Acad::eOk; }
    Acad::ErrorStatus packInteger(FiledKind kind, std::int64_t value);
    Acad::ErrorStatus packReals(FiledKind kind, double x, double y, double z);
    Acad::ErrorStatus packText(std::wstring_view text);

    PackedBytes& packed_;
};

} // namespace tessarel::cad
