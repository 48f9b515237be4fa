#pragma once
// The elevation set-up of a floor for the calculation: every member gets its highest and lowest
// elevation, by the rule of its kind, in its entity's extension data, where the parameter
// builders read them back. Elevations are millimetres from the floor's own level. The floor's
// levels of the last set-up are kept in the drawing's named dictionary; a floor whose levels did
// not change reuses the elevations cached on its members.
#include <unordered_map>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGeDoubleArray.h"
#include "cad/AcGePoint3d.h"
#include "mfc/CString.h"
#include "suite/calc/KcManager.h"

class AcDbDatabase;
class AcDbPolyline;
class CGeBorder;
class CKvAcEntity;

class CBGInitForCal {
public:
    // The named-dictionary keys of the floor's levels.
    static constexpr const wchar_t* kKeyFloorLevel = L"ldmbg";
    static constexpr const wchar_t* kKeyStoreyHeight = L"cg";
    static constexpr const wchar_t* kKeyOutdoorGround = L"swdpbg";
    static constexpr const wchar_t* kKeyNaturalGround = L"zrdpbg";

    CBGInitForCal();
    ~CBGInitForCal();
    CBGInitForCal(const CBGInitForCal&) = delete;
    CBGInitForCal& operator=(const CBGInitForCal&) = delete;

    // Zeroes every field but the floor cache.
    void Reset();
    // The whole set-up of the members of the floor's drawing; skipKcRefresh 1 keeps the floor
    // cache as the last refresh left it.
    void Init(int floorId, AcDbDatabase* db, const AcArray<AcDbObjectId>& ids, int skipKcRefresh);
    // One member's elevations, cached or computed: 1 when it has elevations afterwards.
    int InitEntBG(const AcDbObjectId& id);
    // Computes, stores and answers one member's elevations: 1 on success.
    int CalcEntBG(const AcDbObjectId& id, double& top, double& bottom);
    // The top and bottom cached in the member's extension data; 0 when none or not openable.
    static int GetExDataBG(const AcDbObjectId& id, double& top, double& bottom);

    // --- common routines of the rules ---
    int GetDefaultBGInfo(int comId, int& mode, double& bottom, double& top) const;
    double GetDefaultHeight(int comId) const;
    int GetDefaultParm(int comId, const CString& name, CString& text) const;
    double GetThickness(const AcDbObjectId& id) const;
    double GetEntThickness(const CKvAcEntity* entity) const;
    static void GetSlopeFactor(double length, double e1, double e2, double& k);
    void OffsetByThickness(const AcGeDoubleArray& elevations, double x, const AcGeDoubleArray& lengths, int up,
                           AcGeDoubleArray& result) const;
    static void FitArrayLength(AcGeDoubleArray& values, int n, double fill);
    static double GetMaxValue(const AcGeDoubleArray& values);
    static double GetMinValue(const AcGeDoubleArray& values);
    double GetPlaneExtremeBG(const AcDbPolyline& outline, int lean, const AcGePoint3d& p1, const AcGePoint3d& p2,
                             const AcGePoint3d& p3, int upper, double& k) const;
    static double InterpolateAlongBorder(const CGeBorder& border, double a, double b, const AcGePoint3d& pt);

    // --- point members ---
    int CalcDotBG(const AcDbObjectId& id, double& bottom, double& top);
    int GetDefaultDotBG(const AcDbObjectId& id, double& bottom, double& top);
    int CalcMenDuoBG(const AcDbObjectId& id, double& bottom, double& top);
    int CalcDwhFrameBG(const AcDbObjectId& id, double& bottom, double& top);
    int CalcWinBanBG(const AcDbObjectId& id, double& bottom, double& top);
    int CalcJiaYeQQBG(const AcDbObjectId& id, double& bottom, double& top);
    int CalcSTJSJBG(const AcDbObjectId& id, double& top, double& bottom);
    int CalcTWindowBG(const AcDbObjectId& id, double& top, double& bottom);
    int CalcTiBanBG(const AcDbObjectId& id, double& top, double& bottom);

    // --- line members ---
    int CalcLineBG(const AcDbObjectId& id, double& startTop, double& startBottom, double& endTop, double& endBottom);
    int GetDefaultLineBG(const AcDbObjectId& id, double& startTop, double& startBottom, double& endTop,
                         double& endBottom);
    int CalcGuoLiangBG(const AcDbObjectId& id, double& startTop, double& startBottom, double& endTop,
                       double& endBottom);
    int CalcPoleDerocateBG(const AcDbObjectId& id, double& startTop, double& startBottom, double& endTop,
                           double& endBottom);
    int CalcBwcBG(const AcDbObjectId& id, double& startTop, double& startBottom, double& endTop, double& endBottom);
    int CalcWallDerocateBG(const AcDbObjectId& id, double& startTop, double& startBottom, double& endTop,
                           double& endBottom);
    int CalcLiangDerocateBG(const AcDbObjectId& id, double& startTop, double& startBottom, double& endTop,
                            double& endBottom);

    // --- vertex-line members ---
    int CalcLineJDBG(const AcDbObjectId& id, AcGeDoubleArray& bottoms, AcGeDoubleArray& tops);
    int GetDefaultMultiLineBG(const AcDbObjectId& id, AcGeDoubleArray& bottoms, AcGeDoubleArray& tops);
    int CalcJiaYeQBBG(const AcDbObjectId& id, AcGeDoubleArray& bottoms, AcGeDoubleArray& tops);
    int CalcJiaYeLBBG(const AcDbObjectId& id, AcGeDoubleArray& bottoms, AcGeDoubleArray& tops);

    // --- area members ---
    int CalcAreaBG(const AcDbObjectId& id, int& lean, int& areaType, AcGePoint3d& p1, AcGePoint3d& p2,
                   AcGePoint3d& p3, AcGePoint3d& p4);
    int GetDefaultAreaBG(const AcDbObjectId& id, int& lean, int& areaType, AcGePoint3d& p1, AcGePoint3d& p2,
                         AcGePoint3d& p3, AcGePoint3d& p4);
    int CalcCeilingBG(const AcDbObjectId& id, int& lean, AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3);
    int CalcRoofBG(const AcDbObjectId& id, int& lean, AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3);
    int CalcPitOfWellBG(const AcDbObjectId& id, double& top, double& bottom);
    int CalcBanHoleBG(const AcDbObjectId& id, double& top, double& bottom);

    // --- internal steps ---
    void OrderMembers(const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& order);
    void PropagateTypeModify(const AcDbObjectId& id);

    // What the set-up found (read by tests and the preparer's callers).
    int IsChanged() const { return m_changed; }
    int IsOutdoorChanged() const { return m_outdoorChanged; }
    int IsNaturalChanged() const { return m_naturalChanged; }

private:
    // The top or bottom a finish or insulation layer takes from its parameter: a host symbol
    // resolved through the host's stored elevations at the member's axis ends, or a number.
    int ResolveFinishTops(int comId, const CString& parm, const AcDbObjectId& host, const CGeBorder& ownAxis,
                          bool bwcIsLineHost, double& startTop, double& endTop) const;
    int ResolveFinishBottoms(int comId, const CString& parm, const AcDbObjectId& host, const CGeBorder& ownAxis,
                             bool bwcIsLineHost, double& startBottom, double& endBottom) const;
    // The top (or bottom) a finish takes from its host: a column's or door-frame wall's stored one, a
    // wall's along its axis at the finish's ends, the storey's on anything else.
    int ResolveFromHost(const AcDbObjectId& host, const CGeBorder& ownAxis, bool bwcIsLineHost, bool top,
                        double& start, double& end) const;
    int CalcSlabPlaneBG(const AcDbObjectId& id, const wchar_t* symbol, bool lowerByThickness, int& lean,
                        AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3);
    int CalcSlabHaunchBG(const AcDbObjectId& id, int downwardType, AcGeDoubleArray& bottoms, AcGeDoubleArray& tops);
    // What a haunch's rule reads of its component: its top text, its height and its section code.
    struct HaunchComponent {
        CString top;
        double height = 0.0;
        int vectorId = 0;
    };
    // Read from the project, or during a set-up from what it read before: the section height is
    // a database query, and a floor's haunches share a few components that a set-up does not change.
    const HaunchComponent& ReadHaunchComponent(int comId);

    int m_floorId = 0;
    AcDbDatabase* m_db = nullptr;
    int m_isFirstStorey = 0;
    double m_outdoorGround = 0.0;
    double m_naturalGround = 0.0;
    double m_floorLevel = 0.0;
    int m_storeyHeight = 0;
    CKcManager m_kcManager;
    int m_changed = 0;
    int m_outdoorChanged = 0;
    int m_naturalChanged = 0;
    // Kept only while Init runs.
    bool m_settingUp = false;
    std::unordered_map<int, HaunchComponent> m_haunchComponents;
};
