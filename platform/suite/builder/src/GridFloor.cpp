/*
 * Draws a square floor of equal bays through a FloorBuilder and returns the ids of its members
 * grouped by kind. Node (i, j) lies at (i * span, j * span), and columns, grid beams, walls and
 * slabs are all placed from these nodes. Secondary beams and slabs are optional; the four outer
 * walls are drawn in any case.
 */
#include "suite/builder/FloorBuilder.h"

#include <stdexcept>

namespace tessarel::suite {

GridFloorIds buildGridFloor(FloorBuilder& builder, const GridFloorSpec& spec)
{
    // Checked before the first builder call, so a refused spec leaves the drawing untouched.
    if (spec.bays < 1 || spec.beamPieces < 1 || spec.beamPieces > 3)
        throw std::invalid_argument("a grid floor needs one bay or more and beams of one to three pieces");
    GridFloorIds ids;
    const int nodes = spec.bays + 1;
    auto node = [&](int i, int j) { return AcGePoint3d(i * spec.span, j * spec.span, 0.0); };
    for (int j = 0; j < nodes; ++j)
        for (int i = 0; i < nodes; ++i)
            ids.columns.append(builder.addColumn(spec.columnComId, node(i, j), spec.columnSize, spec.columnSize));

    auto addBeam = [&](const AcGePoint3d& from, const AcGePoint3d& to) {
        std::vector<BuilderVertex> course;
        // The cast keeps the division fractional: three pieces give points at 0, 1/3, 2/3 and 1 of
        // the way.
        for (int k = 0; k <= spec.beamPieces; ++k)
            course.push_back({from + (to - from) * (double(k) / spec.beamPieces)});
        ids.beams.append(builder.addBeam(spec.beamComId, course, spec.beamWidth, spec.beamHeight, spec.beamKind));
    };
    // j picks a grid line and i a span along it; each pass adds the beam on row j and its mirror
    // on column j, so 3 bays give 2 * 3 * 4 = 24 spans.
    for (int j = 0; j < nodes; ++j)
        for (int i = 0; i < spec.bays; ++i) {
            addBeam(node(i, j), node(i + 1, j));
            addBeam(node(j, i), node(j, i + 1));
        }

    if (spec.secondaryBeams) {
        for (int j = 0; j < spec.bays; ++j)
            for (int i = 0; i < spec.bays; ++i) {
                const double x = (i + 0.5) * spec.span;
                std::vector<BuilderVertex> course{{AcGePoint3d(x, j * spec.span, 0.0)},
                                                  {AcGePoint3d(x, (j + 1) * spec.span, 0.0)}};
                ids.secondaryBeams.append(builder.addBeam(spec.secondaryBeamComId, course, spec.secondaryBeamWidth,
                                                          spec.secondaryBeamHeight));
            }
    }

    const AcGePoint3d corners[] = {node(0, 0), node(spec.bays, 0), node(spec.bays, spec.bays), node(0, spec.bays)};
    // The corners run round the floor in order, so % 4 joins the last one back to the first.
    for (int c = 0; c < 4; ++c)
        ids.walls.append(builder.addWall(spec.wallComId, corners[c], corners[(c + 1) % 4], spec.wallThickness));
    // A negative component id means the floor gets no slabs.
    if (spec.slabComId >= 0)
        for (int j = 0; j < spec.bays; ++j)
            for (int i = 0; i < spec.bays; ++i)
                ids.slabs.append(builder.addSlab(
                    spec.slabComId, {{node(i, j)}, {node(i + 1, j)}, {node(i + 1, j + 1)}, {node(i, j + 1)}}));
    return ids;
}

} // namespace tessarel::suite
