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
#include "suite/entities/EntBG.h"
#include "suite/entities/KvEntityData.h"
#include "suite/geometry/GeArea.h"

// What the member's entity hands its parameter (CKvAcEntity::GetEntData).
using CGJ_EntityData = CKvEntityData;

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

    // The member's component, as its entity data holds it; the type 16 bits as the library
    // keeps it.
    std::int16_t GetComtype() const { return static_cast<std::int16_t>(m_entityData.comType); }
    void SetComtype(std::int16_t comtype) { m_entityData.comType = comtype; }
    int GetComId() const { return m_entityData.comId; }
    void SetComId(int comId) { m_entityData.comId = comId; }

    CGJ_EntityData& GetEntityData() { return m_entityData; }
    const CGJ_EntityData& GetEntityData() const { return m_entityData; }
    // After the entity filled its data: hands it on to the kind's own fields. The stand-in's
    // kinds read their data in place, so there is nothing to hand on; answers 1.
    virtual int ResignParentData() { return 1; }
    // The member's elevation readings, as the preparer found them.
    CEntBG& GetBGData() { return m_bgData; }
    const CEntBG& GetBGData() const { return m_bgData; }

    AcDbHandle m_handle;
    CGeArea m_bound;
    AcGePlane m_dingPlane;
    AcGePlane m_diPlane;
    double m_dBGUp = 0.0;
    double m_dBGDown = 0.0;
    // The member's axis position: the grid lines it lies between and their text (-1 and empty
    // when unknown).
    int m_nAxis1 = -1;
    int m_nAxis2 = -1;
    int m_nAxis3 = -1;
    int m_nAxis4 = -1;
    CString m_strAxis;

private:
    CGJ_EntityData m_entityData;
    CEntBG m_bgData;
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
