#include "calc/PreTreatOpr.h"

#include "cad/AcDbPolyline.h"
#include "calc/OutlineSelfIntersect.h"
#include "calc/PointOutline.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/entities/AcEntPubFun.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcLineEnt.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CConnectManager.h"
#include "suite/project/CSLComponentManager.h"
#include "win32/DiagnosticLog.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// Members whose outlines the preparer tidies by type (stretches, pads and other area members
// drawn vertex by vertex).
constexpr int kTidyByTypeComtypes[] = {401, 702, 710, 711, 812, 815, 903};

bool isBeamSupport(const AcRxClass* cls) { return cls && cls->isDerivedFrom(CKvAcLiangZZ::desc()); }

// Whether tidying a course (RemoveVertexNotNeed's mode 1) can change a member of the class: it
// leaves members that are no line member alone, and a one-border course has no vertex between its
// ends. A class not known is tidied.
bool courseMayBeTidied(const AcRxClass* cls)
{
    return !cls || (cls->isDerivedFrom(CKvAcLineEnt::desc()) && !cls->isDerivedFrom(CKvAcOneLineEnt::desc()));
}

// A line member's own outline, as KvFun::GetPoly reads it but without copying it through filing.
int LineMemberBound(const AcDbObjectId& id, AcDbPolyline& outline)
{
    CKvAcEntity* member = nullptr;
    if (acdbOpenObject(member, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    const int has = member->GetBound(outline) ? 1 : 0;
    member->close();
    return has;
}

// What the checks read of a member, in one open.
struct CheckedMember {
    int comId = -1;
    int comtype = -1;
    int hasOutline = 0;
    AcDbPolyline outline; // a line member's, as GetBound reads it
    // Any other member's, closed, with the geometry stamp it was read at (0: its class does not
    // follow one).
    std::unique_ptr<AcDbPolyline> closed;
    std::uint64_t stamp = 0;
    const AcDbPolyline& checked() const { return closed ? *closed : outline; }
    // The id and point checks' answers on what was read (the point check's only where the id
    // passes), and the self-crossing check's as the member stood then, when it was asked.
    bool idValid = true;
    bool point = false;
    bool crossingRead = false;
    bool crosses = false;
};

// Whether a member's outline as cut by other members crosses itself (an arc member's never does).
bool actualOutlineCrosses(const CKvAcTrimableEnt& member)
{
    if (member.IsArc())
        return false;
    AcDbPolyline outline;
    return member.GetBoundActual(outline) && OutlineSelfIntersects(outline);
}

// Reads the member for the id and point checks as they read it themselves; false when it cannot
// be opened or its outline is only its operation's, which the checks then read on their own.
// check, called in the same open with what was read, answers the id and point checks and says
// whether the self-crossing check is to be answered there too.
template <class Check>
bool readForChecks(const AcDbObjectId& id, const AcRxClass* cls, CheckedMember& m, Check check)
{
    const bool lineMember = cls && cls->isDerivedFrom(CKvAcLineEnt::desc());
    CKvAcEntity* member = nullptr;
    TKvAcDbOpenAcTion<CKvAcEntity> open;
    if (open.Open(member, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
        return false;
    m.comId = member->GetComId();
    m.comtype = member->GetComtype();
    if (lineMember) {
        m.hasOutline = member->GetBound(m.outline) ? 1 : 0;
    } else {
        m.closed = std::make_unique<AcDbPolyline>();
        if (!AcEntPubFun::GetClosedBoundOf(*member, *m.closed))
            return false;
        m.hasOutline = 1;
        m.stamp = member->followsGeometryStamp() ? member->geometryStamp() : 0;
    }
    if (check(m)) {
        const CKvAcTrimableEnt* trimmable = CKvAcTrimableEnt::cast(member);
        m.crossingRead = true;
        m.crosses = trimmable && actualOutlineCrosses(*trimmable);
    }
    return true;
}

} // namespace

void CPreTreatOpr::Check(int floorId, const AcArray<AcDbObjectId>& members, AcArray<AcDbObjectId>& removed,
                         AcArray<int>& reasons, std::vector<CheckedOutline>* outlines)
{
    if (outlines)
        outlines->clear();
    bool checkComId = (m_flags & PreTreat_ComId) != 0;
    // Without the table every member would fail the id check and the floor would be calculated
    // empty as if nothing were wrong: skip that check for this run instead, and say so.
    if (!LoadComponentTable() && checkComId) {
        checkComId = false;
        tessarel::diag::write("CPreTreatOpr::Check: the component table of floor " + std::to_string(floorId) +
                              " could not be read; component ids are not checked");
    }
    removed.setLogicalLength(0);
    reasons.setLogicalLength(0);
    for (int i = 0; i < members.length(); ++i) {
        const AcDbObjectId& id = members[i];
        const AcRxClass* cls = id.objectClass();
        if (isBeamSupport(cls))
            continue;
        CheckedMember m;
        // A member that passes the id and point checks is read for the self-crossing check in the
        // same open: that answer stands unless the tidying below changes the member.
        const auto checks = [&](CheckedMember& read) {
            read.idValid = !checkComId || IsComIdValid(floorId, read.comId, read.comtype);
            read.point = read.idValid && (m_flags & PreTreat_PointEnt) &&
                         (!read.hasOutline || IsPointOutline(read.checked(), 1.0));
            return (m_flags & PreTreat_SelfIntersect) && read.idValid && !read.point;
        };
        const bool read = (checkComId || (m_flags & PreTreat_PointEnt)) && readForChecks(id, cls, m, checks);
        if (checkComId && !(read ? m.idValid : IsComIdValid(floorId, id))) {
            removed.append(id);
            reasons.append(PreTreat_ComId);
            continue;
        }
        if ((m_flags & PreTreat_PointEnt) &&
            (read ? m.point : IsPointEnt(id))) {
            removed.append(id);
            reasons.append(PreTreat_PointEnt);
            continue;
        }
        bool tidied = false;
        if ((m_flags & PreTreat_TidyVertex) && courseMayBeTidied(cls))
            tidied = TidyVertices(id) != 0;
        if (m_flags & PreTreat_TidyVertexByType) {
            // A suite entity's type is its component's, read in the open above.
            if (read)
                tidied |= TidyVerticesByComtype(id, m.comId == -1 ? -1 : CSLComponentManager::Instance()->GetComType(m.comId)) != 0;
            else
                tidied |= TidyVerticesByComtype(id) != 0;
        }
        if ((m_flags & PreTreat_SelfIntersect) &&
            (m.crossingRead && !tidied ? m.crosses : IsOutlineSelfIntersect(id) != 0)) {
            removed.append(id);
            reasons.append(PreTreat_SelfIntersect);
            continue;
        }
        if (outlines && read && m.closed && m.stamp != 0 && !tidied)
            outlines->push_back({id, m.stamp, std::move(m.closed)});
    }
}

int CPreTreatOpr::LoadComponentTable()
{
    CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(0);
    std::unique_ptr<CKVSQLTableCtrl> rows(
        connection ? connection->GetSQLTableCtrl(L"select id , comtype , floorid from components ") : nullptr);
    if (!rows)
        return 0;
    using Fields = CProject_ComponentsTable::CFieldInfo;
    while (rows->TableNextRow()) {
        const int id = rows->GetAsInterger(Fields::id);
        const int comtype = rows->GetAsInterger(Fields::comtype);
        const int floor = rows->GetAsInterger(Fields::floorid);
        if (id <= 0 || floor < 0 || comtype <= 0)
            continue;
        m_comTypes[id] = comtype;
        m_comFloors[id] = floor;
    }
    return 1;
}

int CPreTreatOpr::IsComIdValid(int floorId, const AcDbObjectId& id) const
{
    int comId = -1;
    int comtype = -1;
    {
        CKvAcEntity* entity = nullptr;
        TKvAcDbOpenAcTion<CKvAcEntity> open;
        if (open.Open(entity, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return 0;
        comId = entity->GetComId();
        comtype = entity->GetComtype();
    }
    return IsComIdValid(floorId, comId, comtype);
}

int CPreTreatOpr::IsComIdValid(int floorId, int comId, int comtype) const
{
    if (comtype == -1)
        return 0;
    auto floor = m_comFloors.find(comId);
    if (floor == m_comFloors.end() || floor->second != floorId)
        return 0;
    auto type = m_comTypes.find(comId);
    return type != m_comTypes.end() && type->second == comtype ? 1 : 0;
}

int CPreTreatOpr::IsPointEnt(const AcDbObjectId& id) const
{
    AcDbPolyline outline;
    const AcRxClass* cls = id.objectClass();
    const bool lineMember = cls && cls->isDerivedFrom(CKvAcLineEnt::desc());
    const int has = lineMember ? LineMemberBound(id, outline) : SLPubFun::GetBound(id, outline);
    if (!has)
        return 1;
    return IsPointOutline(outline, 1.0) ? 1 : 0;
}


int CPreTreatOpr::TidyVertices(const AcDbObjectId& id) const
{
    return CGeLineOpr::Instance()->RemoveVertexNotNeed(id, 1.0, 1);
}

int CPreTreatOpr::TidyVerticesByComtype(const AcDbObjectId& id) const
{
    int comtype = -1;
    SLPubFun::GetComTypeFromObjId(id, comtype);
    return TidyVerticesByComtype(id, comtype);
}

int CPreTreatOpr::TidyVerticesByComtype(const AcDbObjectId& id, int comtype) const
{
    if (std::find(std::begin(kTidyByTypeComtypes), std::end(kTidyByTypeComtypes), comtype) ==
        std::end(kTidyByTypeComtypes))
        return 0;
    return CGeLineOpr::Instance()->RemoveVertexNotNeed(id, 1.0, 2);
}

int CPreTreatOpr::IsOutlineSelfIntersect(const AcDbObjectId& id) const
{
    CKvAcTrimableEnt* member = nullptr;
    TKvAcDbOpenAcTion<CKvAcTrimableEnt> open;
    if (open.Open(member, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
        return 0;
    return actualOutlineCrosses(*member) ? 1 : 0;
}

void RemoveDuplicateInts(AcArray<int>& values)
{
    std::unordered_set<int> seen;
    AcArray<int> kept(values.length());
    for (int i = 0; i < values.length(); ++i)
        if (seen.insert(values[i]).second)
            kept.append(values[i]);
    values = std::move(kept);
}

void SortHandlesWithIds(AcArray<std::int64_t>& handles, AcArray<AcDbObjectId>& ids)
{
    // A stable sort by unsigned value puts the pairs exactly where neighbour swaps on strictly
    // greater handles would.
    const int n = std::min(handles.length(), ids.length());
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&handles](int a, int b) {
        return static_cast<std::uint64_t>(handles[a]) < static_cast<std::uint64_t>(handles[b]);
    });
    AcArray<std::int64_t> sortedHandles(handles.length());
    AcArray<AcDbObjectId> sortedIds(ids.length());
    for (int i : order) {
        sortedHandles.append(handles[i]);
        sortedIds.append(ids[i]);
    }
    for (int i = n; i < handles.length(); ++i)
        sortedHandles.append(handles[i]);
    for (int i = n; i < ids.length(); ++i)
        sortedIds.append(ids[i]);
    handles = std::move(sortedHandles);
    ids = std::move(sortedIds);
}

int GetMinValueIndex(const AcArray<double>& values)
{
    if (values.isEmpty())
        return -1;
    int best = 0;
    for (int i = 1; i < values.length(); ++i)
        if (values[i] < values[best])
            best = i;
    return best;
}
