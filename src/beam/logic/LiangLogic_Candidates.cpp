// The support candidate lists: a full read of the working drawing on the first refill (or when
// the drawing or an operation changed), afterwards only the changes the drawing index logged
// since the last refill and the candidates whose components the project changed since.
#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangLogic_Project.h"
#include "beam/logic/LiangLogic_Refill.h"
#include "common/DistinctIds.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "win32/Crt.h"
#include "common/ComponentAttributes.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpClaims.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SpatialIndex.h"
#include "suite/models/LiangExport.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/ProjectDb.h"

namespace State = LiangLogicRefill;
using LiangLogicRefill::ComponentFacts;
using LiangLogicRefill::Filed;
using tessarel::suite::kernel::DrawingIndex;
using tessarel::suite::kernel::idKey;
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

const AcRxClass* openingClass(int k)
{
    const AcRxClass* classes[] = {CKvAcDoor::desc(), CKvAcWindow::desc(), CKvAcQiangHole::desc(), CKvAcPc::desc(),
                                  CKvAcPc_Diff::desc()};
    return classes[k];
}

unsigned bit(unsigned list) { return 1u << list; }

ComponentFacts factsOf(int comId)
{
    return ComponentFacts{comTypeOf(comId), comId < 0 ? CString() : componentTypeAttr(comId)};
}

// What the drawing says of the object: the operations that claim it, its opening classes and the
// components they give it.
Filed fileEntity(AcDbObjectId id, CGjOp* const ops[6], CGjOp* opZZ3)
{
    Filed filed;
    filed.id = id;
    if (id.isNull() || id.isErased())
        return filed;
    // The seven operations asked at once, in this order.
    CGjOp* const asked[7] = {ops[0], ops[1], ops[2], ops[3], ops[4], ops[5], opZZ3};
    const unsigned claims = tessarel::suite::kernel::ClaimsOf(id, asked, 7);
    const unsigned lists[7] = {State::kLiang, State::kLianLiang, State::kZhu, State::kQiang,
                               State::kZZ80,  State::kClaimedJiChu, State::kZZ3};
    for (int k = 0; k < 7; ++k)
        if (claims & (1u << k))
            filed.claims |= bit(lists[k]);
    if (claims & 3u)
        filed.liangComId = CLiangExport::GetComId(id);
    if (claims & (1u << 3))
        ops[3]->GetComId(id, filed.wallComId);
    if (claims & (1u << 5))
        ops[5]->GetComId(id, filed.jiChuComId);
    // Every opening class derives from the openings' base: a class that does not is none of them.
    const AcRxClass* cls = id.objectClass();
    if (cls && cls->isDerivedFrom(CKvAcDwhEnt::desc())) {
        for (int k = 0; k < 5; ++k) {
            if (cls->isDerivedFrom(openingClass(k)))
                filed.claims |= bit(State::kDwhDoor + k);
        }
    }
    return filed;
}

// The facts of a component, read once per project generation.
const ComponentFacts& factsIn(std::unordered_map<int, ComponentFacts>& known, int comId)
{
    auto [it, fresh] = known.try_emplace(comId);
    if (fresh)
        it->second = factsOf(comId);
    return it->second;
}

// The lists of State::List the candidate stands in, from its claims and its components.
unsigned listsOf(const Filed& filed, std::unordered_map<int, ComponentFacts>& known)
{
    unsigned lists = filed.claims & ~bit(State::kClaimedJiChu);
    if (filed.claims & bit(State::kLiang)) {
        const ComponentFacts& facts = factsIn(known, filed.liangComId);
        if (facts.type == 101)
            lists |= bit(State::kKJL);
        else if (facts.type == 102)
            lists |= bit(State::kCL);
        else if (facts.type == 104)
            lists |= bit(facts.kind == L"132" ? State::kJCCL : State::kJCZL);
    }
    if (filed.claims & bit(State::kLianLiang)) {
        const ComponentFacts& facts = factsIn(known, filed.liangComId);
        if (facts.type == 111 && _wtoi(facts.kind.GetString()) == 162)
            lists |= bit(State::kKJLL162);
    }
    if (filed.claims & bit(State::kQiang)) {
        const int type = factsIn(known, filed.wallComId).type;
        if (type == 302)
            lists |= bit(State::kTWQ);
        else if (type == 303)
            lists |= bit(State::kTNQ);
        else if (type == 308)
            lists |= bit(State::kDTJQ);
    }
    if (filed.claims & bit(State::kClaimedJiChu)) {
        const int type = factsIn(known, filed.jiChuComId).type;
        if (type == 503 || type == 504 || type == 509)
            lists |= bit(State::kJiChu);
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
    state.opsVersion = CRegistOpSingle::Version();
    state.projectGeneration = LiangLogicProject::Generation();

    // One reading of the drawing for every list: each entity in drawing order, filed by the
    // operations that claim it and its opening classes, as the lists of each key and class give
    // their members in drawing order. The operations only answer, so asking each entity all of
    // them at once gives what one pass over the drawing per key gives.
    DrawingIndex* index = DrawingIndex::of(db);
    AcDbObjectIdArray* const byList[LiangLogicRefill::kListCount] = {
        &m_aZhu, &m_aJiChu, &m_aLiang, &m_aQiang, &m_aZZ3, &m_aLianLiang,
        &state.openings[0], &state.openings[1], &state.openings[2], &state.openings[3], &state.openings[4],
        &m_aJCZL, &m_aJCCL, &m_aCL, &m_aKJL, &m_aKJLL162, &m_aTNQ, &m_aTWQ, &m_aDTJQ, &m_aZZ80};
    for (AcDbObjectIdArray* list : byList)
        list->removeAll();
    m_aDwh.removeAll();
    const std::vector<AcDbObjectId> all = index ? index->allIds() : std::vector<AcDbObjectId>();
    // Room for every entity at once: the table would otherwise be laid out anew as it grows.
    state.lists.reserve(all.size());
    for (const AcDbObjectId& id : all) {
        Filed filed = fileEntity(id, state.ops, state.opZZ3);
        if (!filed.claims)
            continue;
        filed.lists = listsOf(filed, state.components);
        for (unsigned list = 0; list < LiangLogicRefill::kListCount; ++list)
            if (filed.lists & bit(list))
                byList[list]->append(id);
        state.lists.insert(idKey(id), filed);
    }
    for (const AcDbObjectIdArray& list : state.openings)
        m_aDwh.append(list);

    state.db = db;
    state.generation = index ? index->generation() : 0;
    state.filled = index != nullptr;
}

void CLiangLogic::ReGetZLQ(AcDbObjectIdArray& ids)
{
    ReGetZLQ();
    const std::initializer_list<const AcDbObjectIdArray*> lists = {&m_aZhu,  &m_aLiang, &m_aQiang,    &m_aZZ80,
                                                                   &m_aJiChu, &m_aZZ3,  &m_aLianLiang};
    // Room for all at once: the array would otherwise grow by its step for every few ids.
    int total = 0;
    for (const AcDbObjectIdArray* list : lists)
        total += list->length();
    ids.removeAll();
    ids.setPhysicalLength(total);
    for (const AcDbObjectIdArray* list : lists)
        ids.append(*list);
}

bool CLiangLogic::ApplyChangesSinceLastRefill()
{
    RefillState& state = *m_refill;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!state.filled || db != state.db)
        return false;
    // The operations under the keys change only with the registry.
    if (state.opsVersion != CRegistOpSingle::Version()) {
        for (int k = 0; k < 6; ++k)
            if (state.ops[k] != opOf(kKeys[k]))
                return false;
        if (state.opZZ3 != opOf(3))
            return false;
        state.opsVersion = CRegistOpSingle::Version();
    }
    DrawingIndex* index = DrawingIndex::of(db);
    if (!index)
        return false;
    const std::uint64_t now = index->generation();
    const std::uint64_t project = LiangLogicProject::Generation();
    if (now == state.generation && project == state.projectGeneration)
        return true;

    AcDbObjectIdArray* const byList[LiangLogicRefill::kListCount] = {
        &m_aZhu, &m_aJiChu, &m_aLiang, &m_aQiang, &m_aZZ3, &m_aLianLiang,
        &state.openings[0], &state.openings[1], &state.openings[2], &state.openings[3], &state.openings[4],
        &m_aJCZL, &m_aJCCL, &m_aCL, &m_aKJL, &m_aKJLL162, &m_aTNQ, &m_aTWQ, &m_aDTJQ, &m_aZZ80};

    // The project first, so that the drawing's changes below meet today's components. A
    // component retyped or given another "componenttype" moves its candidates between lists;
    // the lists are then laid out anew in drawing order.
    if (project != state.projectGeneration) {
        state.projectGeneration = project;
        std::set<int> changedComponents;
        for (auto& [comId, facts] : state.components) {
            ComponentFacts fresh = factsOf(comId);
            if (!(fresh == facts)) {
                facts = fresh;
                changedComponents.insert(comId);
            }
        }
        if (!changedComponents.empty()) {
            // The lists the members near the last beam asked stand in are read again.
            state.nearIndex = nullptr;
            std::vector<const Filed*> all;
            all.reserve(state.lists.size());
            state.lists.forEach([&](std::uint64_t, Filed& entry) {
                if (changedComponents.count(entry.liangComId) || changedComponents.count(entry.wallComId) ||
                    changedComponents.count(entry.jiChuComId))
                    entry.lists = listsOf(entry, state.components);
                all.push_back(&entry);
            });
            std::sort(all.begin(), all.end(), [](const Filed* a, const Filed* b) { return a->id < b->id; });
            for (AcDbObjectIdArray* list : byList)
                list->removeAll();
            for (const Filed* entry : all)
                for (unsigned list = 0; list < LiangLogicRefill::kListCount; ++list)
                    if (entry->lists & bit(list))
                        byList[list]->append(entry->id);
            m_aDwh.removeAll();
            for (const AcDbObjectIdArray& list : state.openings)
                m_aDwh.append(list);
        }
    }
    if (now == state.generation)
        return true;

    // Filing an id reads the drawing into its own entry and puts it in its place in each sorted
    // list: the ids may be filed in any order, each once. The few a refill between two questions
    // meets are told apart as they come; a longer log is sorted.
    constexpr std::size_t kFewChanges = 16;
    std::vector<AcDbObjectId>& changed = state.changed;
    changed.clear();
    const std::span<const IndexChange> log = index->changesSinceInPlace(state.generation);
    if (log.size() <= kFewChanges) {
        for (const IndexChange& change : log)
            if (std::find(changed.begin(), changed.end(), change.id) == changed.end())
                changed.push_back(change.id);
    } else {
        for (const IndexChange& change : log)
            changed.push_back(change.id);
        CommonLogic::KeepDistinctInIdOrder(changed);
    }
    state.generation = now;

    bool openingsChanged = false;
    for (const AcDbObjectId& id : changed) {
        Filed* kept = state.lists.find(idKey(id));
        const unsigned before = kept ? kept->lists : 0u;
        Filed filed = fileEntity(id, state.ops, state.opZZ3);
        filed.lists = listsOf(filed, state.components);
        const unsigned after = filed.lists;
        // Most changes are writes that leave a candidate in its lists.
        for (unsigned list = 0; before != after && list < LiangLogicRefill::kListCount; ++list) {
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
        if (filed.claims && kept)
            *kept = filed;
        else if (filed.claims)
            state.lists.insert(idKey(id), filed);
        else if (kept)
            state.lists.erase(idKey(id));
    }
    if (openingsChanged) {
        m_aDwh.removeAll();
        for (const AcDbObjectIdArray& list : state.openings)
            m_aDwh.append(list);
    }
    return true;
}
