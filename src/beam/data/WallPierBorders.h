#pragma once
// The wall stretches beside a frame coupling beam, and the wall piers left between its openings.
#include "cad/AcArray.h"

class CGeBorder;

// Keeps the borders parallel to the reference and merges touching collinear ones into the output.
void MergeParallelBorders(const CGeBorder& reference, const AcArray<CGeBorder>& borders, AcArray<CGeBorder>& out);
// Cuts every border of A by the borders of B and sorts the pieces along the reference.
void SubtractBorders(const CGeBorder& reference, const AcArray<CGeBorder>& bordersA,
                     const AcArray<CGeBorder>& bordersB, AcArray<CGeBorder>& out);
