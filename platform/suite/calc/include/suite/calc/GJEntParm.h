#pragma once
// The rebar side's calculation parameters: one per member, of the parameter class of its kind.
// The preparer fills what every member has (handle, outline, elevation planes and values, the
// entity's own data); the initialiser of the member's kind fills the rest.
#include <cstdint>

#include "cad/AcDbHandle.h"
#include "cad/AcGeDoubleArray.h"
#include "cad/AcGePlane.h"
#include "cad/AcGePoint3dArray.h"
#include "mfc/CString.h"
#include "suite/geometry/GeArea.h"

// What the member's entity hands its parameter: for a cross-span negative bar its line points,
// its bulges and its four lengths (first start-side, first end-side, second start-side, second
// end-side).
struct CGJ_EntityData {
    AcGePoint3dArray pts;
    AcGeDoubleArray bulges;
    AcGeDoubleArray lengths;
};

class CGJ_EntParm {
public:
    CGJ_EntParm() = default;
    virtual ~CGJ_EntParm() = default;
    CGJ_EntParm(const CGJ_EntParm&) = delete;
    CGJ_EntParm& operator=(const CGJ_EntParm&) = delete;

    static CString desc() { return L"CGJ_EntParm"; }
    virtual CString GetParmClassName() const { return desc(); }
    // Nonzero when the parameter is of the named class or derives from it.
    virtual int IsKindOf(const CString& className) const { return className == desc() ? 1 : 0; }

    // The member's component type, 16 bits as the library keeps it.
    std::int16_t GetComtype() const { return m_nComtype; }
    void SetComtype(std::int16_t comtype) { m_nComtype = comtype; }
    int GetComId() const { return m_nComId; }
    void SetComId(int comId) { m_nComId = comId; }

    CGJ_EntityData& GetEntityData() { return m_entityData; }
    const CGJ_EntityData& GetEntityData() const { return m_entityData; }

    AcDbHandle m_handle;
    CGeArea m_bound;
    AcGePlane m_dingPlane;
    AcGePlane m_diPlane;
    double m_dBGUp = 0.0;
    double m_dBGDown = 0.0;

private:
    int m_nComId = -1;
    std::int16_t m_nComtype = 0;
    CGJ_EntityData m_entityData;
};

// The class name and class test of a parameter class, over its base's.
template <class Self, class Base = CGJ_EntParm>
class CGJ_ParmOf : public Base {
public:
    CString GetParmClassName() const override { return Self::desc(); }
    int IsKindOf(const CString& className) const override
    {
        return className == Self::desc() ? 1 : Base::IsKindOf(className);
    }
};
