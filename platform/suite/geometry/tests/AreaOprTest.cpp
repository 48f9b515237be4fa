// Border lists: polylines to borders and back, merging collinear and co-circular stretches,
// sorting along a reference, projection, nearest border, and cutting by openings.
#include "suite/geometry/AreaOpr.h"
#include "suite/geometry/GeLineOpr.h"

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace {
constexpr double kPi = std::numbers::pi;
const double kQuarter = std::tan(kPi / 8);

using Borders = std::vector<CGeBorder>;

// CArray cannot be copied: fill one in place.
void fill(CArray<CGeBorder> &list, const Borders &borders) {
  list.RemoveAll();
  for (const CGeBorder &b : borders)
    list.Add(b);
}

bool same(const AcGePoint3d &a, const AcGePoint3d &b, double tol = 1e-9) {
  return a.distanceTo(b) <= tol;
}

TEST(AreaOpr, BordersFromPolylineAndChainBack) {
  AcDbPolyline poly;
  poly.addVertexAt(0, AcGePoint2d(0, 0));
  poly.addVertexAt(1, AcGePoint2d(10, 0), 1.0);
  poly.addVertexAt(2, AcGePoint2d(10, 10));
  poly.addVertexAt(3, AcGePoint2d(10, 10)); // repeated vertex: no border
  CArray<CGeBorder> borders;
  EXPECT_EQ(AreaOpr::GetBorderFrom(poly, borders), 2);
  poly.setClosed(true);
  ASSERT_EQ(AreaOpr::GetBorderFrom(poly, borders), 3);
  EXPECT_EQ(borders[1].GetBulge(), 1.0);
  EXPECT_TRUE(same(borders[2].GetPointEnd(), {0, 0, 0}));

  AcDbPolyline chain;
  CArray<CGeBorder> gap;
  fill(gap, {CGeBorder({0, 0, 0}, {10, 0, 0}), CGeBorder({12, 0, 0}, {20, 0, 0}, 0.5)});
  EXPECT_EQ(AreaOpr::GetPlFromBorder(gap, chain), 4); // begin, bridge, arc begin, end
  EXPECT_FALSE(chain.closed());
  double bulge = 0;
  chain.getBulgeAt(2, bulge);
  EXPECT_EQ(bulge, 0.5);
  AcDbPolyline loop;
  EXPECT_EQ(AreaOpr::GetPlFromBorder(borders, loop), 3);
  EXPECT_TRUE(loop.closed());
  AcDbPolyline outline;
  EXPECT_EQ(AreaOpr::GetPolyFromBorder(borders, outline), 3);
  EXPECT_TRUE(outline.closed());
}

TEST(AreaOpr, MergeBorderJoinsTouchingCollinearAndCoCircular) {
  struct Case {
    const char *name;
    Borders in;
    int flag;
    int count;
    double firstLength;
  };
  const Case cases[] = {
      {"touching collinear",
       Borders{CGeBorder({0, 0, 0}, {10, 0, 0}), CGeBorder({10, 0, 0}, {25, 0, 0})}, 1, 1, 25},
      {"gap within tolerance",
       Borders{CGeBorder({0, 0, 0}, {10, 0, 0}), CGeBorder({10.5, 0.5, 0}, {25, 0.5, 0})}, 1, 1,
       25},
      {"opposite directions",
       Borders{CGeBorder({0, 0, 0}, {10, 0, 0}), CGeBorder({25, 0, 0}, {10, 0, 0})}, 1, 1, 25},
      {"gap too wide", Borders{CGeBorder({0, 0, 0}, {10, 0, 0}), CGeBorder({12, 0, 0}, {25, 0, 0})},
       1, 2, 10},
      {"parallel apart",
       Borders{CGeBorder({0, 0, 0}, {10, 0, 0}), CGeBorder({10, 3, 0}, {25, 3, 0})}, 1, 2, 10},
      {"overlap with flag",
       Borders{CGeBorder({0, 0, 0}, {10, 0, 0}), CGeBorder({5, 0, 0}, {15, 0, 0})}, 1, 1, 15},
      {"overlap without flag",
       Borders{CGeBorder({0, 0, 0}, {10, 0, 0}), CGeBorder({5, 0, 0}, {15, 0, 0})}, 0, 2, 10},
      {"quarter arcs",
       Borders{CGeBorder({10, 0, 0}, {0, 10, 0}, kQuarter),
               CGeBorder({0, 10, 0}, {-10, 0, 0}, kQuarter)},
       1, 1, 10 * kPi},
      {"chain of three out of order",
       Borders{CGeBorder({20, 0, 0}, {30, 0, 0}), CGeBorder({0, 0, 0}, {10, 0, 0}),
               CGeBorder({10, 0, 0}, {20, 0, 0})},
       1, 1, 30},
  };
  for (const Case &c : cases) {
    CArray<CGeBorder> in, out;
    fill(in, c.in);
    EXPECT_EQ(AreaOpr::MergeBorder(in, out, c.flag, 1.0, 0.087), c.count) << c.name;
    ASSERT_EQ(out.GetSize(), c.count) << c.name;
    EXPECT_NEAR(out[0].GetLength(), c.firstLength, 1e-9) << c.name;
    EXPECT_TRUE(out[0].IsSameDirc(c.in.front())) << c.name;
  }
}

TEST(AreaOpr, SortBorderAlongReferenceTurningAgainstOnes) {
  CGeBorder ref({0, 0, 0}, {100, 0, 0});
  CArray<CGeBorder> list;
  fill(list, {CGeBorder({60, 1, 0}, {50, 1, 0}), CGeBorder({10, 2, 0}, {20, 2, 0}),
              CGeBorder({-30, 0, 0}, {-20, 0, 0})});
  AreaOpr::SortBorder(list, ref, 1);
  EXPECT_TRUE(same(list[0].GetPointBegin(), {-30, 0, 0}));
  EXPECT_TRUE(same(list[1].GetPointBegin(), {10, 2, 0}));
  EXPECT_TRUE(same(list[2].GetPointBegin(), {50, 1, 0})); // turned round
}

TEST(AreaOpr, ProjectBorderOntoAnother) {
  CGeBorder wall({0, 0, 0}, {100, 0, 0});
  CGeBorder beam({80, 5, 0}, {130, 5, 0});
  CGeBorder out;
  ASSERT_EQ(AreaOpr::ProjectBorder(beam, wall, out, 0), 1);
  EXPECT_TRUE(same(out.GetPointBegin(), {80, 0, 0}));
  EXPECT_TRUE(same(out.GetPointEnd(), {100, 0, 0}));
  ASSERT_EQ(AreaOpr::ProjectBorder(beam, wall, out, 1), 1);
  EXPECT_TRUE(same(out.GetPointEnd(), {130, 0, 0}));
  EXPECT_EQ(AreaOpr::ProjectBorder(CGeBorder({120, 5, 0}, {130, 5, 0}), wall, out, 0), 0);
  CGeBorder arc({10, 0, 0}, {-10, 0, 0}, 1.0);
  ASSERT_EQ(AreaOpr::ProjectBorder(CGeBorder({0, 20, 0}, {-20, 0.001, 0}), arc, out, 0), 1);
  EXPECT_NEAR(out.GetLength(), 5 * kPi, 1e-3);
  EXPECT_TRUE(same(out.GetPointCent(), {0, 0, 0}, 1e-9));
}

TEST(AreaOpr, ClosestBorderTieGoesToSearchStart) {
  CArray<CGeBorder> list;
  fill(list, {CGeBorder({0, 0, 0}, {10, 0, 0}), CGeBorder({10, 0, 0}, {20, 0, 0}),
              CGeBorder({0, 50, 0}, {20, 50, 0})});
  AcGePoint3d closest;
  EXPECT_EQ(AreaOpr::GetClosestBorder({10, 3, 0}, list, closest, 0), 0);
  EXPECT_EQ(AreaOpr::GetClosestBorder({10, 3, 0}, list, closest, 1), 1);
  EXPECT_TRUE(same(closest, {10, 0, 0}));
  EXPECT_EQ(AreaOpr::GetClosestBorder({5, 40, 0}, list, closest), 2);
  EXPECT_EQ(AreaOpr::GetMaxBorder(list), 2);
  EXPECT_EQ(AreaOpr::GetClosestBorder({5, 40, 0}, CArray<CGeBorder>(), closest), -1);
}

TEST(GeLineOpr, SubtractRemovesStretchesAlongCutters) {
  CGeBorder wall({0, 0, 0}, {100, 0, 0});
  struct Case {
    const char *name;
    Borders cutters;
    int answer;
    int pieces;
  };
  const Case cases[] = {
      {"one opening in the middle", Borders{CGeBorder({40, 0.5, 0}, {60, 0.5, 0})}, 1, 2},
      {"opening at the end", Borders{CGeBorder({90, 0, 0}, {120, 0, 0})}, 1, 1},
      {"openings reversed and unsorted",
       Borders{CGeBorder({80, 0, 0}, {70, 0, 0}), CGeBorder({10, 0, 0}, {20, 0, 0})}, 1, 3},
      {"cutter off the line", Borders{CGeBorder({40, 5, 0}, {60, 5, 0})}, 0, 0},
      {"crossing cutter", Borders{CGeBorder({50, -5, 0}, {50, 5, 0})}, 0, 0},
      {"covers everything", Borders{CGeBorder({-10, 0, 0}, {110, 0, 0})}, 1, 0},
      {"leaves a sliver shorter than tol", Borders{CGeBorder({0.5, 0, 0}, {100, 0, 0})}, 1, 0},
  };
  for (const Case &c : cases) {
    CArray<CGeBorder> cutters, pieces;
    fill(cutters, c.cutters);
    EXPECT_EQ(CGeLineOpr::Instance()->Subtract(wall, cutters, pieces, 1.0), c.answer) << c.name;
    EXPECT_EQ(pieces.GetSize(), c.pieces) << c.name;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i)
      EXPECT_TRUE(pieces[i].IsSameDirc(wall)) << c.name;
  }
  CArray<CGeBorder> cutters, pieces;
  fill(cutters, {CGeBorder({40, 0, 0}, {60, 0, 0})});
  CGeLineOpr::Instance()->Subtract(wall, cutters, pieces, 1.0);
  EXPECT_TRUE(same(pieces[0].GetPointEnd(), {40, 0, 0}));
  EXPECT_TRUE(same(pieces[1].GetPointBegin(), {60, 0, 0}));
}

TEST(AreaOpr, SubRepeatWhenEveryBorderLiesAlongTheOthers) {
  const Borders course{CGeBorder({0, 0, 0}, {100, 0, 0}), CGeBorder({100, 0, 0}, {100, 50, 0})};
  struct Case {
    const char *name;
    Borders sub;
    bool repeats;
  };
  const Case cases[] = {
      {"the same course", course, true},
      {"reversed, 8 aside", Borders{CGeBorder({100, 8, 0}, {0, 8, 0})}, true},
      {"a short piece over the long one", Borders{CGeBorder({20, 0, 0}, {60, 0, 0})}, true},
      {"12 aside", Borders{CGeBorder({0, 12, 0}, {100, 12, 0})}, false},
      {"running on 20 past the end", Borders{CGeBorder({0, 0, 0}, {120, 0, 0})}, false},
      {"crossing", Borders{CGeBorder({50, -20, 0}, {50, 20, 0})}, false},
      {"nothing", Borders{}, false},
  };
  CArray<CGeBorder> others;
  fill(others, course);
  for (const Case &c : cases) {
    CArray<CGeBorder> sub;
    fill(sub, c.sub);
    EXPECT_EQ(AreaOpr::IsSubRepeat(sub, others, 10), c.repeats) << c.name;
  }
  CArray<CGeBorder> shortPiece, longPiece;
  fill(shortPiece, {CGeBorder({20, 0, 0}, {60, 0, 0})});
  fill(longPiece, course);
  EXPECT_FALSE(AreaOpr::IsSubRepeat(longPiece, shortPiece, 10)) << "one way only";
}

TEST(GeLineOpr, ParallelAndParallelAtPoint) {
  CGeLineOpr *opr = CGeLineOpr::Instance();
  EXPECT_EQ(opr, CGeLineOpr::Instance());
  CGeBorder x({0, 0, 0}, {100, 0, 0});
  EXPECT_TRUE(opr->IsParallel(x, CGeBorder({0, 10, 0}, {100, 15, 0}), 0.087, 1.0));
  EXPECT_FALSE(opr->IsParallel(x, CGeBorder({0, 10, 0}, {100, 25, 0}), 0.087, 1.0));
  CGeBorder arc({100, 0, 0}, {-100, 0, 0}, 1.0); // upper half circle about the origin
  EXPECT_TRUE(opr->IsParallelAt(x, arc, {0, 100, 0}, 0.087));
  EXPECT_FALSE(opr->IsParallelAt(x, arc, {100, 0, 0}, 0.087));
  EXPECT_FALSE(opr->IsParallelAt(x, CGeBorder(), {0, 0, 0}, 0.087));
  EXPECT_TRUE(opr->IsRangeInsect(0, 3000, 2900, 3100, 0, 1.0));
}
} // namespace

namespace {
// The merge rule itself, on pairs only: the first mergeable pair in list order (i, then
// j > i) merged into i, again and again; whether a pair merges, and into what, is MergeBorder's
// answer for the two alone.
Borders mergedPairByPair(const Borders &borders, int flag) {
  std::vector<std::pair<int, CGeBorder>> items;
  int nextId = 0;
  for (const CGeBorder &b : borders)
    items.emplace_back(nextId++, b);
  std::map<std::pair<int, int>, std::optional<CGeBorder>> asked;
  auto mergedOf = [&](std::size_t i, std::size_t j) -> const std::optional<CGeBorder> & {
    auto [at, added] = asked.try_emplace({items[i].first, items[j].first});
    if (added) {
      CArray<CGeBorder> two, one;
      fill(two, {items[i].second, items[j].second});
      if (AreaOpr::MergeBorder(two, one, flag, 1.0, 0.087) == 1)
        at->second = one[0];
    }
    return at->second;
  };
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < items.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < items.size() && !merged; ++j)
        if (const std::optional<CGeBorder> &m = mergedOf(i, j)) {
          items[i] = {nextId++, *m};
          items.erase(items.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
  }
  Borders out;
  for (const auto &item : items)
    out.push_back(item.second);
  return out;
}

CGeBorder along(double x, double y, double angle, double length) {
  return CGeBorder({x, y, 0}, {x + length * std::cos(angle), y + length * std::sin(angle), 0});
}

Borders shuffledBy(std::mt19937 &rng, Borders b) {
  std::shuffle(b.begin(), b.end(), rng);
  return b;
}

struct LongCase {
  const char *name;
  Borders in;
  int flag;
};

// MergeBorder's answer for each case, border for border, to the bit: the reference's.
void expectMergedAs(const std::vector<LongCase> &cases, Borders (*reference)(const Borders &, int)) {
  for (const LongCase &c : cases) {
    ASSERT_GE(c.in.size(), 16u) << c.name;
    CArray<CGeBorder> in, out;
    fill(in, c.in);
    AreaOpr::MergeBorder(in, out, c.flag, 1.0, 0.087);
    const Borders expected = reference(c.in, c.flag);
    ASSERT_EQ(out.GetSize(), static_cast<INT_PTR>(expected.size())) << c.name;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const CGeBorder &got = out[static_cast<INT_PTR>(i)];
      auto exact = [](const AcGePoint3d &p, const AcGePoint3d &q) { return p.x == q.x && p.y == q.y && p.z == q.z; };
      EXPECT_TRUE(exact(got.GetPointBegin(), expected[i].GetPointBegin()) &&
                  exact(got.GetPointEnd(), expected[i].GetPointEnd()) && got.GetBulge() == expected[i].GetBulge())
          << c.name << ", border " << i;
    }
  }
}
} // namespace

// Long lists, where the candidates of a border are sorted by direction as well as by place:
// the answer is the pair-by-pair one, border for border, on wall lines cut in pieces and
// shuffled, directions about the angle allowed and across the half turn, offsets about the
// distance allowed, arcs among straight pieces, sloping and null borders, with and without
// overlaps merging.
TEST(AreaOpr, MergeBorderOfLongListsKeepsThePairByPairAnswer) {
  std::mt19937 rng(7);
  auto shuffled = [&](Borders b) { return shuffledBy(rng, std::move(b)); };
  Borders grid;
  for (int line = 0; line < 4; ++line)
    for (int piece = 0; piece < 8; ++piece) {
      const double at = piece * 1000.0, off = line * 3000.0;
      grid.push_back(piece % 3 ? CGeBorder({at, off, 0}, {at + 1000, off, 0})
                               : CGeBorder({at + 1000, off, 0}, {at, off, 0}));
      grid.push_back(CGeBorder({off, at, 0}, {off, at + (piece % 4 ? 1000.0 : 1200.0), 0}));
    }
  Borders tilts;
  const double sector = kPi / 36;
  for (int i = 0; i < 20; ++i) {
    // Directions across the sector bounds and the angle allowed: 0.0865 and 0.0875 apart.
    const double base = (i % 5) * sector + (i % 2 ? -1e-4 : 1e-4);
    tilts.push_back(along(i * 100.0, 0, base, 100));
    tilts.push_back(along(i * 100.0 + 100 * std::cos(base), 100 * std::sin(base), base + (i % 3 ? 0.0865 : 0.0875), 50));
  }
  Borders wrap;
  for (int i = 0; i < 20; ++i)
    wrap.push_back(along(i * 100.0, 0, i % 2 ? 0.04 : kPi - 0.04 + kPi * (i % 4 == 0), 100));
  Borders offsets;
  for (int i = 0; i < 24; ++i)
    offsets.push_back(CGeBorder({i * 500.0, (i % 3) * (i % 2 ? 0.9 : 1.1), 0}, {i * 500.0 + 520, (i % 3) * (i % 2 ? 0.9 : 1.1), 0}));
  Borders arcs;
  for (int i = 0; i < 8; ++i) {
    const double a0 = i * kPi / 4, a1 = a0 + kPi / 4;
    arcs.push_back(CGeBorder({1000 * std::cos(a0), 1000 * std::sin(a0), 0}, {1000 * std::cos(a1), 1000 * std::sin(a1), 0}, std::tan(kPi / 16)));
    arcs.push_back(along(1000 * std::cos(a0) - 500, 1000 * std::sin(a0), 0, 1000));
    arcs.push_back(along(1000 * std::cos(a0), 1000 * std::sin(a0) - 500, kPi / 2, 1000));
  }
  Borders sloping = grid;
  for (int i = 0; i < 6; ++i) {
    sloping.push_back(CGeBorder({i * 1000.0, 0, 0}, {i * 1000.0 + 1000, 0, 5}));
    sloping.push_back(CGeBorder({i * 1000.0 + 300, 0, 0}, {i * 1000.0 + 300, 0, 0}));
  }
  Borders overlaps;
  for (int i = 0; i < 20; ++i)
    overlaps.push_back(along(i * 700.0, (i % 2) * 0.5, 0, 1000));
  // A floor's wall lines as a floor lists them, line by line, a piece along and a piece across
  // in turn, ends apart or overlapping by less than the distance allowed: each line grows piece
  // by piece.
  Borders floor;
  for (int line = 0; line < 8; ++line)
    for (int bay = 0; bay < 8; ++bay) {
      const double at = bay * 6000.0, off = line * 6000.0, j = ((line + bay) % 3 - 1) * 0.3;
      floor.push_back(CGeBorder({at + j, off, 0}, {at + 6000 - j, off, 0}));
      floor.push_back(CGeBorder({off, at - j, 0}, {off, at + 6000 + j, 0}));
    }
  // Lines whose pieces come from the middle out, so that they grow at both ends.
  Borders middleOut;
  for (int line = 0; line < 4; ++line)
    for (int piece : {4, 5, 3, 6, 2, 7, 1, 8, 0})
      middleOut.push_back(line % 2 ? CGeBorder({piece * 500.0 + 500, line * 2.5, 0}, {piece * 500.0, line * 2.5, 0})
                                   : CGeBorder({piece * 500.0, line * 2.5, 0}, {piece * 500.0 + 500, line * 2.5, 0}));
  // Slanting lines in pieces: their reach grows across as well as along.
  Borders slanting;
  for (int line = 0; line < 4; ++line)
    for (int piece = 0; piece < 6; ++piece)
      slanting.push_back(along(line * 3000.0 + piece * 800 * std::cos(0.5 + line * 0.3),
                               piece * 800 * std::sin(0.5 + line * 0.3), 0.5 + line * 0.3, 800));
  // Parallel lines closer than the distance allowed, in pieces: merged lines are each other's
  // candidates.
  Borders close;
  for (int piece = 0; piece < 10; ++piece)
    for (int line = 0; line < 3; ++line)
      close.push_back(along(piece * 400.0 + line * 130, line * 0.45, 0, 400));
  const std::vector<LongCase> cases = {
      {"wall lines in pieces, shuffled", shuffled(grid), 1},
      {"wall lines in pieces, in order", grid, 1},
      {"directions about the angle allowed", shuffled(tilts), 1},
      {"directions across the half turn", wrap, 1},
      {"offsets about the distance allowed", shuffled(offsets), 1},
      {"arcs among straight pieces", shuffled(arcs), 1},
      {"sloping and null borders", shuffled(sloping), 1},
      {"overlaps, merging", overlaps, 1},
      {"overlaps, not merging", overlaps, 0},
      {"a floor's wall lines as it lists them", floor, 1},
      {"a floor's wall lines, shuffled", shuffled(floor), 0},
      {"lines growing at both ends", middleOut, 1},
      {"lines growing at both ends, shuffled", shuffled(middleOut), 0},
      {"slanting lines in pieces", slanting, 1},
      {"slanting lines in pieces, shuffled", shuffled(slanting), 1},
      {"parallel lines within the distance allowed", close, 1},
      {"parallel lines within the distance allowed, shuffled", shuffled(close), 0},
  };
  expectMergedAs(cases, mergedPairByPair);
}

// Where a piece merged away meets later ones (repeated and overlapping pieces, lines whose pieces
// lie slightly askew), as well as on long lines growing in every way, the answer is still the
// pair-by-pair one, border for border.
TEST(AreaOpr, MergeBorderOfLongListsWithPiecesMergedAwayKeepsThePairByPairAnswer) {
  Borders askew;
  for (int line = 0; line < 8; ++line)
    for (int bay = 0; bay < 8; ++bay) {
      const double at = bay * 6000.0, off = line * 6000.0, j = ((line + bay) % 3 - 1) * 0.3;
      askew.push_back(CGeBorder({at + j, off, 0}, {at + 6000 - j, off + j, 0}));
      askew.push_back(CGeBorder({off - j, at, 0}, {off, at + 6000 + j, 0}));
    }
  Borders twice;
  for (int line = 0; line < 3; ++line)
    for (int piece = 0; piece < 8; ++piece) {
      const CGeBorder b = along(piece * 500.0, line * 3000.0 + (piece % 2) * 0.3, 0, 500);
      twice.push_back(b);
      if (piece % 3 == 0)
        twice.push_back(b);
    }
  Borders layered;
  for (int piece = 0; piece < 6; ++piece)
    for (int layer = 0; layer < 3; ++layer)
      layered.push_back(along(piece * 500.0, layer * 0.3, 0, 500));
  Borders middleOut;
  for (int line = 0; line < 4; ++line)
    for (int piece : {4, 5, 3, 6, 2, 7, 1, 8, 0})
      middleOut.push_back(along(piece * 500.0 * std::cos(line * 0.4), piece * 500.0 * std::sin(line * 0.4) + line * 4000,
                                line * 0.4, 500));
  // A long line whose end meets a bend of two short pieces, listed far piece first: the near piece
  // turns too far to join the line, the far one joins it only once it has taken the near one in.
  // By then the line reaches far past where it first grew, and must be found there.
  Borders bent;
  for (int piece = 0; piece < 14; ++piece)
    bent.push_back(along(piece * 100.0, 0, 0, 100));
  const CGeBorder turn = along(1400, 0, 0.1, 5);
  bent.push_back(along(turn.GetPointEnd().x, turn.GetPointEnd().y, 0.03, 10));
  bent.push_back(turn);
  std::mt19937 rng(11);
  const std::vector<LongCase> cases = {
      {"a floor's wall lines slightly askew", askew, 1},
      {"a floor's wall lines slightly askew, overlaps not merging", askew, 0},
      {"a floor's wall lines slightly askew, shuffled", shuffledBy(rng, askew), 1},
      {"pieces repeated", twice, 1},
      {"pieces repeated, overlaps not merging", twice, 0},
      {"pieces repeated, shuffled", shuffledBy(rng, twice), 0},
      {"layers of pieces, overlaps not merging", layered, 0},
      {"layers of pieces, shuffled", shuffledBy(rng, layered), 0},
      {"lines at several angles growing at both ends", middleOut, 1},
      {"lines at several angles growing at both ends, shuffled", shuffledBy(rng, middleOut), 0},
      {"a long line met at its end by a bend it takes in only once the bend has grown", bent, 1},
  };
  expectMergedAs(cases, mergedPairByPair);
}

// A wall line in pieces a little askew: a piece merged away takes in no later one, so every
// piece still lies along a border of the answer (the line's tail is not lost).
TEST(AreaOpr, MergeBorderKeepsEveryPieceOfAnAskewLine) {
  for (int start = 0; start < 3; ++start) {
    Borders line;
    for (int bay = 0; bay < 8; ++bay) {
      const double at = bay * 6000.0, j = ((start + bay) % 3 - 1) * 0.3;
      line.push_back(CGeBorder({at + j, 0, 0}, {at + 6000 - j, j, 0}));
    }
    CArray<CGeBorder> in, out;
    fill(in, line);
    AreaOpr::MergeBorder(in, out, 1, 1.0, 0.087);
    double length = 0;
    for (INT_PTR i = 0; i < out.GetSize(); ++i)
      length += out[i].GetLength();
    EXPECT_NEAR(length, 48000.0, 1.0) << "pieces from " << start;
    for (const CGeBorder &piece : line) {
      bool along = false;
      for (INT_PTR i = 0; i < out.GetSize() && !along; ++i)
        along = out[i].GetClosestDist(piece.GetPointLCent(), 0) <= 1.0;
      EXPECT_TRUE(along) << "pieces from " << start << ", piece at " << piece.GetPointBegin().x;
    }
  }
}
