#pragma once
// An R-tree of plane extents keyed by the caller's index (its position in a list), for the
// whole-floor tests inside a per-member loop: the answers come in index order, so a caller that
// takes "the first in the list that ..." keeps the list's order.
#include <memory>
#include <vector>

class AcDbExtents;

namespace CommonLogic {

class CExtentsIndex {
public:
    CExtentsIndex();
    ~CExtentsIndex();
    CExtentsIndex(const CExtentsIndex&) = delete;
    CExtentsIndex& operator=(const CExtentsIndex&) = delete;

    void Insert(int index, const AcDbExtents& extents);
    void Clear();
    // Indices whose extents meet the box (touching counts), ascending.
    std::vector<int> Meeting(const AcDbExtents& box) const;
    // Indices whose extents lie inside the box (on its edge counts), ascending.
    std::vector<int> Within(const AcDbExtents& box) const;

private:
    struct Tree;
    std::unique_ptr<Tree> m_tree;
};

} // namespace CommonLogic
