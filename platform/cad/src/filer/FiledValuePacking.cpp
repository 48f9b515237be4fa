#include "cad/FiledValuePacking.h"

#include <cstdint>
#include <cstring>

namespace tessarel::cad {
namespace {

// Each value is its kind, a byte naming its parts that are not empty or zero (a real counts as
// zero only with every bit clear, so -0.0 is kept), then those parts in order.
enum Part : unsigned char { kInteger = 1, kReal0 = 2, kReal1 = 4, kReal2 = 8, kText = 16, kBytes = 32 };

template <class T>
T take(std::string_view packed, std::size_t& at)
{
    T value{};
    std::memcpy(&value, packed.data() + at, sizeof value);
    at += sizeof value;
    return value;
}

bool nonzero(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits != 0;
}

unsigned char partsOf(const FiledValue& v)
{
    unsigned char parts = 0;
    parts |= v.integer != 0 ? kInteger : 0;
    parts |= nonzero(v.real[0]) ? kReal0 : 0;
    parts |= nonzero(v.real[1]) ? kReal1 : 0;
    parts |= nonzero(v.real[2]) ? kReal2 : 0;
    parts |= v.text.empty() ? 0 : kText;
    parts |= v.bytes.empty() ? 0 : kBytes;
    return parts;
}

template <class T>
void append(std::string& out, const T& value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

std::string packFiledValues(const FiledValues& values)
{
    std::string packed;
    packed.reserve(values.size() * 12);
    for (const FiledValue& v : values) {
        const unsigned char parts = partsOf(v);
        packed.push_back(static_cast<char>(v.kind));
        packed.push_back(static_cast<char>(parts));
        if (parts & kInteger)
            append(packed, v.integer);
        for (int r = 0; r < 3; ++r)
            if (parts & (kReal0 << r))
                append(packed, v.real[static_cast<std::size_t>(r)]);
        if (parts & kText) {
            append(packed, static_cast<std::uint64_t>(v.text.size()));
            packed.append(reinterpret_cast<const char*>(v.text.data()), v.text.size() * sizeof(wchar_t));
        }
        if (parts & kBytes) {
            append(packed, static_cast<std::uint64_t>(v.bytes.size()));
            packed.append(reinterpret_cast<const char*>(v.bytes.data()), v.bytes.size());
        }
    }
    return packed;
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
