#include "cad/FiledValue.h"

namespace tessarel::cad {

namespace {

constexpr std::string_view kNames[] = {
    "bool", "int8", "int16", "int32", "int64", "uint8", "uint16", "uint32", "uint64", "double",
    "point2d", "point3d", "vector2d", "vector3d", "scale3d", "string", "handle",
    "hardOwner", "softOwner", "hardPointer", "softPointer", "chunk", "bytes"};

static_assert(std::size(kNames) == static_cast<size_t>(FiledKind::Bytes) + 1);

} // namespace

std::string_view filedKindName(FiledKind kind)
{
    return kNames[static_cast<size_t>(kind)];
}

std::optional<FiledKind> filedKindFromName(std::string_view name)
{
    for (size_t i = 0; i < std::size(kNames); ++i) {
        if (kNames[i] == name)
            return static_cast<FiledKind>(i);
    }
    return std::nullopt;
}

bool isIdKind(FiledKind kind)
{
    return kind >= FiledKind::HardOwnershipId && kind <= FiledKind::SoftPointerId;
}

} // namespace tessarel::cad
