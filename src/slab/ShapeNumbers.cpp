// Shape numbers by hashing the keys: the keys share long fronts (closing, elevation, normal), which
// an ordered map would compare again at every step. A group whose keys hold a NaN keeps the map.
#include "slab/ShapeNumbers.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>

namespace banjinshapes {

namespace {

// The key's hash, both zeros alike as == takes them; false when the key holds a NaN.
bool HashOf(const std::vector<double>& key, std::uint64_t& h)
{
    h = key.size();
    for (double v : key) {
        if (std::isnan(v))
            return false;
        const std::uint64_t bits = v == 0.0 ? 0 : std::bit_cast<std::uint64_t>(v);
        h = (h ^ bits) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    return true;
}

} // namespace

std::vector<int> NumberShapes(const std::vector<std::vector<double>>& keys)
{
    std::vector<std::uint64_t> hashes(keys.size());
    bool anyNaN = false;
    for (std::size_t i = 0; i < keys.size(); ++i)
        anyNaN = !HashOf(keys[i], hashes[i]) || anyNaN;
    std::vector<int> numbers;
    numbers.reserve(keys.size());
    // A NaN orders with nothing: the ordered map then takes the keys as equal up to it, which no
    // hash can follow, so such a group keeps the map.
    if (anyNaN) {
        std::map<std::vector<double>, int> shapeOf;
        for (const std::vector<double>& key : keys)
            numbers.push_back(shapeOf.emplace(key, static_cast<int>(shapeOf.size())).first->second);
        return numbers;
    }
    // Open addressing over at least twice the keys: each place holds the first key of a shape.
    std::size_t places = 16;
    while (places < 2 * keys.size())
        places *= 2;
    constexpr int kFree = -1;
    std::vector<int> firstKeyAt(places, kFree);
    int shapes = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        std::size_t at = static_cast<std::size_t>(hashes[i]) & (places - 1);
        for (;; at = (at + 1) & (places - 1)) {
            const int first = firstKeyAt[at];
            if (first == kFree) {
                firstKeyAt[at] = static_cast<int>(i);
                numbers.push_back(shapes++);
                break;
            }
            const std::size_t f = static_cast<std::size_t>(first);
            if (hashes[f] == hashes[i] && keys[f] == keys[i]) {
                numbers.push_back(numbers[f]);
                break;
            }
        }
    }
    return numbers;
}

} // namespace banjinshapes
