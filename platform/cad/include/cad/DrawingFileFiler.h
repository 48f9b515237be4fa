#pragma once
// A filer that writes an object's values straight as a drawing file's text of them: each value as
// appendFiledValueJson writes the value a value list keeps for the same call, separated by
// commas. Numbers and short texts gather in the filer and reach the text at flush() (or when it ends). It keeps
// no values, so it reads nothing back. The writes are defined here, and those of integers, ids
// and handles made here, so that code filing many values (the entity library's field tables)
// makes their text inline, its kind known when compiled, once it knows the filer is this one (the
// integer path is forced inline: the compiler would keep some writes as calls).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "cad/FiledIntegerText.h"
#include "cad/FiledValueJson.h"
#include "cad/FiledValueWrites.h"
#include "cad/ValueListFiler.h"

namespace tessarel::cad {

class DrawingFileFiler final : public ValueListFiler {
public:
    // The text of the real or short text each of the first places of an object was last written
    // as, with the value it was written for: the objects of a drawing mostly file at a place what
    // the object before filed there, whose text is then copied instead of made again (an integer's
    // text is made as fast as it is copied). One memo serves the filers of the objects of a
    // document, one after another.
    class Memo {
    public:
        static constexpr std::size_t kPlaces = 128;

    private:
        friend class DrawingFileFiler;
        struct Slot {
            bool held = false;
            FiledKind kind = FiledKind::Bool;
            std::uint8_t realsSize = 0;
            std::array<std::uint64_t, 3> bits{}; // the reals' bits
            std::wstring source;                 // a text
            std::string text;                    // a text's
            // The reals' text, kept in place: it is copied again by a move of fixed size.
            std::array<char, kFiledNumberRoom> reals{};
            static_assert(kFiledNumberRoom <= 255, "the size of the reals' text is kept in a byte");

            // Compared word by word where they stand: a library compare is a call for each value.
            bool holds(FiledKind k, const std::array<std::uint64_t, 3>& b) const
            {
                return held && kind == k && bits[0] == b[0] && bits[1] == b[1] && bits[2] == b[2];
            }
            void hold(FiledKind k, const std::array<std::uint64_t, 3>& b)
            {
                held = true;
                kind = k;
                bits = b;
            }
        };
        std::vector<Slot> slots_ = std::vector<Slot>(kPlaces);

        // The text of each real made where no place kept it, in a slot its bits pick until
        // another real takes the slot: the coordinates at a place change from object to object,
        // but a floor has a few hundred of them.
        struct RealText {
            std::uint64_t bits = 0;
            std::uint8_t length = 0; // none held
            std::array<char, 32> text{};
        };
        static constexpr int kRealTextBits = 10;
        std::vector<RealText> realTexts_ = std::vector<RealText>(std::size_t{1} << kRealTextBits);
        // The real's text (putFiledReal's) at `at`, which has room for 64 characters; answers its end.
        char* putReal(char* at, double v);
    };

    // `appended`, when given, is called each time gathered text reaches `out`, which it may take
    // away: an object of many values (a block of every entity's id) goes on in pieces.
    explicit DrawingFileFiler(std::string& out, Memo* memo = nullptr, const std::function<void()>* appended = nullptr)
        : ValueListFiler({}, AcDb::kFileFiler, {}), out_(out), memo_(memo), appended_(appended)
    {
    }
    // What gathered reaches the text; nothing is handed on from here.
    ~DrawingFileFiler() override;
    DrawingFileFiler(const DrawingFileFiler&) = delete;
    DrawingFileFiler& operator=(const DrawingFileFiler&) = delete;

    // The filer as this class, or null for any other: code filing many values (the entity
    // library's field tables) then calls its writes directly, not through the filer's table. The
    // class's run-time type is the one of this library (its vtable is defined in one place, beside
    // the destructor), so the test is one comparison.
    static DrawingFileFiler* of(AcDbDwgFiler* filer)
    {
        return &typeid(*filer) == &typeid(DrawingFileFiler) ? static_cast<DrawingFileFiler*>(filer) : nullptr;
    }

    // Appends what gathered to the text, then tells `appended`.
    void flush();

    // Numbers and texts are put straight, not through the value list's append functions.
    TESSAREL_FILED_VALUE_WRITES

protected:
    Acad::ErrorStatus append(FiledValue value) override;
    Acad::ErrorStatus appendInteger(FiledKind kind, std::int64_t value) override;
    Acad::ErrorStatus appendCoordinates(FiledKind kind, double x, double y, double z) override;
    Acad::ErrorStatus appendText(std::wstring_view text) override;
    Acad::ErrorStatus appendBytes(FiledKind kind, const std::uint8_t* bytes, std::size_t size) override;

private:
    // Where the text of a number or a short text goes, with room for `room` characters, or null
    // when nothing may be written now (after an error); the comma before every value but the
    // first is put there.
    [[gnu::always_inline]] char* nextGathered(std::size_t room)
    {
        // As in the value list, nothing is kept after the first error.
        if (ValueListFiler::filerStatus() != Acad::eOk)
            return nullptr;
        if (static_cast<std::size_t>(gathered_ + sizeof gathered_ - end_) < room + 1) [[unlikely]]
            flushForRoom();
        // The comma is put in any case: before the first value the value itself covers it.
        char* const at = end_;
        *at = ',';
        const bool first = first_;
        first_ = false;
        return at + (first ? 0 : 1);
    }
    // Out of the way of the writes, so that each keeps to a few registers and saves none.
    [[gnu::noinline, gnu::cold]] void flushForRoom();
    // The same for any other value, which goes to the text itself.
    bool nextOther();
    // The memo's slot of the value being written, if the memo keeps its place; moves to the next place.
    [[gnu::always_inline]] Memo::Slot* nextSlot()
    {
        const std::size_t place = place_++;
        return memo_ && place < Memo::kPlaces ? &memo_->slots_[place] : nullptr;
    }
    // Puts the slot's text at `at` when it was written for this value, otherwise the text `put`
    // puts, remembered in the slot.
    template <typename Put>
    char* putRemembered(Memo::Slot* slot, char* at, FiledKind kind, const std::array<std::uint64_t, 3>& bits, Put put);
    // The text of reals the slot (if any) did not keep for them, then kept in it in place.
    [[gnu::noinline]] char* putRealsAnew(Memo::Slot* slot, char* at, FiledKind kind, const std::array<std::uint64_t, 3>& bits);
    // What the append functions and the writes above come down to.
    [[gnu::always_inline]] Acad::ErrorStatus putInteger(FiledKind kind, std::int64_t value)
    {
        nextSlot();
        if (char* at = nextGathered(kFiledNumberRoom))
            end_ = putFiledIntegerText(at, kind, value);
        return ValueListFiler::filerStatus();
    }
    Acad::ErrorStatus putReals(FiledKind kind, double x, double y, double z);
    Acad::ErrorStatus putText(std::wstring_view text);

    std::string& out_;
    Memo* memo_ = nullptr;
    const std::function<void()>* appended_ = nullptr;
    std::size_t place_ = 0;
    bool first_ = true;
    char gathered_[4096];
    char* end_ = gathered_;
};

TESSAREL_DEFINE_INLINE_FILED_VALUE_WRITES(DrawingFileFiler, putInteger, putReals, putText)

} // namespace tessarel::cad
