// Construction-segment assignment: for each member the segment it is calculated in, once per
// calculation rule on the quantity side and once under the rebar side's own rule.
#include "calc/CalParmPreparer.h"

#include <memory>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/IdValueHash.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/base/KvFormat.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CProjectConnectTransaction.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/CSQLDataSet.h"
#include "suite/project/CWorkSegInfo.h"
#include "suite/project/ProjectDb.h"

namespace {

// Runs its function when the scope ends, however it ends.
template <class F>
struct AtScopeEnd {
    F f;
    ~AtScopeEnd() { f(); }
};
template <class F>
AtScopeEnd(F) -> AtScopeEnd<F>;

constexpr int kRebarRule = CWorkSegInfo::kRebarRule;
constexpr int kBuildAreaType = 812;

CString handleText(const AcDbObjectId& id) { return KvFormat::ToCStr(KvFun::cad::Id2Handle(id)); }

// The same text as the project's records key it, without the CString between.
std::wstring handleKey(const AcDbObjectId& id)
{
    wchar_t text[17] = {};
    KvFun::cad::Id2Handle(id).getIntoAsciiBuffer(text, 17);
    return text;
}

// What the assignment reads of a member in one open.
struct MemberOf {
    bool isSuite = false;
    bool isSegment = false;
    int comId = -1;
    int comType = -1;
};

MemberOf readMember(const AcDbObjectId& id)
{
    MemberOf m;
    CKvAcEntity* entity = nullptr;
    TKvAcDbOpenAcTion<CKvAcEntity> open;
    if (open.Open(entity, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
        return m;
    m.isSuite = true;
    m.isSegment = CKvAcSGD::cast(entity) != nullptr;
    m.comId = entity->GetComId();
    m.comType = m.comId == -1 ? -1 : CSLComponentManager::Instance()->GetComType(m.comId);
    return m;
}

// Which members of the floor already have a segment for a rule, as CWorkSegInfo::HasAssignWorkSeg
// answers: the project's records, with the assignments the run makes through Assign (and those it
// marks as to follow). Those are written together by Flush (SQLite takes many rows in one
// statement for far less than one statement per row), and before a component's rule is first
// asked about: the project is asked member by member only where it held records for the rule then.
class AssignedSegments {
public:
    bool Has(int comId, const std::wstring& handle, int ruleId)
    {
        tessarel::suite::ProjectDb* project = tessarel::suite::currentProject();
        if (!project)
            return false;
        const Rule& rule = RuleOf(comId, ruleId);
        return rule.made.count(handle) > 0 ||
               (rule.inProject && project->hasWorkSegment(comId, handle, ruleId));
    }
    void Assign(int comId, const std::wstring& handle, int ruleId, int segComId, int forced)
    {
        if (!tessarel::suite::currentProject())
            return;
        RuleOf(comId, ruleId).made.insert(handle);
        m_pending.push_back({comId, handle, ruleId, segComId, forced});
    }
    // Has answers true from now on: the member's record follows through Assign.
    void Mark(int comId, const std::wstring& handle, int ruleId)
    {
        if (tessarel::suite::currentProject())
            RuleOf(comId, ruleId).made.insert(handle);
    }
    void Flush()
    {
        if (tessarel::suite::ProjectDb* project = tessarel::suite::currentProject(); project && !m_pending.empty())
            project->setWorkSegments(m_pending);
        m_pending.clear();
    }

private:
    // A component's rule: whether the project held records for it when first asked, and the
    // handles the run assigned or marked since.
    struct Rule {
        bool inProject = false;
        std::unordered_set<std::wstring> made;
    };
    Rule& RuleOf(int comId, int ruleId)
    {
        auto [at, added] = m_rules.try_emplace({comId, ruleId});
        if (added) {
            Flush();
            tessarel::suite::ProjectDb* project = tessarel::suite::currentProject();
            at->second.inProject = project && project->hasWorkSegmentsUnder(comId, ruleId);
        }
        return at->second;
    }
    std::map<std::pair<int, int>, Rule> m_rules;
    std::vector<tessarel::suite::WorkSegRecord> m_pending;
};

// The members' segment lists, freed with the map; looked up by id value once index() has run
// (the map's order compares ids through their objects).
struct SegmentLists {
    std::map<AcDbObjectId, AcDbObjectIdArray*> map;
    CommonLogic::IdValueMap<const AcDbObjectIdArray*> byId;
    ~SegmentLists()
    {
        for (auto& [id, list] : map)
            delete list;
    }
    void index()
    {
        byId.clear();
        byId.reserve(map.size());
        for (const auto& [id, list] : map)
            byId.emplace(id, list);
    }
    const AcDbObjectIdArray* of(const AcDbObjectId& id) const
    {
        auto found = byId.find(id);
        return found == byId.end() ? nullptr : found->second;
    }
};

} // namespace

void CCalParmPreparer::GetComtypeCanNotBreakSGD(AcArray<int>& types) const
{
    static const int kTypes[] = {201, 202, 203, 204, 205, 317, 402, 403, 408, 503, 504, 505,
                                 506, 508, 509, 512, 513, 601, 602, 603, 604, 605, 606, 607,
                                 608, 609, 610, 1004, 1005, 806, 807, 816, 817, 901, 902, 903};
    types.setLogicalLength(0);
    for (int type : kTypes)
        types.append(type);
}

void CCalParmPreparer::InitRuleId(int comType)
{
    auto* rules = new CArray<SGDInfo>;
    const NDataModelDataSet* set = m_jsgzManager.GetDataSet();
    // The last sorted row is left unread: the suite's rule files may end with a row that is no rule.
    for (int row = 1; row < set->GetRowCount(); ++row) {
        const int ruleId = set->GetAsInteger(1, row);
        if (ruleId / 100 != comType)
            continue;
        SGDInfo info;
        info.comType = comType;
        info.ruleId = ruleId;
        info.text = set->GetAsString(2, row);
        info.flag = 0;
        rules->Add(info);
    }
    if (!m_ruleIdMap.emplace(comType, rules).second)
        delete rules;
}

void CCalParmPreparer::IndexSgdLbTable(CSQLDataSet* table)
{
    m_sgdIndex.clear();
    m_sgdSuits.clear();
    m_segmentComIds.clear();
    m_sgdIndexTable = table;
    if (!table)
        return;
    const int typeCol = table->GetColNum(L"comtype");
    const int ruleCol = table->GetColNum(L"parmid");
    for (int row = 1; row <= table->GetRowCount(); ++row)
        m_sgdIndex.emplace(std::make_pair(table->GetAsInteger(typeCol, row), table->GetAsInteger(ruleCol, row)), row);
}

int CCalParmPreparer::IsSgdlbSuit(CSQLDataSet* table, int ruleId, int memberComId, int segComId) const
{
    if (!table)
        return 0;
    if (table != m_sgdIndexTable)
        return ReadSgdlbSuit(table, ruleId, memberComId, segComId);
    auto [at, added] = m_sgdSuits.try_emplace({memberComId, ruleId, segComId}, 0);
    if (added)
        at->second = ReadSgdlbSuit(table, ruleId, memberComId, segComId);
    return at->second;
}

int CCalParmPreparer::ReadSgdlbSuit(CSQLDataSet* table, int ruleId, int memberComId, int segComId) const
{
    const int memberType = CSLComponentManager::Instance()->GetComType(memberComId);
    CString category;
    CComponentsContainer::GetComAttribute(segComId, L"SGDLB", category);
    int row = 0;
    if (table == m_sgdIndexTable) {
        auto found = m_sgdIndex.find({memberType, ruleId});
        row = found == m_sgdIndex.end() ? 0 : found->second;
    } else {
        for (int r = 1; r <= table->GetRowCount() && !row; ++r)
            if (table->GetAsInteger(L"comtype", r) == memberType && table->GetAsInteger(L"parmid", r) == ruleId)
                row = r;
    }
    if (!row)
        return 0;
    return table->GetAsString(L"sgdlb", row) == category ? 1 : 0;
}

int CCalParmPreparer::IsSgdlbSuit_Gj(CSQLDataSet* table, int memberComId, int segComId) const
{
    return IsSgdlbSuit(table, kRebarRule, memberComId, segComId);
}

int CCalParmPreparer::IsSgdlbSuit_Gj(CSQLDataSet* table, AcDbObjectId member, AcDbObjectId segment) const
{
    return IsSgdlbSuit_Gj(table, SLPubFun::GetComIdFromObjId(member), SLPubFun::GetComIdFromObjId(segment));
}

int CCalParmPreparer::GetSgdSuit_SL(CSQLDataSet* table, int memberComId, int ruleId,
                                    const AcArray<AcDbObjectId>& segments, AcDbObjectId& found) const
{
    const bool indexed = table && table == m_sgdIndexTable;
    for (int i = 0; i < segments.length(); ++i) {
        int segComId = 0;
        if (!indexed) {
            segComId = SLPubFun::GetComIdFromObjId(segments[i]);
        } else {
            auto [at, added] = m_segmentComIds.try_emplace(segments[i], 0);
            if (added)
                at->second = SLPubFun::GetComIdFromObjId(segments[i]);
            segComId = at->second;
        }
        if (IsSgdlbSuit(table, ruleId, memberComId, segComId) == 1) {
            found = segments[i];
            return segComId;
        }
    }
    return -1;
}

int CCalParmPreparer::GetSgdSuit_Gj(CSQLDataSet* table, int memberComId, const AcArray<AcDbObjectId>& segments,
                                    AcDbObjectId& found) const
{
    return GetSgdSuit_SL(table, memberComId, kRebarRule, segments, found);
}

int CCalParmPreparer::GetForceSgd_Gj(CWorkSegInfo& info, const AcDbObjectId& id, int& segComId)
{
    const int comId = SLPubFun::GetComIdFromObjId(id);
    const CString text = handleText(id);
    if (!info.HasAssignWorkSeg(comId, text, kRebarRule))
        return 0;
    segComId = info.GetWorkSegInfo_GJ(comId, text);
    return 1;
}

void CCalParmPreparer::GetSgdOrderMap(std::map<int, int>& order)
{
    order.clear();
    AcDbObjectIdArray segments;
    SLPubFun::GetObjsOfClass(m_floorIds, CKvAcSGD::desc(), segments);
    ComAct::SortBySgdOrder(segments);
    for (int i = 0; i < segments.length(); ++i)
        order.emplace(SLPubFun::GetComIdFromObjId(segments[i]), i);
}

void CCalParmPreparer::SetSgdInfo_SL(AcDbDatabase* db)
{
    if (m_ruleIdMap.empty() && m_jsgzManager.LoadXML(L"SysDefRule", L"")) {
        NDataModelDataSet* rules = m_jsgzManager.GetDataSet();
        rules->ResetSortField();
        rules->AddSortField(L"id", 1);
        rules->Sort();
    }
    CProjectConnectTransaction transaction; // one commit for the floor's records
    CWorkSegInfo info;

    // Building areas are cleared under their rules of type 812, which the rules below never
    // list: the step finds no rule and records nothing.
    auto buildAreaRules = m_ruleIdMap.find(kBuildAreaType);
    if (buildAreaRules != m_ruleIdMap.end()) {
        AcArray<int> types;
        types.append(kBuildAreaType);
        AcDbObjectIdArray areas;
        SLPubFun::GetObjsOfComtype(m_floorIds, types, areas);
        for (int i = 0; i < areas.length(); ++i)
            for (INT_PTR r = 0; r < buildAreaRules->second->GetSize(); ++r)
                info.SetWorkSegComId(SLPubFun::GetComIdFromObjId(areas[i]), handleText(areas[i]),
                                     (*buildAreaRules->second)[r].ruleId, -1, 0);
    }

    AcArray<int> types;
    GetComtypeCanNotBreakSGD(types);
    AcDbObjectIdArray members;
    SLPubFun::GetObjsOfComtype(m_floorIds, types, members);
    SegmentLists lists;
    ComAct::GetGjSGD(db, members, lists.map);
    lists.index();
    std::unique_ptr<CSQLDataSet> table(m_sgdLbTable.GetDataSet());
    IndexSgdLbTable(table.get());
    // The index and the answers kept for the table go with it, on every way out of the run.
    const AtScopeEnd dropIndex{[this] { IndexSgdLbTable(nullptr); }};
    for (int i = 0; i < types.length(); ++i)
        InitRuleId(types[i]);

    AssignedSegments assigned;
    for (int i = 0; i < members.length(); ++i) {
        const MemberOf m = readMember(members[i]);
        if (!m.isSuite || m.isSegment)
            continue;
        auto rules = m_ruleIdMap.find(m.comType);
        if (rules == m_ruleIdMap.end())
            continue;
        const std::wstring text = handleKey(members[i]);
        for (INT_PTR r = 0; r < rules->second->GetSize(); ++r) {
            const int ruleId = (*rules->second)[r].ruleId;
            if (assigned.Has(m.comId, text, ruleId))
                continue;
            int segment = -1;
            if (const AcDbObjectIdArray* list = lists.of(members[i])) {
                AcDbObjectId found;
                segment = GetSgdSuit_SL(table.get(), m.comId, ruleId, *list, found);
            }
            assigned.Assign(m.comId, text, ruleId, segment > 0 ? segment : -1, 0);
        }
    }
    assigned.Flush();
}

void CCalParmPreparer::SetSgdInfo_Gj(AcDbDatabase* db)
{
    CProjectConnectTransaction transaction; // one commit for the floor's records
    CWorkSegInfo info;
    std::unique_ptr<CSQLDataSet> table(m_sgdLbTable.GetDataSet());
    IndexSgdLbTable(table.get());
    const AtScopeEnd dropIndex{[this] { IndexSgdLbTable(nullptr); }};

    AcDbObjectIdArray supports;
    SLPubFun::GetObjsOfClass(m_floorIds, CKvAcLiangZZ::desc(), supports);
    std::vector<AcDbObjectIdArray> beamsOf(supports.length());
    CommonLogic::IdValueSet carried;
    for (int i = 0; i < supports.length(); ++i) {
        ComAct::GetLiangsInZZ(supports[i], beamsOf[i]);
        for (int k = 0; k < beamsOf[i].length(); ++k)
            carried.insert(beamsOf[i][k]);
    }
    const CommonLogic::IdValueSet supportSet(supports.begin(), supports.end());

    // The segments around a member are looked for only where they are needed: for the members
    // without an assignment yet and the supports' beams (a floor calculated before has few).
    struct Unassigned {
        AcDbObjectId id;
        int comId;
        std::wstring text;
    };
    std::vector<Unassigned> unassigned;
    AcDbObjectIdArray needLists;
    AssignedSegments assigned;
    for (int i = 0; i < m_floorIds.length(); ++i) {
        const AcDbObjectId id = m_floorIds[i];
        if (carried.count(id))
            needLists.append(id);
        if (supportSet.count(id) || carried.count(id))
            continue;
        const MemberOf m = readMember(id);
        std::wstring text = handleKey(id);
        if (!m.isSuite || m.isSegment || assigned.Has(m.comId, text, kRebarRule))
            continue;
        assigned.Mark(m.comId, text, kRebarRule);
        unassigned.push_back({id, m.comId, std::move(text)});
        needLists.append(id);
    }
    SegmentLists lists;
    ComAct::GetGjSGD(db, needLists, lists.map);
    lists.index();
    for (const Unassigned& member : unassigned) {
        int segment = -1;
        if (const AcDbObjectIdArray* list = lists.of(member.id)) {
            AcDbObjectId found;
            segment = GetSgdSuit_Gj(table.get(), member.comId, *list, found);
        }
        assigned.Assign(member.comId, member.text, kRebarRule, segment > 0 ? segment : -1, 0);
    }
    assigned.Flush();

    // A support object is assigned as one member made of its beams.
    for (int i = 0; i < supports.length(); ++i) {
        AcDbObjectIdArray beams = beamsOf[i];
        if (beams.isEmpty())
            continue;
        SortByHandle(beams);
        const int comId = SLPubFun::GetComIdFromObjId(beams[0]);
        CString keyText;
        int forced = -1;
        AcDbObjectIdArray suitable;
        for (int k = 0; k < beams.length(); ++k) {
            if (k > 0)
                keyText += L"|";
            keyText += handleText(beams[k]);
            if (GetForceSgd_Gj(info, beams[k], forced) == 1)
                break;
            if (const AcDbObjectIdArray* list = lists.of(beams[k])) {
                AcDbObjectId found;
                if (GetSgdSuit_Gj(table.get(), comId, *list, found) > 0)
                    suitable.append(found);
            }
        }
        if (forced >= 1) {
            info.SetWorkSegComId(comId, keyText, kRebarRule, forced, 1);
        } else if (suitable.isEmpty()) {
            info.SetWorkSegComId(comId, keyText, kRebarRule, -1, 0);
        } else {
            ComAct::SortBySgdOrder(suitable);
            info.SetWorkSegComId(comId, keyText, kRebarRule, SLPubFun::GetComIdFromObjId(suitable[0]), 0);
        }
    }
    IndexSgdLbTable(nullptr); // done with the table: the order below asks the floor's segments

    std::map<int, int> order;
    GetSgdOrderMap(order);
    info.UpdateWorkSegOrder(order);
}
