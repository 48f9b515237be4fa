#pragma once
// What the slab rebar entities other than bars share at creation (their component's texts are
// CommonLogic::ComponentTexts): the tidy outline they lie in and the append that deletes an entity the drawing does not take.
#include "cad/AcDbObjectId.h"

class AcDbPolyline;
class CKvAcSteelBarEnt;

namespace slabrebar {

// The label offset of every new rebar entity.
constexpr double kTextPosition = 100.0;

// A rebar entity belongs to a component: without a current one (-1) none is made, although
// the entity would take -1 as "no component".
inline bool IsRebarComponent(int comId) { return comId > 0; }

// Takes the outline's needless vertices out; points within 1 of each other count as one.
void DropNeedlessVertices(AcDbPolyline& outline);

// A copy of the outline without its needless vertices: a new bar's bound.
void CleanOutline(const AcDbPolyline& outline, AcDbPolyline& cleaned);

// Appends the entity to the working drawing: 1 with newId set; 0 when refused, the entity deleted.
int AppendToWorkingDb(CKvAcSteelBarEnt* entity, AcDbObjectId& newId);

} // namespace slabrebar
