#pragma once
// System variables by type over acedGetVar / acedSetVar. Each call answers true when the
// variable was read or written (an unknown name, another type or a bad value: false, the out
// value left as it was).
#include "cad/AdsDefs.h"

class AcGePoint3d;
class CString;

class CKVSystemVar {
public:
    bool GetVar(const ACHAR* name, int& value) const;
    bool GetVar(const ACHAR* name, double& value) const;
    bool GetVar(const ACHAR* name, CString& value) const;
    bool GetVar(const ACHAR* name, AcGePoint3d& value) const;
    bool SetVar(const ACHAR* name, int value) const;
    bool SetVar(const ACHAR* name, double value) const;
    bool SetVar(const ACHAR* name, const CString& value) const;
    // The view looks at the drawing other than straight down (VIEWDIR not along +Z).
    static bool Is3DMode();
};
