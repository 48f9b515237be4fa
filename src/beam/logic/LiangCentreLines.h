#pragma once
// Beams' centre lines as CommonLogic::GetBorderPtsAndBulge reads them (begin, end and bulge),
// attached to their beams. While a CLiangCentreLines lives, each beam's line is read once: a run
// that asks for the same beams again and again and moves none keeps one.
#include <unordered_map>

#include "cad/AcDbObjectId.h"
#include "cad/AcGeVector3d.h"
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
    // What the parallel rule reads of a line, for a line asked about again and again.
    struct Direction {
        bool straight = false; // straight and not null: the rule compares the begin directions
        AcGeVector3d begin;
    };
    static Direction DirectionOf(const CGeBorder& line);
    // Parallel(a, b), with the lines' directions read before.
    static bool Parallel(const CGeBorder& a, const Direction& da, const CGeBorder& b, const Direction& db);

private:
    std::unordered_map<AcDbObjectId, CGeBorder> m_lines;
    CLiangCentreLines* m_outer;
};
