#pragma once
// The suite's entity makers. GetSectionPolyLine gives a component's section outline, a new
// polyline the caller deletes; null when the component has none. The headless suite knows the
// sections its host hands it with SetSectionPolyLine.
class AcDbPolyline;

namespace CreateEntityPubFun {

AcDbPolyline* GetSectionPolyLine(int comId);
// The same into poly (its vertices replaced): 1, or 0 with poly untouched.
int GetSectionPolyLine(int comId, AcDbPolyline& poly);
void SetSectionPolyLine(int comId, const AcDbPolyline* section);

} // namespace CreateEntityPubFun
