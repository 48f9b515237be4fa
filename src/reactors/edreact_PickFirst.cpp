/*
 * Marks the selected beam supports, coupling beams and slab bars, and takes the marks off when the
 * selection becomes empty. An event reads the pick-first set as ids, reports the first component
 * found, adds the ids to the list of their kind and marks that list. The filtered ids are then set
 * as the pick-first set again. That call can raise the same event, so a flag shared by the file
 * keeps the reaction from entering itself. The member lists live on between events, because
 * unmarking needs to know what was marked.
 */
#include "reactors/edreact.h"

#include "cad/AcAxDocLock.h"
#include "cad/AcedCommandLine.h"
#include "cad/AcedSelection.h"
#include "cad/AdsDb.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/KcPubFun_Containers.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SubCallBack.h"
#include "suite/project/CSLComponentManager.h"

namespace {

// Not 0 while pickfirstModified is at work; events that arrive meanwhile return at once.
int InPickFirstReaction = 0;

// Clears the re-entry flag however the reaction ends.
struct ReactionScope {
    // The flag is set and cleared, not counted, so a scope must not be nested: the inner one would
    // clear it too early.
    ReactionScope() { InPickFirstReaction = 1; }
    ~ReactionScope() { InPickFirstReaction = 0; }
};

// Opens every id of the list for write as T and lets mark act on it; ids that cannot be opened
// are skipped.
template <class T, class F>
void markEach(const AcDbObjectIdArray& ids, F&& mark)
{
    for (int i = 0; i < ids.length(); ++i) {
        TKvAcDbOpenAcTion<T> open;
        T* object = nullptr;
        if (open.Open(object, ids[i], AcDb::kForWrite, false, L"edreact", __LINE__) == Acad::eOk)
            mark(ids[i], *object);
    }
}

// The ids of the list of one of the classes, in the classes' order.
AcDbObjectIdArray idsOfClasses(const AcDbObjectIdArray& ids, std::initializer_list<const AcRxClass*> classes)
{
    AcDbObjectIdArray found;
    // The classes form the outer loop, so ids come out grouped by class. An id that matches two of
    // the classes appears twice, which appendUnique later evens out.
    for (const AcRxClass* cls : classes)
        for (int i = 0; i < ids.length(); ++i)
            if (KvFun::ent::IsKindOf(ids[i], cls))
                found.append(ids[i]);
    return found;
}

void appendUnique(AcDbObjectIdArray& list, const AcDbObjectIdArray& more)
{
    list.append(more);
    KvFun::ent::RemoveSameObjs(list);
}

} // namespace

// Appends to the list without clearing it, so the caller passes an empty one.
void GetPickFirstIds(AcDbObjectIdArray& ids)
{
    ads_name ss = {0, 0};
    if (acedSSGet(L"I", nullptr, nullptr, nullptr, ss) != RTNORM)
        return;
    Adesk::Int32 length = 0;
    acedSSLength(ss, &length);
    for (Adesk::Int32 i = 0; i < length; ++i) {
        ads_name entity = {0, 0};
        if (acedSSName(ss, i, entity) != RTNORM) {
            acutPrintf(L"\nCannot get entity from selection set!");
            // Leaves the loop and not the function, so the selection set is still freed below; ids
            // read so far stay in the list.
            break;
        }
        AcDbObjectId id;
        if (acdbGetObjectId(id, entity) != Acad::eOk) {
            acutPrintf(L"\nCannot get object ID from entity name!");
            break;
        }
        ids.append(id);
    }
    acedSSFree(ss);
}

void AssocEditorReactor::pickfirstModified()
{
    // The event can come outside a command, where the document has to be locked before its objects
    // are opened for write.
    AcAxDocLock lock;
    if (InPickFirstReaction)
        return;
    ReactionScope scope;
    AcDbObjectIdArray ids;
    GetPickFirstIds(ids);
    if (ids.isEmpty())
        clearHighlights();
    else
        highlightSelection(ids);
}

void AssocEditorReactor::highlightSelection(AcDbObjectIdArray& ids)
{
    // Shortens the list in place, so what is removed here is neither marked nor part of the set
    // made at the end.
    KcPubFun::RemoveKcSubContainer(ids);

    SubCallBack::SubUIControl::ReSetUI_SelComponentFn report = nullptr;
    SubCallBack::SubUIControl::GetReSetUI_SelComponent(report);
    for (int i = 0; i < ids.length(); ++i) {
        const int comId = SLPubFun::GetComIdFromObjId(ids[i]);
        if (comId == -1)
            continue;
        const int comType = CSLComponentManager::Instance()->GetComType(comId);
        if (report)
            report(comId, comType);
        // Only the first id that belongs to a component is reported; ids giving -1 before it are
        // passed over.
        break;
    }

    const AcDbObjectIdArray supports = idsOfClasses(ids, {CKvAcLiangZZ::desc()});
    if (!supports.isEmpty()) {
        // The list gathers supports over successive selections and is emptied by clearHighlights:
        // selecting A and then A with B leaves each in it once.
        appendUnique(SelectedSupports, supports);
        MarkSupports(true);
    }
    const AcDbObjectIdArray couplingBeams = idsOfClasses(ids, {CKvAcLianLiang::desc()});
    if (!couplingBeams.isEmpty()) {
        appendUnique(SelectedCouplingBeams, couplingBeams);
        MarkCouplingBeams(true);
    }
    const AcDbObjectIdArray bars =
        idsOfClasses(ids, {CKvAcBanJin::desc(), CKvAcChengJin::desc(), CKvAcChengJin_FB::desc()});
    if (!bars.isEmpty()) {
        appendUnique(SelectedSlabBars, bars);
        MarkSlabBars(true);
    }

    ads_name ss = {0, 0};
    const bool made = KvFun::cad::ChangeID2SS(ids, ss) == RTNORM;
    if (acedSSSetFirst(ss, nullptr) == RTERROR)
        acutPrintf(L"\nCannot set pickfirst selection set!");
    // The pick-first set has been handed over by now; this releases the set made here, and only
    // when making it succeeded.
    if (made)
        acedSSFree(ss);
}

void AssocEditorReactor::clearHighlights()
{
    // Unmarking has to come before the lists are emptied: it walks SelectedSupports and looks up
    // SupportsWithOwnBit20 to decide which bits to leave.
    MarkSupports(false);
    SelectedSupports.setLogicalLength(0);
    StyledSupports.setLogicalLength(0);
    SupportsWithOwnBit20.setLogicalLength(0);
    MarkCouplingBeams(false);
    SelectedCouplingBeams.setLogicalLength(0);
    MarkSlabBars(false);
    SelectedSlabBars.setLogicalLength(0);
}

void AssocEditorReactor::MarkSupports(bool on)
{
    markEach<CKvAcLiangZZ>(SelectedSupports, [&](AcDbObjectId id, CKvAcLiangZZ& support) {
        int style = support.GetShowStyle();
        if (on) {
            // Remembers supports that had bit 0x20 before they were marked. The second test
            // matters when a support is marked again: by then 0x20 may come from the first marking
            // and must not be taken for its own.
            if ((style & 0x20) && !StyledSupports.contains(id))
                SupportsWithOwnBit20.append(id);
            support.SetShowStyle(style | 0x24);
            StyledSupports.append(id);
        } else {
            style &= ~0x04;
            // A support with style 0x20 becomes 0x24 and returns to 0x20, because it is listed as
            // having the bit itself. One with 0x01 becomes 0x25 and returns to 0x01.
            if (!SupportsWithOwnBit20.contains(id))
                style &= ~0x20;
            support.SetShowStyle(style);
        }
    });
}

void AssocEditorReactor::MarkCouplingBeams(bool on)
{
    markEach<CKvAcLiang>(SelectedCouplingBeams, [&](AcDbObjectId, CKvAcLiang& beam) { beam.SetShowJZBZ(on ? 1 : 0); });
}

void AssocEditorReactor::MarkSlabBars(bool on)
{
    markEach<CKvAcSteelBarEnt>(SelectedSlabBars, [&](AcDbObjectId, CKvAcSteelBarEnt& bar) {
        const int state = bar.GetShowState();
        // Only bit 2 changes: state 5 becomes 7 when marked and 5 again when unmarked.
        bar.SetShowState(on ? (state | 2) : (state & ~2));
    });
}

bool AssocEditorReactor::SelectPickFirstList(const AcDbObjectIdArray& more)
{
    AcDbObjectIdArray ids = PickFirstList;
    ids.append(more);
    ads_name ss = {0, 0};
    bool made = false;
    for (int i = 0; i < ids.length(); ++i) {
        ads_name entity = {0, 0};
        if (acdbGetAdsName(entity, ids[i]) != Acad::eOk) {
            acutPrintf(L"\nCannot get entity name from objectID!");
            if (made)
                acedSSFree(ss);
            return false;
        }
        ads_name result = {0, 0};
        // The first entity is added to no set, which creates one; later entities go into the set
        // made so far.
        if (acedSSAdd(entity, made ? ss : nullptr, result) != RTNORM) {
            acutPrintf(L"\nCannot add entity to selection set!");
            if (made)
                acedSSFree(ss);
            return false;
        }
        ss[0] = result[0];
        ss[1] = result[1];
        made = true;
    }
    // With no ids at all no set was made, and null is passed in its place.
    const bool set = acedSSSetFirst(made ? ss : nullptr, nullptr) != RTERROR;
    if (!set)
        acutPrintf(L"\nCannot set pickfirst selection set!");
    if (made)
        acedSSFree(ss);
    return set;
}
