#include "WorkSegmentCopy.h"

#include <algorithm>

#include "SqliteStatement.h"
#include "win32/Utf8.h"

namespace tessarel::suite {

void WorkSegmentCopy::load(StatementCache& statements)
{
    m_components.clear();
    SqliteStatement st(statements, "SELECT component_id, handle, rule_id, segment_id, forced FROM work_segments");
    while (st.step())
        put({st.columnInt(0), st.columnText(1), st.columnInt(2), st.columnInt(3), st.columnInt(4)});
}

WorkSegRecord WorkSegmentCopy::recordOf(int comId, const Record& record)
{
    return {comId, fromUtf8(record.first.handle), record.first.ruleId, record.second.segComId, record.second.forced};
}

std::optional<WorkSegRecord> WorkSegmentCopy::find(int comId, const std::wstring& handle, int ruleId) const
{
    const auto component = m_components.find(comId);
    if (component == m_components.end())
        return std::nullopt;
    const auto found = component->second.records.find(Key{toUtf8(handle), ruleId});
    if (found == component->second.records.end())
        return std::nullopt;
    return recordOf(comId, *found);
}

std::vector<WorkSegRecord> WorkSegmentCopy::ofMember(int comId, const std::wstring& handle) const
{
    std::vector<WorkSegRecord> records;
    const auto component = m_components.find(comId);
    if (component == m_components.end())
        return records;
    Key key{toUtf8(handle), 0};
    for (int rule : component->second.rules) {
        key.ruleId = rule;
        const auto found = component->second.records.find(key);
        if (found != component->second.records.end())
            records.push_back(recordOf(comId, *found));
    }
    return records;
}

std::vector<WorkSegRecord> WorkSegmentCopy::ofComponent(int comId, int exceptRuleId) const
{
    std::vector<WorkSegRecord> records;
    const auto component = m_components.find(comId);
    if (component == m_components.end())
        return records;
    const Component& rows = component->second;
    if (!rows.orderKnown) {
        rows.ordered.clear();
        rows.ordered.reserve(rows.records.size());
        for (const Record& record : rows.records)
            rows.ordered.push_back(&record);
        std::sort(rows.ordered.begin(), rows.ordered.end(), [](const Record* a, const Record* b) {
            if (const int order = a->first.handle.compare(b->first.handle))
                return order < 0;
            return a->first.ruleId < b->first.ruleId;
        });
        rows.orderKnown = true;
    }
    records.reserve(rows.ordered.size());
    for (const Record* record : rows.ordered)
        if (record->first.ruleId != exceptRuleId)
            records.push_back(recordOf(comId, *record));
    return records;
}

std::vector<std::wstring> WorkSegmentCopy::handles(int comId, int ruleId) const
{
    std::vector<std::wstring> handles;
    const auto component = m_components.find(comId);
    if (component == m_components.end())
        return handles;
    for (const Record& record : component->second.records)
        if (record.first.ruleId == ruleId)
            handles.push_back(fromUtf8(record.first.handle));
    return handles;
}

bool WorkSegmentCopy::hasRule(int comId, int ruleId) const
{
    const auto component = m_components.find(comId);
    return component != m_components.end() && component->second.rules.count(ruleId) > 0;
}

bool WorkSegmentCopy::has(int comId, const std::wstring& handle, int ruleId) const
{
    const auto component = m_components.find(comId);
    return component != m_components.end() && component->second.rules.count(ruleId) > 0 &&
           component->second.records.count(Key{toUtf8(handle), ruleId}) > 0;
}

void WorkSegmentCopy::put(const WorkSegRecord& record) { put(record, toUtf8(record.handle)); }

void WorkSegmentCopy::put(const WorkSegRecord& record, std::string utf8Handle)
{
    Component& component = m_components[record.comId];
    const bool added = component.records
                           .insert_or_assign(Key{std::move(utf8Handle), record.ruleId},
                                             Segment{record.segComId, record.forced})
                           .second;
    if (added)
        component.orderKnown = false;
    component.rules.insert(record.ruleId);
}

} // namespace tessarel::suite
