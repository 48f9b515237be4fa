#pragma once
// Point tests against an object's outline, for work that asks about the same members many times.
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"

#include <span>

class CGeArea;

namespace SLPubFun {

// Whether pt lies in the object's outline (GetBound) or within tol of it: 1 in, 0 out, -1 when
// the object has no outline that bounds an area. An indexed member's own outline comes from the
// kernel's cache, and a point beyond the outline's box is answered without its borders.
int PtInBound(AcDbObjectId id, const AcGePoint3d& pt, double tol = 1e-6);
// PtInBound of each point into in, in order (as many as both hold), the outline looked up once.
void PtInBound(AcDbObjectId id, std::span<const AcGePoint3d> pts, std::span<int> in, double tol = 1e-6);
// The same answer from the entity's own outline (CKvAcEntity::GetBound, closed) alone, which the
// kernel keeps for an indexed member until the drawing logs a change to it; -1 when the entity
// is not indexed or gives no own outline that bounds an area.
int PtInOwnBound(AcDbObjectId id, const AcGePoint3d& pt, double tol = 1e-6);

// The area GetBound(id, area) gives, taken from the kernel's kept outline of an indexed member
// when it is that very area.
int GetBoundArea(AcDbObjectId id, CGeArea& area);
// The same area read where it lies: the kept one, or scratch made as GetBound(id, scratch) makes
// it; null when GetBound gives none. A kept area holds until the next question to the kernel.
const CGeArea* BoundAreaOf(AcDbObjectId id, CGeArea& scratch);
// The area of the entity's own outline (CKvAcEntity::GetBound, closed, at the bound's own
// elevation) as the kernel keeps it for an indexed member, read where it lies; null when the
// entity is not indexed or its own outline bounds no area. It stays where it lies, unchanged,
// while the drawing logs no change to the entity and the kernel is asked of no other database.
const CGeArea* OwnBoundArea(AcDbObjectId id);
// The entity is indexed and gives an outline of its own: GetBound's answer then depends on the
// entity alone, and stays while the drawing logs no change to it.
bool HasOwnBound(AcDbObjectId id);

} // namespace SLPubFun
