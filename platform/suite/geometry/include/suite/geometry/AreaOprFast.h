#pragma once

#include "cad/AcArray.h"
#include "mfc/CArray.h"
#include "suite/geometry/GeArea.h"

class AcDbPolyline;

// Region analysis over many outlines at once. The boolean work runs on outlines whose arcs are
// cut into short chords, so the areas it gives are polygons: good for their extent and for
// membership, not for exact arc geometry.
class CAreaOprFast {
public:
  // The large closed areas the closed outlines form together: the outer outlines of their
  // union (holes left out), one area per separate piece. Outlines that only touch along an edge
  // join. Open polylines are lines instead: the areas they enclose together, where they cross or
  // touch, count as closed outlines; from lines alone the areas keep their exact arcs (the
  // outer outline of each separate group of enclosures, counter-clockwise, with a vertex
  // wherever a line meets it). flag is reserved (0). Answers 1 when at least one area results.
  static int AnalyseAreas_Large(const AcArray<AcDbPolyline *> &outlines, CArray<CGeArea> &areas,
                                int flag = 0);
  static int AnalyseAreas_Large(const CArray<CGeArea> &outlines, CArray<CGeArea> &areas,
                                int flag = 0);
  // The smallest pieces the closed outlines cut each other into: every piece lies inside the
  // same outlines all over. Equal outlines count once. A piece with a hole is given by its outer
  // outline. flag is reserved (0). Answers 1 when at least one piece results.
  static int AnalyseAreas_Smallest(const AcArray<AcDbPolyline *> &outlines, CArray<CGeArea> &areas,
                                   int flag = 0);
  // The pieces the two areas have in common (emptied first); answers their number.
  static int IntersectArea(const CGeArea &a, const CGeArea &b, CArray<CGeArea> &pieces);
};
