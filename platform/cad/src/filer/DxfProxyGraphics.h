#pragma once
// What an entity draws, as the proxy graphics a DXF file carries for readers that do not know the
// entity's class: a little-endian stream of drawing commands, each with its byte size, its kind
// and its data padded to four bytes, after the stream's own size and command count.
#include <functional>
#include <span>
#include <string>

#include "cad/AcDbObjectId.h"

namespace tessarel::cad {

struct DrawnPrimitive;

// Colours that follow the layer take the layer's colour from `layerColor`, since a reader of
// the graphics alone does not know the layer. Arcs of polylines are written as their points.
std::string proxyGraphicsOf(std::span<const DrawnPrimitive> primitives,
                            const std::function<int(AcDbObjectId)>& layerColor);

} // namespace tessarel::cad
