#pragma once
// Beams' centre lines as CommonLogic::GetBorderPtsAndBulge reads them (begin, end and bulge),
// attached to their beams. While a CLiangCentreLines lives, each beam's line is read once: a run
// that asks for the same beams again and again and moves none keeps one.
#include <unordered_map>

#include "cad/AcDbObjectId.h"
#include "suite/geometry/GeBorder.h"

class CLiangCentreLines {
public:
    CLiangCentreLines();
    ~CLiangCentreLines();
    CLiangCentreLines(const CLiangCentreLines&) = delete;
    CLiangCentreLines& operator=(const CLiangCentreLines&) = delete;

    static CGeBorder Of(AcDbObjectId beam);
    // The beam's line read now, whatever is kept.
    static CGeBorder Read(AcDbObjectId beam);
    // Whether beams of these centre lines count as parallel.
    static bool Parallel(const CGeBorder& a, const CGeBorder& b);

private:
    std::unordered_map<AcDbObjectId, CGeBorder> m_lines;
    CLiangCentreLines* m_outer;
};
