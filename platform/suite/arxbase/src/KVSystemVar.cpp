#include "suite/arxbase/KVSystemVar.h"

#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"
#include "cad/AcedSysVar.h"
#include "cad/AdsRb.h"
#include "mfc/CString.h"

namespace {

// Reads the variable into rb; text results are freed by the caller's scope.
struct VarValue {
    explicit VarValue(const ACHAR* name) : ok(acedGetVar(name, &rb) == RTNORM) {}
    ~VarValue()
    {
        if (ok && rb.restype == RTSTR)
            delete[] rb.resval.rstring;
    }
    resbuf rb{};
    bool ok;
};

} // namespace

bool CKVSystemVar::GetVar(const ACHAR* name, int& value) const
{
    VarValue v(name);
    if (!v.ok)
        return false;
    if (v.rb.restype == RTSHORT)
        value = v.rb.resval.rint;
    else if (v.rb.restype == RTLONG)
        value = v.rb.resval.rlong;
    else
        return false;
    return true;
}

bool CKVSystemVar::GetVar(const ACHAR* name, double& value) const
{
    VarValue v(name);
    if (!v.ok || (v.rb.restype != RTREAL && v.rb.restype != RTANG))
        return false;
    value = v.rb.resval.rreal;
    return true;
}

bool CKVSystemVar::GetVar(const ACHAR* name, CString& value) const
{
    VarValue v(name);
    if (!v.ok || v.rb.restype != RTSTR)
        return false;
    value = v.rb.resval.rstring ? v.rb.resval.rstring : L"";
    return true;
}

bool CKVSystemVar::GetVar(const ACHAR* name, AcGePoint3d& value) const
{
    VarValue v(name);
    if (!v.ok || (v.rb.restype != RTPOINT && v.rb.restype != RT3DPOINT))
        return false;
    value = AcGePoint3d(v.rb.resval.rpoint[0], v.rb.resval.rpoint[1], v.rb.restype == RT3DPOINT ? v.rb.resval.rpoint[2] : 0.0);
    return true;
}

bool CKVSystemVar::SetVar(const ACHAR* name, int value) const
{
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(value);
    if (value >= -32768 && value <= 32767 && acedSetVar(name, &rb) == RTNORM)
        return true;
    rb.restype = RTLONG;
    rb.resval.rlong = value;
    return acedSetVar(name, &rb) == RTNORM;
}

bool CKVSystemVar::SetVar(const ACHAR* name, double value) const
{
    resbuf rb{};
    rb.restype = RTREAL;
    rb.resval.rreal = value;
    return acedSetVar(name, &rb) == RTNORM;
}

bool CKVSystemVar::SetVar(const ACHAR* name, const CString& value) const
{
    resbuf rb{};
    rb.restype = RTSTR;
    rb.resval.rstring = const_cast<ACHAR*>(value.GetString());
    return acedSetVar(name, &rb) == RTNORM;
}

bool CKVSystemVar::Is3DMode()
{
    AcGePoint3d dir;
    if (!CKVSystemVar().GetVar(L"VIEWDIR", dir))
        return false;
    AcGeVector3d v = dir.asVector();
    return v.length() > 0.0 && !v.isCodirectionalTo(AcGeVector3d::kZAxis);
}
