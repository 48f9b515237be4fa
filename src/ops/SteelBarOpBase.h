#pragma once
// The rebar operations of slab, raft-slab, hanger, junction and masonry bars: one class per kind
// on the common base. Each kind's key selects its row (SteelBarKinds.h), from which the base
// answers what the kinds share; a kind class overrides only what its row does not cover.
// Instance creates the operation once and registers it under its key and for the generic delete
// command; Release withdraws and deletes it (OpLifecycle.h).
#include "ops/QTJJWallCache.h"
#include "suite/kernel/GjOp.h"

namespace tessarel::ops {
struct SteelBarKind;
}

// What every rebar operation does unless its kind says otherwise.
class CSteelBarOpBase : public CGjOp {
public:
    using CGjOp::GetBoundary;
    int IsMyEnt(AcDbObjectId id) override;
    const AcRxClass* GetMyEntClass() override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
    int GetBoundary(AcDbObjectId id, AcGePoint3dArray& pts, AcGeDoubleArray& bulges) override;
    // Every entity's own bound, or only those of the kind's class.
    bool BoundaryIsOwnBound(AcDbObjectId id) const override;
    int SetUseDefaultBG(AcDbObjectId id) override;
    int UpDateFromDbImp(AcDbObjectId id, int flags) override;
    int UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags) override;
    int UpDateGeoFromRelativeImp(const AcDbObjectIdArray& ids, int flags, const AcDbObjectIdArray& related) override;
    int GetTipInfoImp(AcDbObjectId id, CString& text1, CString& text2, CString& text3, CString& text4) override;
    void UpdateAttachImp(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& hosts) override;

protected:
    // Without a row: a rebar entity of any kind is its own, no component type, no filter.
    CSteelBarOpBase() = default;
    // With the row of the operation key.
    explicit CSteelBarOpBase(int key);

    // The single refresh of a rebar entity: opened for write, its own refresh with the flags and a
    // redraw; 0 when it does not open as a rebar entity.
    static int RefreshBar(AcDbObjectId id, int flags);
    static void RefreshBars(const AcDbObjectIdArray& ids, int flags);
    // The tooltip of bars with a value at each end: the component's rebar parameters with "zwz"
    // and "ywz" (where the list has them) set to the values, truncated, as the text. Answers 1;
    // 0 with the text untouched when the bar does not open as a negative or support bar.
    int NegativeBarTip(AcDbObjectId id, CString& text);
    int SupportBarTip(AcDbObjectId id, CString& text);

private:
    // Radial bars: count, name and description from the component on flags 1 or 2.
    int RefreshRadialBar(AcDbObjectId id, int flags);
    int WriteEndValuesTip(AcDbObjectId id, double left, double right, CString& text);

    const tessarel::ops::SteelBarKind* m_kind = nullptr;
};

// hanger bars (operation key 53)
class CSteelBarOpBase_DiaoJin : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_DiaoJin* Instance();
    static void Release();

private:
    CSteelBarOpBase_DiaoJin();
    static CSteelBarOpBase_DiaoJin* m_pInstance;
};

// ring-beam junction bars (operation key 63)
class CSteelBarOpBase_ZJGJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_ZJGJ* Instance();
    static void Release();

    int ValideOperateImp(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid) override;

private:
    CSteelBarOpBase_ZJGJ();
    static CSteelBarOpBase_ZJGJ* m_pInstance;
};

// slab bottom bars (operation key 54)
class CSteelBarOpBase_DiJin : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_DiJin* Instance();
    static void Release();

private:
    CSteelBarOpBase_DiJin();
    static CSteelBarOpBase_DiJin* m_pInstance;
};

// slab top bars (operation key 55)
class CSteelBarOpBase_MJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_MJ* Instance();
    static void Release();

private:
    CSteelBarOpBase_MJ();
    static CSteelBarOpBase_MJ* m_pInstance;
};

// cross-span negative bars (operation key 56)
class CSteelBarOpBase_KBFJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_KBFJ* Instance();
    static void Release();

private:
    CSteelBarOpBase_KBFJ();
    static CSteelBarOpBase_KBFJ* m_pInstance;
};

// double-layer two-way bars (operation key 57)
class CSteelBarOpBase_SCSX : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_SCSX* Instance();
    static void Release();

private:
    CSteelBarOpBase_SCSX();
    static CSteelBarOpBase_SCSX* m_pInstance;
};

// temperature bars (operation key 58)
class CSteelBarOpBase_WDJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_WDJ* Instance();
    static void Release();

private:
    CSteelBarOpBase_WDJ();
    static CSteelBarOpBase_WDJ* m_pInstance;
};

// support bars (operation key 59)
class CSteelBarOpBase_ZZJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_ZZJ* Instance();
    static void Release();

private:
    CSteelBarOpBase_ZZJ();
    static CSteelBarOpBase_ZZJ* m_pInstance;
};

// floor-board bands (operation key 60)
class CSteelBarOpBase_LCBD : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_LCBD* Instance();
    static void Release();

private:
    CSteelBarOpBase_LCBD();
    static CSteelBarOpBase_LCBD* m_pInstance;
};

// chairs (operation key 61)
class CSteelBarOpBase_CJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_CJ* Instance();
    static void Release();

private:
    CSteelBarOpBase_CJ();
    static CSteelBarOpBase_CJ* m_pInstance;
};

// radial bars (operation key 62)
class CSteelBarOpBase_FSJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_FSJ* Instance();
    static void Release();

private:
    CSteelBarOpBase_FSJ();
    static CSteelBarOpBase_FSJ* m_pInstance;
};

// raft-slab bottom bars (operation key 64)
class CSteelBarOpBase_FBDJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_FBDJ* Instance();
    static void Release();

private:
    CSteelBarOpBase_FBDJ();
    static CSteelBarOpBase_FBDJ* m_pInstance;
};

// raft-slab top bars (operation key 65)
class CSteelBarOpBase_FBMJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_FBMJ* Instance();
    static void Release();

private:
    CSteelBarOpBase_FBMJ();
    static CSteelBarOpBase_FBMJ* m_pInstance;
};

// raft-slab middle bars (operation key 66)
class CSteelBarOpBase_FBZCJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_FBZCJ* Instance();
    static void Release();

private:
    CSteelBarOpBase_FBZCJ();
    static CSteelBarOpBase_FBZCJ* m_pInstance;
};

// raft-slab cross-span negative bars (operation key 69)
class CSteelBarOpBase_FBKBFJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_FBKBFJ* Instance();
    static void Release();

private:
    CSteelBarOpBase_FBKBFJ();
    static CSteelBarOpBase_FBKBFJ* m_pInstance;
};

// raft-slab chairs (operation key 71)
class CSteelBarOpBase_FBCJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_FBCJ* Instance();
    static void Release();

private:
    CSteelBarOpBase_FBCJ();
    static CSteelBarOpBase_FBCJ* m_pInstance;
};

// raft-slab radial bars (operation key 72)
class CSteelBarOpBase_FBFSJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_FBFSJ* Instance();
    static void Release();

private:
    CSteelBarOpBase_FBFSJ();
    static CSteelBarOpBase_FBFSJ* m_pInstance;
};

// U-shaped raft edge bars (operation key 70)
class CSteelBarOpBase_UXFBJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_UXFBJ* Instance();
    static void Release();

private:
    CSteelBarOpBase_UXFBJ();
    static CSteelBarOpBase_UXFBJ* m_pInstance;
};

// raft-slab support bars (operation key 67)
class CSteelBarOpBase_FBZZJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_FBZZJ* Instance();
    static void Release();

private:
    CSteelBarOpBase_FBZZJ();
    static CSteelBarOpBase_FBZZJ* m_pInstance;
};

// raft-slab floor-board bands (operation key 68)
class CSteelBarOpBase_FBLCBD : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_FBLCBD* Instance();
    static void Release();

private:
    CSteelBarOpBase_FBLCBD();
    static CSteelBarOpBase_FBLCBD* m_pInstance;
};

// slab-bar zones (operation key -4)
class CSteelBarOpBase_BJArea : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_BJArea* Instance();
    static void Release();

private:
    CSteelBarOpBase_BJArea();
    static CSteelBarOpBase_BJArea* m_pInstance;
};

// masonry-wall reinforcement, earlier kind (operation key -11)
class CSteelBarOpBase_QTJJOld : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_QTJJOld* Instance();
    static void Release();

    int UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags) override;
    int UpDateFromDbImp(AcDbObjectId id, int flags) override;

    // The wall borders the refits look up; rebuilt by the list refresh.
    tessarel::ops::CQTJJWallCache& Cache() { return m_cache; }

private:
    CSteelBarOpBase_QTJJOld();
    static CSteelBarOpBase_QTJJOld* m_pInstance;
    int Refit(AcDbObjectId id, int flags);
    tessarel::ops::CQTJJWallCache m_cache;
};
