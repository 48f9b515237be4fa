#pragma once
// The entities of a drawing as the editor's picks and selections see them: model space in
// drawing order (the last drawn is on top), hit tests for a click and for window/crossing boxes.
#include "cad/AcDbObjectId.h"
#include "cad/ScriptLine.h"

#include <cstdint>
#include <functional>
#include <vector>

class AcDbDatabase;

namespace tessarel::cad::drawing {

std::vector<AcDbObjectId> modelSpaceEntities(AcDbDatabase* database);
// The entity with that handle that is not erased; null when none.
AcDbObjectId entityByHandle(AcDbDatabase* database, std::uint64_t handle);
// Whether the entity's geometry passes within aperture of the point (curves by their closest
// point, other entities by their extents).
bool passesNear(AcDbObjectId id, const ScriptPoint& point, double aperture);
// Whether a prompt takes the entity; an empty test takes any.
using Accepts = std::function<bool(AcDbObjectId)>;
// The topmost entity passing within the pick box of the point that the prompt accepts, as a
// selection with a filter looks through what it does not take; when none is accepted, the
// topmost entity hit (the prompt then refuses it); null when the click hits nothing.
AcDbObjectId entityAt(AcDbDatabase* database, const ScriptPoint& point, const Accepts& accepts = {});
// Every entity passing within the pick box of the point, the topmost first.
std::vector<AcDbObjectId> entitiesAt(AcDbDatabase* database, const ScriptPoint& point);
// All entities within the window (extents inside) or crossing it (extents overlapping and, for
// curves, the curve reaching into the box), in drawing order.
std::vector<AcDbObjectId> entitiesInBox(AcDbDatabase* database, const ScriptPoint& corner1,
                                        const ScriptPoint& corner2, bool crossing);
// A point on the entity for a pick that named only the handle.
ScriptPoint pointOn(AcDbObjectId id);

} // namespace tessarel::cad::drawing
