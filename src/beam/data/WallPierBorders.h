#pragma once
// The wall stretches beside a frame coupling beam, and the wall piers left between its openings.
#include "mfc/CArray.h"

class CGeBorder;

// Keeps the borders parallel to the reference and merges touching collinear ones into the output.
void MergeParallelBorders(const CGeBorder& reference, const CArray<CGeBorder>& borders, CArray<CGeBorder>& out);
// Cuts every border of A by the borders of B, turns the pieces to the reference's direction and
// sorts them along it (out emptied first).
void SubtractBorders(const CGeBorder& reference, const CArray<CGeBorder>& bordersA,
                     const CArray<CGeBorder>& bordersB, CArray<CGeBorder>& out);
