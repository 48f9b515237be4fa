#include "shell/SystemVariables.h"

#include "cad/AcedSysVar.h"

namespace {

constexpr short kPickStyleGroupSelection = 1;

void setShortVar(const wchar_t* name, short value)
{
    resbuf buffer{};
    buffer.restype = RTSHORT;
    buffer.resval.rint = value;
    acedSetVar(name, &buffer);
}

} // namespace

void SetLoadSystemVariables()
{
    resbuf pickStyle{};
    if (acedGetVar(L"PICKSTYLE", &pickStyle) == RTNORM && pickStyle.restype == RTSHORT) {
        pickStyle.resval.rint = static_cast<short>(pickStyle.resval.rint | kPickStyleGroupSelection);
        acedSetVar(L"PICKSTYLE", &pickStyle);
    }
    setShortVar(L"TRANSPARENCYDISPLAY", 1);
    setShortVar(L"ROLLOVERTIPS", 0);
}
