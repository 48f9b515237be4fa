#include "cad/DrawingFileFiler.h"

#include <cstring>

#include "cad/FiledValueJson.h"
#include "filer/FiledIntegerText.h"
#include "cad/FiledValueWrites.h"

namespace tessarel::cad {

// The functions every value goes through are inline here: a member of this library's exported
// class is otherwise called, not inlined, where it is used.

void DrawingFileFiler::flush()
{
    out_.append(gathered_, static_cast<std::size_t>(end_ - gathered_));
    end_ = gathered_;
}

inline char* DrawingFileFiler::nextGathered(std::size_t room)
{
    // As in the value list, nothing is kept after the first error.
    if (filerStatus() != Acad::eOk)
        return nullptr;
    if (static_cast<std::size_t>(gathered_ + sizeof gathered_ - end_) < room + 1)
        flush();
    if (!first_)
        *end_++ = ',';
    first_ = false;
    return end_;
}

bool DrawingFileFiler::nextOther()
{
    if (filerStatus() != Acad::eOk)
        return false;
    flush();
    if (!first_)
        out_ += ',';
    first_ = false;
    return true;
}

inline DrawingFileFiler::Memo::Slot* DrawingFileFiler::nextSlot()
{
    const std::size_t place = place_++;
    return memo_ && place < Memo::kPlaces ? &memo_->slots_[place] : nullptr;
}

template <typename Put>
char* DrawingFileFiler::putRemembered(Memo::Slot* slot, char* at, FiledKind kind, const std::array<std::uint64_t, 3>& bits, Put put)
{
    if (!slot)
        return put(at);
    // Compared word by word where they stand: a library compare is a call for each value.
    if (slot->held && slot->kind == kind && slot->bits[0] == bits[0] && slot->bits[1] == bits[1] &&
        slot->bits[2] == bits[2]) {
        std::memcpy(at, slot->text.data(), slot->text.size());
        return at + slot->text.size();
    }
    char* const end = put(at);
    slot->held = true;
    slot->kind = kind;
    slot->bits = bits;
    slot->text.assign(at, static_cast<std::size_t>(end - at));
    return end;
}

inline Acad::ErrorStatus DrawingFileFiler::putInteger(FiledKind kind, std::int64_t value)
{
    nextSlot();
    if (char* at = nextGathered(kFiledNumberRoom))
        end_ = putFiledIntegerText(at, kind, value);
    return filerStatus();
}

inline Acad::ErrorStatus DrawingFileFiler::putReals(FiledKind kind, double x, double y, double z)
{
    Memo::Slot* const slot = nextSlot();
    if (char* at = nextGathered(kFiledNumberRoom)) {
        // The reals are told apart by their bits: 0.0 and -0.0 are written apart.
        std::array<std::uint64_t, 3> bits;
        const double real[] = {x, y, z};
        std::memcpy(bits.data(), real, sizeof real);
        end_ = putRemembered(slot, at, kind, bits, [&](char* to) { return putFiledReals(to, kind, {x, y, z}); });
    }
    return filerStatus();
}

inline Acad::ErrorStatus DrawingFileFiler::putText(std::wstring_view text)
{
    Memo::Slot* const slot = nextSlot();
    // Names, layers and empty texts are short: they gather with the numbers around them.
    if (text.size() <= kFiledShortText) {
        if (char* at = nextGathered(kFiledShortTextRoom)) {
            if (slot && !(slot->held && slot->kind == FiledKind::String && slot->source == text)) {
                slot->source = text;
                slot->held = false;
            }
            end_ = putRemembered(slot, at, FiledKind::String, {}, [&](char* to) { return putFiledText(to, text); });
        }
    } else if (nextOther()) {
        appendFiledText(text, out_);
    }
    return filerStatus();
}

// A value given as it is: a proxy writing back the values it was read with.
Acad::ErrorStatus DrawingFileFiler::append(FiledValue value)
{
    nextSlot();
    if (nextOther())
        appendFiledValueJson(value, out_);
    return filerStatus();
}

Acad::ErrorStatus DrawingFileFiler::appendInteger(FiledKind kind, std::int64_t value)
{
    return putInteger(kind, value);
}

Acad::ErrorStatus DrawingFileFiler::appendCoordinates(FiledKind kind, double x, double y, double z)
{
    return putReals(kind, x, y, z);
}

Acad::ErrorStatus DrawingFileFiler::appendText(std::wstring_view text)
{
    return putText(text);
}

Acad::ErrorStatus DrawingFileFiler::appendBytes(FiledKind kind, const std::uint8_t* bytes, std::size_t size)
{
    nextSlot();
    if (nextOther())
        appendFiledBytes(kind, bytes, size, out_);
    return filerStatus();
}

TESSAREL_DEFINE_FILED_VALUE_WRITES(DrawingFileFiler, putInteger, putReals, putText)

} // namespace tessarel::cad
