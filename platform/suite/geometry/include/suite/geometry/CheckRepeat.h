#pragma once
// Whether two members lie over one another.
class CGeArea;

class CCheckRepeat {
public:
    // The regions repeat when they share enough area: at least areaTol square units with
    // areaTolStyle 0, at least areaTol times the smaller region's area with style 1. boundStyle 1
    // compares the regions; 0 asks the outlines to be the same within tol. Empty regions never.
    // (The area tolerance styles beyond these two are not needed here and answer 0.)
    static int IsAreaRepeat(const CGeArea& a, const CGeArea& b, int boundStyle, double tol, int areaTolStyle,
                            double areaTol);
};
