#pragma once
// Whether a member's outline crosses itself, as KvPoly::IsSelfIntersect answers, without the
// pairwise intersection of its sides for the outline most members have: four straight sides
// turning clearly one way, opposite sides well apart.
class AcDbPolyline;

bool OutlineSelfIntersects(const AcDbPolyline& outline);
