/*
 * Collects borders from drawing entities and cuts each one where borders of other entities cross
 * it. AppendId tags an entity's borders with its id and stores them through AppendBorder, which
 * drops null ones. BreakAll then works on the whole store without changing it, so everything that
 * should cut must be appended first.
 */
#include "suite/geometry/BorderBreaker.h"

#include "cad/AcDbArc.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbObject.h"
#include "cad/AcDbPolyline.h"
#include "suite/geometry/AreaOpr.h"

#include <cmath>

void CBorderBreaker::AppendBorder(const CGeBorder &border) {
  if (!border.IsNull())
    borders_.push_back(border);
}

int CBorderBreaker::BreakAll(CArray<CGeBorder> &out) const {
  out.RemoveAll();
  for (const CGeBorder &border : borders_) {
    AcGePoint3dArray cuts;
    for (const CGeBorder &other : borders_) {
      // Also skips the border itself, and keeps the segments of one polyline from cutting each
      // other at their shared corners.
      if (other.GetAttachObj() == border.GetAttachObj())
        continue;
      AcGePoint3dArray pts;
      int count = 0;
      border.IntersectWith(other, count, pts);
      cuts.append(pts);
    }
    CArray<CGeBorder, const CGeBorder &> pieces;
    border.Split(cuts, pieces);
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i)
      out.Add(pieces[i]);
  }
  return static_cast<int>(out.GetSize());
}

namespace {
int appendCurve(CBorderBreaker &breaker, const AcDbObject *object, AcDbObjectId id) {
  int before = breaker.GetBorderCount();
  if (const auto *poly = AcDbPolyline::cast(object)) {
    CArray<CGeBorder> borders;
    AreaOpr::GetBorderFrom(*poly, borders);
    for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
      borders[i].SetAttachObj(id);
      breaker.AppendBorder(borders[i]);
    }
  } else if (const auto *line = AcDbLine::cast(object)) {
    AcGePoint3d b, e;
    line->getStartPoint(b);
    line->getEndPoint(e);
    breaker.AppendBorder(CGeBorder(b, e, 0.0, id));
  } else if (const auto *arc = AcDbArc::cast(object)) {
    AcGePoint3d b, e;
    arc->getStartPoint(b);
    arc->getEndPoint(e);
    double sweep = arc->endAngle() - arc->startAngle();
    // Angles may run past zero: from 3π/2 to π/2 the difference is -π, one full turn makes it π,
    // and the bulge is tan(π/4) = 1.
    while (sweep <= 0.0)
      sweep += 8.0 * std::atan(1.0);
    // Counter-clockwise from start to end angle: a positive bulge of a quarter of the sweep.
    breaker.AppendBorder(CGeBorder(b, e, std::tan(sweep / 4.0), id));
  }
  // Counted from the store, so null borders that were dropped are left out.
  return breaker.GetBorderCount() - before;
}
} // namespace

int CLineBreaker::AppendId(AcDbObjectId id) {
  AcDbObject *object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk)
    return 0;
  int appended = appendCurve(*this, object, id);
  object->close();
  return appended;
}
