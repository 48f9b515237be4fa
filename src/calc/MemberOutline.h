#pragma once
// A member's own outline read from the member already open, as SLPubFun::GetBound reads it by id,
// for the steps that read other things of the member in the same open.
class AcDbPolyline;
class CKvAcEntity;

namespace tessarel::calc {

// The member's own outline (its vertices and bulges, closed) into outline, which is left as it was
// when the member has none; SLPubFun::GetBound then asks the member's operation.
bool readOwnOutline(const CKvAcEntity& member, AcDbPolyline& outline);

} // namespace tessarel::calc
