// Filed values packed for keeping come back exactly as they were: every kind, the edges of every
// part (zero and -0.0, the integer limits, infinities and NaN payloads, texts with NUL and
// surrogates, empty and full byte lists), parts a kind does not use, and lists of any length.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "cad/FiledValuePacking.h"

namespace {

using tessarel::cad::FiledKind;
using tessarel::cad::FiledValue;
using tessarel::cad::FiledValues;

// Equal to the bit, NaN payloads and the sign of zero included.
bool sameBits(const FiledValue& a, const FiledValue& b)
{
    return a.kind == b.kind && a.integer == b.integer && std::memcmp(a.real.data(), b.real.data(), sizeof a.real) == 0 &&
           a.text == b.text && a.bytes == b.bytes;
}

FiledValue value(FiledKind kind, std::int64_t integer = 0, std::array<double, 3> real = {}, std::wstring text = {},
                 std::vector<std::uint8_t> bytes = {})
{
    FiledValue v;
    v.kind = kind;
    v.integer = integer;
    v.real = real;
    v.text = std::move(text);
    v.bytes = std::move(bytes);
    return v;
}

TEST(FilerValuePacking, UnpackedValuesAreThePackedOnesToTheBit)
{
    const double inf = std::numeric_limits<double>::infinity();
    double nanPayload = 0;
    const std::uint64_t payload = 0x7ff8'0000'dead'beefULL;
    std::memcpy(&nanPayload, &payload, sizeof nanPayload);
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i)
        all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);

    FiledValues values;
    // Every kind with nothing set, then with each of its parts at an edge.
    for (int k = 0; k <= static_cast<int>(FiledKind::Bytes); ++k)
        values.push_back(value(static_cast<FiledKind>(k)));
    for (std::int64_t i : {std::int64_t{1}, std::int64_t{-1}, std::numeric_limits<std::int64_t>::min(),
                           std::numeric_limits<std::int64_t>::max(), std::int64_t{0x1234'5678'9abc}})
        values.push_back(value(FiledKind::Int64, i));
    for (double d : {-0.0, 1e-310, -1e308, inf, -inf, nanPayload, 0.1})
        for (int slot = 0; slot < 3; ++slot) {
            std::array<double, 3> real{};
            real[static_cast<std::size_t>(slot)] = d;
            values.push_back(value(slot == 0 ? FiledKind::Double : FiledKind::Point3d, 0, real));
        }
    values.push_back(value(FiledKind::String, 0, {}, std::wstring(L"\u6881\u652f\u5ea7")));
    values.push_back(value(FiledKind::String, 0, {}, std::wstring(L"a\0b", 3)));
    values.push_back(value(FiledKind::String, 0, {}, std::wstring(1, static_cast<wchar_t>(0xD800))));
    values.push_back(value(FiledKind::String, 0, {}, std::wstring(5000, L'x')));
    values.push_back(value(FiledKind::BinaryChunk, 0, {}, {}, all));
    values.push_back(value(FiledKind::Bytes, 0, {}, {}, {0}));
    // Parts a kind does not use are kept too.
    values.push_back(value(FiledKind::Bool, 7, {1.5, -0.0, 2.5}, L"t", {9}));

    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{2}, values.size()}) {
        SCOPED_TRACE(n);
        const FiledValues some(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n));
        const FiledValues back = tessarel::cad::unpackFiledValues(tessarel::cad::packFiledValues(some));
        ASSERT_EQ(back.size(), some.size());
        for (std::size_t i = 0; i < some.size(); ++i)
            EXPECT_TRUE(sameBits(some[i], back[i])) << i;
    }
}

} // namespace
