/*
 * Holds three replaceable callbacks that read an entity's borders, read its outline or tidy its
 * vertices. Until one is set, and for a null id, the matching call returns 0.
 */
#include "suite/geometry/GeLineOprBorders.h"

#include <utility>

namespace tessarel::suite::geometry {
namespace {

LineBordersProvider &bordersProvider() {
  // Built on first use, so a setter that runs during another file's static initialisation finds it
  // ready.
  static LineBordersProvider provider;
  return provider;
}

OutlineProvider &outlineProvider() {
  static OutlineProvider provider;
  return provider;
}

VertexTidier &vertexTidier() {
  static VertexTidier tidier;
  return tidier;
}

} // namespace

// The last one set replaces the one before.
void setVertexTidier(VertexTidier tidier) { vertexTidier() = std::move(tidier); }

int tidyVerticesOf(AcDbObjectId id, double tol, int kind) {
  return vertexTidier() && !id.isNull() ? vertexTidier()(id, tol, kind) : 0;
}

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
