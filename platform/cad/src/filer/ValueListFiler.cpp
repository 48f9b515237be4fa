/*
 * Files values in order and reads them back in that order, from a list or a tape of bytes; when
 * writing, a packed buffer can take the list's place. Each read passes through nextReadableAs(),
 * which checks the status, the end and the kind before anything is consumed, and then advances
 * next_, together with tapeAt_ on a tape. Reads and writes share status_: the first error stays,
 * later reads return it and later appends are dropped, so a caller can check once after a run of
 * calls.
 */
#include "cad/ValueListFiler.h"

#include <cstring>
#include <utility>

#include "cad/AcGePoint2d.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeScale3d.h"
#include "cad/AcGeVector2d.h"
#include "cad/AcGeVector3d.h"
#include "cad/FiledValuePacking.h"
#include "cad/ValueTape.h"
#include "cad/FiledValueWrites.h"

AcDbDwgFiler::~AcDbDwgFiler() = default;

namespace tessarel::cad {

namespace {

// Kept out of line, so the code that grows the list exists once and not in each write that calls
// it.
[[gnu::noinline]] void listInteger(FiledValues& values, FiledKind kind, std::int64_t value)
{
    FiledValue& v = values.emplace_back();
    v.kind = kind;
    v.integer = value;
}

[[gnu::noinline]] void listCoordinates(FiledValues& values, FiledKind kind, double x, double y, double z)
{
    FiledValue& v = values.emplace_back();
    v.kind = kind;
    v.real = {x, y, z};
}

[[gnu::noinline]] void listText(FiledValues& values, std::wstring_view text)
{
    FiledValue& v = values.emplace_back();
    v.kind = FiledKind::String;
    v.text = text;
}

// Integers of one width read back whatever their signedness, as from a binary file.
int integerWidth(FiledKind kind)
{
    switch (kind) {
    // Zero keeps Bool out of the width match in readableAs(), so a Bool reads back only as a Bool.
    case FiledKind::Bool: return 0;
    case FiledKind::Int8:
    case FiledKind::UInt8: return 1;
    case FiledKind::Int16:
    case FiledKind::UInt16: return 2;
    case FiledKind::Int32:
    case FiledKind::UInt32: return 4;
    case FiledKind::Int64:
    case FiledKind::UInt64: return 8;
    default: return -1;
    }
}

// Any id kind serves for any other. Integers match by width: an Int16 is readable as UInt16 (2 and
// 2) but not as Int32 (2 and 4). Other kinds must be the same, so a Point3d does not read as a
// Vector3d.
bool readableAs(FiledKind written, FiledKind wanted)
{
    if (written == wanted)
        return true;
    if (isIdKind(written) && isIdKind(wanted))
        return true;
    int w = integerWidth(wanted);
    return w > 0 && integerWidth(written) == w;
}

} // namespace

ValueListFiler::ValueListFiler(AcDb::FilerType type) : type_(type)
{
    // Room for the values of a member entity written whole, taken in one allocation instead of
    // growing through half a dozen.
    values_.reserve(64);
}

// Only the address of packed is kept, so it must outlive the writes. No list room is reserved,
// since append() and appendBytes() send their values to the packed bytes.
ValueListFiler::ValueListFiler(PackedBytes& packed) : type_(AcDb::kCopyFiler), packed_(&packed) {}

// The resolver may be empty: readId() then gives a default id whatever the handle.
ValueListFiler::ValueListFiler(FiledValues values, AcDb::FilerType type, IdResolver resolver)
    : type_(type), values_(std::move(values)), resolver_(std::move(resolver))
{
}

// The tape is viewed, not copied, so its bytes must stay alive and in place while it is read. A
// non-null data() is what tells the other methods to read from the tape and not from the list.
ValueListFiler::ValueListFiler(std::string_view tape, std::size_t count, AcDb::FilerType type, IdResolver resolver)
    : type_(type), resolver_(std::move(resolver)), tape_(tape), tapeCount_(count)
{
}

// Gives up all the values from the first, including those already read, and puts the reading
// position back to the start. status_ is left as it is.
FiledValues ValueListFiler::takeValues()
{
    next_ = 0;
    if (tape_.data()) {
        // Taken, the tape is left as a list of none, as a list is once moved away.
        const std::string_view tape = std::exchange(tape_, {});
        tapeAt_ = 0;
        return valuesOnTape(tape, std::exchange(tapeCount_, 0));
    }
    return std::move(values_);
}

// Returns only the values not yet read: with ten filed and three read, the last seven. After an
// error the result is empty. Values of a list are copied, so unlike takeValues() this leaves
// values_ whole.
FiledValues ValueListFiler::takeRemaining()
{
    FiledValues rest;
    if (status_ == Acad::eOk && next_ < count()) {
        if (tape_.data())
            rest = valuesOnTape(tape_.substr(tapeAt_), tapeCount_ - next_);
        else
            rest.assign(values_.begin() + static_cast<std::ptrdiff_t>(next_), values_.end());
    }
    // tapeAt_ can stay behind, because nextReadableAs() compares next_ with count() before it
    // looks at the tape; a read after this ends with eEndOfFile.
    next_ = count();
    return rest;
}

// Every read comes down to take(): it and the reads of a kind are inline here, or each read
// would call them (members of an exported class are not inlined where they are defined).
inline bool ValueListFiler::nextReadableAs(FiledKind kind)
{
    if (status_ != Acad::eOk)
        return false;
    if (next_ >= count()) {
        status_ = Acad::eEndOfFile;
        return false;
    }
    // The kind is looked up only once next_ is known to be in range; past the last value there is
    // none to read.
    const FiledKind written = tape_.data() ? kindOnTape(tape_, tapeAt_) : values_[next_].kind;
    if (!readableAs(written, kind)) {
        // The value is not consumed: next_ and tapeAt_ still stand on it.
        status_ = Acad::eFilerError;
        return false;
    }
    return true;
}

// On a tape the pointer leads to taken_, which the next take() overwrites, so the caller must copy
// what it needs before reading on. Null means that status_ holds the reason.
inline const FiledValue* ValueListFiler::take(FiledKind kind)
{
    if (!nextReadableAs(kind))
        return nullptr;
    if (tape_.data()) {
        tapeAt_ = takeValue(tape_, tapeAt_, taken_);
        ++next_;
        return &taken_;
    }
    return &values_[next_++];
}

// A kind read as another is one of the same parts (an integer, or as many reals), so a value on a
// tape is read as the kind asked for.
inline Acad::ErrorStatus ValueListFiler::readInteger(FiledKind kind, std::int64_t& value)
{
    // On failure value is left untouched, and the public reads keep that promise towards their
    // callers.
    if (!nextReadableAs(kind))
        return status_;
    if (tape_.data()) {
        tapeAt_ = takeInteger(tape_, tapeAt_, value);
        ++next_;
    } else {
        value = values_[next_++].integer;
    }
    return status_;
}

// xyz needs room for count reals, from 1 to 3, and count must be the number the kind has.
// Coordinate kinds match only themselves, so the value found has as many reals as asked for.
inline Acad::ErrorStatus ValueListFiler::readCoordinates(FiledKind kind, double* xyz, int count)
{
    if (!nextReadableAs(kind))
        return status_;
    if (tape_.data()) {
        tapeAt_ = takeReals(tape_, tapeAt_, xyz, static_cast<std::size_t>(count));
        ++next_;
    } else {
        std::memcpy(xyz, values_[next_++].real.data(), sizeof(double) * static_cast<std::size_t>(count));
    }
    return status_;
}

inline Acad::ErrorStatus ValueListFiler::readId(AcDbObjectId& id)
{
    std::int64_t h = 0;
    // Asking for one id kind is enough for all four id reads, since readableAs() lets the id kinds
    // stand for each other.
    if (readInteger(FiledKind::HardPointerId, h) != Acad::eOk)
        return status_;
    // Handle 0 and a missing resolver both give a default id, and the read still counts as
    // successful.
    id = (h == 0 || !resolver_) ? AcDbObjectId() : resolver_(AcDbHandle(static_cast<std::uint64_t>(h)));
    return status_;
}

Acad::ErrorStatus ValueListFiler::readBool(bool* value)
{
    std::int64_t v = 0;
    if (readInteger(FiledKind::Bool, v) == Acad::eOk)
        *value = v != 0;
    return status_;
}

// Each generated read narrows the 64-bit value to the type asked for: 65535 filed as UInt16 and
// read into a signed 16-bit type comes back as -1.
#define TESSAREL_READ_INTEGER(Name, Kind, Type)                                                    \
    Acad::ErrorStatus ValueListFiler::Name(Type* value)                                             \
    {                                                                                              \
        std::int64_t v = 0;                                                                        \
        if (readInteger(FiledKind::Kind, v) == Acad::eOk)                                          \
            *value = static_cast<Type>(v);                                                         \
        return status_;                                                                            \
    }
TESSAREL_FILED_INTEGER_READS(TESSAREL_READ_INTEGER)
#undef TESSAREL_READ_INTEGER

Acad::ErrorStatus ValueListFiler::readDouble(double* value)
{
    return readCoordinates(FiledKind::Double, value, 1);
}

// The coordinates go through a local array, so a failed read leaves *value as it was. The other
// point, vector and scale reads work alike.
Acad::ErrorStatus ValueListFiler::readPoint2d(AcGePoint2d* value)
{
    double c[2];
    if (readCoordinates(FiledKind::Point2d, c, 2) == Acad::eOk)
        *value = AcGePoint2d(c[0], c[1]);
    return status_;
}

Acad::ErrorStatus ValueListFiler::readPoint3d(AcGePoint3d* value)
{
    double c[3];
    if (readCoordinates(FiledKind::Point3d, c, 3) == Acad::eOk)
        *value = AcGePoint3d(c[0], c[1], c[2]);
    return status_;
}

Acad::ErrorStatus ValueListFiler::readVector2d(AcGeVector2d* value)
{
    double c[2];
    if (readCoordinates(FiledKind::Vector2d, c, 2) == Acad::eOk)
        *value = AcGeVector2d(c[0], c[1]);
    return status_;
}

Acad::ErrorStatus ValueListFiler::readVector3d(AcGeVector3d* value)
{
    double c[3];
    if (readCoordinates(FiledKind::Vector3d, c, 3) == Acad::eOk)
        *value = AcGeVector3d(c[0], c[1], c[2]);
    return status_;
}

Acad::ErrorStatus ValueListFiler::readScale3d(AcGeScale3d* value)
{
    double c[3];
    if (readCoordinates(FiledKind::Scale3d, c, 3) == Acad::eOk)
        *value = AcGeScale3d(c[0], c[1], c[2]);
    return status_;
}

// The caller owns the new array and must free it with delete[]; on failure *value is not set.
Acad::ErrorStatus ValueListFiler::readString(ACHAR** value)
{
    std::wstring text;
    if (readString(text) == Acad::eOk) {
        *value = new ACHAR[text.size() + 1];
        // One more than the size takes the terminator along: a text of three characters copies
        // four.
        std::memcpy(*value, text.c_str(), sizeof(ACHAR) * (text.size() + 1));
    }
    return status_;
}

Acad::ErrorStatus ValueListFiler::readString(std::wstring& value)
{
    if (tape_.data()) {
        // Straight from the tape, without a value between.
        if (nextReadableAs(FiledKind::String)) {
            tapeAt_ = takeText(tape_, tapeAt_, value);
            ++next_;
        }
        return status_;
    }
    if (const FiledValue* v = take(FiledKind::String))
        value = v->text;
    return status_;
}

Acad::ErrorStatus ValueListFiler::readAcDbHandle(AcDbHandle* value)
{
    std::int64_t v = 0;
    if (readInteger(FiledKind::Handle, v) == Acad::eOk)
        *value = AcDbHandle(static_cast<std::uint64_t>(v));
    return status_;
}

Acad::ErrorStatus ValueListFiler::readHardOwnershipId(AcDbHardOwnershipId* value)
{
    return readId(*value);
}

Acad::ErrorStatus ValueListFiler::readSoftOwnershipId(AcDbSoftOwnershipId* value)
{
    return readId(*value);
}

Acad::ErrorStatus ValueListFiler::readHardPointerId(AcDbHardPointerId* value)
{
    return readId(*value);
}

Acad::ErrorStatus ValueListFiler::readSoftPointerId(AcDbSoftPointerId* value)
{
    return readId(*value);
}

// The caller owns buf, which comes from new[] and is one byte longer than the chunk; that last
// byte is left unset. An empty chunk still yields a buffer.
Acad::ErrorStatus ValueListFiler::readBChunk(ads_binary* value)
{
    if (const FiledValue* v = take(FiledKind::BinaryChunk)) {
        value->clen = static_cast<short>(v->bytes.size());
        value->buf = new char[v->bytes.size() + 1];
        std::memcpy(value->buf, v->bytes.data(), v->bytes.size());
    }
    return status_;
}

Acad::ErrorStatus ValueListFiler::readBytes(void* buffer, std::size_t size)
{
    const FiledValue* v = take(FiledKind::Bytes);
    if (!v)
        return status_;
    // The length must match exactly. Here take() has already consumed the value, unlike on a wrong
    // kind, but the error set now stops the reads that follow anyway.
    if (v->bytes.size() != size)
        return status_ = Acad::eFilerError;
    std::memcpy(buffer, v->bytes.data(), size);
    return status_;
}

Acad::ErrorStatus ValueListFiler::append(FiledValue value)
{
    if (status_ == Acad::eOk) {
        if (packed_)
            packed_->put(value);
        else
            values_.push_back(std::move(value));
    }
    return status_;
}

// Numbers are filed in place: a value built beside the list and moved in costs its text's move.
// A packing filer packs its numbers and texts itself: these fill the list.
Acad::ErrorStatus ValueListFiler::appendInteger(FiledKind kind, std::int64_t value)
{
    if (status_ == Acad::eOk) {
        listInteger(values_, kind, value);
    }
    return status_;
}

Acad::ErrorStatus ValueListFiler::appendCoordinates(FiledKind kind, double x, double y, double z)
{
    if (status_ == Acad::eOk) {
        listCoordinates(values_, kind, x, y, z);
    }
    return status_;
}

// A text is filed in place, copied once.
Acad::ErrorStatus ValueListFiler::appendText(std::wstring_view text)
{
    if (status_ == Acad::eOk) {
        listText(values_, text);
    }
    return status_;
}

Acad::ErrorStatus ValueListFiler::appendBytes(FiledKind kind, const std::uint8_t* bytes, std::size_t size)
{
    if (status_ == Acad::eOk && packed_) {
        // Packs straight from the caller's bytes without building a FiledValue; the zeros and the
        // empty text fill the parts that bytes do not use.
        packed_->put(kind, 0, 0.0, 0.0, 0.0, {}, bytes, size);
        return status_;
    }
    FiledValue v;
    v.kind = kind;
    // An empty chunk can come with a null pointer, which is then not touched.
    if (size > 0)
        v.bytes.assign(bytes, bytes + size);
    return append(std::move(v));
}

TESSAREL_DEFINE_FILED_VALUE_WRITES(ValueListFiler, appendInteger, appendCoordinates, appendText)

Acad::ErrorStatus ValueListFiler::writeBChunk(const ads_binary& value)
{
    // A negative clen must not reach the cast to size_t, where -1 would become the largest size
    // there is. Such a chunk, or one without a buffer, is filed as an empty one, so the reader
    // still finds a value in its place.
    const bool any = value.clen > 0 && value.buf;
    return appendBytes(FiledKind::BinaryChunk, reinterpret_cast<const std::uint8_t*>(value.buf),
                       any ? static_cast<std::size_t>(value.clen) : 0);
}
Acad::ErrorStatus ValueListFiler::writeBytes(const void* buffer, std::size_t size)
{
    return appendBytes(FiledKind::Bytes, static_cast<const std::uint8_t*>(buffer), size);
}

} // namespace tessarel::cad
