#pragma once
// The closed areas a set of lines encloses, arcs exact. Private to the geometry library.
#include <cstddef>
#include <utility>
#include <vector>

#include "suite/geometry/GeArea.h"

namespace tessarel::geo {

// The lines are cut where they cross or touch, their ends joined within kJoinTol; lines that
// end free or only link two enclosures enclose nothing. Answers the outer outline of every
// separate group of enclosed areas (counter-clockwise), leaving out a group that lies inside
// another one's outline.
std::vector<CGeArea> enclosedAreas(const std::vector<CGeBorder> &lines);

constexpr double kJoinTol = 1e-4;

// A box that holds the border, grown by kJoinTol: an arc's whole circle, which is enough to
// find the lines it may cross or touch.
struct LineBox {
  double x0, y0, x1, y1;
};
LineBox lineBoxOf(const CGeBorder &b);

// Each pair of lines whose boxes meet, edges included, once, the lower index first.
std::vector<std::pair<std::size_t, std::size_t>> linePairs(const std::vector<CGeBorder> &lines);

} // namespace tessarel::geo
