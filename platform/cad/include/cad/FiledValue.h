#pragma once
// One value as a DWG filer writes it, kept with its kind. A drawing file, a proxy and a copy filer
// all hold an object as the ordered list of the values its dwgOutFields wrote.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarel::cad {

enum class FiledKind : unsigned char {
    Bool, Int8, Int16, Int32, Int64, UInt8, UInt16, UInt32, UInt64, Double,
    Point2d, Point3d, Vector2d, Vector3d, Scale3d, String, Handle,
    HardOwnershipId, SoftOwnershipId, HardPointerId, SoftPointerId, BinaryChunk, Bytes
};

struct FiledValue {
    FiledKind kind = FiledKind::Int32;
    // Every integer kind and Bool; handles and ids as the 64-bit value of the handle.
    std::int64_t integer = 0;
    std::array<double, 3> real{};  // Double in [0]; points, vectors and scales
    std::wstring text;             // String
    std::vector<std::uint8_t> bytes; // BinaryChunk, Bytes

    bool operator==(const FiledValue&) const = default;
};

using FiledValues = std::vector<FiledValue>;

// The short name of a kind in a drawing file ("int16", "point3d", "hardOwner", ...).
std::string_view filedKindName(FiledKind kind);
std::optional<FiledKind> filedKindFromName(std::string_view name);

constexpr bool isIdKind(FiledKind kind)
{
    return kind >= FiledKind::HardOwnershipId && kind <= FiledKind::SoftPointerId;
}

} // namespace tessarel::cad
