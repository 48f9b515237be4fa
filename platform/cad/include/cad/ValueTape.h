#pragma once
// Filed values as the drawing reader hands them from its reading thread to its building one:
// each value its kind, then only the parts its kind has (an integer, one to three coordinates, a
// text or bytes), so the building thread reads a few bytes a value instead of the cache lines of
// a whole value the other thread wrote. Every part a kind does not have reads back empty or zero,
// as the reader leaves it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cad/FiledValue.h"

namespace tessarel::cad {

namespace tape {

// What a kind's value is made of: its integer, so many of its reals, or a counted text or bytes.
enum class Shape : unsigned char { Integer, Reals1, Reals2, Reals3, Text, Bytes };

inline constexpr auto kShapes = [] {
    std::array<Shape, static_cast<std::size_t>(FiledKind::Bytes) + 1> shapes{};
    auto set = [&](FiledKind kind, Shape shape) { shapes[static_cast<std::size_t>(kind)] = shape; };
    set(FiledKind::Double, Shape::Reals1);
    set(FiledKind::Point2d, Shape::Reals2);
    set(FiledKind::Vector2d, Shape::Reals2);
    set(FiledKind::Point3d, Shape::Reals3);
    set(FiledKind::Vector3d, Shape::Reals3);
    set(FiledKind::Scale3d, Shape::Reals3);
    set(FiledKind::String, Shape::Text);
    set(FiledKind::BinaryChunk, Shape::Bytes);
    set(FiledKind::Bytes, Shape::Bytes);
    return shapes; // the others (Bool, the integer kinds, handles and ids) hold their integer
}();

inline Shape shapeOf(FiledKind kind)
{
    return kShapes[static_cast<std::size_t>(kind)];
}

// The kind and the most a value without text or bytes takes.
inline constexpr std::size_t kFixedBound = 1 + 3 * sizeof(double);

} // namespace tape

class ValueTape {
public:
    void put(const FiledValue& v)
    {
        char* at = room(tape::kFixedBound);
        at[0] = static_cast<char>(v.kind);
        switch (tape::shapeOf(v.kind)) {
        case tape::Shape::Integer: std::memcpy(at + 1, &v.integer, sizeof v.integer); used_ += 1 + sizeof v.integer; return;
        case tape::Shape::Reals1: std::memcpy(at + 1, v.real.data(), sizeof(double)); used_ += 1 + sizeof(double); return;
        case tape::Shape::Reals2: std::memcpy(at + 1, v.real.data(), 2 * sizeof(double)); used_ += 1 + 2 * sizeof(double); return;
        case tape::Shape::Reals3: std::memcpy(at + 1, v.real.data(), 3 * sizeof(double)); used_ += 1 + 3 * sizeof(double); return;
        case tape::Shape::Text: putCounted(v.kind, v.text.data(), v.text.size() * sizeof(wchar_t)); return;
        case tape::Shape::Bytes: putCounted(v.kind, v.bytes.data(), v.bytes.size()); return;
        }
    }
    // The most bytes of a value put again as it was put before.
    static constexpr std::size_t kShortForm = 48;
    // Puts a value again as put before: the first `length` of the bytes (from bytes()), copied
    // whole in one move.
    void putShortForm(const char (&form)[kShortForm], std::size_t length)
    {
        std::memcpy(room(kShortForm), form, kShortForm);
        used_ += length;
    }
    // Puts values again as put before: their bytes (from bytes()).
    void putTaped(std::string_view taped)
    {
        std::memcpy(room(taped.size()), taped.data(), taped.size());
        used_ += taped.size();
    }
    std::string_view bytes() const { return {bytes_.data(), used_}; }
    void clear() { used_ = 0; }

private:
    char* room(std::size_t bound)
    {
        if (bytes_.size() - used_ < bound)
            grow(bound);
        return bytes_.data() + used_;
    }
    void grow(std::size_t bound);
    void putCounted(FiledKind kind, const void* data, std::size_t length);

    std::string bytes_;
    std::size_t used_ = 0;
};

// Reading a value put at `at`, part by part: its kind, then the parts its kind has. Each take
// answers where the next value starts.
inline FiledKind kindOnTape(std::string_view tape, std::size_t at)
{
    return static_cast<FiledKind>(tape[at]);
}

inline std::size_t takeInteger(std::string_view tape, std::size_t at, std::int64_t& value)
{
    std::memcpy(&value, tape.data() + at + 1, sizeof value);
    return at + 1 + sizeof value;
}

// The first `count` reals, `count` being as many as the value's kind has.
inline std::size_t takeReals(std::string_view tape, std::size_t at, double* reals, std::size_t count)
{
    std::memcpy(reals, tape.data() + at + 1, count * sizeof(double));
    return at + 1 + count * sizeof(double);
}

// A text's or bytes' count of bytes and where they stand.
inline std::string_view countedOnTape(std::string_view tape, std::size_t at)
{
    std::uint64_t length = 0;
    std::memcpy(&length, tape.data() + at + 1, sizeof length);
    return {tape.data() + at + 1 + sizeof length, static_cast<std::size_t>(length)};
}

inline std::size_t takeText(std::string_view tape, std::size_t at, std::wstring& text)
{
    const std::string_view counted = countedOnTape(tape, at);
    text.resize(counted.size() / sizeof(wchar_t));
    if (!counted.empty())
        std::memcpy(text.data(), counted.data(), counted.size());
    return static_cast<std::size_t>(counted.data() + counted.size() - tape.data());
}

inline std::size_t takeBytes(std::string_view tape, std::size_t at, std::vector<std::uint8_t>& bytes)
{
    const std::string_view counted = countedOnTape(tape, at);
    bytes.assign(counted.begin(), counted.end());
    return static_cast<std::size_t>(counted.data() + counted.size() - tape.data());
}

// Reads the value put at `at` into v, every part of v set; answers where the next one starts.
inline std::size_t takeValue(std::string_view tape, std::size_t at, FiledValue& v)
{
    v.kind = kindOnTape(tape, at);
    const tape::Shape shape = tape::shapeOf(v.kind);
    v.integer = 0;
    v.real = {};
    if (shape != tape::Shape::Text)
        v.text.clear();
    if (shape != tape::Shape::Bytes)
        v.bytes.clear();
    switch (shape) {
    case tape::Shape::Integer: return takeInteger(tape, at, v.integer);
    case tape::Shape::Reals1: return takeReals(tape, at, v.real.data(), 1);
    case tape::Shape::Reals2: return takeReals(tape, at, v.real.data(), 2);
    case tape::Shape::Reals3: return takeReals(tape, at, v.real.data(), 3);
    case tape::Shape::Text: return takeText(tape, at, v.text);
    case tape::Shape::Bytes: return takeBytes(tape, at, v.bytes);
    }
    return at;
}

// The `count` values put on a tape, from its start.
inline FiledValues valuesOnTape(std::string_view tape, std::size_t count)
{
    FiledValues values(count);
    std::size_t at = 0;
    for (FiledValue& v : values)
        at = takeValue(tape, at, v);
    return values;
}

} // namespace tessarel::cad
