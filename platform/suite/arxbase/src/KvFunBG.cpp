#include "suite/arxbase/KvFunBG.h"

#include "suite/project/CComponentsContainer.h"
#include "suite/project/ComponentBGDefault.h"
#include "win32/Crt.h"

namespace KvFun {

int GetBGDefault(int comId, int& mode, double& bottom, double& top)
{
    tessarel::suite::ComponentBGDefault d;
    if (!tessarel::suite::GetComponentBGDefault(comId, d))
        return 0;
    mode = d.mode;
    bottom = d.bottom;
    top = d.top;
    return 1;
}

double GetBGDefault(int comId)
{
    int mode = 0;
    double bottom = 0.0, top = 0.0;
    if (!GetBGDefault(comId, mode, bottom, top))
        return 0.0;
    return mode == 1 ? bottom : top;
}

// The stand-in's guess: the raise is the number in the component's attribute "ldgd" (the height
// above the floor), whatever the elevation mode.
double GetInsert2DefaultBG(int comId, int /*mode*/)
{
    CString value;
    if (!CComponentsContainer::GetComAttribute(comId, L"ldgd", value))
        return 0.0;
    return _wtof(value.GetString());
}

} // namespace KvFun
