#pragma once
// Small questions and markings the suite asks of any entity.
#include "cad/AcadErrorStatus.h"

class AcDbObject;
class AcDbObjectId;
class AcDbEntity;
class AcDbPolyline;
class CKvAcEntity;

namespace AcEntPubFun {

// True for one of the suite's rebar entities (CKvAcSteelBarEnt and its kinds).
bool IsKvGj(const AcDbObject* object);
// Records the entity, open for write, as modified so that its change is notified and redrawn
// on close; eNotOpenForWrite (nothing recorded) otherwise.
Acad::ErrorStatus SetModified(AcDbEntity* entity);
// The 3-D show flag of a rebar entity open for write (1 shown in the 3-D view, 0 not); answers
// 0 for any other entity.
int SetShow3D(AcDbEntity* entity, int show);
int IsShow3D(const AcDbEntity* entity);

// 1 with the component type of a suite entity whose component has a known type (above 0); 0,
// type untouched, otherwise. A beam support object answers the support type 1015 whatever
// beam component it carries.
int GetComtype(const AcDbEntity* entity, int& type);
// True for an entity drawn as part of another one (a hole marked as a sub-entity).
bool IsSubEnt(const AcDbEntity* entity);
// 1 with the suite member's bound (CKvAcEntity::GetBound) in outline, closed; 0, outline
// untouched, when the id opens no member or the member has no bound.
int GetClosedBound(AcDbObjectId id, AcDbPolyline& outline);
// The same of a member already open, for callers that read other things of it in that open.
int GetClosedBoundOf(const CKvAcEntity& member, AcDbPolyline& outline);

// The show-state bit that holds the 3-D show flag.
inline constexpr int kShow3DBit = 0x1000;

} // namespace AcEntPubFun
