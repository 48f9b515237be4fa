// Shape numbers by hashing the keys: the keys share long fronts (closing, elevation, normal), which
// an ordered map would compare again at every step. A group whose keys hold a NaN keeps the map.
#include "slab/ShapeNumbers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <utility>

namespace banjinshapes {

namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t bits)
{
    h = (h ^ bits) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

// The key's hash, both zeros alike as == takes them; false when the key holds a NaN.
bool HashOf(const std::vector<double>& key, std::uint64_t& h)
{
    h = key.size();
    for (double v : key) {
        if (std::isnan(v))
            return false;
        h = Mix(h, v == 0.0 ? 0 : std::bit_cast<std::uint64_t>(v));
    }
    return true;
}

std::uint64_t BitHashOf(const std::vector<double>& key)
{
    std::uint64_t h = key.size();
    for (double v : key)
        h = Mix(h, std::bit_cast<std::uint64_t>(v));
    return h;
}

template <class KeyAt>
std::vector<int> Numbered(std::size_t count, KeyAt keyAt)
{
    std::vector<std::uint64_t> hashes(count);
    bool anyNaN = false;
    for (std::size_t i = 0; i < count; ++i)
        anyNaN = !HashOf(keyAt(i), hashes[i]) || anyNaN;
    std::vector<int> numbers;
    numbers.reserve(count);
    // A NaN orders with nothing: the ordered map then takes the keys as equal up to it, which no
    // hash can follow, so such a group keeps the map.
    if (anyNaN) {
        std::map<std::vector<double>, int> shapeOf;
        for (std::size_t i = 0; i < count; ++i)
            numbers.push_back(shapeOf.emplace(keyAt(i), static_cast<int>(shapeOf.size())).first->second);
        return numbers;
    }
    // Open addressing over at least twice the keys: each place holds the first key of a shape.
    std::size_t places = 16;
    while (places < 2 * count)
        places *= 2;
    constexpr int kFree = -1;
    std::vector<int> firstKeyAt(places, kFree);
    int shapes = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = static_cast<std::size_t>(hashes[i]) & (places - 1);
        for (;; at = (at + 1) & (places - 1)) {
            const int first = firstKeyAt[at];
            if (first == kFree) {
                firstKeyAt[at] = static_cast<int>(i);
                numbers.push_back(shapes++);
                break;
            }
            const std::size_t f = static_cast<std::size_t>(first);
            if (hashes[f] == hashes[i] && keyAt(f) == keyAt(i)) {
                numbers.push_back(numbers[f]);
                break;
            }
        }
    }
    return numbers;
}

} // namespace

std::vector<int> NumberShapes(const std::vector<std::vector<double>>& keys)
{
    return Numbered(keys.size(), [&](std::size_t i) -> const std::vector<double>& { return keys[i]; });
}

std::vector<int> NumberShapes(const std::vector<const std::vector<double>*>& keys)
{
    return Numbered(keys.size(), [&](std::size_t i) -> const std::vector<double>& { return *keys[i]; });
}

int BitKeys::take(std::vector<double>& key, bool& added)
{
    const std::uint64_t h = BitHashOf(key);
    added = false;
    if (!places_.empty()) {
        const std::size_t mask = places_.size() - 1;
        for (std::size_t at = static_cast<std::size_t>(h) & mask;; at = (at + 1) & mask) {
            const int kept = places_[at];
            if (kept < 0)
                break;
            if (hashes_[static_cast<std::size_t>(kept)] == h && SameBits(keys_[static_cast<std::size_t>(kept)], key))
                return kept;
        }
    }
    added = true;
    const int number = size();
    keys_.push_back(std::move(key));
    key.clear();
    hashes_.push_back(h);
    if (places_.size() < 2 * keys_.size()) {
        // Grown to at least four times the keys, every kept key placed again.
        places_.assign(std::bit_ceil(std::max<std::size_t>(16, 4 * keys_.size())), -1);
        for (int kept = 0; kept < size(); ++kept)
            place(kept);
    } else {
        place(number);
    }
    return number;
}

void BitKeys::place(int number)
{
    const std::size_t mask = places_.size() - 1;
    std::size_t at = static_cast<std::size_t>(hashes_[static_cast<std::size_t>(number)]) & mask;
    while (places_[at] >= 0)
        at = (at + 1) & mask;
    places_[at] = number;
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

} // namespace banjinshapes
