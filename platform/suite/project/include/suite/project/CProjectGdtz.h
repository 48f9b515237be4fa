#pragma once
// The elevation setting of a component: its own top and bottom elevations (mm, as text) in the
// quantity-side parameter group.
class CParm;

class CProjectGdtz {
public:
    // Nonzero when the component has a top or a bottom elevation of its own. Mode bit 1: first
    // holds the top elevation ("jdbg" for types 104, 107 and 113, else "dbg"); bit 2: second
    // holds the bottom elevation ("dibg"). A parameter whose bit is clear stays untouched.
    static int GetBg(int comId, int& mode, CParm& first, CParm& second);
};
