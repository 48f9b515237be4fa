#pragma once
// What the beam model changes on a piece when it breaks, joins or turns it: its axis, its end
// elevations, its cantilever ends and its sloped-span flags, each at the start and at the end.
#include <vector>

#include "suite/entities/KvAcLiang.h"
#include "suite/geometry/GeBorder.h"

namespace tessarel::suite::models {

struct BeamEnd {
    double bg = 0.0;
    bool cantilever = false;
    double cantileverHeight = 0.0;
    double cantileverLength = 0.0;
    bool zFlag = false;
};

struct BeamState {
    CGeBorder axis;
    BeamEnd start;
    BeamEnd end;

    static BeamState read(const CKvAcLiang& beam);
    void write(CKvAcLiang& beam) const;
    BeamState reversed() const;
};

// The top elevations at the piece's start and end: its line record's, else its one top elevation
// at both.
void topElevationsOf(const CKvAcLiang& beam, double& start, double& end);
// Sloped (its end elevations differ) or a Z beam at either end: what HaveZLiang asks of a piece.
bool slopedOrZ(double startBG, double endBG, bool zStart, bool zEnd);

std::vector<CJiaYeCommByZhu> haunchesOf(const CKvAcLiang& beam);
void setHaunches(CKvAcLiang& beam, const std::vector<CJiaYeCommByZhu>& records);

} // namespace tessarel::suite::models
