#include "cad/PackingFiler.h"

#include "filer/FiledValueWrites.h"

namespace tessarel::cad {

Acad::ErrorStatus PackingFiler::packInteger(FiledKind kind, std::int64_t value)
{
    if (!writing())
        return ValueListFiler::filerStatus();
    packed_.putInteger(kind, value);
    return Acad::eOk;
}

Acad::ErrorStatus PackingFiler::packReals(FiledKind kind, double x, double y, double z)
{
    if (!writing())
        return ValueListFiler::filerStatus();
    packed_.putCoordinates(kind, x, y, z);
    return Acad::eOk;
}

Acad::ErrorStatus PackingFiler::packText(std::wstring_view text)
{
    if (!writing())
        return ValueListFiler::filerStatus();
    packed_.putText(text);
    return Acad::eOk;
}

TESSAREL_DEFINE_FILED_VALUE_WRITES(PackingFiler, packInteger, packReals, packText)

} // namespace tessarel::cad
