#pragma once
// Filed values packed into bytes for keeping: an undo group holds what every object it met filed
// until the group goes, and the values themselves take several times the room (a slot per field
// kind, each filer's room made for a whole member). Unpacking gives back every value exactly.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "cad/FiledValue.h"

namespace tessarel::cad {

std::string packFiledValues(const FiledValues& values);
FiledValues unpackFiledValues(std::string_view packed);

// Filed values packed as they come, each written in place into room made ahead in steps that
// double: what packFiledValues gives of the same values, without a list of them between (an undo
// record of a member entity packs a few hundred). The undo record's filer (PackingFiler) packs
// into it.
// take() answers the bytes in a text of their own size.
class PackedBytes {
public:
    PackedBytes() = default;
    // The bytes moved from are the new owner's; the one moved from holds none.
    PackedBytes(PackedBytes&& other) noexcept
        : bytes_(std::move(other.bytes_)), next_(std::exchange(other.next_, nullptr)),
          end_(std::exchange(other.end_, nullptr))
    {
    }
    PackedBytes& operator=(PackedBytes&& other) noexcept
    {
        bytes_ = std::move(other.bytes_);
        next_ = std::exchange(other.next_, nullptr);
        end_ = std::exchange(other.end_, nullptr);
        return *this;
    }

    // Each value is its kind, a byte naming its parts that are not empty or zero (a real counts as
    // zero only with every bit clear, so -0.0 is kept), then those parts in order.
    enum Part : unsigned char { kInteger = 1, kReal0 = 2, kReal1 = 4, kReal2 = 8, kText = 16, kBytes = 32 };
    // Whether a real is a part of its value: any of its bits set.
    static bool isPart(double real)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &real, sizeof bits);
        return bits != 0;
    }

    void put(FiledKind kind, std::int64_t integer, double x, double y, double z, std::wstring_view text,
             const std::uint8_t* bytes, std::size_t byteCount);
    void put(const FiledValue& value);
    // What put gives of a value with only its integer, or only its coordinates, set: the most
    // common values, packed without the general steps, inline where a filer writes them.
    void putInteger(FiledKind kind, std::int64_t integer)
    {
        char* at = room(2 + sizeof integer);
        at[0] = static_cast<char>(kind);
        if (integer == 0) {
            at[1] = 0;
            used(at + 2);
            return;
        }
        at[1] = kInteger;
        std::memcpy(at + 2, &integer, sizeof integer);
        used(at + 2 + sizeof integer);
    }
    // What put gives of a String value.
    void putText(std::wstring_view text)
    {
        const std::size_t size = text.size() * sizeof(wchar_t);
        char* at = room(2 + sizeof(std::uint64_t) + size);
        at[0] = static_cast<char>(FiledKind::String);
        if (text.empty()) {
            at[1] = 0;
            used(at + 2);
            return;
        }
        at[1] = kText;
        const auto length = static_cast<std::uint64_t>(text.size());
        std::memcpy(at + 2, &length, sizeof length);
        std::memcpy(at + 2 + sizeof length, text.data(), size);
        used(at + 2 + sizeof length + size);
    }
    void putCoordinates(FiledKind kind, double x, double y, double z)
    {
        char* at = room(2 + 3 * sizeof(double));
        at[0] = static_cast<char>(kind);
        char* next = at + 2;
        unsigned char parts = putPart(next, x, kReal0);
        parts |= putPart(next, y, kReal1);
        parts |= putPart(next, z, kReal2);
        at[1] = static_cast<char>(parts);
        used(next);
    }

    // Where at least `bound` bytes may be written.
    char* room(std::size_t bound)
    {
        if (static_cast<std::size_t>(end_ - next_) < bound)
            grow(bound);
        return next_;
    }
    // Marks the bytes up to end as written.
    void used(char* end) { next_ = end; }
    std::string take();
    // Forgets the bytes written, keeping the room.
    void clear() { next_ = bytes_.get(); }
    // The bytes written so far; forgetting those from `size` on.
    std::size_t size() const { return static_cast<std::size_t>(next_ - bytes_.get()); }
    std::string_view view() const { return std::string_view(bytes_.get(), size()); }
    void truncate(std::size_t size) { next_ = bytes_.get() + std::min(this->size(), size); }

private:
    // Writes the real at next, moving past it, when it is a part; answers its bit then, else none.
    static unsigned char putPart(char*& next, double real, Part part)
    {
        if (!isPart(real))
            return 0;
        std::memcpy(next, &real, sizeof real);
        next += sizeof real;
        return part;
    }
    void grow(std::size_t bound);

    // The room, written up to next_; end_ is where it ends. Kept as pointers: every value asks
    // for room and marks what it used.
    std::unique_ptr<char[]> bytes_;
    char* next_ = nullptr;
    char* end_ = nullptr;
};

} // namespace tessarel::cad
