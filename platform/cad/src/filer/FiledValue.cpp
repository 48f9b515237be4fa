#include "cad/FiledValue.h"

namespace tessarel::cad {

namespace {

constexpr std::string_view kNames[] = {
    "bool", "int8", "int16", "int32", "int64", "uint8", "uint16", "uint32", "uint64", "double",
    "point2d", "point3d", "vector2d", "vector3d", "scale3d", "string", "handle",
    "hardOwner", "softOwner", "hardPointer", "softPointer", "chunk", "bytes"};

static_assert(std::size(kNames) == static_cast<size_t>(FiledKind::Bytes) + 1);

constexpr std::uint32_t keyOf(std::string_view name)
{
    if (name.size() < 2 || name.size() > 0xFFFF)
        return 0;
    return static_cast<std::uint32_t>(name.size()) << 16 | static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) << 8 |
           static_cast<unsigned char>(name[name.size() - 2]);
}

} // namespace

std::string_view filedKindName(FiledKind kind)
{
    return kNames[static_cast<size_t>(kind)];
}

std::optional<FiledKind> filedKindFromName(std::string_view name)
{
    // A drawing file names a kind for every value it holds: a name is found by its length, first
    // and last but one letters (the cases would clash if two kinds shared them), then checked whole.
    auto is = [name](FiledKind kind) -> std::optional<FiledKind> {
        const std::string_view known = kNames[static_cast<size_t>(kind)];
        if (known.size() != name.size())
            return std::nullopt;
        for (size_t i = 0; i < known.size(); ++i) // names of a few letters: no call to compare them
            if (known[i] != name[i])
                return std::nullopt;
        return kind;
    };
    switch (keyOf(name)) {
    case keyOf("bool"): return is(FiledKind::Bool);
    case keyOf("int8"): return is(FiledKind::Int8);
    case keyOf("int16"): return is(FiledKind::Int16);
    case keyOf("int32"): return is(FiledKind::Int32);
    case keyOf("int64"): return is(FiledKind::Int64);
    case keyOf("uint8"): return is(FiledKind::UInt8);
    case keyOf("uint16"): return is(FiledKind::UInt16);
    case keyOf("uint32"): return is(FiledKind::UInt32);
    case keyOf("uint64"): return is(FiledKind::UInt64);
    case keyOf("double"): return is(FiledKind::Double);
    case keyOf("point2d"): return is(FiledKind::Point2d);
    case keyOf("point3d"): return is(FiledKind::Point3d);
    case keyOf("vector2d"): return is(FiledKind::Vector2d);
    case keyOf("vector3d"): return is(FiledKind::Vector3d);
    case keyOf("scale3d"): return is(FiledKind::Scale3d);
    case keyOf("string"): return is(FiledKind::String);
    case keyOf("handle"): return is(FiledKind::Handle);
    case keyOf("hardOwner"): return is(FiledKind::HardOwnershipId);
    case keyOf("softOwner"): return is(FiledKind::SoftOwnershipId);
    case keyOf("hardPointer"): return is(FiledKind::HardPointerId);
    case keyOf("softPointer"): return is(FiledKind::SoftPointerId);
    case keyOf("chunk"): return is(FiledKind::BinaryChunk);
    case keyOf("bytes"): return is(FiledKind::Bytes);
    default: break;
    }
    return std::nullopt;
}

} // namespace tessarel::cad
