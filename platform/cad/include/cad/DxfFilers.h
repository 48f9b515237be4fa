#pragma once
// The DXF filers of the stand-in: one writes the items an object files as ASCII DXF text, the
// other gives back the items of one object read from DXF text.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "cad/AcDbFiler.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"
#include "cad/DxfCodeTables.h"

namespace tessarel::cad {

namespace dxf {
struct Pair;
}

// The status and error message both filers keep.
class DxfFilerBase : public AcDbDxfFiler {
public:
    AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
    Acad::ErrorStatus filerStatus() const override { return status_; }
    void resetFilerStatus() override;
    Acad::ErrorStatus setError(Acad::ErrorStatus status, const ACHAR* format, ...) override;
    const std::wstring& errorMessage() const override { return message_; }

protected:
    Acad::ErrorStatus status_ = Acad::eOk;
    std::wstring message_;
};

namespace dxf {

// A text known when compiled (a class's name as its subclass marker) with its value line: its
// characters are ASCII and no line break, as the compiler checks, so the line is each narrowed.
template <std::size_t N>
struct KnownText {
    consteval KnownText(const wchar_t (&text)[N]) : wide(text)
    {
        for (std::size_t i = 0; i + 1 < N; ++i) {
            if (text[i] < 1 || text[i] > 0x7F || text[i] == L'\n' || text[i] == L'\r')
                throw "a known text is ASCII on one line";
            line[i] = static_cast<char>(text[i]);
        }
        line[N - 1] = '\n';
        if (text[N - 1] != 0)
            throw "a known text ends with its null";
    }
    const wchar_t* wide;
    char line[N]{}; // the characters and the line end
};

} // namespace dxf

// Numbers are written inline where the writer is called as this class (the entity library's
// field tables call it so): their group codes are then known when compiled, and the pair is a few
// moves. The writes of numbers are forced inline there: the compiler would keep some as calls.
class DxfTextWriter final : public DxfFilerBase {
public:
    DxfTextWriter();
    ~DxfTextWriter() override;

    // The filer as this class, or null for any other. The class's run-time type is the one of
    // this library (its vtable is defined in one place, beside the destructor), so the test is one
    // comparison.
    static DxfTextWriter* of(AcDbDxfFiler* filer)
    {
        return &typeid(*filer) == &typeid(DxfTextWriter) ? static_cast<DxfTextWriter*>(filer) : nullptr;
    }

    // The length of the text written so far, without gathering it.
    std::size_t size() const { return text_.size() + pendingLength_; }
    // The text written so far (UTF-8).
    const std::string& text() const
    {
        gather();
        return text_;
    }
    std::string& text()
    {
        gather();
        return text_;
    }

    // A writer has nothing to read: these answer eNotApplicable / false.
    Acad::ErrorStatus readItem(resbuf* item) override;
    Acad::ErrorStatus pushBackItem() override;
    bool atEOF() override { return true; }
    bool atSubclassData(const ACHAR*) override { return false; }
    bool atExtendedData() override { return false; }
    bool atEndOfObject() override { return true; }

    Acad::ErrorStatus writeItem(const resbuf& item) override;
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const ACHAR* value) override;
    [[gnu::always_inline]] Acad::ErrorStatus writeItem(AcDb::DxfCode code, bool value) override { return writeInteger(code, value ? 1 : 0); }
    [[gnu::always_inline]] Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::Int8 value) override { return writeInteger(code, value); }
    [[gnu::always_inline]] Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::Int16 value) override { return writeInteger(code, value); }
    [[gnu::always_inline]] Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::Int32 value) override { return writeInteger(code, value); }
    [[gnu::always_inline]] Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::UInt8 value) override { return writeInteger(code, value); }
    [[gnu::always_inline]] Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::UInt16 value) override { return writeInteger(code, value); }
    [[gnu::always_inline]] Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::UInt32 value) override { return writeInteger(code, value); }
    [[gnu::always_inline]] Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::Int64 value) override { return writeInteger(code, value); }
    [[gnu::always_inline]] Acad::ErrorStatus writeItem(AcDb::DxfCode code, double value) override { return writeReal(code, value); }
    [[gnu::always_inline]] Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcGePoint2d& value) override
    {
        const double xy[2] = {value.x, value.y};
        return writeCoordinates<2>(code, xy);
    }
    [[gnu::always_inline]] Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcGePoint3d& value) override
    {
        const double xyz[3] = {value.x, value.y, value.z};
        return writeCoordinates<3>(code, xyz);
    }
    [[gnu::always_inline]] Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcGeVector3d& value) override
    {
        const double xyz[3] = {value.x, value.y, value.z};
        return writeCoordinates<3>(code, xyz);
    }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcDbObjectId& value) override;
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcDbHandle& value) override;
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const ads_binary& value) override;
    // The same as writeItem(code, text.wide), its value line copied as it was made when compiled.
    template <std::size_t N>
    Acad::ErrorStatus writeKnownText(AcDb::DxfCode code, const dxf::KnownText<N>& text)
    {
        if (watched_ && code == AcDb::kDxfSubclass) [[unlikely]]
            subclassMarker(text.wide);
        const dxf::ValueType t = dxf::tabledTypeOf(code);
        if (status_ != Acad::eOk || (t != dxf::ValueType::String && t != dxf::ValueType::Handle) ||
            N > kShortText + 1) [[unlikely]]
            return writeMadeText(code, text.wide);
        char* at = room(dxf::kCodeLineChars + N);
        const std::size_t codeLength = dxf::putTabledCodeLine(at, code);
        std::memcpy(at + codeLength, text.line, N);
        pendingLength_ += codeLength + N;
        return status_;
    }
    // Pairs another writer made (its text), written as they are: a name written for many objects
    // is made once. A subclass watch does not see them.
    Acad::ErrorStatus writeMadePairs(std::string_view pairs);

    // Items that belong at the end of one subclass's items, put there as the items are written:
    // `atEnd` is called once, right before the first subclass marker written after the marker of
    // `subclass` (the items it writes go in there), or by endSubclassWatch when no marker followed.
    // Nothing is called when the subclass's marker never comes. `atEnd` outlives the watch.
    void watchSubclassEnd(const ACHAR* subclass, const std::function<void()>& atEnd)
    {
        watched_ = subclass;
        watchedBegun_ = false;
        atWatchedEnd_ = &atEnd;
    }
    // The end of the watched object's items: `atEnd` is called here if the subclass is still open
    // and `closeOpen` says so. The watch ends either way.
    void endSubclassWatch(bool closeOpen)
    {
        const bool open = watched_ && watchedBegun_;
        watched_ = nullptr;
        if (open && closeOpen)
            (*atWatchedEnd_)();
    }

private:
    // Whether a code's values are written as integers.
    static constexpr bool isIntegerType(dxf::ValueType t)
    {
        return t == dxf::ValueType::Int16 || t == dxf::ValueType::Int32 || t == dxf::ValueType::Int64 ||
               t == dxf::ValueType::Bool;
    }
    // A subclass marker about to be written, while a subclass is watched.
    void subclassMarker(const ACHAR* name);
    // Inline in the writer's own source: each item's entry point makes its pair without a further
    // call.
    inline Acad::ErrorStatus writeText(int code, std::string_view value);
    // A number by its code's type: an integer code takes a real as its whole part, a real code an
    // integer as a real.
    [[gnu::always_inline]] Acad::ErrorStatus writeInteger(int code, long long integer)
    {
        // Flags and counts: a tabled code, a value of the table, room at the pending end.
        if (status_ == Acad::eOk && code >= 0 && code < dxf::kTabledCodes &&
            isIntegerType(dxf::kTypeOfCode[static_cast<std::size_t>(code)]) && integer >= dxf::kFirstSixColumns &&
            integer < dxf::kFirstSixColumns + static_cast<long long>(dxf::kSixColumns.size()) &&
            pendingLength_ + 2 * 8 <= kPending) [[likely]] {
            putShortPair(code, dxf::kSixColumns[static_cast<std::size_t>(integer - dxf::kFirstSixColumns)].data(), 7);
            return Acad::eOk;
        }
        return writeAnyInteger(code, integer);
    }
    [[gnu::always_inline]] Acad::ErrorStatus writeReal(int code, double real)
    {
        // Zeros: most reals of a floor.
        if (status_ == Acad::eOk && std::bit_cast<std::uint64_t>(real) == 0 && code >= 0 && code < dxf::kTabledCodes &&
            pendingLength_ + 2 * 8 <= kPending) [[likely]] {
            const dxf::ValueType t = dxf::kTypeOfCode[static_cast<std::size_t>(code)];
            if (t == dxf::ValueType::Real || t == dxf::ValueType::Point) {
                putShortPair(code, "0.0\n\0\0\0", 4);
                return Acad::eOk;
            }
        }
        return writeAnyReal(code, real);
    }
    // The same for any code and value: the two above make the pairs met most (small integers,
    // zeros) themselves and hand every other to these.
    Acad::ErrorStatus writeAnyInteger(int code, long long integer);
    Acad::ErrorStatus writeAnyReal(int code, double real);
    // A pair of a tabled code and a text of up to seven characters and its line end, given as the
    // eight bytes to copy, at the pending end, which has room for it.
    [[gnu::always_inline]] void putShortPair(int code, const char* text, std::size_t textLength)
    {
        char* at = pending_.data() + pendingLength_;
        const dxf::CodeLine& line = dxf::kCodeLines[static_cast<std::size_t>(code)];
        std::memcpy(at, line.text, sizeof line.text);
        std::memcpy(at + line.length, text, 8);
        pendingLength_ += line.length + textLength;
    }
    template <int Count>
    [[gnu::always_inline]] Acad::ErrorStatus writeCoordinates(int code, const double* xyz)
    {
        if (status_ != Acad::eOk)
            return status_;
        if (dxf::tabledTypeOf(code) != dxf::ValueType::Point)
            return status_ = Acad::eInvalidDxfCode;
        char* const start = room(Count * (dxf::kCodeLineChars + dxf::kRealChars + 1));
        char* at = start;
        // The point codes end below 1014 and are tabled with their y and z codes. Each axis in
        // line: the pairs of a point are a floor's most.
        auto axis = [&](int a) {
            const dxf::CodeLine& line = dxf::kCodeLines[static_cast<std::size_t>(code + 10 * a)];
            std::memcpy(at, line.text, sizeof line.text);
            at += line.length;
            at += putReal(at, xyz[a]);
            *at++ = '\n';
        };
        axis(0);
        axis(1);
        if constexpr (Count == 3)
            axis(2);
        pendingLength_ += static_cast<std::size_t>(at - start);
        return status_;
    }
    // A real's text at `at`, which has room for dxf::kRealChars; answers its length.
    [[gnu::always_inline]] std::size_t putReal(char* at, double real)
    {
        const auto bits = std::bit_cast<std::uint64_t>(real);
        if (bits == 0) {
            std::memcpy(at, "0.0", 3);
            return 3;
        }
        MadeReal& made = madeReals_[(bits * 0x9E3779B97F4A7C15ull) >> (64 - kMadeRealBits)];
        if (made.bits != bits) [[unlikely]]
            return makeReal(made, at, real);
        // The whole slot: the room holds it, and what lies past the text is written over.
        std::memcpy(at, made.text.data(), made.text.size());
        return made.length;
    }
    // A text that is not ASCII or is long: made UTF-8 whole (and kept when short).
    Acad::ErrorStatus writeMadeText(int code, const ACHAR* value);
    // Whether the text is the one last made UTF-8 by the text entry point.
    bool sameAsLastMade(const ACHAR* value) const;

    // Pairs are made in `pending_` and moved to the text a few kilobytes at a time, and whenever
    // the text is asked for: appending each pair to the string costs more than making it.
    static constexpr std::size_t kPending = 8192;
    // Where `bytes` more can be written, the pending ones moved to the text first if need be.
    char* room(std::size_t bytes)
    {
        if (pendingLength_ + bytes > kPending)
            gather();
        return pending_.data() + pendingLength_;
    }
    void gather() const
    {
        if (pendingLength_) {
            text_.append(pending_.data(), pendingLength_);
            pendingLength_ = 0;
        }
    }

    // The texts of reals other than zero, each kept in a slot its bits pick until another real
    // takes the slot: a floor's few hundred lengths and coordinates come again and again.
    struct MadeReal {
        std::uint64_t bits = 0; // none: a zero is told by its bits and written at once
        std::size_t length = 0;
        std::array<char, 24> text{}; // the longest shortest text of a double
    };
    static constexpr int kMadeRealBits = 8;
    std::array<MadeReal, std::size_t{1} << kMadeRealBits> madeReals_{};
    // A nonzero real not in its slot: its text at `at`, kept in the slot when it fits.
    std::size_t makeReal(MadeReal& made, char* at, double real);

    // Nearly every text of a drawing is short: made UTF-8 where its pair is made.
    static constexpr std::size_t kShortText = 64;
    // The short text that was made UTF-8 last and its value line without the line end.
    std::wstring lastMade_;
    std::string lastMadeLine_;

    mutable std::string text_;
    mutable std::size_t pendingLength_ = 0;
    std::array<char, kPending> pending_;
    const ACHAR* watched_ = nullptr;
    bool watchedBegun_ = false;
    const std::function<void()>* atWatchedEnd_ = nullptr;
};

// Reads the items of one object: the pairs [begin, end) of a parsed DXF text (the object's own
// "0" pair excluded).
class DxfItemReader : public DxfFilerBase {
public:
    DxfItemReader(const std::vector<dxf::Pair>& pairs, std::size_t begin, std::size_t end);
    ~DxfItemReader() override;

    std::size_t position() const { return next_; }

    // Points read as one item: a code 10 item takes the 20 and 30 items that follow it. Handle
    // codes give their hexadecimal text in rstring. A value that does not read as its code's type
    // answers eInvalidResBuf; past the end eEndOfFile.
    Acad::ErrorStatus readItem(resbuf* item) override;
    Acad::ErrorStatus pushBackItem() override;
    bool atEOF() override { return next_ >= end_; }
    bool atSubclassData(const ACHAR* subClassName) override;
    bool atExtendedData() override;
    bool atEndOfObject() override { return atEOF(); }

    // A reader writes nothing: these answer eNotApplicable.
    Acad::ErrorStatus writeItem(const resbuf& item) override;
    Acad::ErrorStatus writeItem(AcDb::DxfCode, const ACHAR*) override;
    Acad::ErrorStatus writeItem(AcDb::DxfCode, bool) override;
    Acad::ErrorStatus writeItem(AcDb::DxfCode, Adesk::Int8) override;
    Acad::ErrorStatus writeItem(AcDb::DxfCode, Adesk::Int16) override;
    Acad::ErrorStatus writeItem(AcDb::DxfCode, Adesk::Int32) override;
    Acad::ErrorStatus writeItem(AcDb::DxfCode, Adesk::UInt8) override;
    Acad::ErrorStatus writeItem(AcDb::DxfCode, Adesk::UInt16) override;
    Acad::ErrorStatus writeItem(AcDb::DxfCode, Adesk::UInt32) override;
    Acad::ErrorStatus writeItem(AcDb::DxfCode, Adesk::Int64) override;
    Acad::ErrorStatus writeItem(AcDb::DxfCode, double) override;
    Acad::ErrorStatus writeItem(AcDb::DxfCode, const AcGePoint2d&) override;
    Acad::ErrorStatus writeItem(AcDb::DxfCode, const AcGePoint3d&) override;
    Acad::ErrorStatus writeItem(AcDb::DxfCode, const AcGeVector3d&) override;
    Acad::ErrorStatus writeItem(AcDb::DxfCode, const AcDbObjectId&) override;
    Acad::ErrorStatus writeItem(AcDb::DxfCode, const AcDbHandle&) override;
    Acad::ErrorStatus writeItem(AcDb::DxfCode, const ads_binary&) override;

private:
    const std::vector<dxf::Pair>& pairs_;
    std::size_t next_;
    std::size_t end_;
    std::size_t lastStart_ = static_cast<std::size_t>(-1);
    std::wstring text_;          // the last text item's value
    std::vector<char> binary_;   // the last binary item's value
};

} // namespace tessarel::cad
