/*
 * Reads and writes the assignments of work segments to a component's members, keyed by component,
 * handle text and rule. Single lookups and writes go straight to the project, while
 * GetWorkSegInfo_SL reads through a cache that RulesOfComponent fills one component at a time.
 */
#include "suite/project/CWorkSegInfo.h"

#include <cstdint>

#include "ProjectText.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::project;
using tessarel::suite::wide;

int CWorkSegInfo::HasAssignWorkSeg(int comId, const CString& handleText, int ruleId) const
{
    // Tests that a record exists, whatever segment it names.
    return project() && project()->workSegment(comId, wide(handleText), ruleId) ? 1 : 0;
}

void CWorkSegInfo::SetWorkSegComId(int comId, const CString& handleText, int ruleId, int segComId, int forced)
{
    if (project())
        project()->setWorkSegment({comId, wide(handleText), ruleId, segComId, forced});
}

int CWorkSegInfo::GetWorkSegInfo_GJ(int comId, const CString& handleText) const
{
    if (!project())
        return -1;
    auto record = project()->workSegment(comId, wide(handleText), kRebarRule);
    return record ? record->segComId : -1;
}

int CWorkSegInfo::GetWorkSegInfo_SL(int comId, const CString& handleText, std::map<int, int>& segs) const
{
    segs.clear();
    if (!project())
        return 0;
    const MemberRules& members = RulesOfComponent(comId);
    auto found = members.find(wide(handleText));
    // The map is copied out of the shared cache; an unknown handle leaves the cleared map and a
    // count of 0.
    if (found != members.end())
        segs = found->second;
    return static_cast<int>(segs.size());
}

// Dereferences project() untested, so the caller must have checked that one is open.
const CWorkSegInfo::MemberRules& CWorkSegInfo::RulesOfComponent(int comId)
{
    // Shared by every reader: a generation is unique in the process and changes with every write
    // of any project, so the rules read at one hold for whoever asks at it.
    static std::uint64_t readAt = 0;
    static std::unordered_map<int, MemberRules> rules;
    const std::uint64_t now = project()->dataGeneration();
    if (now != readAt) {
        // The generation does not tell which component changed, so the rules of all are dropped.
        rules.clear();
        readAt = now;
    }
    // An entry is added even when the component has no records, which spares a second query at the
    // same generation.
    auto [at, added] = rules.try_emplace(comId);
    if (added)
        for (tessarel::suite::WorkSegRecord& record : project()->workSegmentsOfComponent(comId, kRebarRule))
            at->second[std::move(record.handle)][record.ruleId] = record.segComId;
    return at->second;
}

void CWorkSegInfo::UpdateWorkSegOrder(const std::map<int, int>& order)
{
    if (project())
        project()->replaceWorkSegOrder(std::vector<std::pair<int, int>>(order.begin(), order.end()));
}
