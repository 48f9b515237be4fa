// Filed values packed for keeping come back exactly as they were: every kind, the edges of every
// part (zero and -0.0, the integer limits, infinities and NaN payloads, texts with NUL and
// surrogates, empty and full byte lists), parts a kind does not use, and lists of any length.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "cad/AcDbDatabase.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeScale3d.h"
#include "cad/AcGeVector2d.h"
#include "cad/AcGeVector3d.h"
#include "cad/FiledValuePacking.h"
#include "cad/ValueListFiler.h"
#include "cad/ValueTape.h"
#include "cad/PackingFiler.h"

namespace {

using tessarel::cad::FiledKind;
using tessarel::cad::FiledValue;
using tessarel::cad::FiledValues;

// Equal to the bit, NaN payloads and the sign of zero included.
bool sameBits(const FiledValue& a, const FiledValue& b)
{
    // Comparing the reals with == would call 0.0 and -0.0 equal and would call a NaN different
    // from itself, so their bytes are compared instead. The text and byte lists compare by length
    // as well as content, so a part cut short at a zero is noticed.
    return a.kind == b.kind && a.integer == b.integer && std::memcmp(a.real.data(), b.real.data(), sizeof a.real) == 0 &&
           a.text == b.text && a.bytes == b.bytes;
}

// Sets any part for any kind without checking that the kind uses it; parts not given stay zero or
// empty. The tests rely on this to build values whose unused parts are filled.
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

double nanWithPayload()
{
    double nan = 0;
    // All exponent bits are ones and the top fraction bit is set, which makes a quiet NaN. The low
    // 32 bits hold a pattern that would vanish if the NaN were rebuilt as a default one instead of
    // being copied bit for bit.
    const std::uint64_t payload = 0x7ff8'0000'dead'beefULL;
    std::memcpy(&nan, &payload, sizeof nan);
    return nan;
}

std::vector<std::uint8_t> everyByte()
{
    std::vector<std::uint8_t> all(256);
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int i = 0; i < 256; ++i)
        all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    return all;
}

TEST(FilerValuePacking, UnpackedValuesAreThePackedOnesToTheBit)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nanPayload = nanWithPayload();
    const std::vector<std::uint8_t> all = everyByte();

    FiledValues values;
    // Every kind with nothing set, then with each of its parts at an edge.
    for (int k = 0; k <= static_cast<int>(FiledKind::Bytes); ++k)
        values.push_back(value(static_cast<FiledKind>(k)));
    // The last number needs more than 32 bits: cut to its low half it would come back as
    // 0x56789abc. The minimum cut the same way would come back as 0.
    for (std::int64_t i : {std::int64_t{1}, std::int64_t{-1}, std::numeric_limits<std::int64_t>::min(),
                           std::numeric_limits<std::int64_t>::max(), std::int64_t{0x1234'5678'9abc}})
        values.push_back(value(FiledKind::Int64, i));
    // 1e-310 is subnormal, below the smallest normal double of about 2.2e-308, so it shows whether
    // tiny values are flushed to zero. 0.1 has no exact binary form and would show a trip through
    // too few decimal digits.
    for (double d : {-0.0, 1e-310, -1e308, inf, -inf, nanPayload, 0.1})
        for (int slot = 0; slot < 3; ++slot) {
            std::array<double, 3> real{};
            real[static_cast<std::size_t>(slot)] = d;
            // Slot 0 is tried as a Double and slots 1 and 2 as parts of a Point3d, so each of the
            // three places holds every edge once while the other two stay +0.0.
            values.push_back(value(slot == 0 ? FiledKind::Double : FiledKind::Point3d, 0, real));
        }
    values.push_back(value(FiledKind::String, 0, {}, std::wstring(L"\u6881\u652f\u5ea7")));
    // The explicit length of 3 keeps the NUL and the b; without it the constructor would stop at
    // the NUL and leave only "a".
    values.push_back(value(FiledKind::String, 0, {}, std::wstring(L"a\0b", 3)));
    // A high surrogate with no partner is not valid Unicode text, so packing must treat the
    // characters as plain numbers to bring it back.
    values.push_back(value(FiledKind::String, 0, {}, std::wstring(1, static_cast<wchar_t>(0xD800))));
    values.push_back(value(FiledKind::String, 0, {}, std::wstring(5000, L'x')));
    values.push_back(value(FiledKind::BinaryChunk, 0, {}, {}, all));
    // The inner braces make a list holding one zero byte, which must not come back as an empty
    // list.
    values.push_back(value(FiledKind::Bytes, 0, {}, {}, {0}));
    // Parts a kind does not use are kept too.
    values.push_back(value(FiledKind::Bool, 7, {1.5, -0.0, 2.5}, L"t", {9}));

    // Each length takes the first n values, so the empty list is packed as well, and two values
    // show whether the second is found where the first one ends.
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{2}, values.size()}) {
        SCOPED_TRACE(n);
        const FiledValues some(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n));
        const FiledValues back = tessarel::cad::unpackFiledValues(tessarel::cad::packFiledValues(some));
        // A wrong size has to end the test here, since the loop below indexes back by the
        // positions of some.
        ASSERT_EQ(back.size(), some.size());
        for (std::size_t i = 0; i < some.size(); ++i)
            EXPECT_TRUE(sameBits(some[i], back[i])) << i;
    }
}

// Values put on the drawing reader's tape, as the reader makes them (only the parts of their
// kind), come back to the bit: each kind's parts at their edges, taken into one value that held
// other parts before, twice on the same room.
TEST(FilerValuePacking, TapedValuesAreThePutOnesToTheBit)
{
    std::vector<FiledValue> values;
    // This reaches every kind only as long as Bytes is the last enumerator and the numbers run
    // from 0 without gaps.
    for (int k = 0; k <= static_cast<int>(FiledKind::Bytes); ++k)
        values.push_back(value(static_cast<FiledKind>(k)));
    // Even the narrow kinds get full 64-bit numbers, 14 kinds with 4 numbers each, so the tape may
    // not shorten an Int8 or a Bool to its nominal width.
    for (FiledKind kind : {FiledKind::Bool, FiledKind::Int8, FiledKind::Int16, FiledKind::Int32, FiledKind::Int64,
                           FiledKind::UInt8, FiledKind::UInt16, FiledKind::UInt32, FiledKind::UInt64, FiledKind::Handle,
                           FiledKind::HardOwnershipId, FiledKind::SoftOwnershipId, FiledKind::HardPointerId,
                           FiledKind::SoftPointerId})
        for (std::int64_t i : {std::int64_t{1}, std::int64_t{-1}, std::numeric_limits<std::int64_t>::min(),
                               std::numeric_limits<std::int64_t>::max()})
            values.push_back(value(kind, i));
    // The number beside each kind is how many of the three reals it uses. Edges go only into those
    // slots, because the tape is held to the parts of the value's own kind.
    const std::pair<FiledKind, std::size_t> realKinds[] = {{FiledKind::Double, 1},   {FiledKind::Point2d, 2},
                                                           {FiledKind::Vector2d, 2}, {FiledKind::Point3d, 3},
                                                           {FiledKind::Vector3d, 3}, {FiledKind::Scale3d, 3}};
    for (double d : {-0.0, 1e-310, -1e308, std::numeric_limits<double>::infinity(), nanWithPayload(), 0.1})
        for (const auto& [kind, count] : realKinds)
            for (std::size_t slot = 0; slot < count; ++slot) {
                std::array<double, 3> real{};
                real[slot] = d;
                values.push_back(value(kind, 0, real));
            }
    // Brace initialisation rejects a constant that does not fit, so wchar_t{0x1D11E} builds only
    // where wchar_t is wider than 16 bits.
    for (std::wstring text : {std::wstring(L"\u6881\u652f"), std::wstring(L"a\0b", 3), std::wstring(1, wchar_t{0x1D11E}),
                              std::wstring(100000, L'x')})
        values.push_back(value(FiledKind::String, 0, {}, text));
    values.push_back(value(FiledKind::BinaryChunk, 0, {}, {}, everyByte()));
    values.push_back(value(FiledKind::Bytes, 0, {}, {}, std::vector<std::uint8_t>(300000, 0xA5)));

    tessarel::cad::ValueTape tape;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Offsets begin at 0 again after this; bytes left from the first round would make the
        // final size check fail in the second.
        tape.clear();
        for (const FiledValue& v : values)
            tape.put(v);
        // This is declared outside the loop, so every take inherits what the previous one left.
        // The first value has integer 0 and no text, so the 7 and "left over" must be gone after
        // the first take.
        FiledValue taken = value(FiledKind::Bool, 7, {1.5, -0.0, 2.5}, L"left over", {9, 9});
        std::size_t at = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Stops before a take would start at or beyond the end of the tape.
            ASSERT_LT(at, tape.bytes().size()) << i;
            // takeValue returns where the next value starts, so a wrong length in one value also
            // derails those after it.
            at = tessarel::cad::takeValue(tape.bytes(), at, taken);
            EXPECT_TRUE(sameBits(taken, values[i])) << i;
        }
        // Ending exactly at the size proves that no bytes are left over and that the last take did
        // not run past the end.
        EXPECT_EQ(at, tape.bytes().size());
    }
}

// A copy filer packing as it is written packs what packing a copy filer's values gives, write by
// write: every write at its edges, writes after the status went wrong, values written as they are.
TEST(FilerValuePacking, FilerPackingAsWrittenPacksWhatTheListHolds)
{
    AcDbDatabase db;
    const double inf = std::numeric_limits<double>::infinity();
    char chunk[] = {1, 0, 2, 3};
    const std::uint8_t bytes[] = {0, 255, 7};
    using Write = std::function<void(AcDbDwgFiler&)>;
    // Every entry runs twice, first on the list filer and then on the packing one. It therefore
    // takes their common base and must make the same calls both times.
    const std::vector<std::pair<const char*, Write>> writes = {
        {"bool", [](AcDbDwgFiler& f) { f.writeBool(true); f.writeBool(false); }},
        {"integers at their limits",
         [](AcDbDwgFiler& f) {
             f.writeInt8(-128); f.writeInt8(0); f.writeInt16(-32768); f.writeInt16(32767);
             f.writeInt32(std::numeric_limits<Adesk::Int32>::min()); f.writeInt32(1);
             f.writeInt64(std::numeric_limits<Adesk::Int64>::min()); f.writeInt64(-1);
             f.writeUInt8(255); f.writeUInt16(65535); f.writeUInt32(0xFFFFFFFFu);
             f.writeUInt64(std::numeric_limits<Adesk::UInt64>::max()); f.writeUInt64(0);
         }},
        {"reals, zero and its sign",
         [inf](AcDbDwgFiler& f) {
             f.writeDouble(0.0); f.writeDouble(-0.0); f.writeDouble(inf); f.writeDouble(1e-310);
             f.writePoint2d(AcGePoint2d(0.0, -0.0)); f.writePoint3d(AcGePoint3d(1.5, 0.0, -2.0));
             f.writeVector2d(AcGeVector2d(3.0, 4.0)); f.writeVector3d(AcGeVector3d(0.0, 0.0, 1.0));
             f.writeScale3d(AcGeScale3d(1.0, 2.0, 3.0));
         }},
        {"texts",
         [](AcDbDwgFiler& f) {
             // The cast selects the pointer overload for a null text. Both overloads are also
             // given an empty text.
             f.writeString(static_cast<const ACHAR*>(nullptr)); f.writeString(L""); f.writeString(L"\u6881KL1");
             f.writeString(std::wstring(L"a\0b", 3)); f.writeString(std::wstring()); f.writeString(std::wstring(3000, L'x'));
         }},
        {"handles and ids",
         [&db](AcDbDwgFiler& f) {
             f.writeAcDbHandle(AcDbHandle()); f.writeAcDbHandle(AcDbHandle(0xABCDEFull));
             f.writeHardOwnershipId(db.modelSpaceId()); f.writeSoftOwnershipId(AcDbObjectId());
             f.writeHardPointerId(db.layerZero()); f.writeSoftPointerId(db.blockTableId());
         }},
        {"chunks and bytes",
         [&](AcDbDwgFiler& f) {
             // These chunks include a zero length, a negative length and a length of 3 with no
             // buffer. The test does not say what they become, only that both filers treat them
             // alike.
             f.writeBChunk(ads_binary{4, chunk}); f.writeBChunk(ads_binary{0, chunk}); f.writeBChunk(ads_binary{-1, chunk});
             f.writeBChunk(ads_binary{3, nullptr}); f.writeBytes(bytes, 3); f.writeBytes(bytes, 0);
         }},
        {"writes after the status went wrong",
         [](AcDbDwgFiler& f) {
             f.writeInt32(5);
             // The bad status stays set through the next four writes until resetFilerStatus, and
             // the write of 7 then shows that both filers resume in the same way.
             f.setFilerStatus(Acad::eFilerError);
             f.writeInt32(6); f.writeString(L"lost"); f.writeDouble(1.0); f.writeBytes("ab", 2);
             f.resetFilerStatus();
             f.writeInt32(7);
         }},
        {"values written as they are",
         [](AcDbDwgFiler& f) {
             // A cast to a reference throws std::bad_cast on a mismatch, so this entry also needs
             // PackingFiler to be derived from ValueListFiler.
             dynamic_cast<tessarel::cad::ValueListFiler&>(f).writeFiledValue(
                 value(FiledKind::Bool, 7, {1.5, -0.0, 2.5}, L"t", {9}));
         }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        tessarel::cad::ValueListFiler list(AcDb::kCopyFiler);
        write(list);
        const std::string expected = tessarel::cad::packFiledValues(list.values());
        // The undo record's own filer.
        tessarel::cad::PackedBytes packed;
        // The filer is built on packed, which is declared first and so outlives it.
        tessarel::cad::PackingFiler packing(packed);
        write(packing);
        EXPECT_EQ(packing.filerType(), list.filerType());
        EXPECT_EQ(packing.filerStatus(), list.filerStatus());
        // An empty list shows that the values were packed as they were written, not gathered first
        // and packed at the end.
        EXPECT_TRUE(packing.values().empty());
        // The bytes are taken only after all writes are done, then compared whole with those
        // packed from the list.
        EXPECT_EQ(packed.take(), expected);
    }
}

} // namespace
