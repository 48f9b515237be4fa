#pragma once
// Default elevations of components, from the project (tessarel::suite::GetComponentBGDefault).

namespace KvFun {

// The component's default: 1 with its mode (bit 1 the bottom, bit 2 the top given), its bottom
// and its top; 0, outputs untouched, for an unknown component.
int GetBGDefault(int comId, int& mode, double& bottom, double& top);
// The elevation by which the default places the component's members: the bottom when the
// default gives only the bottom, else the top; 0 for an unknown component.
double GetBGDefault(int comId);
// How far an opening of the component stands above the lower elevation its member is given, for
// the member's elevation mode; 0 for an unknown component or one that does not say.
double GetInsert2DefaultBG(int comId, int mode);

} // namespace KvFun
