#pragma once
// Numbers for the shapes of a group of bars: bars whose outline keys are equal share one number,
// numbers counting up in the order shapes first come.
#include <cstdint>
#include <vector>

namespace banjinshapes {

// For each key, the number of its shape: keys equal element by element (a zero of either sign
// equal to a zero) share one, counting from 0 in the order of each shape's first key. Keys are
// grouped as an ordered map of the keys groups them, a key holding a NaN included.
std::vector<int> NumberShapes(const std::vector<std::vector<double>>& keys);
// The same of keys held elsewhere.
std::vector<int> NumberShapes(const std::vector<const std::vector<double>*>& keys);

// Whether two keys are equal to the bit.
bool SameBits(const std::vector<double>& a, const std::vector<double>& b);

// Keys kept once each, numbered from 0 in the order they first come; keys are the same only when
// equal to the bit (a zero's sign or a NaN's bits tell two apart), so keys given one number are
// interchangeable for any reader of their values.

class BitKeys {
public:
    // The number of the key. When no kept key has its bits, the key's values are taken (key is
    // left empty) and added says so.
    int take(std::vector<double>& key, bool& added);
    const std::vector<double>& key(int number) const { return keys_[static_cast<std::size_t>(number)]; }
    int size() const { return static_cast<int>(keys_.size()); }

private:
    void place(int number);

    std::vector<std::vector<double>> keys_;
    std::vector<std::uint64_t> hashes_;
    // Open addressing over at least twice the keys: each place holds a key's number, or -1.
    std::vector<int> places_;
};

} // namespace banjinshapes
