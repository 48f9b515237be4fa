#pragma once
// The web height hw of a beam: the largest continuous part of its depth that no slab over it
// covers, in mm. Every level and thickness entering the comparison is a whole number,
// truncated toward zero.
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "suite/geometry/GeBorder.h"

// hw of the beam along the border (a span of its line) under the slabs found in the band of
// the beam's width along the border, shortened by 1 at each end: raft slabs for foundation
// beams and foundation tie beams, slabs (else raft slabs) for ground frame beams, slabs for
// every other kind. The beam height without a slab; 0 when the beam cannot be read.
int GetBeamWebHeight(const AcArray<AcDbObjectId>& slabs, const AcArray<AcDbObjectId>& rafts, CGeBorder border,
                     AcDbObjectId beamId);

// hw of a level beam under the slabs: only level slabs reaching into the beam's depth count.
int GetLevelBeamWebHeight(AcDbObjectId beamId, const AcArray<AcDbObjectId>& slabs);
// hw of a sloped beam, measured from its bottom along the vertical: only slabs parallel to the
// beam's top plane count, and of them only those reaching into the beam's depth.
int GetSlopedBeamWebHeight(AcDbObjectId beamId, const AcArray<AcDbObjectId>& slabs);
// The level of the slab's point measured from the beam's bottom: H, less (or more) the
// vertical distance by which the point lies below (or above) onBeam.
int SlabLevelOnBeam(const AcGePoint3d& onBeam, const AcGePoint3d& slabPoint, int H);
// Clips the ranges (tops, thicknesses: parallel lists) to the beam's depth (top T, height H),
// merges those that overlap or touch and sorts them by top, highest first.
void NormaliseSlabRanges(std::vector<int>& tops, std::vector<int>& thicknesses, int H, int T);
