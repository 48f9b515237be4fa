#include "cad/DrawingFileFiler.h"

#include <bit>
#include <cstring>

#include "cad/FiledValueJson.h"
#include "cad/FiledIntegerText.h"
#include "filer/FiledValueText.h"

namespace tessarel::cad {

DrawingFileFiler::~DrawingFileFiler()
{
    out_.append(gathered_, static_cast<std::size_t>(end_ - gathered_));
}

void DrawingFileFiler::flush()
{
    out_.append(gathered_, static_cast<std::size_t>(end_ - gathered_));
    end_ = gathered_;
    if (appended_)
        (*appended_)();
}

void DrawingFileFiler::flushForRoom()
{
    flush();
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

char* DrawingFileFiler::Memo::putReal(char* at, double v)
{
    const auto bits = std::bit_cast<std::uint64_t>(v);
    RealText& kept = realTexts_[(bits * 0x9E3779B97F4A7C15ull) >> (64 - kRealTextBits)];
    if (kept.length && kept.bits == bits) {
        // The whole slot: the room holds it, and what lies past the text is written over.
        std::memcpy(at, kept.text.data(), kept.text.size());
        return at + kept.length;
    }
    char* const end = putFiledReal(at, v);
    const auto length = static_cast<std::size_t>(end - at);
    if (length <= kept.text.size()) {
        kept.bits = bits;
        kept.length = static_cast<std::uint8_t>(length);
        std::memcpy(kept.text.data(), at, length);
    }
    return end;
}

template <typename Put>
char* DrawingFileFiler::putRemembered(Memo::Slot* slot, char* at, FiledKind kind, const std::array<std::uint64_t, 3>& bits, Put put)
{
    if (!slot)
        return put(at);
    if (slot->holds(kind, bits)) {
        std::memcpy(at, slot->text.data(), slot->text.size());
        return at + slot->text.size();
    }
    char* const end = put(at);
    slot->hold(kind, bits);
    slot->text.assign(at, static_cast<std::size_t>(end - at));
    return end;
}

namespace {

// A reals' text moved between the memo and the text, both with room for kFiledNumberRoom
// characters: one move of fixed size, which most texts fit, then the rest. What lies past the
// text's end is moved with it and never put.
inline void moveRealsText(char* to, const char* from, std::size_t size)
{
    constexpr std::size_t kFirstMove = 64;
    std::memcpy(to, from, kFirstMove);
    if (size > kFirstMove)
        std::memcpy(to + kFirstMove, from + kFirstMove, size - kFirstMove);
}

} // namespace

char* DrawingFileFiler::putRealsAnew(Memo::Slot* slot, char* at, FiledKind kind, const std::array<std::uint64_t, 3>& bits)
{
    std::array<double, 3> real;
    std::memcpy(real.data(), bits.data(), sizeof real);
    char* const end = memo_ ? putFiledRealsWith(at, kind, real, [this](char* t, double v) { return memo_->putReal(t, v); })
                            : putFiledReals(at, kind, real);
    if (!slot)
        return end;
    slot->hold(kind, bits);
    slot->realsSize = static_cast<std::uint8_t>(end - at);
    moveRealsText(slot->reals.data(), at, slot->realsSize);
    return end;
}

Acad::ErrorStatus DrawingFileFiler::putReals(FiledKind kind, double x, double y, double z)
{
    Memo::Slot* const slot = nextSlot();
    if (char* at = nextGathered(kFiledNumberRoom)) {
        // The reals are told apart by their bits: 0.0 and -0.0 are written apart.
        std::array<std::uint64_t, 3> bits;
        const double real[] = {x, y, z};
        std::memcpy(bits.data(), real, sizeof real);
        // What the slot kept is copied here; anything else is made out of the way, so that this
        // path, taken for most reals, saves no registers.
        if (slot && slot->holds(kind, bits)) {
            moveRealsText(at, slot->reals.data(), slot->realsSize);
            end_ = at + slot->realsSize;
        } else {
            end_ = putRealsAnew(slot, at, kind, bits);
        }
    }
    return filerStatus();
}

Acad::ErrorStatus DrawingFileFiler::putText(std::wstring_view text)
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

} // namespace tessarel::cad
