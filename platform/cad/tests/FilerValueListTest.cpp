// The DWG filer objects file themselves through: values come back in the order and kind they were
// written, a misread stops the filer with a status, and the drawing file keeps every kind of value.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <utility>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

#include "FilerTestSupport.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeScale3d.h"
#include "cad/AcGeVector2d.h"
#include "cad/AcGeVector3d.h"
#include "cad/AcDbHandle.h"
#include "cad/AcDbObjectId.h"
#include "cad/DrawingFileFiler.h"
#include "cad/ValueListFiler.h"
#include "cad/ValueTape.h"
#include "cad/ValueTapeFiler.h"
#include "cad/FiledValueJson.h"

using tessarel::cad::FiledKind;
using tessarel::cad::FiledValue;
using tessarel::cad::ValueListFiler;

TEST(FilerValueListTest, ValuesReadBackInOrderWithTheirKinds)
{
    ValueListFiler out(AcDb::kFileFiler);
    out.writeInt16(-3);
    out.writeUInt16(1);
    out.writeDouble(0.1);
    out.writePoint3d(AcGePoint3d(1, 2, 3));
    out.writeString(L"钢筋");
    out.writeBool(true);
    out.writeScale3d(AcGeScale3d(2, 3, 4));
    ASSERT_EQ(out.filerStatus(), Acad::eOk);

    ValueListFiler in(out.takeValues(), AcDb::kFileFiler, nullptr);
    Adesk::Int16 i16 = 0;
    Adesk::UInt16 u16 = 0;
    double d = 0;
    AcGePoint3d p;
    ACHAR* text = nullptr;
    bool b = false;
    AcGeScale3d s;
    EXPECT_EQ(in.readInt16(&i16), Acad::eOk);
    EXPECT_EQ(in.readUInt16(&u16), Acad::eOk);
    EXPECT_EQ(in.readDouble(&d), Acad::eOk);
    EXPECT_EQ(in.readPoint3d(&p), Acad::eOk);
    EXPECT_EQ(in.readString(&text), Acad::eOk);
    EXPECT_EQ(in.readBool(&b), Acad::eOk);
    EXPECT_EQ(in.readScale3d(&s), Acad::eOk);
    EXPECT_EQ(i16, -3);
    EXPECT_EQ(u16, 1);
    EXPECT_EQ(d, 0.1);
    EXPECT_EQ(p, AcGePoint3d(1, 2, 3));
    EXPECT_STREQ(text, L"钢筋");
    delete[] text;
    EXPECT_TRUE(b);
    EXPECT_EQ(s.sz, 4.0);
    EXPECT_TRUE(in.atEnd());
}

TEST(FilerValueListTest, AnInt16ReadsAsUnsigned_AsFromABinaryFile)
{
    ValueListFiler out;
    out.writeInt16(-1);
    ValueListFiler in(out.takeValues(), AcDb::kCopyFiler, nullptr);
    Adesk::UInt16 v = 0;
    EXPECT_EQ(in.readUInt16(&v), Acad::eOk);
    EXPECT_EQ(v, 0xFFFF);
}

TEST(FilerValueListTest, Misreads_StopTheFilerWithAStatusThatStays)
{
    ValueListFiler out;
    out.writeDouble(1.0);
    out.writeInt32(5);
    {
        ValueListFiler in(out.values(), AcDb::kFileFiler, nullptr);
        Adesk::Int32 i = 0;
        EXPECT_EQ(in.readInt32(&i), Acad::eFilerError) << "a double is not an integer";
        double d = 0;
        EXPECT_EQ(in.readDouble(&d), Acad::eFilerError) << "nothing is read after an error";
        EXPECT_EQ(d, 0.0);
    }
    {
        ValueListFiler in(out.values(), AcDb::kFileFiler, nullptr);
        double d = 0;
        Adesk::Int32 i = 0;
        in.readDouble(&d);
        in.readInt32(&i);
        EXPECT_EQ(in.readInt32(&i), Acad::eEndOfFile);
        EXPECT_EQ(in.filerStatus(), Acad::eEndOfFile);
        in.resetFilerStatus();
        EXPECT_EQ(in.filerStatus(), Acad::eOk);
    }
}

TEST(FilerValueListTest, IdsAreFiledByHandleAndFoundAgainThroughTheResolver)
{
    FiledValue v;
    v.kind = FiledKind::HardOwnershipId;
    v.integer = 0x1F;
    std::vector<std::uint64_t> asked;
    ValueListFiler in({v, v}, AcDb::kFileFiler, [&](AcDbHandle h) {
        asked.push_back(h.value());
        return AcDbObjectId();
    });
    AcDbHardOwnershipId owner;
    AcDbSoftPointerId pointer;
    EXPECT_EQ(in.readHardOwnershipId(&owner), Acad::eOk);
    EXPECT_EQ(in.readSoftPointerId(&pointer), Acad::eOk) << "any id kind reads any id";
    EXPECT_EQ(asked, (std::vector<std::uint64_t>{0x1F, 0x1F}));
}

TEST(FilerValueListTest, DrawingFileForm_KeepsEveryKindOfValueExactly)
{
    auto make = [](FiledKind kind) {
        FiledValue v;
        v.kind = kind;
        return v;
    };
    std::vector<FiledValue> values;
    FiledValue v = make(FiledKind::Int64);
    v.integer = std::numeric_limits<std::int64_t>::min();
    values.push_back(v);
    v = make(FiledKind::UInt64);
    v.integer = -1; // all bits: the largest unsigned value
    values.push_back(v);
    v = make(FiledKind::Double);
    v.real[0] = 1.0 / 3.0;
    values.push_back(v);
    v = make(FiledKind::Double);
    v.real[0] = -std::numeric_limits<double>::infinity();
    values.push_back(v);
    v = make(FiledKind::Point2d);
    v.real = {1e-300, -2.5, 0.0};
    values.push_back(v);
    v = make(FiledKind::String);
    v.text = L"第\"一\"\n行";
    values.push_back(v);
    v = make(FiledKind::SoftPointerId);
    v.integer = 0xABCDEF;
    values.push_back(v);
    v = make(FiledKind::BinaryChunk);
    v.bytes = {0, 1, 0xFE, 0xFF};
    values.push_back(v);
    v = make(FiledKind::Bool);
    v.integer = 1;
    values.push_back(v);

    for (const FiledValue& original : values) {
        nlohmann::json j = nlohmann::json::parse(tessarel::cad::filedValueToJson(original).dump());
        FiledValue back;
        ASSERT_TRUE(tessarel::cad::filedValueFromJson(j, back)) << j.dump();
        EXPECT_EQ(back, original) << j.dump();
    }
    FiledValue nan = make(FiledKind::Double);
    nan.real[0] = std::nan("");
    FiledValue back;
    ASSERT_TRUE(tessarel::cad::filedValueFromJson(tessarel::cad::filedValueToJson(nan), back));
    EXPECT_TRUE(std::isnan(back.real[0]));
}

// The text written straight for the drawing file is the one the JSON serializer writes for the
// same value, for every kind and the awkward numbers and texts.
TEST(FilerValueListTest, DrawingFileForm_DirectTextIsTheSerializersText)
{
    const double reals[] = {0.0, -0.0, 1.0, -2.5, 0.1, 1.0 / 3.0, 1e21, 1e-7, 123456789012345678.0,
                            5e-324, 1.7976931348623157e308, std::nan(""), HUGE_VAL, -HUGE_VAL};
    const std::int64_t integers[] = {0, 1, -1, 127, -128, 40000, std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::max()};
    const wchar_t* texts[] = {L"", L"KL1(2) 300×600", L"第\"一\"\n行", L"\\P\t\b\f\r/", L"\x01\x1f\x7f", L"€😀"};
    std::vector<FiledValue> values;
    for (int k = 0; k <= static_cast<int>(FiledKind::Bytes); ++k) {
        FiledValue v;
        v.kind = static_cast<FiledKind>(k);
        for (std::int64_t i : integers) {
            v.integer = i;
            values.push_back(v);
        }
        v.integer = 0;
        for (size_t i = 0; i < std::size(reals); ++i) {
            v.real = {reals[i], reals[(i + 5) % std::size(reals)], reals[(i + 9) % std::size(reals)]};
            values.push_back(v);
        }
        v.real = {};
        for (const wchar_t* t : texts) {
            v.text = t;
            values.push_back(v);
        }
        // Code points no UTF-8 holds, and every control character.
        v.text = {wchar_t(0xD800), L'a', wchar_t(0xDFFF), static_cast<wchar_t>(0x110000)};
        values.push_back(v);
        v.text.clear();
        for (wchar_t c = 0; c < 0x20; ++c)
            v.text += c;
        values.push_back(v);
        v.text.clear();
        v.bytes = {0, 0x0A, 0x7F, 0xFF};
        values.push_back(v);
        v.bytes.clear();
        values.push_back(v);
    }
    for (const FiledValue& v : values) {
        std::string direct = "prefix";
        tessarel::cad::appendFiledValueJson(v, direct);
        EXPECT_EQ(direct, "prefix" + tessarel::cad::filedValueToJson(v).dump());
    }
}

// Texts of every length up to well past what is made UTF-8 on the stack, of one-, three- and
// four-byte characters, with characters to escape first, last, in the middle or nowhere: the
// serializer's text.
TEST(FilerValueListTest, DrawingFileForm_TextsOfEveryLengthAreTheSerializersText)
{
    const std::wstring fills[] = {L"a", L"梁", L"😀"};
    for (const std::wstring& fill : fills)
        for (std::size_t length = 0; length <= 140; ++length)
            for (int escaped = 0; escaped < 4; ++escaped) {
                FiledValue v;
                v.kind = FiledKind::String;
                for (std::size_t i = 0; i < length; ++i)
                    v.text += fill;
                if (escaped == 1 && length)
                    v.text[0] = L'"';
                if (escaped == 2 && length)
                    v.text.back() = L'\n';
                if (escaped == 3)
                    v.text.insert(v.text.size() / 2, L"\\\x01");
                std::string direct = "prefix";
                tessarel::cad::appendFiledValueJson(v, direct);
                EXPECT_EQ(direct, "prefix" + tessarel::cad::filedValueToJson(v).dump()) << length << " " << escaped;
            }
}

// Whole numbers, of every length up to where the serializer turns to an exponent and past it,
// are written as the serializer dumps them.
TEST(FilerValueListTest, DrawingFileForm_WholeNumbersAreTheSerializersText)
{
    std::vector<double> reals = filertest::wholeRealsOfEveryLength();
    for (double real : {-0.0, 999999999999999.0, 1e15, 1e15 + 2, 1e16, 9007199254740993.0, 1e300, 123456789012345.0,
                        100000000000001.0, 0.5, 299.99999999999994, 300.00000000000006})
        reals.push_back(real);
    for (double real : reals) {
        FiledValue v;
        v.kind = FiledKind::Double;
        v.real[0] = real;
        std::string direct;
        tessarel::cad::appendFiledValueJson(v, direct);
        EXPECT_EQ(direct, tessarel::cad::filedValueToJson(v).dump()) << real;
    }
}

namespace {
// A value list's values as a drawing file's text of them: each value's, separated by commas.
std::string listedText(const ValueListFiler& list)
{
    std::string listed;
    for (const FiledValue& v : list.values()) {
        if (!listed.empty())
            listed += ',';
        tessarel::cad::appendFiledValueJson(v, listed);
    }
    return listed;
}

// Objects 0 to count - 1 written one after another through filers that share one memo: each
// object's text is the text of its listed values.
void expectObjectsThroughOneMemoAreTheirListedText(std::size_t count,
                                                    const std::function<void(AcDbDwgFiler&, std::size_t)>& writeObject)
{
    tessarel::cad::DrawingFileFiler::Memo memo;
    for (std::size_t object = 0; object < count; ++object) {
        SCOPED_TRACE(object);
        std::string straight;
        {
            tessarel::cad::DrawingFileFiler filer(straight, &memo);
            writeObject(filer, object);
        }
        ValueListFiler list(AcDb::kFileFiler);
        writeObject(list, object);
        EXPECT_EQ(straight, listedText(list));
    }
}
} // namespace

// A value written straight as a drawing file's text is the text of the value a value list keeps
// for the same call: every write with its edge values, more numbers than the filer gathers at
// once, nothing after an error; and the filer, which keeps no values, reads nothing back.
TEST(FilerValueListTest, DrawingFileForm_WrittenStraightIsTheTextOfTheListedValues)
{
    char bytes[] = {'\x00', '\x0A', '\x7F', '\xFF'};
    auto writeEach = [&bytes](AcDbDwgFiler& f, int round) {
        f.writeBool(round % 2 == 0);
        f.writeInt8(std::numeric_limits<Adesk::Int8>::min());
        f.writeInt16(std::numeric_limits<Adesk::Int16>::min());
        f.writeInt32(std::numeric_limits<Adesk::Int32>::min() + round);
        f.writeInt64(std::numeric_limits<Adesk::Int64>::min());
        f.writeUInt8(std::numeric_limits<Adesk::UInt8>::max());
        f.writeUInt16(std::numeric_limits<Adesk::UInt16>::max());
        f.writeUInt32(std::numeric_limits<Adesk::UInt32>::max());
        f.writeUInt64(std::numeric_limits<Adesk::UInt64>::max());
        f.writeDouble(0.1 * round);
        f.writeDouble(-0.0);
        f.writeDouble(std::nan(""));
        f.writeDouble(-HUGE_VAL);
        f.writePoint2d(AcGePoint2d(1e21, -2e-9));
        f.writePoint3d(AcGePoint3d(round, 1.0 / 3.0, -123456.789));
        f.writeVector2d(AcGeVector2d(0.5, -0.5));
        f.writeVector3d(AcGeVector3d(0, 0, 1));
        f.writeScale3d(AcGeScale3d(1, 2, 3));
        f.writeString(L"第\"一\"\n行\\");
        f.writeString(static_cast<const ACHAR*>(nullptr));
        f.writeString(std::wstring(L"a\0b", 3));
        f.writeAcDbHandle(AcDbHandle(0x7EF7 + round));
        f.writeHardOwnershipId(AcDbHardOwnershipId());
        f.writeSoftOwnershipId(AcDbSoftOwnershipId());
        f.writeHardPointerId(AcDbHardPointerId());
        f.writeSoftPointerId(AcDbSoftPointerId());
        f.writeBChunk(ads_binary{static_cast<short>(sizeof bytes), bytes});
        f.writeBChunk(ads_binary{0, nullptr});
        f.writeBytes(bytes, sizeof bytes);
        f.writeBytes(nullptr, 0);
    };
    // A run of numbers with no text between, longer than the filer gathers.
    auto writeNumbers = [](AcDbDwgFiler& f) {
        for (int i = 0; i < 500; ++i) {
            f.writePoint3d(AcGePoint3d(i / 3.0, -i * 1e-3, 1e15 + i));
            f.writeInt32(-i);
        }
    };
    ValueListFiler list(AcDb::kFileFiler);
    std::string straight;
    {
        tessarel::cad::DrawingFileFiler filer(straight);
        for (int round = 0; round < 40; ++round)
            writeEach(filer, round);
        writeNumbers(filer);
        filer.setFilerStatus(Acad::eFilerError);
        writeEach(filer, 40);
        EXPECT_EQ(filer.filerStatus(), Acad::eFilerError);
    }
    for (int round = 0; round < 40; ++round)
        writeEach(list, round);
    writeNumbers(list);
    list.setFilerStatus(Acad::eFilerError);
    writeEach(list, 40);
    const std::string listed = listedText(list);
    EXPECT_GT(straight.size(), 6u * 4096);
    EXPECT_EQ(straight, listed);

    std::string none;
    tessarel::cad::DrawingFileFiler filer(none);
    bool b = false;
    double d = 0.0;
    EXPECT_EQ(filer.readBool(&b), Acad::eEndOfFile);
    EXPECT_EQ(filer.readDouble(&d), Acad::eEndOfFile);
    EXPECT_EQ(filer.filerStatus(), Acad::eEndOfFile);
}

// Objects written one after another through filers that share a memo of the text last written
// at each place: each object's text is the text of its listed values, where a place holds the
// value of the object before, or one of another kind with the same bits (0.0 as a point, a
// double or an integer), a real of other bits with the same or other text (-0.0, a NaN's sign),
// a point with one coordinate apart, one whose text is longer than most,
// a text one character apart or too long to gather; past the places the memo keeps, and with
// nothing written after an error.
TEST(FilerValueListTest, DrawingFileForm_ObjectsWrittenThroughOneMemoAreTheTextOfTheirListedValues)
{
    const std::wstring longText(70, L'梁');
    const std::function<void(AcDbDwgFiler&)> writes[] = {
        [](AcDbDwgFiler& f) { f.writeDouble(0.0); },
        [](AcDbDwgFiler& f) { f.writeDouble(-0.0); },
        [](AcDbDwgFiler& f) { f.writeDouble(std::nan("")); },
        [](AcDbDwgFiler& f) { f.writeDouble(-std::nan("")); },
        [](AcDbDwgFiler& f) { f.writePoint2d(AcGePoint2d(0, 0)); },
        [](AcDbDwgFiler& f) { f.writeVector2d(AcGeVector2d(0, 0)); },
        [](AcDbDwgFiler& f) { f.writePoint3d(AcGePoint3d(1e21, 1.0 / 3.0, -123456.789)); },
        // Each point one coordinate apart from the one before it.
        [](AcDbDwgFiler& f) { f.writePoint3d(AcGePoint3d(1e21, 1.0 / 3.0, 5.0)); },
        [](AcDbDwgFiler& f) { f.writePoint3d(AcGePoint3d(1e21, 0.25, 5.0)); },
        [](AcDbDwgFiler& f) { f.writePoint3d(AcGePoint3d(2e21, 0.25, 5.0)); },
        // Points whose texts are longer than most, one coordinate apart.
        [](AcDbDwgFiler& f) { f.writePoint3d(AcGePoint3d(-1.0 / 3.0, 2.0 / 3.0, -1e-300 / 7.0)); },
        [](AcDbDwgFiler& f) { f.writePoint3d(AcGePoint3d(-1.0 / 3.0, 2.0 / 3.0, 1e-300 / 7.0)); },
        [](AcDbDwgFiler& f) { f.writeScale3d(AcGeScale3d(1e21, 1.0 / 3.0, -123456.789)); },
        [](AcDbDwgFiler& f) { f.writeInt32(0); },
        [](AcDbDwgFiler& f) { f.writeBool(false); },
        [](AcDbDwgFiler& f) { f.writeHardPointerId(AcDbHardPointerId()); },
        [](AcDbDwgFiler& f) { f.writeString(L""); },
        [](AcDbDwgFiler& f) { f.writeString(L"梁\"1"); },
        [](AcDbDwgFiler& f) { f.writeString(L"梁\"2"); },
        [&longText](AcDbDwgFiler& f) { f.writeString(longText); },
    };
    constexpr int kWrites = static_cast<int>(std::size(writes));
    // Object n: a third of the places change every second object, the others hold their value.
    expectObjectsThroughOneMemoAreTheirListedText(3 * kWrites, [&](AcDbDwgFiler& f, std::size_t object) {
        const int n = static_cast<int>(object);
        for (int place = 0; place < 150; ++place) {
            if (n % 5 == 4 && place == 100)
                f.setFilerStatus(Acad::eFilerError);
            writes[(place * 7 + (place % 3 == 0 ? n / 2 : 0)) % kWrites](f);
        }
    });
}

// Objects written through one memo whose reals change from object to object at each place but
// come from a pool: each object's text is the text of its listed values, with the pool's reals of
// every kind (whole and not, signed zeros, NaNs of either sign and other payloads, infinities,
// the ends of the range, one whose text is longest), reals whose bits pick one slot of the kept
// texts in turn (each taking it from the other), and objects past the places the memo keeps.
TEST(FilerValueListTest, DrawingFileForm_RealsKeptByTheirBitsAreTheTextOfTheirListedValues)
{
    std::vector<double> pool = filertest::wholeRealsOfEveryLength();
    std::uint64_t payload = 0x7FF8000000000001ull;
    for (double real : {0.0, -0.0, 3000.0, -250.0, 0.1, 1.0 / 3.0, -2.2250738585072014e-308, 5e-324, 1e15, 1e15 + 2,
                        1.7976931348623157e308, std::nan(""), -std::nan(""), std::bit_cast<double>(payload),
                        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
        pool.push_back(real);
    // Reals whose bits pick the slot of 3000.0's: found among the multiples of a thousandth.
    const auto slotOf = [](double v) { return (std::bit_cast<std::uint64_t>(v) * 0x9E3779B97F4A7C15ull) >> 54; };
    int sharing = 0;
    for (int i = 1; sharing < 3 && i < 50000000; ++i) {
        const double real = i / 1024.0;
        if (real != 3000.0 && slotOf(real) == slotOf(3000.0)) {
            pool.push_back(real);
            ++sharing;
        }
    }
    ASSERT_EQ(sharing, 3);
    const std::size_t n = pool.size();
    expectObjectsThroughOneMemoAreTheirListedText(600, [&](AcDbDwgFiler& f, std::size_t object) {
        for (std::size_t place = 0; place < 200; ++place) {
            const std::size_t at = place * 31 + object * (place % 4 ? 7 : 0);
            const double x = pool[at % n], y = pool[(at + 1) % n], z = pool[(at * 3 + object) % n];
            switch (place % 6) {
            case 0: f.writeDouble(x); break;
            case 1: f.writePoint3d(AcGePoint3d(x, y, z)); break;
            case 2: f.writePoint2d(AcGePoint2d(y, x)); break;
            case 3: f.writeVector3d(AcGeVector3d(z, z, x)); break;
            case 4: f.writeScale3d(AcGeScale3d(x, z, y)); break;
            default: f.writeInt32(static_cast<Adesk::Int32>(place)); break;
            }
        }
    });
}

// Texts of every length up to well past what gathers with the numbers, of one-, three- and
// four-byte characters, with characters to escape or none, each after a number so that they meet
// the end of what gathers at every place: written straight, the text of the listed values.
TEST(FilerValueListTest, DrawingFileForm_TextsOfEveryLengthWrittenStraightAreTheTextOfTheListedValues)
{
    auto writeTexts = [](AcDbDwgFiler& f) {
        const std::wstring fills[] = {L"a", L"梁", L"😀", L"\x01"};
        for (const std::wstring& fill : fills)
            for (std::size_t length = 0; length <= 140; ++length)
                for (int escaped = 0; escaped < 3; ++escaped) {
                    std::wstring text;
                    for (std::size_t i = 0; i < length; ++i)
                        text += fill;
                    if (escaped == 1 && length)
                        text[0] = L'"';
                    if (escaped == 2)
                        text.insert(text.size() / 2, L"\\\n");
                    f.writeInt32(static_cast<Adesk::Int32>(length));
                    f.writeString(text);
                }
    };
    ValueListFiler list(AcDb::kFileFiler);
    std::string straight;
    {
        tessarel::cad::DrawingFileFiler filer(straight);
        writeTexts(filer);
    }
    writeTexts(list);
    const std::string listed = listedText(list);
    EXPECT_GT(straight.size(), 20u * 4096);
    EXPECT_EQ(straight, listed);
}

// Text taken away each time gathered text reaches it (at every time, or once it holds a few
// kilobytes), over values that gather and texts too long to: what was taken and what is left
// make the text written with nothing taken.
TEST(FilerValueListTest, DrawingFileForm_TextTakenAwayAsItIsAppendedIsTheTextWrittenWhole)
{
    const std::wstring longText(300, L'梁');
    auto writeValues = [&longText](AcDbDwgFiler& f) {
        for (int i = 0; i < 3000; ++i) {
            f.writePoint3d(AcGePoint3d(i / 3.0, -i, 0));
            f.writeInt32(i);
            if (i % 100 == 0)
                f.writeString(longText);
        }
    };
    std::string whole;
    {
        tessarel::cad::DrawingFileFiler filer(whole);
        writeValues(filer);
    }
    for (const std::size_t takenFrom : {std::size_t{0}, std::size_t{5000}}) {
        SCOPED_TRACE(takenFrom);
        std::string out, taken;
        const std::function<void()> take = [&] {
            if (out.size() >= takenFrom)
                taken += std::exchange(out, std::string());
        };
        {
            tessarel::cad::DrawingFileFiler filer(out, nullptr, &take);
            writeValues(filer);
        }
        EXPECT_GT(taken.size(), whole.size() / 2);
        EXPECT_EQ(taken + out, whole);
    }
}

TEST(FilerValueListTest, DrawingFileForm_RefusesValuesThatDoNotFitTheirKind)
{
    const char* bad[] = {R"(["int16", 40000])", R"(["uint8", -1])", R"(["point3d", [1, 2]])", R"(["handle", "XYZ"])",
                         R"(["string", 5])", R"(["nosuchkind", 1])", R"(["int32"])", R"(["chunk", "ABC"])"};
    for (const char* text : bad) {
        FiledValue v;
        EXPECT_FALSE(tessarel::cad::filedValueFromJson(nlohmann::json::parse(text), v)) << text;
    }
}

// A kind is found by its name exactly as by comparing the name with every kind's in turn.
TEST(FilerValueListTest, KindNames_FoundAsByComparingEveryName)
{
    std::vector<std::string> names = {"", "b", "i", "Bool", "int", "int1", "int128", "uint", "point", "point4d",
                                      "hardowner", "softPointers", "chunky", "byte", "doublE"};
    using tessarel::cad::filedKindFromName;
    using tessarel::cad::filedKindName;
    for (int k = 0; k <= static_cast<int>(FiledKind::Bytes); ++k) {
        const std::string name(filedKindName(static_cast<FiledKind>(k)));
        names.push_back(name);
        names.push_back(name + "x");
        names.push_back(name.substr(0, name.size() - 1));
        names.push_back(std::string(1, name[0]) + "?" + name.substr(2));
    }
    names.push_back(std::string(70000, 'i'));
    for (const std::string& name : names) {
        std::optional<FiledKind> expected;
        for (int k = 0; k <= static_cast<int>(FiledKind::Bytes); ++k)
            if (filedKindName(static_cast<FiledKind>(k)) == name)
                expected = static_cast<FiledKind>(k);
        EXPECT_EQ(filedKindFromName(name), expected) << name;
    }
}

namespace {

std::string realText(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a,", v);
    return text;
}

template <class T>
std::string readInteger(ValueListFiler& in, Acad::ErrorStatus (ValueListFiler::*readIt)(T*), T value,
                        Acad::ErrorStatus& es)
{
    es = (in.*readIt)(&value);
    return std::to_string(static_cast<long long>(value));
}

// What a read of a kind's values gives: its status and what it read, as text.
std::string readAs(ValueListFiler& in, FiledKind kind, std::size_t bytes)
{
    std::string read;
    Acad::ErrorStatus es = Acad::eOk;
    auto integer = [&](auto value, auto readIt) { read = readInteger(in, readIt, value, es); };
    // An id reads as null whatever its handle (the resolver notes the handles asked for).
    auto id = [&](auto held, auto readIt) { es = (in.*readIt)(&held); };
    // Reals read over a value set beforehand (a failed read shows it kept), as exact text.
    auto reals = [&](auto value, auto readIt, auto text) {
        es = (in.*readIt)(&value);
        read = text(value);
    };
    auto xy = [](const auto& v) { return realText(v.x) + realText(v.y); };
    auto xyz = [](const auto& v) { return realText(v.x) + realText(v.y) + realText(v.z); };
    switch (kind) {
    case FiledKind::Bool: integer(false, &ValueListFiler::readBool); break;
    case FiledKind::Int8: integer(Adesk::Int8{-1}, &ValueListFiler::readInt8); break;
    case FiledKind::Int16: integer(Adesk::Int16{-1}, &ValueListFiler::readInt16); break;
    case FiledKind::Int32: integer(Adesk::Int32{-1}, &ValueListFiler::readInt32); break;
    case FiledKind::Int64: integer(Adesk::Int64{-1}, &ValueListFiler::readInt64); break;
    case FiledKind::UInt8: integer(Adesk::UInt8{7}, &ValueListFiler::readUInt8); break;
    case FiledKind::UInt16: integer(Adesk::UInt16{7}, &ValueListFiler::readUInt16); break;
    case FiledKind::UInt32: integer(Adesk::UInt32{7}, &ValueListFiler::readUInt32); break;
    case FiledKind::UInt64: integer(Adesk::UInt64{7}, &ValueListFiler::readUInt64); break;
    case FiledKind::Double: reals(-7.5, &ValueListFiler::readDouble, [](double d) { return realText(d); }); break;
    case FiledKind::Point2d: reals(AcGePoint2d(-1, -2), &ValueListFiler::readPoint2d, xy); break;
    case FiledKind::Vector2d: reals(AcGeVector2d(-1, -2), &ValueListFiler::readVector2d, xy); break;
    case FiledKind::Point3d: reals(AcGePoint3d(-1, -2, -3), &ValueListFiler::readPoint3d, xyz); break;
    case FiledKind::Vector3d: reals(AcGeVector3d(-1, -2, -3), &ValueListFiler::readVector3d, xyz); break;
    case FiledKind::Scale3d:
        reals(AcGeScale3d(-1, -2, -3), &ValueListFiler::readScale3d,
              [](const AcGeScale3d& v) { return realText(v.sx) + realText(v.sy) + realText(v.sz); });
        break;
    case FiledKind::String:
        if (bytes % 2) {
            std::wstring text = L"before";
            es = in.readString(text);
            read = tessarel::cad::filedValueToJson(FiledValue{FiledKind::String, 0, {}, text, {}}).dump();
        } else {
            ACHAR* text = nullptr;
            es = in.readString(&text);
            read = text ? tessarel::cad::filedValueToJson(FiledValue{FiledKind::String, 0, {}, std::wstring(text), {}}).dump()
                        : "null";
            delete[] text;
        }
        break;
    case FiledKind::Handle: {
        AcDbHandle h(5);
        es = in.readAcDbHandle(&h);
        read = std::to_string(h.value());
        break;
    }
    case FiledKind::HardOwnershipId: id(AcDbHardOwnershipId(), &ValueListFiler::readHardOwnershipId); break;
    case FiledKind::SoftOwnershipId: id(AcDbSoftOwnershipId(), &ValueListFiler::readSoftOwnershipId); break;
    case FiledKind::HardPointerId: id(AcDbHardPointerId(), &ValueListFiler::readHardPointerId); break;
    case FiledKind::SoftPointerId: id(AcDbSoftPointerId(), &ValueListFiler::readSoftPointerId); break;
    case FiledKind::BinaryChunk: {
        ads_binary chunk{-1, nullptr};
        es = in.readBChunk(&chunk);
        read = std::to_string(chunk.clen) + (chunk.buf ? std::string(chunk.buf, static_cast<std::size_t>(chunk.clen)) : "null");
        delete[] chunk.buf;
        break;
    }
    case FiledKind::Bytes: {
        std::string buffer(bytes, '-');
        es = in.readBytes(buffer.data(), bytes);
        read = buffer;
        break;
    }
    }
    return std::to_string(static_cast<int>(es)) + ":" + read + " at " + std::to_string(in.position()) +
           (in.atEnd() ? " end" : "");
}

} // namespace

// A filer reading values straight off a tape reads as one over the list of them: values of every
// kind read in order, as other kinds and past the end, with the status that stays after a misread
// and is reset, ids through the resolver, and the values left or all taken back at any place (and
// nothing more to read once all were taken); and so does the drawing file's tape filer, whose reads
// of the kind a value was put as take it in place.
TEST(FilerValueListTest, TapeRead_EachReadGivesWhatTheSameReadOfTheListGives)
{
    std::vector<FiledValue> kinds;
    for (int k = 0; k <= static_cast<int>(FiledKind::Bytes); ++k) {
        FiledValue v;
        v.kind = static_cast<FiledKind>(k);
        v.integer = k % 3 == 0 ? 0 : -k * 1000003;
        v.real = {k * 0.25, -1e300 / (k + 1), k % 2 ? -0.0 : 1e-310};
        if (v.kind == FiledKind::String)
            v.text = std::wstring(static_cast<std::size_t>(k), L'梁') + L"a\"b";
        if (v.kind == FiledKind::BinaryChunk || v.kind == FiledKind::Bytes)
            v.bytes.assign(static_cast<std::size_t>(k % 5) + 2, static_cast<std::uint8_t>('A' + k));
        kinds.push_back(v);
    }
    std::mt19937 rng(51);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    for (int trial = 0; trial < 400; ++trial) {
        SCOPED_TRACE(trial);
        std::vector<FiledValue> values;
        for (std::size_t n = pick(14); n > 0; --n) {
            FiledValue v = kinds[pick(kinds.size())];
            if (pick(3) == 0) {
                v.text = v.kind == FiledKind::String ? std::wstring(pick(90), L'x') : L"";
                v.integer = static_cast<std::int64_t>(rng());
            }
            values.push_back(v);
        }
        tessarel::cad::ValueTape tape;
        for (const FiledValue& v : values)
            tape.put(v);
        // The list as the tape gives it back, the parts a kind does not have empty.
        values = tessarel::cad::valuesOnTape(tape.bytes(), values.size());
        std::string askedOfList, askedOfTape, askedOfTapeFiler;
        auto resolver = [](std::string& asked) {
            return [&asked](AcDbHandle h) {
                asked += std::to_string(h.value()) + ",";
                return AcDbObjectId();
            };
        };
        ValueListFiler list(values, AcDb::kFileFiler, resolver(askedOfList));
        ValueListFiler taped(tape.bytes(), values.size(), AcDb::kFileFiler, resolver(askedOfTape));
        tessarel::cad::ValueTapeFiler tapeFiler(tape.bytes(), values.size(), AcDb::kFileFiler, resolver(askedOfTapeFiler));
        for (std::size_t step = pick(20); step > 0; --step) {
            const std::size_t at = list.position();
            const std::size_t action = pick(20);
            if (action == 0) {
                list.resetFilerStatus();
                taped.resetFilerStatus();
                tapeFiler.resetFilerStatus();
            } else if (action == 1) {
                const std::vector<FiledValue> remaining = list.takeRemaining();
                ASSERT_EQ(taped.takeRemaining(), remaining);
                ASSERT_EQ(tapeFiler.takeRemaining(), remaining);
            } else if (action == 2) {
                const std::vector<FiledValue> all = list.takeValues();
                ASSERT_EQ(taped.takeValues(), all);
                ASSERT_EQ(tapeFiler.takeValues(), all);
            } else {
                const FiledKind kind = at < values.size() && action > 4 ? values[at].kind
                                                                        : static_cast<FiledKind>(pick(kinds.size()));
                const std::size_t bytes = at < values.size() && pick(4) ? values[at].bytes.size() : pick(9);
                const std::string fromList = readAs(list, kind, bytes);
                ASSERT_EQ(readAs(taped, kind, bytes), fromList) << static_cast<int>(kind);
                ASSERT_EQ(readAs(tapeFiler, kind, bytes), fromList) << static_cast<int>(kind);
            }
            ASSERT_EQ(taped.filerStatus(), list.filerStatus());
            ASSERT_EQ(tapeFiler.filerStatus(), list.filerStatus());
        }
        EXPECT_EQ(askedOfTape, askedOfList);
        EXPECT_EQ(askedOfTapeFiler, askedOfList);
    }
}
