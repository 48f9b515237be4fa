#pragma once
// The support points of one wall line as they are found, asked for each new point which kept
// point stands for the same support (SameSupportPoint), the first in the order kept, without
// comparing it with every kept point: a long line holds a support every few metres.
#include <utility>
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGePoint3dArray.h"

namespace tessarel::wall_column {

class LineSupportPoints {
public:
    // axis 0 files the points by x, 1 by y: the one along which the line runs farther.
    explicit LineSupportPoints(int axis) : m_axis(axis) {}

    // The first kept point, in the order kept, that SameSupportPoint takes for pt; -1 for none.
    int firstSame(const AcGePoint3d& pt) const;
    AcDbObjectId idAt(int at) const { return m_entries[static_cast<std::size_t>(at)].id; }
    // Keeps pt last.
    void add(const AcGePoint3d& pt, AcDbObjectId id);
    // Drops the kept point at (an answer of firstSame); the others keep their order.
    void remove(int at);
    // The kept points and their ids, in the order kept.
    void appendTo(AcGePoint3dArray& pts, AcArray<AcDbObjectId>& ids) const;

private:
    struct Entry {
        AcGePoint3d pt;
        AcDbObjectId id;
        bool kept = true;
    };
    double keyOf(const AcGePoint3d& pt) const { return m_axis == 0 ? pt.x : pt.y; }

    int m_axis;
    std::vector<Entry> m_entries;               // in the order added, dropped ones marked
    std::vector<std::pair<double, int>> m_byKey; // kept entries of a plain key, by key then entry
    std::vector<int> m_unfiled;                 // kept entries whose key is no plain number
};

} // namespace tessarel::wall_column
