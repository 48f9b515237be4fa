#pragma once
// A DWG filer over a list of filed values: writes append to the list, reads take the values back
// in order. The drawing file, proxies, copies and undo records all file objects through it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "cad/AcDbFiler.h"
#include "cad/FiledValue.h"
#include "cad/ValueTape.h"

// The writes of numbers and texts of a filer of filed values, declared alike by each filer that
// files them its own way (their definitions: cad/FiledValueWrites.h).
#define TESSAREL_FILED_VALUE_WRITES                                                                                    \
    Acad::ErrorStatus writeBool(bool value) override;                                                                  \
    Acad::ErrorStatus writeInt8(Adesk::Int8 value) override;                                                           \
    Acad::ErrorStatus writeInt16(Adesk::Int16 value) override;                                                         \
    Acad::ErrorStatus writeInt32(Adesk::Int32 value) override;                                                         \
    Acad::ErrorStatus writeInt64(Adesk::Int64 value) override;                                                         \
    Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) override;                                                         \
    Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override;                                                       \
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override;                                                       \
    Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) override;                                                       \
    Acad::ErrorStatus writeDouble(double value) override;                                                              \
    Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override;                                                 \
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override;                                                 \
    Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) override;                                               \
    Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override;                                               \
    Acad::ErrorStatus writeScale3d(const AcGeScale3d& value) override;                                                 \
    Acad::ErrorStatus writeString(const ACHAR* value) override;                                                        \
    Acad::ErrorStatus writeString(const std::wstring& value) override;                                                 \
    Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& value) override;                                               \
    Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& value) override;                                 \
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& value) override;                                 \
    Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& value) override;                                     \
    Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& value) override;

// The reads of integers of a filer of filed values: X(read, its kind, its type) for each.
#define TESSAREL_FILED_INTEGER_READS(X)                                                                                \
    X(readInt8, Int8, Adesk::Int8)                                                                                     \
    X(readInt16, Int16, Adesk::Int16)                                                                                  \
    X(readInt32, Int32, Adesk::Int32)                                                                                  \
    X(readInt64, Int64, Adesk::Int64)                                                                                  \
    X(readUInt8, UInt8, Adesk::UInt8)                                                                                  \
    X(readUInt16, UInt16, Adesk::UInt16)                                                                               \
    X(readUInt32, UInt32, Adesk::UInt32)                                                                               \
    X(readUInt64, UInt64, Adesk::UInt64)

namespace tessarel::cad {

class PackedBytes;

class ValueListFiler : public AcDbDwgFiler {
public:
    // How a filed handle becomes an id when read (ids of objects not read yet included).
    using IdResolver = std::function<AcDbObjectId(AcDbHandle)>;

    explicit ValueListFiler(AcDb::FilerType type = AcDb::kCopyFiler);
    ValueListFiler(FiledValues values, AcDb::FilerType type, IdResolver resolver);
    // Reads the `count` values put on a value tape (cad/ValueTape.h) straight from it, as from
    // the list of them; the tape outlives the filer.
    ValueListFiler(std::string_view tape, std::size_t count, AcDb::FilerType type, IdResolver resolver);
    // The values written, or given to read from a list.
    const FiledValues& values() const { return values_; }
    FiledValues takeValues();
    // The index of the next value read.
    std::size_t position() const { return next_; }
    bool atEnd() const { return next_ >= count(); }
    // Appends a value as it is (a proxy writing back what it read).
    Acad::ErrorStatus writeFiledValue(const FiledValue& value) { return append(value); }
    // The values not read yet, which count as read afterwards.
    FiledValues takeRemaining();

    AcDb::FilerType filerType() const override { return type_; }
    Acad::ErrorStatus filerStatus() const override { return status_; }
    void setFilerStatus(Acad::ErrorStatus status) override { status_ = status; }
    void resetFilerStatus() override { status_ = Acad::eOk; }

    Acad::ErrorStatus readBool(bool* value) override;
    Acad::ErrorStatus readInt8(Adesk::Int8* value) override;
    Acad::ErrorStatus readInt16(Adesk::Int16* value) override;
    Acad::ErrorStatus readInt32(Adesk::Int32* value) override;
    Acad::ErrorStatus readInt64(Adesk::Int64* value) override;
    Acad::ErrorStatus readUInt8(Adesk::UInt8* value) override;
    Acad::ErrorStatus readUInt16(Adesk::UInt16* value) override;
    Acad::ErrorStatus readUInt32(Adesk::UInt32* value) override;
    Acad::ErrorStatus readUInt64(Adesk::UInt64* value) override;
    Acad::ErrorStatus readDouble(double* value) override;
    Acad::ErrorStatus readPoint2d(AcGePoint2d* value) override;
    Acad::ErrorStatus readPoint3d(AcGePoint3d* value) override;
    Acad::ErrorStatus readVector2d(AcGeVector2d* value) override;
    Acad::ErrorStatus readVector3d(AcGeVector3d* value) override;
    Acad::ErrorStatus readScale3d(AcGeScale3d* value) override;
    Acad::ErrorStatus readString(ACHAR** value) override;
    Acad::ErrorStatus readString(std::wstring& value) override;
    Acad::ErrorStatus readAcDbHandle(AcDbHandle* value) override;
    Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* value) override;
    Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* value) override;
    Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* value) override;
    Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* value) override;
    Acad::ErrorStatus readBChunk(ads_binary* value) override;
    Acad::ErrorStatus readBytes(void* buffer, std::size_t size) override;

    TESSAREL_FILED_VALUE_WRITES
    Acad::ErrorStatus writeBChunk(const ads_binary& value) override;
    Acad::ErrorStatus writeBytes(const void* buffer, std::size_t size) override;

protected:
    // A copy filer whose writes go packed into `packed` instead of the list (which stays empty): the
    // base of the filer that packs its numbers and texts itself (PackingFiler).
    explicit ValueListFiler(PackedBytes& packed);
    // What every write comes down to, by the kind of value: a value as it is; an integer of a kind
    // (Bool, the integers, a handle and an id as its handle's value); reals of a kind (Double in
    // x, a point, vector or scale); a text; bytes of a kind. Each keeps nothing after an error.
    virtual Acad::ErrorStatus append(FiledValue value);
    virtual Acad::ErrorStatus appendInteger(FiledKind kind, std::int64_t value);
    virtual Acad::ErrorStatus appendCoordinates(FiledKind kind, double x, double y, double z);
    virtual Acad::ErrorStatus appendText(std::wstring_view text);
    virtual Acad::ErrorStatus appendBytes(FiledKind kind, const std::uint8_t* bytes, std::size_t size);

    // The reads of a value on a tape put as the kind asked for (any id kind for an id), with no
    // fault before it: each takes the value and answers true; otherwise it reads nothing and
    // answers false, and the read of that kind answers (ValueTapeFiler's inline reads).
    bool takeIntegerOnTape(FiledKind kind, std::int64_t& value)
    {
        if (!nextOnTapeIs(kind))
            return false;
        tapeAt_ = takeInteger(tape_, tapeAt_, value);
        ++next_;
        return true;
    }
    bool takeRealsOnTape(FiledKind kind, double* reals, std::size_t count)
    {
        if (!nextOnTapeIs(kind))
            return false;
        tapeAt_ = takeReals(tape_, tapeAt_, reals, count);
        ++next_;
        return true;
    }
    bool takeTextOnTape(std::wstring& text)
    {
        if (!nextOnTapeIs(FiledKind::String))
            return false;
        tapeAt_ = takeText(tape_, tapeAt_, text);
        ++next_;
        return true;
    }
    bool takeIdOnTape(AcDbObjectId& id)
    {
        if (status_ != Acad::eOk || next_ >= tapeCount_ || !isIdKind(kindOnTape(tape_, tapeAt_)))
            return false;
        std::int64_t h = 0;
        tapeAt_ = takeInteger(tape_, tapeAt_, h);
        ++next_;
        id = (h == 0 || !resolver_) ? AcDbObjectId() : resolver_(AcDbHandle(static_cast<std::uint64_t>(h)));
        return true;
    }

private:
    bool nextOnTapeIs(FiledKind kind) const
    {
        return status_ == Acad::eOk && next_ < tapeCount_ && kindOnTape(tape_, tapeAt_) == kind;
    }
    // The next value when it can be read as `kind`; otherwise sets the status (eEndOfFile past the
    // end, eFilerError for a value of another kind) and answers null.
    const FiledValue* take(FiledKind kind);
    // take()'s checks: true when the next value can be read as `kind`, which it leaves next.
    bool nextReadableAs(FiledKind kind);
    std::size_t count() const { return tape_.data() ? tapeCount_ : values_.size(); }
    Acad::ErrorStatus readId(AcDbObjectId& id);
    Acad::ErrorStatus readInteger(FiledKind kind, std::int64_t& value);
    Acad::ErrorStatus readCoordinates(FiledKind kind, double* xyz, int count);

    AcDb::FilerType type_;
    FiledValues values_;
    PackedBytes* packed_ = nullptr;
    std::size_t next_ = 0;
    Acad::ErrorStatus status_ = Acad::eOk;
    IdResolver resolver_;
    // A tape read straight: its values, the place of the next one and the value taken last.
    std::string_view tape_;
    std::size_t tapeCount_ = 0;
    std::size_t tapeAt_ = 0;
    FiledValue taken_;
};

} // namespace tessarel::cad
