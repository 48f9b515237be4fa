// The support candidate lists: a full read of the working drawing on the first refill (or when
// the drawing or an operation changed), afterwards only the changes the drawing index logged
// since the last refill.
#include <set>

#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangLogic_Refill.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "win32/Crt.h"
#include "common/ComponentAttributes.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SpatialIndex.h"
#include "suite/models/LiangExport.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"

namespace State = LiangLogicRefill;
using tessarel::suite::kernel::DrawingIndex;
using tessarel::suite::kernel::IndexChange;

namespace {

constexpr int kKeys[] = {27, 30, 1, 0, 80, 2};

CGjOp* opOf(int key)
{
    CGjOp* op = nullptr;
    return CRegistOpSingle::GetMe(key, op) ? op : nullptr;
}

int comTypeOf(int comId) { return comId < 0 ? -1 : CSLComponentManager::Instance()->GetComType(comId); }

CString componentTypeAttr(int comId)
{
    CString value;
    CComponentsContainer::GetComAttribute(comId, kAttrComponentType, value);
    return value;
}

// The component type of a wall or foundation, asked of the operation of its list's key.
int comTypeByOp(CGjOp* op, AcDbObjectId id)
{
    int comId = -1;
    if (!op)
        return -1;
    op->GetComId(id, comId);
    return comTypeOf(comId);
}

const AcRxClass* openingClass(int k)
{
    const AcRxClass* classes[] = {CKvAcDoor::desc(), CKvAcWindow::desc(), CKvAcQiangHole::desc(), CKvAcPc::desc(),
                                  CKvAcPc_Diff::desc()};
    return classes[k];
}

unsigned bit(unsigned list) { return 1u << list; }

// The lists of State::List the object stands in, from what the operations claim and its component.
unsigned listsOf(AcDbObjectId id, CGjOp* const ops[6], CGjOp* opZZ3)
{
    if (id.isNull() || id.isErased())
        return 0;
    unsigned lists = 0;
    if (ops[0] && ops[0]->IsMyEnt(id)) {
        lists |= bit(State::kLiang);
        const int comId = CLiangExport::GetComId(id);
        const int type = comTypeOf(comId);
        if (type == 101)
            lists |= bit(State::kKJL);
        else if (type == 102)
            lists |= bit(State::kCL);
        else if (type == 104)
            lists |= bit(componentTypeAttr(comId) == L"132" ? State::kJCCL : State::kJCZL);
    }
    if (ops[1] && ops[1]->IsMyEnt(id)) {
        lists |= bit(State::kLianLiang);
        const int comId = CLiangExport::GetComId(id);
        if (comTypeOf(comId) == 111 && _wtoi(componentTypeAttr(comId).GetString()) == 162)
            lists |= bit(State::kKJLL162);
    }
    if (ops[2] && ops[2]->IsMyEnt(id))
        lists |= bit(State::kZhu);
    if (ops[3] && ops[3]->IsMyEnt(id)) {
        lists |= bit(State::kQiang);
        const int type = comTypeByOp(ops[3], id);
        if (type == 302)
            lists |= bit(State::kTWQ);
        else if (type == 303)
            lists |= bit(State::kTNQ);
        else if (type == 308)
            lists |= bit(State::kDTJQ);
    }
    if (ops[4] && ops[4]->IsMyEnt(id))
        lists |= bit(State::kZZ80);
    if (ops[5] && ops[5]->IsMyEnt(id)) {
        const int type = comTypeByOp(ops[5], id);
        if (type == 503 || type == 504 || type == 509)
            lists |= bit(State::kJiChu);
    }
    if (opZZ3 && opZZ3->IsMyEnt(id))
        lists |= bit(State::kZZ3);
    const AcRxClass* cls = id.objectClass();
    for (int k = 0; k < 5 && cls; ++k) {
        if (cls->isDerivedFrom(openingClass(k)))
            lists |= bit(State::kDwhDoor + k);
    }
    return lists;
}

// Lists keep drawing order, which is the order of the ids; new objects come last.
void insertOrdered(AcDbObjectIdArray& ids, AcDbObjectId id)
{
    int at = ids.length();
    while (at > 0 && id < ids[at - 1])
        --at;
    ids.insertAt(at, id);
}

} // namespace

void CLiangLogic::ReGetZLQ()
{
    if (ApplyChangesSinceLastRefill())
        return;
    RefillState& state = *m_refill;
    state = RefillState();
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    for (int k = 0; k < 6; ++k)
        state.ops[k] = opOf(kKeys[k]);
    state.opZZ3 = opOf(3);

    // Steps in the order of the lists: beams, coupling beams, columns, walls, key 80,
    // foundations, key 3, then the openings by class.
    AcDbObjectIdArray* keyLists[] = {&m_aLiang, &m_aLianLiang, &m_aZhu, &m_aQiang, &m_aZZ80, &m_aJiChu};
    for (int k = 0; k < 6; ++k) {
        keyLists[k]->removeAll();
        SLPubFun::GetObjsOfKey(kKeys[k], *keyLists[k]);
    }
    m_aZZ3.removeAll();
    SLPubFun::GetObjsOfKey(3, m_aZZ3);
    for (int k = 0; k < 5; ++k)
        SLPubFun::GetObjsOfKey(db, openingClass(k), state.openings[k]);
    m_aDwh.removeAll();
    for (const AcDbObjectIdArray& list : state.openings)
        m_aDwh.append(list);

    m_aKJL.removeAll();
    m_aCL.removeAll();
    m_aJCZL.removeAll();
    m_aJCCL.removeAll();
    m_aKJLL162.removeAll();
    m_aTWQ.removeAll();
    m_aTNQ.removeAll();
    m_aDTJQ.removeAll();
    auto note = [&](AcDbObjectId id) -> unsigned {
        auto [it, fresh] = state.lists.try_emplace(id.stub(), 0u);
        if (fresh)
            it->second = listsOf(id, state.ops, state.opZZ3);
        return it->second;
    };
    for (int i = 0; i < m_aLiang.length(); ++i) {
        const unsigned lists = note(m_aLiang[i]);
        if (lists & bit(LiangLogicRefill::kKJL))
            m_aKJL.append(m_aLiang[i]);
        if (lists & bit(LiangLogicRefill::kCL))
            m_aCL.append(m_aLiang[i]);
        if (lists & bit(LiangLogicRefill::kJCZL))
            m_aJCZL.append(m_aLiang[i]);
        if (lists & bit(LiangLogicRefill::kJCCL))
            m_aJCCL.append(m_aLiang[i]);
    }
    for (int i = 0; i < m_aLianLiang.length(); ++i) {
        if (note(m_aLianLiang[i]) & bit(LiangLogicRefill::kKJLL162))
            m_aKJLL162.append(m_aLianLiang[i]);
    }
    for (int i = 0; i < m_aQiang.length(); ++i) {
        const unsigned lists = note(m_aQiang[i]);
        if (lists & bit(LiangLogicRefill::kTWQ))
            m_aTWQ.append(m_aQiang[i]);
        if (lists & bit(LiangLogicRefill::kTNQ))
            m_aTNQ.append(m_aQiang[i]);
        if (lists & bit(LiangLogicRefill::kDTJQ))
            m_aDTJQ.append(m_aQiang[i]);
    }
    // Foundations of other types leave the foundation list in place.
    for (int i = 0; i < m_aJiChu.length();) {
        if (note(m_aJiChu[i]) & bit(LiangLogicRefill::kJiChu))
            ++i;
        else
            m_aJiChu.removeAt(i);
    }
    for (const AcDbObjectIdArray* list : {&m_aZhu, &m_aZZ80, &m_aZZ3, &m_aDwh})
        for (int i = 0; i < list->length(); ++i)
            note((*list)[i]);

    DrawingIndex* index = DrawingIndex::of(db);
    state.db = db;
    state.generation = index ? index->generation() : 0;
    state.filled = index != nullptr;
}

void CLiangLogic::ReGetZLQ(AcDbObjectIdArray& ids)
{
    ReGetZLQ();
    ids.removeAll();
    for (const AcDbObjectIdArray* list : {&m_aZhu, &m_aLiang, &m_aQiang, &m_aZZ80, &m_aJiChu, &m_aZZ3, &m_aLianLiang})
        ids.append(*list);
}

bool CLiangLogic::ApplyChangesSinceLastRefill()
{
    RefillState& state = *m_refill;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!state.filled || db != state.db)
        return false;
    for (int k = 0; k < 6; ++k)
        if (state.ops[k] != opOf(kKeys[k]))
            return false;
    if (state.opZZ3 != opOf(3))
        return false;
    DrawingIndex* index = DrawingIndex::of(db);
    if (!index)
        return false;
    const std::uint64_t now = index->generation();
    if (now == state.generation)
        return true;

    std::set<AcDbObjectId> changed;
    for (const IndexChange& change : index->changesSince(state.generation))
        changed.insert(change.id);
    state.generation = now;

    AcDbObjectIdArray* const byList[LiangLogicRefill::kListCount] = {
        &m_aZhu, &m_aJiChu, &m_aLiang, &m_aQiang, &m_aZZ3, &m_aLianLiang,
        &state.openings[0], &state.openings[1], &state.openings[2], &state.openings[3], &state.openings[4],
        &m_aJCZL, &m_aJCCL, &m_aCL, &m_aKJL, &m_aKJLL162, &m_aTNQ, &m_aTWQ, &m_aDTJQ, &m_aZZ80};
    bool openingsChanged = false;
    for (const AcDbObjectId& id : changed) {
        auto it = state.lists.find(id.stub());
        const unsigned before = it == state.lists.end() ? 0u : it->second;
        const unsigned after = listsOf(id, state.ops, state.opZZ3);
        if (before == after)
            continue;
        for (unsigned list = 0; list < LiangLogicRefill::kListCount; ++list) {
            const bool was = before & bit(list), is = after & bit(list);
            if (was == is)
                continue;
            if (is)
                insertOrdered(*byList[list], id);
            else
                byList[list]->remove(id);
            if (list >= LiangLogicRefill::kDwhDoor && list <= LiangLogicRefill::kDwhPcDiff)
                openingsChanged = true;
        }
        if (after)
            state.lists[id.stub()] = after;
        else if (it != state.lists.end())
            state.lists.erase(it);
    }
    if (openingsChanged) {
        m_aDwh.removeAll();
        for (const AcDbObjectIdArray& list : state.openings)
            m_aDwh.append(list);
    }
    return true;
}
