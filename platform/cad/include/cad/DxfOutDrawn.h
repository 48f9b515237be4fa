#pragma once
// A DXF export for a caller that has had every entity drawn already (for a picture of the same
// drawing): each entity's proxy graphics are made from what it drew then, instead of drawing it
// again.
#include <functional>
#include <span>

#include "cad/AcadErrorStatus.h"
#include "cad/AdsDefs.h"

class AcDbDatabase;
class AcDbEntity;

namespace tessarel::cad {

struct DrawnPrimitive;

// What the entity drew, as DrawRecorder::draw records it, with the drawing as it is now; an empty
// answer for an entity it did not draw, which is then drawn here.
using DrawnOf = std::function<std::span<const DrawnPrimitive>(AcDbEntity* entity)>;

// AcDbDatabase::dxfOut with each entity's drawing taken from drawnOf.
Acad::ErrorStatus dxfOutDrawn(AcDbDatabase* db, const ACHAR* fileName, const DrawnOf& drawnOf);

} // namespace tessarel::cad
