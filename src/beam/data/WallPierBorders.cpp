/*
 * Both functions gather borders into arrays and leave merging, cutting and sorting to the suite's
 * geometry helpers, with the reference border giving the direction.
 */
#include "beam/data/WallPierBorders.h"

#include "suite/geometry/AreaOpr.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/GeLineOpr.h"

void MergeParallelBorders(const CGeBorder& reference, const CArray<CGeBorder>& borders, CArray<CGeBorder>& out)
{
    CArray<CGeBorder> parallel;
    for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
        if (borders[i].IsParallelTo(reference, 0.001, 1.0))
            parallel.Add(borders[i]);
    }
    AreaOpr::MergeBorder(parallel, out, 1, 1.0, 0.087);
}

void SubtractBorders(const CGeBorder& reference, const CArray<CGeBorder>& bordersA,
                     const CArray<CGeBorder>& bordersB, CArray<CGeBorder>& out)
{
    // Emptied before the inputs are read, so out must not be the same array as bordersA or
    // bordersB.
    out.RemoveAll();
    for (INT_PTR i = 0; i < bordersA.GetSize(); ++i) {
        CArray<CGeBorder> pieces;
        if (CGeLineOpr::Instance()->Subtract(bordersA[i], bordersB, pieces, 1.0)) {
            for (INT_PTR k = 0; k < pieces.GetSize(); ++k)
                out.Add(pieces[k]);
        } else {
            // A false return keeps the border whole; a true one with no pieces drops it.
            out.Add(bordersA[i]);
        }
    }
    // Turned before the sort, which then gets the pieces already running the reference's way.
    for (INT_PTR i = 0; i < out.GetSize(); ++i) {
        if (!out[i].IsSameDirc(reference))
            out[i].Reverse();
    }
    AreaOpr::SortBorder(out, reference, 1);
}
