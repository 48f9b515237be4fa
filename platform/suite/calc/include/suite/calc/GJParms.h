#pragma once
// The parameter classes of the member kinds that have an initialiser, with what the
// initialisers write. Heap objects handed to a parameter (span records, polylines) are its own.
#include "cad/AcDbPolyline.h"
#include "cad/AcGeVector3d.h"
#include "suite/base/CParms.h"
#include "suite/calc/GJEntParm.h"
#include "suite/calc/KuaData.h"
#include "suite/calc/MtjcBjm.h"
#include "suite/entities/KvArray.h"
#include "suite/geometry/GeBorder.h"

// A beam line: its support object's component, beam pieces, flags, cantilevers and spans.
class CGJ_LiangZZParm : public CGJ_ParmOf<CGJ_LiangZZParm> {
public:
    explicit CGJ_LiangZZParm(int floorId = -1) : m_nFloorId(floorId) {}
    ~CGJ_LiangZZParm() override;
    static CString desc() { return L"CGJ_LiangZZParm"; }

    int m_nFloorId;
    int m_nLiangComId = -1;
    std::int16_t m_nLiangComType = 0;
    CString m_strLiangHandles; // the beam pieces' handles joined by "|"
    CParms m_parms;
    double m_dLeftXTLength = 0.0;
    double m_dRightXTLength = 0.0;
    KvArray<CKuaData*> m_aKuaData;
};

// Slab and raft-slab bars, and the other bar kinds laid on slabs: the hosts kept.
class CGJ_BanJinParm : public CGJ_ParmOf<CGJ_BanJinParm> {
public:
    static CString desc() { return L"CGJ_BanJinParm"; }
    KvArray<AcDbHandle> m_aHostHandles;
    AcGePoint3d m_ptRadialCenter;
    double m_dRadialRadius = 0.0;
    AcGePoint3d m_ptRadialEdge;
};

class CGJ_BanKBFJParm : public CGJ_ParmOf<CGJ_BanKBFJParm> {
public:
    ~CGJ_BanKBFJParm() override;
    static CString desc() { return L"CGJ_BanKBFJParm"; }
    KvArray<AcDbHandle> m_aHostHandles;
    AcGePoint3d m_ptRadialCenter;
    double m_dRadialRadius = 0.0;
    AcGePoint3d m_ptRadialEdge;
    AcDbPolyline m_extendBound;
    KvArray<AcDbPolyline*> m_aExtendPolys;
};

class CGJ_ChengJinParm : public CGJ_ParmOf<CGJ_ChengJinParm> {
public:
    static CString desc() { return L"CGJ_ChengJinParm"; }
    KvArray<AcDbHandle> m_aHostHandles;
};

class CGJ_ChengJin_FBParm : public CGJ_ParmOf<CGJ_ChengJin_FBParm> {
public:
    static CString desc() { return L"CGJ_ChengJin_FBParm"; }
    KvArray<AcDbHandle> m_aHostHandles;
};

class CGJ_FSJParm : public CGJ_ParmOf<CGJ_FSJParm> {
public:
    static CString desc() { return L"CGJ_FSJParm"; }
    KvArray<AcDbHandle> m_aHostHandles;
};

class CGJ_PoleParm : public CGJ_ParmOf<CGJ_PoleParm> {
public:
    static CString desc() { return L"CGJ_PoleParm"; }
    int m_nData4 = 0, m_nData5 = 0, m_nData6 = 0; // the column's object-data integers 4 to 6
    AcDbPolyline m_calBound;
};

class CGJ_WallParm : public CGJ_ParmOf<CGJ_WallParm> {
public:
    static CString desc() { return L"CGJ_WallParm"; }
    AcDbPolyline m_actualBound;
    // The band of the wall's width about its axis, lengthened at both ends.
    AcDbPolyline m_wallBound;
};

class CGJ_QTJJParm : public CGJ_ParmOf<CGJ_QTJJParm> {
public:
    static CString desc() { return L"CGJ_QTJJParm"; }
};

// A door-frame wall.
class CGJ_MkqParm : public CGJ_ParmOf<CGJ_MkqParm> {
public:
    ~CGJ_MkqParm() override;
    static CString desc() { return L"CGJ_MkqParm"; }
    AcDbPolyline m_leftPole, m_rightPole, m_top, m_bottom, m_hole;
    AcDbPolyline* m_pSpecialHole = nullptr;
    double m_dBottomBG = 0.0;
    double m_dWidth = 0.0, m_dHeight = 0.0;
    AcGeVector3d m_vctX, m_vctY;
    AcGePoint3d m_ptInsert;
    int m_nJmDirc = 0;
};

// A wall opening.
class CGJ_DwhParm : public CGJ_ParmOf<CGJ_DwhParm> {
public:
    static CString desc() { return L"CGJ_DwhParm"; }
    AcGePoint3d m_ptRef;
    double m_dRaisedBG = 0.0;
};

class CGJ_MtjcParm : public CGJ_ParmOf<CGJ_MtjcParm> {
public:
    static CString desc() { return L"CGJ_MtjcParm"; }
    KvArray<CMtjcBjm> m_aBjm;
    KvArray<AcDbHandle> m_aPitHandles;
};

// A pit in a mat foundation.
class CGJ_STJSJParm : public CGJ_ParmOf<CGJ_STJSJParm> {
public:
    static CString desc() { return L"CGJ_STJSJParm"; }
    double m_dUpBG = 0.0, m_dDownBG = 0.0;
    AcGeDoubleArray m_aSlopes;
    AcDbPolyline m_bound;
    AcDbPolyline m_rangeBound;
};

// A beam: the handle of its support object (null when it has none), and for a ring beam the
// border it occupies.
class CGJ_LiangParm : public CGJ_ParmOf<CGJ_LiangParm> {
public:
    static CString desc() { return L"CGJ_LiangParm"; }
    AcDbHandle m_zzHandle;
    CGeBorder m_actualBorder;
};

// An isolated footing: its outline with the edge values, and the outline it is calculated by.
class CGJ_DulijiParm : public CGJ_ParmOf<CGJ_DulijiParm> {
public:
    static CString desc() { return L"CGJ_DulijiParm"; }
    KvOdPLine m_edgeInfo;
    AcDbPolyline m_calBound;
};

// A slab support bar: its border.
class CGJ_ZZSteelParm : public CGJ_ParmOf<CGJ_ZZSteelParm> {
public:
    static CString desc() { return L"CGJ_ZZSteelParm"; }
    CGeBorder m_border;
};

// A pit: the handle of the mat foundation it belongs to (null when none).
class CGJ_PitOfWellParm : public CGJ_ParmOf<CGJ_PitOfWellParm> {
public:
    static CString desc() { return L"CGJ_PitOfWellParm"; }
    AcDbHandle m_mtjcHandle;
};

// Makes the rebar-side parameter of a component type.
class CSerializeGJParm {
public:
    static CSerializeGJParm* Instance();
    // A new parameter of the type's class, owned by the caller; null for a type the rebar side
    // does not calculate. The types without a kind of their own get a plain CGJ_EntParm.
    CGJ_EntParm* Create(int comType) const;

private:
    CSerializeGJParm() = default;
};
