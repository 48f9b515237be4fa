#pragma once
// The class check every initialiser starts with: the parameter as the class it accepts, or null
// when it is null or of another class.
#include "suite/calc/GJEntParm.h"

template <class Parm>
Parm* GJ_ParmCast(CGJ_EntParm* parm)
{
    return parm && parm->IsKindOf(Parm::desc()) ? static_cast<Parm*>(parm) : nullptr;
}
