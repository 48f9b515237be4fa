#pragma once
// The suite's rectangle index: axis-aligned rectangles under int ids, asked for the ids whose
// rectangles meet a given one. Rectangles that only touch meet.
#include <memory>

#include "cad/AcArray.h"

class AcDbExtents;

class CRegionIntersect {
public:
    // Minimum x, minimum y, maximum x, maximum y.
    struct Rect {
        double minX = 0.0;
        double minY = 0.0;
        double maxX = 0.0;
        double maxY = 0.0;
    };
    // The plan rectangle of the extents.
    static Rect FromExtents(const AcDbExtents& extents);

    CRegionIntersect();
    ~CRegionIntersect();
    CRegionIntersect(const CRegionIntersect&) = delete;
    CRegionIntersect& operator=(const CRegionIntersect&) = delete;

    // The bounds are put in order; an id may be added more than once (each rectangle counts).
    void AddRegion(int id, const Rect& rect);
    // The ids of the regions whose rectangles meet rect, but not excluded, each once, in the
    // order they were first added; ids is emptied first. Answers their number.
    int GetIntersects(const Rect& rect, int excluded, AcArray<int>& ids) const;

private:
    struct Index;
    std::unique_ptr<Index> m_index;
};
