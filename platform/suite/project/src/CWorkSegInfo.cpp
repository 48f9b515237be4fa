#include "suite/project/CWorkSegInfo.h"

#include "ProjectText.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::project;
using tessarel::suite::wide;

int CWorkSegInfo::HasAssignWorkSeg(int comId, const CString& handleText, int ruleId) const
{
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
    for (const tessarel::suite::WorkSegRecord& record : project()->workSegments(comId, wide(handleText)))
        if (record.ruleId != kRebarRule)
            segs[record.ruleId] = record.segComId;
    return static_cast<int>(segs.size());
}

void CWorkSegInfo::UpdateWorkSegOrder(const std::map<int, int>& order)
{
    if (project())
        project()->replaceWorkSegOrder(std::vector<std::pair<int, int>>(order.begin(), order.end()));
}
