#pragma once
// The suite's entity makers. GetSectionPolyLine gives a component's section outline, a new
// polyline the caller deletes; null when the component has none. The headless suite knows the
// sections its host hands it with SetSectionPolyLine.
class AcDbPolyline;

namespace CreateEntityPubFun {

AcDbPolyline* GetSectionPolyLine(int comId);
void SetSectionPolyLine(int comId, const AcDbPolyline* section);

} // namespace CreateEntityPubFun
