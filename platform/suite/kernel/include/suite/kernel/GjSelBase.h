#pragma once
// The suite's selection object, one per prompt: the user picks one member (DoUserSingleSel) or
// selects several (DoUserMultiSel) through the editor, whose answers come from the host's
// script. What is picked is kept when an operation given claims it, its component type is in the
// filter list, and (with SetOnlyForOneGj) it is of the same kind as the first one kept; with
// SetGroupSel a picked member brings its whole group, of which the members the same filters keep
// are chosen too. A click picks the topmost entity under the point that would be kept, looking
// through what would not.
#include <unordered_set>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AdsDefs.h"
#include "mfc/CString.h"

class AcDbStub;

class CGjOp;

class CGjSelBase {
public:
    CGjSelBase() = default;
    explicit CGjSelBase(CGjOp* op);
    explicit CGjSelBase(const AcArray<CGjOp*>& ops);
    virtual ~CGjSelBase();
    CGjSelBase(const CGjSelBase&) = delete;
    CGjSelBase& operator=(const CGjSelBase&) = delete;

    // The operations whose objects may be chosen (none given: any object).
    void SetGjOp(CGjOp* op);
    void SetGjOp(const AcArray<CGjOp*>& ops);
    // Component types that may be chosen (empty: any).
    void SetFilterComTypeArr(const AcArray<int>& types);
    void SetGroupSel(int groupSel);
    void SetSelPromp(const CString& prompt);
    void SetOnlyForOneGj(int onlyOne);
    // Window (1) or crossing (0) for a box drawn in a multiple selection. Kept for the caller:
    // the scripted editor answers a box with the entities it lists.
    void SetWCSelMod(int mode);
    // At most this many selection rounds make a multiple selection (0: until Enter): a round is
    // one pick or one selection line, and keeps every member it holds. Enter ends it early.
    void SetMaxSel(int count);

    // One pick (acedEntSel): RTNORM also when the pick is refused by the filters (nothing
    // selected then); the editor's answer otherwise (RTCAN, RTERROR for a missed pick).
    int DoUserSingleSel(int flag = 0);
    // A selection set (acedSSGet): RTNORM with at least one id kept; RTERROR when nothing passes
    // the filters; the editor's answer otherwise.
    int DoUserMultiSel();

    // The chosen ids (appended, in the order chosen; group members after the picked member).
    void GetSelIdArr(AcDbObjectIdArray& ids) const;
    const AcDbObjectIdArray& GetSelIdArr() const { return m_selected; }
    // The point of the last click of the last pick or multiple selection (the origin when it
    // had none: a window, picks by handle alone).
    AcGePoint3d GetClickPt() const { return m_clickPt; }
    // The ids brought in by group selection, not picked themselves, chosen or not (appended).
    void GetObjInGroupOnly(AcDbObjectIdArray& ids) const;

protected:
    // Whether the object may be chosen; the default applies the operations and types.
    virtual bool IsSelectable(AcDbObjectId id);

private:
    void Keep(AcDbObjectId id);
    void KeepSet(const ads_name ss);

    AcArray<CGjOp*> m_ops;
    AcArray<int> m_comTypes;
    CString m_prompt;
    int m_groupSel = 0;
    int m_onlyOne = 0;
    int m_wcMode = 0;
    int m_maxSel = 0;
    CGjOp* m_firstOp = nullptr;
    AcDbObjectIdArray m_selected;
    AcDbObjectIdArray m_groupOnly;
    // What the two lists hold, so that a whole floor is kept in one pass.
    std::unordered_set<const AcDbStub*> m_inSelected;
    std::unordered_set<const AcDbStub*> m_inGroupOnly;
    AcGePoint3d m_clickPt;
};
