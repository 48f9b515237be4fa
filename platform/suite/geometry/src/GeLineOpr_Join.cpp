/*
 * Collects the candidates that join an entity's border directly or through one another, and picks
 * the areas that an outline covers. The candidates' borders are read once, before the search.
 */
#include "suite/geometry/GeLineOpr.h"

#include <vector>

#include "cad/AcDbPolyline.h"
#include "suite/geometry/GeArea.h"

int CGeLineOpr::JoinEntOfSametype(AcDbObjectId id, const AcDbObjectIdArray &candidates, CGeBorder &border,
                                  AcDbObjectIdArray &joined) const {
  joined.setLogicalLength(0);
  border = CreateBorder(id);
  if (border.IsNull())
    return 0;
  const int n = candidates.length();
  std::vector<CGeBorder> borders(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    if (candidates[i] != id)
      borders[static_cast<std::size_t>(i)] = CreateBorder(candidates[i]);
  // Grows the run from the member: each candidate reached joins the frontier once.
  std::vector<char> taken(static_cast<std::size_t>(n), 0);
  std::vector<CGeBorder> frontier{border};
  while (!frontier.empty()) {
    // A copy, because the pop and the later pushes would invalidate a reference.
    const CGeBorder from = frontier.back();
    frontier.pop_back();
    for (int i = 0; i < n; ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (taken[k] || borders[k].IsNull() || !borders[k].IsJoinWith(from, 1.0))
        continue;
      taken[k] = 1;
      frontier.push_back(borders[k]);
    }
  }
  // Reported in the order of the candidates, not in the order reached.
  for (int i = 0; i < n; ++i)
    if (taken[static_cast<std::size_t>(i)])
      joined.append(candidates[i]);
  return joined.length();
}

int CGeLineOpr::GetAreaIn(const AcDbPolyline &outline, const CArray<CGeArea> &areas, CArray<CGeArea> &inside,
                          double tol) const {
  // Emptied before areas is read, so the two must be different arrays.
  inside.RemoveAll();
  CGeArea host;
  if (!host.ResignFrom(outline))
    return 0;
  for (INT_PTR i = 0; i < areas.GetSize(); ++i)
    if (host.IsCover(areas[i], tol))
      inside.Add(areas[i]);
  return static_cast<int>(inside.GetSize());
}
