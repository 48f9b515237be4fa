/*
 * Turns typed values into DXF pairs, a code line followed by a value line, and reads such pairs
 * back into result buffers. The writer checks a value against the type of its code, builds the
 * pair in the space room() gives and makes it count by adding to pendingLength_; pieces too large
 * for that go to text_ after a gather(), so that pairs stay in order. Once status_ is not eOk,
 * writes add nothing until it is reset. The reader moves next_ over a range of pairs and owns the
 * text and bytes its items point to. Each side answers eNotApplicable to the other's calls.
 */
#include "cad/DxfFilers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "cad/AcDbHandle.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"
#include "cad/DxfText.h"
#include "cad/DxfCodeTables.h"
#include "cad/HandleHex.h"
#include "win32/Utf8.h"
#include "win32/Utf8Buffer.h"

AcDbDxfFiler::~AcDbDxfFiler() = default;

namespace tessarel::cad {

using dxf::ValueType;

namespace {

// The messages follow the CString::Format rules: %s takes wide text. The C library's wide printf
// takes wide text only as %ls, so plain %s (and %S) are rewritten before formatting.
std::wstring formatMessage(const ACHAR* format, va_list args)
{
    if (!format)
        return {};
    std::wstring fmt;
    for (const ACHAR* p = format; *p; ++p) {
        fmt.push_back(*p);
        if (*p != L'%')
            continue;
        // Past the percent sign there are three cases: "%%" is copied as it is, "%-8s" becomes
        // "%-8ls", and other conversions keep their letter. In "%ls" the l is copied here and the
        // s by the next round as plain text, so it comes out unchanged.
        ++p;
        if (*p == L'%') {
            fmt.push_back(*p);
            continue;
        }
        // The test of *p is needed: wcschr also finds the terminating zero, and the loop would run
        // past the end of the format.
        while (*p && std::wcschr(L"-+ #0123456789.*", *p))
            fmt.push_back(*p++);
        if (*p == L's' || *p == L'S') {
            fmt += L"ls";
        } else if (*p) {
            fmt.push_back(*p);
        } else {
            // The format ended inside a conversion. Leaving the loop here keeps its ++p from
            // stepping over the terminator.
            break;
        }
    }
    std::vector<wchar_t> buffer(256);
    // vswprintf gives only a negative number when the buffer is too small, not the size it needs,
    // so the buffer grows fourfold from 256 up to 262144 characters. If that fails too, the
    // rewritten format itself is the message. Each try uses up its argument list, hence the copy.
    for (;;) {
        va_list copy;
        va_copy(copy, args);
        int n = std::vswprintf(buffer.data(), buffer.size(), fmt.c_str(), copy);
        va_end(copy);
        if (n >= 0)
            return std::wstring(buffer.data(), static_cast<size_t>(n));
        if (buffer.size() > 65536)
            return fmt;
        buffer.resize(buffer.size() * 4);
    }
}

// The y and z codes that follow a point's x code.
int pointFollowCode(int code, int axis) { return code + 10 * axis; }

} // namespace

void DxfFilerBase::resetFilerStatus()
{
    status_ = Acad::eOk;
    message_.clear();
}

// Keeps both the status and its formatted message, and returns the status so that a caller can
// report and return in one statement. A null format leaves the message empty.
Acad::ErrorStatus DxfFilerBase::setError(Acad::ErrorStatus status, const ACHAR* format, ...)
{
    va_list args;
    va_start(args, format);
    message_ = formatMessage(format, args);
    va_end(args);
    return status_ = status;
}

// ---------------------------------------------------------------- writer

namespace {

using dxf::putTabledCodeLine;
using dxf::tabledTypeOf;

// Both upper-case hex digits of each of `count` bytes at `hex`. Sixteen bytes at a time where the
// processor has 16-byte integer vectors: a chunk of proxy graphics is up to 127 bytes, and every
// member has some.
void putHex(char* hex, const char* bytes, std::size_t count)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    // The gap between '9' and 'A' is 7, added only past 9: nibble 11 gives '0' + 11 + 7, which is
    // 'B'.
    const __m128i low = _mm_set1_epi8(0x0F), nine = _mm_set1_epi8(9), zero = _mm_set1_epi8('0'),
                  letters = _mm_set1_epi8('A' - '0' - 10);
    // Digits of nibbles 0..15: '0' + n, and 'A' - 10 + n past 9.
    auto digits = [&](__m128i nibbles) {
        const __m128i past9 = _mm_cmpgt_epi8(nibbles, nine);
        return _mm_add_epi8(_mm_add_epi8(nibbles, zero), _mm_and_si128(past9, letters));
    };
    auto sixteen = [&](std::size_t from) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + from));
        // The shift works on 16-bit lanes, so bits of the neighbouring byte come into the upper
        // half of some bytes; the mask removes them.
        const __m128i high = _mm_and_si128(_mm_srli_epi16(v, 4), low), lowNibbles = _mm_and_si128(v, low);
        // The high digit of each byte comes first.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(hex + 2 * from), digits(_mm_unpacklo_epi8(high, lowNibbles)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(hex + 2 * from + 16), digits(_mm_unpackhi_epi8(high, lowNibbles)));
    };
    for (; i + 16 <= count; i += 16)
        sixteen(i);
    // The last few bytes of a longer chunk as the sixteen that end it, over digits already written.
    if (i < count && count >= 16) {
        // With 20 bytes, the loop wrote bytes 0 to 15 and this takes bytes 4 to 19. Digits 8 to 31
        // are written twice with the same values, and nothing is read or written past the end.
        // Chunks under 16 bytes can't do this and go through the table below.
        sixteen(count - 16);
        return;
    }
#endif
    static constexpr auto kHexOf = [] {
        constexpr char digits[] = "0123456789ABCDEF";
        std::array<std::array<char, 2>, 256> pairs{};
        for (std::size_t b = 0; b < pairs.size(); ++b)
            pairs[b] = {digits[b >> 4], digits[b & 15]};
        return pairs;
    }();
    // The cast to unsigned char keeps bytes of 0x80 and above from becoming negative indexes where
    // char is signed.
    for (; i < count; ++i)
        std::memcpy(hex + 2 * i, kHexOf[static_cast<unsigned char>(bytes[i])].data(), 2);
}

// A value is one line of the file: its line breaks become spaces.
void unbreak(char* value, std::size_t length)
{
    // Each break found is overwritten, so the next search may start at the same place. The length
    // stays the same ("a\r\nb" becomes "a", two spaces, "b"), and callers rely on that for the
    // lengths they already hold.
    for (char* at = value; (at = static_cast<char*>(std::memchr(at, '\n', static_cast<std::size_t>(value + length - at))));)
        *at = ' ';
    for (char* at = value; (at = static_cast<char*>(std::memchr(at, '\r', static_cast<std::size_t>(value + length - at))));)
        *at = ' ';
}

} // namespace

DxfTextWriter::DxfTextWriter() = default;
DxfTextWriter::~DxfTextWriter() = default;

Acad::ErrorStatus DxfTextWriter::readItem(resbuf*) { return Acad::eNotApplicable; }
Acad::ErrorStatus DxfTextWriter::pushBackItem() { return Acad::eNotApplicable; }

// Writes a value that is already UTF-8, for String and Handle codes only. A code of another type
// sets status_, which stops the writes after it as well.
inline Acad::ErrorStatus DxfTextWriter::writeText(int code, std::string_view value)
{
    if (status_ != Acad::eOk)
        return status_;
    ValueType t = tabledTypeOf(code);
    if (t != ValueType::String && t != ValueType::Handle)
        return status_ = Acad::eInvalidDxfCode;
    constexpr std::size_t kLongest = 512;
    if (value.size() > kLongest) {
        // Pairs still pending must reach the text before this one is appended to it, or the file's
        // order would change.
        gather();
        dxf::appendPair(text_, code, value);
        // The value sits just before the final line feed of the text, so its start is counted back
        // from the end. The line feed itself is left out, as it ends the pair.
        unbreak(text_.data() + text_.size() - 1 - value.size(), value.size());
        return status_;
    }
    char* at = room(dxf::kCodeLineChars + kLongest + 1);
    std::size_t length = putTabledCodeLine(at, code);
    if (!value.empty())
        std::memcpy(at + length, value.data(), value.size());
    unbreak(at + length, value.size());
    length += value.size();
    at[length++] = '\n';
    // Until this addition the pair doesn't count, so a method may give up on a half-made one and
    // the next write goes over it.
    pendingLength_ += length;
    return status_;
}

Acad::ErrorStatus DxfTextWriter::writeAnyInteger(int code, long long integer)
{
    if (status_ != Acad::eOk)
        return status_;
    const ValueType t = tabledTypeOf(code);
    // Integers are accepted for real codes and written as reals: 40 with the integer 5 goes
    // through writeAnyReal as 5.0. The way back, a real given for an integer code, is in
    // writeAnyReal; the two tests exclude each other, so the calls can't go round in circles.
    if (t == ValueType::Real)
        return writeAnyReal(code, static_cast<double>(integer));
    if (!isIntegerType(t))
        return status_ = Acad::eInvalidDxfCode;
    char* at = room(dxf::kCodeLineChars + dxf::kRealChars + 1);
    std::size_t length = putTabledCodeLine(at, code);
    length += dxf::putRightAligned(at + length, integer, 6);
    at[length++] = '\n';
    pendingLength_ += length;
    return status_;
}

Acad::ErrorStatus DxfTextWriter::writeAnyReal(int code, double real)
{
    if (status_ != Acad::eOk)
        return status_;
    const ValueType t = tabledTypeOf(code);
    // A point's x code also takes the x alone.
    if (t != ValueType::Real && t != ValueType::Point) {
        // The conversion cuts the fraction off: 2.9 for code 70 is written as 2.
        if (isIntegerType(t))
            return writeAnyInteger(code, static_cast<long long>(real));
        return status_ = Acad::eInvalidDxfCode;
    }
    char* at = room(dxf::kCodeLineChars + dxf::kRealChars + 1);
    std::size_t length = putTabledCodeLine(at, code);
    length += putReal(at + length, real);
    at[length++] = '\n';
    pendingLength_ += length;
    return status_;
}

// Puts the real's text at the given place and keeps a copy in made, with the bits that identify
// the number; 0.0 and -0.0 have different bits and so count as different. A text too long for made
// is still put, and made keeps the number it had.
std::size_t DxfTextWriter::makeReal(MadeReal& made, char* at, double real)
{
    const std::size_t length = dxf::putReal(at, real);
    if (length > made.text.size())
        return length;
    made.bits = std::bit_cast<std::uint64_t>(real);
    made.length = length;
    std::memcpy(made.text.data(), at, length);
    return length;
}

// The type of the code decides which member of the union is read, so the caller must have filled
// that one: code 40 reads rreal, 70 reads rint and 90 reads rlong.
Acad::ErrorStatus DxfTextWriter::writeItem(const resbuf& item)
{
    int code = item.restype;
    switch (tabledTypeOf(code)) {
    case ValueType::String:
    case ValueType::Handle: return writeItem(static_cast<AcDb::DxfCode>(code), item.resval.rstring);
    case ValueType::Real: return writeReal(code, item.resval.rreal);
    case ValueType::Point: return writeCoordinates<3>(code, item.resval.rpoint);
    case ValueType::Int16:
    case ValueType::Bool: return writeInteger(code, item.resval.rint);
    case ValueType::Int32: return writeInteger(code, item.resval.rlong);
    case ValueType::Int64: return writeInteger(code, item.resval.mnInt64);
    case ValueType::Binary: return writeItem(static_cast<AcDb::DxfCode>(code), item.resval.rbinary);
    case ValueType::Unknown: break;
    }
    return status_ = Acad::eInvalidDxfCode;
}

// Follows the subclass markers while one is watched. Markers are compared until the watched name
// comes; the next marker after it, whatever its name, ends the watch and runs the callback.
void DxfTextWriter::subclassMarker(const ACHAR* name)
{
    if (!watchedBegun_) {
        watchedBegun_ = std::wcscmp(name, watched_) == 0;
        return;
    }
    // Cleared before the call, so that markers written by the callback are not watched in turn.
    watched_ = nullptr;
    (*atWatchedEnd_)();
}

Acad::ErrorStatus DxfTextWriter::writeItem(AcDb::DxfCode code, const ACHAR* value)
{
    if (!value)
        value = L"";
    // This comes before the marker is put, so the callback runs while the watched subclass's pairs
    // are the last ones written.
    if (watched_ && code == AcDb::kDxfSubclass) [[unlikely]]
        subclassMarker(value);
    // Names and markers are mostly ASCII: copied as they are while their end is looked for, four
    // characters a round, line breaks made spaces on the way. Any other text is measured and made
    // UTF-8 whole, unless it is the one made last (a layer's name on entity after entity).
    const ValueType t = tabledTypeOf(code);
    if (status_ == Acad::eOk && (t == ValueType::String || t == ValueType::Handle)) {
        static constexpr auto kAsciiOnALine = [] {
            std::array<char, 128> line{};
            for (std::size_t c = 0; c < line.size(); ++c)
                line[c] = c == '\n' || c == '\r' ? ' ' : static_cast<char>(c);
            return line;
        }();
        // A round may take three characters past kShort: the room holds four bytes each.
        char* at = room(dxf::kCodeLineChars + 4 * kShortText + 1);
        const std::size_t codeLength = putTabledCodeLine(at, code);
        char* line = at + codeLength;
        std::size_t n = 0;
        auto ascii = [&](std::size_t i) {
            const auto c = static_cast<std::uint32_t>(value[i]);
            // One unsigned comparison refuses both ends: 0 wraps round to the largest value, and
            // 128 gives 0x7F. Only 1 to 127 pass.
            if (c - 1 >= 0x7F)
                return false;
            line[i] = kAsciiOnALine[c];
            return true;
        };
        // The && chain stops at the terminator, so nothing behind it is read.
        while (n <= kShortText && ascii(n) && ascii(n + 1) && ascii(n + 2) && ascii(n + 3))
            n += 4;
        while (n <= kShortText + 3 && ascii(n))
            ++n;
        // Stopping at the terminator means the whole value was ASCII and its line is complete.
        // Otherwise what was put is not counted, and the paths below start the value again.
        if (n <= kShortText + 3 && value[n] == 0) {
            line[n] = '\n';
            pendingLength_ += codeLength + n + 1;
            return status_;
        }
        // Only texts of up to kShortText characters are remembered, so a longer ASCII start can't
        // belong to one. The kept line already has its breaks replaced and is copied over the
        // characters put above.
        if (n <= kShortText && sameAsLastMade(value)) {
            std::memcpy(line, lastMadeLine_.data(), lastMadeLine_.size());
            line[lastMadeLine_.size()] = '\n';
            pendingLength_ += codeLength + lastMadeLine_.size() + 1;
            return status_;
        }
    }
    return writeMadeText(code, value);
}

// Takes what the quick path above left: long texts, texts with characters outside ASCII, and calls
// that writeText has to refuse because of the status or the code.
[[gnu::noinline]] Acad::ErrorStatus DxfTextWriter::writeMadeText(int code, const ACHAR* value)
{
    const std::wstring_view text = value;
    if (text.size() > kShortText)
        return writeText(code, toUtf8(text));
    // A character takes at most four bytes in UTF-8, so a text of kShortText characters fits.
    char utf8[4 * kShortText];
    const std::size_t length = toUtf8(text, utf8);
    const ValueType t = tabledTypeOf(code);
    // A text is remembered only if it will be written. Its breaks are replaced first, because a
    // later repeat copies the line without looking at it again.
    if (status_ == Acad::eOk && (t == ValueType::String || t == ValueType::Handle)) {
        unbreak(utf8, length);
        lastMade_.assign(text);
        lastMadeLine_.assign(utf8, length);
    }
    return writeText(code, {utf8, length});
}

bool DxfTextWriter::sameAsLastMade(const ACHAR* value) const
{
    // Compared up to the first difference: a shorter value is not read past its end.
    const std::size_t length = lastMade_.size();
    std::size_t i = 0;
    while (i < length && value[i] == lastMade_[i])
        ++i;
    // Both must end together: with "é1" remembered, "é12" agrees for two characters but goes on.
    // An empty lastMade_ means that nothing is remembered and matches nothing.
    return i == length && value[i] == 0 && length;
}

Acad::ErrorStatus DxfTextWriter::writeItem(AcDb::DxfCode code, const AcDbObjectId& value)
{
    // A null id is written as a default handle, and handle() is not called on it.
    return writeItem(code, value.isNull() ? AcDbHandle() : value.handle());
}

Acad::ErrorStatus DxfTextWriter::writeItem(AcDb::DxfCode code, const AcDbHandle& value)
{
    if (tabledTypeOf(code) != ValueType::Handle && status_ == Acad::eOk)
        return status_ = Acad::eInvalidDxfCode;
    if (status_ != Acad::eOk)
        return status_;
    // The digits are made where the pair is made.
    char* at = room(dxf::kCodeLineChars + kHandleHexChars + 1);
    // The inner call runs first: it puts the code line and returns its length, which is where the
    // digits start.
    char* end = putHandleHex(at + putTabledCodeLine(at, code), value.value());
    *end++ = '\n';
    pendingLength_ += static_cast<std::size_t>(end - at);
    return status_;
}

Acad::ErrorStatus DxfTextWriter::writeItem(AcDb::DxfCode code, const ads_binary& value)
{
    if (tabledTypeOf(code) != ValueType::Binary) {
        if (status_ == Acad::eOk)
            status_ = Acad::eInvalidDxfCode;
        return status_;
    }
    if (status_ != Acad::eOk)
        return status_;
    // The hex digits go straight where the pair is made: a chunk of proxy graphics is up to 127
    // bytes, and every member has some. A longer value goes to the text itself.
    const auto bytes = static_cast<std::size_t>(std::max<short>(value.clen, 0));
    // An upper bound, not the exact length: code lines differ in length, and a tabled one is
    // copied as a block of eight characters whatever its length.
    const std::size_t pairLength = dxf::kCodeLineChars + 2 * bytes + 1;
    char* at = nullptr;
    if (pairLength <= kPending) {
        at = room(pairLength);
    } else {
        gather();
        text_.resize(text_.size() + pairLength);
        // Taken after the resize, which may move the text and leave earlier pointers dangling.
        at = text_.data() + text_.size() - pairLength;
    }
    std::size_t length = putTabledCodeLine(at, code);
    putHex(at + length, value.buf, bytes);
    length += 2 * bytes;
    at[length++] = '\n';
    // Only what was really put counts. Three bytes under code 310 make 4 + 6 + 1 = 11 characters,
    // and room reserved beyond that is given back.
    if (pairLength <= kPending)
        pendingLength_ += length;
    else
        text_.resize(text_.size() - pairLength + length);
    return status_;
}

// Takes text that already consists of whole pairs with their line feeds. Codes, types and line
// breaks are not checked here, so the caller answers for them.
Acad::ErrorStatus DxfTextWriter::writeMadePairs(std::string_view pairs)
{
    if (status_ != Acad::eOk)
        return status_;
    if (pairs.size() > kPending) {
        gather();
        text_.append(pairs);
        return status_;
    }
    std::memcpy(room(pairs.size()), pairs.data(), pairs.size());
    pendingLength_ += pairs.size();
    return status_;
}

// ---------------------------------------------------------------- reader

DxfItemReader::DxfItemReader(const std::vector<dxf::Pair>& pairs, std::size_t begin, std::size_t end)
    : pairs_(pairs), next_(begin), end_(std::min(end, pairs.size()))
{
}

DxfItemReader::~DxfItemReader() = default;

// Reads one item, which is one pair or, for a point, up to three. Strings and binary data in the
// item point into text_ and binary_: they belong to the reader, and the next item of the same kind
// replaces them.
Acad::ErrorStatus DxfItemReader::readItem(resbuf* item)
{
    if (next_ >= end_)
        return Acad::eEndOfFile;
    // Set before the value is parsed, so an item that failed to parse can be pushed back too.
    lastStart_ = next_;
    const dxf::Pair& pair = pairs_[next_++];
    // The zeros matter for points: one without a z pair is returned with z = 0.
    std::memset(&item->resval, 0, sizeof item->resval);
    item->rbnext = nullptr;
    item->restype = static_cast<short>(pair.code);
    const char* begin = pair.value.c_str();
    char* stop = nullptr;
    auto readReal = [&](const std::string& s, double& v) {
        v = std::strtod(s.c_str(), &stop);
        // The number must reach the end of the value. Leading blanks, as in right-aligned
        // integers, are skipped by strtod and strtoll, but "1.5x" is refused.
        return !s.empty() && stop && *stop == '\0';
    };
    auto readInteger = [&](long long& v) {
        v = std::strtoll(begin, &stop, 10);
        return !pair.value.empty() && stop && *stop == '\0';
    };
    long long integer = 0;
    switch (dxf::valueTypeOf(pair.code)) {
    case ValueType::String:
    case ValueType::Handle:
        text_ = fromUtf8(pair.value);
        item->resval.rstring = text_.data();
        return Acad::eOk;
    case ValueType::Real:
        return readReal(pair.value, item->resval.rreal) ? Acad::eOk : Acad::eInvalidResBuf;
    case ValueType::Point:
        if (!readReal(pair.value, item->resval.rpoint[0]))
            return Acad::eInvalidResBuf;
        for (int axis = 1; axis < 3; ++axis) {
            // For code 10 the y must follow as 20 and the z as 30. A pair with another code is
            // left for the next read, and the range's end is respected even between a point's
            // pairs.
            if (next_ < end_ && pairs_[next_].code == pointFollowCode(pair.code, axis)) {
                if (!readReal(pairs_[next_++].value, item->resval.rpoint[axis]))
                    return Acad::eInvalidResBuf;
            } else if (axis == 1) {
                return Acad::eInvalidResBuf; // a point needs its y
            }
        }
        return Acad::eOk;
    case ValueType::Int16:
    case ValueType::Bool:
        if (!readInteger(integer))
            return Acad::eInvalidResBuf;
        item->resval.rint = static_cast<short>(integer);
        return Acad::eOk;
    case ValueType::Int32:
        if (!readInteger(integer))
            return Acad::eInvalidResBuf;
        item->resval.rlong = static_cast<std::int32_t>(integer);
        return Acad::eOk;
    case ValueType::Int64:
        if (!readInteger(integer))
            return Acad::eInvalidResBuf;
        item->resval.mnInt64 = integer;
        return Acad::eOk;
    case ValueType::Binary: {
        if (pair.value.size() % 2)
            return Acad::eInvalidResBuf;
        binary_.clear();
        for (size_t i = 0; i < pair.value.size(); i += 2) {
            unsigned byte = 0;
            auto [end, ec] = std::from_chars(begin + i, begin + i + 2, byte, 16);
            // Both characters must be used: "4F" gives 79, while "4G" parses as 4 but stops one
            // character early and is refused.
            if (ec != std::errc() || end != begin + i + 2)
                return Acad::eInvalidResBuf;
            binary_.push_back(static_cast<char>(byte));
        }
        item->resval.rbinary.clen = static_cast<short>(binary_.size());
        item->resval.rbinary.buf = binary_.data();
        return Acad::eOk;
    }
    case ValueType::Unknown: break;
    }
    return Acad::eInvalidDxfCode;
}

// Goes back by one item only; the mark is then cleared, and a second call without a read between
// returns eNotApplicable. A point goes back to its x pair, so it is read again whole.
Acad::ErrorStatus DxfItemReader::pushBackItem()
{
    if (lastStart_ == static_cast<std::size_t>(-1))
        return Acad::eNotApplicable;
    next_ = lastStart_;
    lastStart_ = static_cast<std::size_t>(-1);
    return Acad::eOk;
}

// Steps over the marker only if it names the given class, so a caller can try one name after
// another from the same place. A marker that was taken can be given back with pushBackItem.
bool DxfItemReader::atSubclassData(const ACHAR* subClassName)
{
    if (next_ >= end_ || pairs_[next_].code != AcDb::kDxfSubclass || !subClassName ||
        fromUtf8(pairs_[next_].value) != subClassName)
        return false;
    lastStart_ = next_++;
    return true;
}

// Only looks: the application name stays the next item to read.
bool DxfItemReader::atExtendedData()
{
    return next_ < end_ && pairs_[next_].code == AcDb::kDxfRegAppName;
}

// The reader refuses writes through the return value alone and leaves its own status and position
// as they were.
Acad::ErrorStatus DxfItemReader::writeItem(const resbuf&) { return Acad::eNotApplicable; }
Acad::ErrorStatus DxfItemReader::writeItem(AcDb::DxfCode, const ACHAR*) { return Acad::eNotApplicable; }
Acad::ErrorStatus DxfItemReader::writeItem(AcDb::DxfCode, bool) { return Acad::eNotApplicable; }
Acad::ErrorStatus DxfItemReader::writeItem(AcDb::DxfCode, Adesk::Int8) { return Acad::eNotApplicable; }
Acad::ErrorStatus DxfItemReader::writeItem(AcDb::DxfCode, Adesk::Int16) { return Acad::eNotApplicable; }
Acad::ErrorStatus DxfItemReader::writeItem(AcDb::DxfCode, Adesk::Int32) { return Acad::eNotApplicable; }
Acad::ErrorStatus DxfItemReader::writeItem(AcDb::DxfCode, Adesk::UInt8) { return Acad::eNotApplicable; }
Acad::ErrorStatus DxfItemReader::writeItem(AcDb::DxfCode, Adesk::UInt16) { return Acad::eNotApplicable; }
Acad::ErrorStatus DxfItemReader::writeItem(AcDb::DxfCode, Adesk::UInt32) { return Acad::eNotApplicable; }
Acad::ErrorStatus DxfItemReader::writeItem(AcDb::DxfCode, Adesk::Int64) { return Acad::eNotApplicable; }
Acad::ErrorStatus DxfItemReader::writeItem(AcDb::DxfCode, double) { return Acad::eNotApplicable; }
Acad::ErrorStatus DxfItemReader::writeItem(AcDb::DxfCode, const AcGePoint2d&) { return Acad::eNotApplicable; }
Acad::ErrorStatus DxfItemReader::writeItem(AcDb::DxfCode, const AcGePoint3d&) { return Acad::eNotApplicable; }
Acad::ErrorStatus DxfItemReader::writeItem(AcDb::DxfCode, const AcGeVector3d&) { return Acad::eNotApplicable; }
Acad::ErrorStatus DxfItemReader::writeItem(AcDb::DxfCode, const AcDbObjectId&) { return Acad::eNotApplicable; }
Acad::ErrorStatus DxfItemReader::writeItem(AcDb::DxfCode, const AcDbHandle&) { return Acad::eNotApplicable; }
Acad::ErrorStatus DxfItemReader::writeItem(AcDb::DxfCode, const ads_binary&) { return Acad::eNotApplicable; }

} // namespace tessarel::cad
