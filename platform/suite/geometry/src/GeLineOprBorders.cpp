#include "suite/geometry/GeLineOprBorders.h"

#include <utility>

namespace tessarel::suite::geometry {
namespace {

LineBordersProvider &bordersProvider() {
  static LineBordersProvider provider;
  return provider;
}

OutlineProvider &outlineProvider() {
  static OutlineProvider provider;
  return provider;
}

} // namespace

void setLineBordersProvider(LineBordersProvider provider) {
  bordersProvider() = std::move(provider);
}

void setOutlineProvider(OutlineProvider provider) { outlineProvider() = std::move(provider); }

int lineBordersOf(AcDbObjectId id, CArray<CGeBorder> &borders) {
  return bordersProvider() && !id.isNull() ? bordersProvider()(id, borders) : 0;
}

int outlineOf(AcDbObjectId id, AcDbPolyline &outline) {
  return outlineProvider() && !id.isNull() ? outlineProvider()(id, outline) : 0;
}

} // namespace tessarel::suite::geometry
