#pragma once
// What an entity draws, as the proxy graphics a DXF file carries for readers that do not know the
// entity's class: a little-endian stream of drawing commands, each with its byte size, its kind
// and its data padded to four bytes, after the stream's own size and command count.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"

namespace tessarel::cad {

struct DrawnPrimitive;

// Made for one entity after another, in room kept from one to the next.
class ProxyGraphics {
public:
    // The graphics of the primitives, valid until the next call. Colours that follow the layer take
    // the layer's colour from `layerColor`, since a reader of the graphics alone does not know the
    // layer. Arcs of polylines are written as their points.
    const std::string& of(std::span<const DrawnPrimitive> primitives, const std::function<int(AcDbObjectId)>& layerColor);

private:
    std::string m_bytes;
    std::vector<AcGePoint3d> m_points; // a polyline's points with its arcs
};

} // namespace tessarel::cad
