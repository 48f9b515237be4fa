#pragma once
// Numbers for the shapes of a group of bars: bars whose outline keys are equal share one number,
// numbers counting up in the order shapes first come.
#include <vector>

namespace banjinshapes {

// For each key, the number of its shape: keys equal element by element (a zero of either sign
// equal to a zero) share one, counting from 0 in the order of each shape's first key. Keys are
// grouped as an ordered map of the keys groups them, a key holding a NaN included.
std::vector<int> NumberShapes(const std::vector<std::vector<double>>& keys);

} // namespace banjinshapes
