#include "cad/FiledValuePacking.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tessarel::cad {
namespace {

constexpr auto kInteger = PackedBytes::kInteger;
constexpr auto kReal0 = PackedBytes::kReal0;
constexpr auto kText = PackedBytes::kText;
constexpr auto kBytes = PackedBytes::kBytes;

template <class T>
T take(std::string_view packed, std::size_t& at)
{
    T value{};
    std::memcpy(&value, packed.data() + at, sizeof value);
    at += sizeof value;
    return value;
}

template <class T>
char* put(char* at, const T& value)
{
    std::memcpy(at, &value, sizeof value);
    return at + sizeof value;
}

// The most a value can take packed.
std::size_t packedBound(std::size_t textLength, std::size_t byteCount)
{
    return 2 + sizeof(std::int64_t) + 3 * sizeof(double) + 2 * sizeof(std::uint64_t) + textLength * sizeof(wchar_t) +
           byteCount;
}

// Writes one value at `at`, which has room for its packedBound; answers where it ends.
char* packValue(char* at, FiledKind kind, std::int64_t integer, const double (&real)[3], std::wstring_view text,
                const std::uint8_t* bytes, std::size_t byteCount)
{
    *at++ = static_cast<char>(kind);
    char* parts = at++;
    *parts = 0;
    if (integer != 0) {
        *parts |= kInteger;
        at = put(at, integer);
    }
    for (int r = 0; r < 3; ++r)
        if (PackedBytes::isPart(real[r])) {
            *parts = static_cast<char>(*parts | (kReal0 << r));
            at = put(at, real[r]);
        }
    if (!text.empty()) {
        *parts |= kText;
        at = put(at, static_cast<std::uint64_t>(text.size()));
        std::memcpy(at, text.data(), text.size() * sizeof(wchar_t));
        at += text.size() * sizeof(wchar_t);
    }
    if (byteCount > 0) {
        *parts |= kBytes;
        at = put(at, static_cast<std::uint64_t>(byteCount));
        std::memcpy(at, bytes, byteCount);
        at += byteCount;
    }
    return at;
}

} // namespace

void PackedBytes::put(FiledKind kind, std::int64_t integer, double x, double y, double z, std::wstring_view text,
                      const std::uint8_t* bytes, std::size_t byteCount)
{
    const double real[3] = {x, y, z};
    used(packValue(room(packedBound(text.size(), byteCount)), kind, integer, real, text, bytes, byteCount));
}

void PackedBytes::put(const FiledValue& v)
{
    put(v.kind, v.integer, v.real[0], v.real[1], v.real[2], v.text, v.bytes.data(), v.bytes.size());
}

// The first room is what a member entity takes whole, so a room of one record rarely grows.
void PackedBytes::grow(std::size_t bound)
{
    constexpr std::size_t kFirst = 2048;
    const std::size_t used = size();
    const std::size_t capacity = static_cast<std::size_t>(end_ - bytes_.get());
    const std::size_t grown = std::max({capacity * 2, used + bound, kFirst});
    auto bytes = std::make_unique_for_overwrite<char[]>(grown);
    if (used > 0)
        std::memcpy(bytes.get(), bytes_.get(), used);
    bytes_ = std::move(bytes);
    next_ = bytes_.get() + used;
    end_ = bytes_.get() + grown;
}

std::string PackedBytes::take()
{
    std::string packed(view());
    clear();
    return packed;
}

std::string packFiledValues(const FiledValues& values)
{
    PackedBytes packed;
    for (const FiledValue& v : values)
        packed.put(v);
    return packed.take();
}

FiledValues unpackFiledValues(std::string_view packed)
{
    FiledValues values;
    std::size_t at = 0;
    while (at < packed.size()) {
        FiledValue& v = values.emplace_back();
        v.kind = static_cast<FiledKind>(packed[at++]);
        const auto parts = static_cast<unsigned char>(packed[at++]);
        if (parts & kInteger)
            v.integer = take<std::int64_t>(packed, at);
        for (int r = 0; r < 3; ++r)
            if (parts & (kReal0 << r))
                v.real[static_cast<std::size_t>(r)] = take<double>(packed, at);
        if (parts & kText) {
            const auto length = static_cast<std::size_t>(take<std::uint64_t>(packed, at));
            v.text.resize(length);
            std::memcpy(v.text.data(), packed.data() + at, length * sizeof(wchar_t));
            at += length * sizeof(wchar_t);
        }
        if (parts & kBytes) {
            const auto length = static_cast<std::size_t>(take<std::uint64_t>(packed, at));
            v.bytes.assign(packed.data() + at, packed.data() + at + length);
            at += length;
        }
    }
    return values;
}

} // namespace tessarel::cad

