#pragma once
// The rebar operations of slab, raft-slab, hanger, junction and masonry bars: one class per kind
// on the common base. Instance creates the operation once and registers it under its key and for
// the generic delete command; Release withdraws and deletes it.
#include "suite/kernel/GjOp.h"

// What every rebar operation does unless its kind says otherwise.
class CSteelBarOpBase : public CGjOp {
public:
    using CGjOp::GetBoundary;
    using CGjOp::UpDateFromDbImp;
    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
    int GetBoundary(AcDbObjectId id, AcGePoint3dArray& pts, AcGeDoubleArray& bulges) override;
    int SetUseDefaultBG(AcDbObjectId id) override;
    int UpDateFromDbImp(AcDbObjectId id, int flags) override;
    void UpdateAttachImp(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& hosts) override;
};

// hanger bars (operation key 53)
class CSteelBarOpBase_DiaoJin : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_DiaoJin* Instance();
    static void Release();

    using CSteelBarOpBase::UpDateFromDbImp;
    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
    int UpDateFromDbImp(AcDbObjectId id, int flags) override;
    void UpdateAttachImp(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& hosts) override;
};

// ring-beam junction bars (operation key 63)
class CSteelBarOpBase_ZJGJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_ZJGJ* Instance();
    static void Release();

    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
    int ValideOperateImp(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid) override;
};

// slab bottom bars (operation key 54)
class CSteelBarOpBase_DiJin : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_DiJin* Instance();
    static void Release();

    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
};

// slab top bars (operation key 55)
class CSteelBarOpBase_MJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_MJ* Instance();
    static void Release();

    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
};

// cross-span negative bars (operation key 56)
class CSteelBarOpBase_KBFJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_KBFJ* Instance();
    static void Release();

    using CSteelBarOpBase::UpDateFromDbImp;
    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
    int UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags) override;
    int UpDateGeoFromRelativeImp(const AcDbObjectIdArray& ids, int flags, const AcDbObjectIdArray& related) override;
    int GetTipInfoImp(AcDbObjectId id, CString& text1, CString& text2, CString& text3, CString& text4) override;
};

// double-layer two-way bars (operation key 57)
class CSteelBarOpBase_SCSX : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_SCSX* Instance();
    static void Release();

    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
};

// temperature bars (operation key 58)
class CSteelBarOpBase_WDJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_WDJ* Instance();
    static void Release();

    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
};

// support bars (operation key 59)
class CSteelBarOpBase_ZZJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_ZZJ* Instance();
    static void Release();

    using CSteelBarOpBase::UpDateFromDbImp;
    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
    int UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags) override;
    int UpDateGeoFromRelativeImp(const AcDbObjectIdArray& ids, int flags, const AcDbObjectIdArray& related) override;
    int GetTipInfoImp(AcDbObjectId id, CString& text1, CString& text2, CString& text3, CString& text4) override;
};

// floor-board bands (operation key 60)
class CSteelBarOpBase_LCBD : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_LCBD* Instance();
    static void Release();

    using CSteelBarOpBase::UpDateFromDbImp;
    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
    int UpDateFromDbImp(AcDbObjectId id, int flags) override;
};

// chairs (operation key 61)
class CSteelBarOpBase_CJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_CJ* Instance();
    static void Release();

    using CSteelBarOpBase::GetBoundary;
    using CSteelBarOpBase::UpDateFromDbImp;
    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
    int GetBoundary(AcDbObjectId id, AcGePoint3dArray& pts, AcGeDoubleArray& bulges) override;
    int UpDateFromDbImp(AcDbObjectId id, int flags) override;
};

// radial bars (operation key 62)
class CSteelBarOpBase_FSJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_FSJ* Instance();
    static void Release();

    using CSteelBarOpBase::GetBoundary;
    using CSteelBarOpBase::UpDateFromDbImp;
    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
    int GetBoundary(AcDbObjectId id, AcGePoint3dArray& pts, AcGeDoubleArray& bulges) override;
    int UpDateFromDbImp(AcDbObjectId id, int flags) override;
    void UpdateAttachImp(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& hosts) override;
};

// raft-slab bottom bars (operation key 64)
class CSteelBarOpBase_FBDJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_FBDJ* Instance();
    static void Release();

    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
};

// raft-slab top bars (operation key 65)
class CSteelBarOpBase_FBMJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_FBMJ* Instance();
    static void Release();

    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
};

// raft-slab middle bars (operation key 66)
class CSteelBarOpBase_FBZCJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_FBZCJ* Instance();
    static void Release();

    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
};

// raft-slab cross-span negative bars (operation key 69)
class CSteelBarOpBase_FBKBFJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_FBKBFJ* Instance();
    static void Release();

    using CSteelBarOpBase::UpDateFromDbImp;
    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
    int UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags) override;
    int GetTipInfoImp(AcDbObjectId id, CString& text1, CString& text2, CString& text3, CString& text4) override;
};

// raft-slab chairs (operation key 71)
class CSteelBarOpBase_FBCJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_FBCJ* Instance();
    static void Release();

    using CSteelBarOpBase::GetBoundary;
    using CSteelBarOpBase::UpDateFromDbImp;
    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
    int GetBoundary(AcDbObjectId id, AcGePoint3dArray& pts, AcGeDoubleArray& bulges) override;
    int UpDateFromDbImp(AcDbObjectId id, int flags) override;
};

// raft-slab radial bars (operation key 72)
class CSteelBarOpBase_FBFSJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_FBFSJ* Instance();
    static void Release();

    using CSteelBarOpBase::GetBoundary;
    using CSteelBarOpBase::UpDateFromDbImp;
    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
    int GetBoundary(AcDbObjectId id, AcGePoint3dArray& pts, AcGeDoubleArray& bulges) override;
    int UpDateFromDbImp(AcDbObjectId id, int flags) override;
    void UpdateAttachImp(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& hosts) override;
};

// U-shaped raft edge bars (operation key 70)
class CSteelBarOpBase_UXFBJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_UXFBJ* Instance();
    static void Release();

    using CSteelBarOpBase::GetBoundary;
    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
    int GetBoundary(AcDbObjectId id, AcGePoint3dArray& pts, AcGeDoubleArray& bulges) override;
};

// raft-slab support bars (operation key 67)
class CSteelBarOpBase_FBZZJ : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_FBZZJ* Instance();
    static void Release();

    using CSteelBarOpBase::UpDateFromDbImp;
    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
    int UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags) override;
    int UpDateGeoFromRelativeImp(const AcDbObjectIdArray& ids, int flags, const AcDbObjectIdArray& related) override;
    int GetTipInfoImp(AcDbObjectId id, CString& text1, CString& text2, CString& text3, CString& text4) override;
};

// raft-slab floor-board bands (operation key 68)
class CSteelBarOpBase_FBLCBD : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_FBLCBD* Instance();
    static void Release();

    using CSteelBarOpBase::UpDateFromDbImp;
    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
    int UpDateFromDbImp(AcDbObjectId id, int flags) override;
};

// slab-bar zones (operation key -4)
class CSteelBarOpBase_BJArea : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_BJArea* Instance();
    static void Release();

    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
};

// masonry-wall reinforcement (earlier kind) (operation key -11)
class CSteelBarOpBase_QTJJOld : public CSteelBarOpBase {
public:
    static CSteelBarOpBase_QTJJOld* Instance();
    static void Release();

    int IsMyEnt(AcDbObjectId id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
    int UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags) override;
    int UpDateFromDbImp(AcDbObjectId id, int flags) override;
    void UpdateAttachImp(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& hosts) override;
};
