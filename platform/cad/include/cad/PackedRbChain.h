#pragma once
// A result-buffer chain packed into words, the form an Xrecord keeps a chain it is handed
// packed: the item count, then per item a head word (the type code, and how the value is kept)
// and the value in steps of four bytes, a text's characters with their end. A writer that
// knows each item's value type builds it item by item, with no item or text of its own.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <memory>
#include <vector>

#include "cad/AdsDefs.h"

namespace tessarel::cad {

class PackedRbChain {
public:
    static constexpr std::uint32_t kText = 1u << 16; // a text follows: its length, its characters
    static constexpr std::uint32_t kBytesShift = 18; // otherwise: how many bytes of the value follow
    static constexpr std::uint32_t kNoText = 0xFFFFFFFFu;

    // Each for the codes whose value is of that type.
    void addInt16(short code, short value) { addValue(code, &value, sizeof value); }
    void addInt32(short code, std::int32_t value) { addValue(code, &value, sizeof value); }
    void addReal(short code, double value) { addValue(code, &value, sizeof value); }
    void addPoint(short code, const double point[3]) { addValue(code, point, 3 * sizeof(double)); }
    void addText(short code, const ACHAR* text)
    {
        static_assert(sizeof(ACHAR) == sizeof(std::uint32_t));
        const std::size_t n = text ? std::wcslen(text) + 1 : 0;
        std::uint32_t* at = grow(2 + n);
        at[0] = static_cast<std::uint16_t>(code) | kText;
        at[1] = text ? static_cast<std::uint32_t>(n) : kNoText;
        if (n)
            std::memcpy(at + 2, text, n * sizeof(ACHAR));
    }

    // The words made, the item count first, in a block of their size (the chain is empty again).
    std::unique_ptr<std::uint32_t[]> take()
    {
        auto words = std::make_unique_for_overwrite<std::uint32_t[]>(size_ + 1);
        words[0] = items_;
        std::copy(data(), data() + size_, words.get() + 1);
        size_ = items_ = 0;
        more_.clear();
        return words;
    }

private:
    // Most chains are a few slots: they are made in place, longer ones in more_.
    static constexpr std::size_t kInPlace = 64;

    std::uint32_t* data() { return more_.empty() ? inPlace_ : more_.data(); }
    // Room for an item of n words at the end; inline, as every item of every record asks it and
    // nearly all fit the room there is.
    [[gnu::always_inline]] std::uint32_t* grow(std::size_t n)
    {
        ++items_;
        if (size_ + n > kInPlace && more_.size() < size_ + n)
            growMore(n);
        std::uint32_t* at = data() + size_;
        size_ += n;
        return at;
    }
    [[gnu::noinline]] void growMore(std::size_t n)
    {
        if (more_.empty())
            more_.assign(inPlace_, inPlace_ + size_);
        more_.resize(std::max(2 * more_.size(), size_ + n));
    }
    void addValue(short code, const void* value, std::size_t bytes)
    {
        const std::size_t n = (bytes + 3) / 4;
        std::uint32_t* at = grow(1 + n);
        at[0] = static_cast<std::uint16_t>(code) | static_cast<std::uint32_t>(bytes << kBytesShift);
        at[n] = 0; // the last word's spare bytes
        std::memcpy(at + 1, value, bytes);
    }

    std::uint32_t inPlace_[kInPlace];
    std::vector<std::uint32_t> more_;
    std::size_t size_ = 0;
    std::uint32_t items_ = 0;
};

// The items of packed words (as PackedRbChain::take makes them) read where they lie, one after
// another; each answers what the item unpacked into a result buffer would hold: its value the
// value's words and zeros after them, a text item's value its text pointer.
class PackedRbItem {
public:
    PackedRbItem() = default; // no item
    // The first item of the words (none when they hold no item).
    explicit PackedRbItem(const std::uint32_t* words) : at_(words + 1), left_(words[0]) {}

    explicit operator bool() const { return left_ != 0; }
    short restype() const { return static_cast<short>(static_cast<std::uint16_t>(head())); }
    bool isText() const { return (head() & PackedRbChain::kText) != 0; }
    // The text of a text item: null for a null text.
    const ACHAR* text() const
    {
        return at_[1] == PackedRbChain::kNoText ? nullptr : reinterpret_cast<const ACHAR*>(at_ + 2);
    }
    // The value as a result buffer holds it, and its fields of up to eight bytes read alone.
    ads_u_val value() const
    {
        std::uint32_t words[sizeof(ads_u_val) / 4] = {};
        for (std::size_t i = 0; i < std::size(words); ++i)
            words[i] = word(i);
        ads_u_val value;
        std::memcpy(&value, words, sizeof value);
        return value;
    }
    short rint() const { return field<short>(); }
    std::int32_t rlong() const { return field<std::int32_t>(); }
    double rreal() const { return field<double>(); }
    const ACHAR* rstring() const { return isText() ? text() : field<const ACHAR*>(); }
    PackedRbItem next() const
    {
        PackedRbItem item = *this;
        item.at_ += isText() ? 2 + (at_[1] == PackedRbChain::kNoText ? 0 : at_[1]) : 1 + valueWords();
        --item.left_;
        return item;
    }

private:
    std::uint32_t head() const { return at_[0]; }
    std::size_t valueWords() const { return ((head() >> PackedRbChain::kBytesShift) + 3) / 4; }
    // Word i of the value as a result buffer holds it: a text item's is its text pointer's.
    std::uint32_t word(std::size_t i) const
    {
        if (isText()) {
            std::uint32_t words[2] = {};
            const ACHAR* held = text();
            std::memcpy(words, &held, sizeof held);
            return i < 2 ? words[i] : 0;
        }
        return i < valueWords() ? at_[1 + i] : 0;
    }
    template <class T>
    T field() const
    {
        static_assert(sizeof(T) <= 8);
        const std::uint32_t words[2] = {word(0), word(1)};
        T value;
        std::memcpy(&value, words, sizeof value);
        return value;
    }

    const std::uint32_t* at_ = nullptr;
    std::uint32_t left_ = 0;
};

} // namespace tessarel::cad
