#pragma once
// The cosine and sine of an angle, as std::cos and std::sin answer them. Each thread keeps the
// last finite angle's pair: turns mostly come in runs by one angle, and the pair is the most of a
// turn's work.
#include <utility>

namespace tessarel::cad {

std::pair<double, double> cosSinOf(double angle);

} // namespace tessarel::cad
