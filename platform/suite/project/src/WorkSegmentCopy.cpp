/*
 * Answers lookups on the work_segments rows from memory, grouped first by component and then
 * hashed by UTF-8 handle and rule id. Rows enter through put, both from load and from callers, and
 * put also maintains the component's rule set and marks its sorted list stale. Handles are
 * converted to UTF-8 for lookups and back to wide text in results. ofComponent sorts when needed
 * and keeps the result in mutable members, so even const calls need outside locking if threads
 * share the object.
 */
#include "WorkSegmentCopy.h"

#include <algorithm>
#include <cstdint>

#include "SqliteStatement.h"
#include "win32/Utf8.h"

namespace tessarel::suite {

namespace {

// A text's first eight bytes, big-endian and padded with zeros: two texts whose numbers differ
// order as their bytes do.
std::uint64_t leadingBytes(const std::string& text)
{
    // "AB" becomes 0x4142000000000000, which is below the 0x4200000000000000 of "B". The cast to
    // unsigned char keeps bytes from 0x80 up from being sign-extended over the bytes already
    // collected.
    std::uint64_t lead = 0;
    const std::size_t n = std::min<std::size_t>(text.size(), 8);
    for (std::size_t i = 0; i < 8; ++i)
        lead = (lead << 8) | (i < n ? static_cast<unsigned char>(text[i]) : 0u);
    return lead;
}

} // namespace

void WorkSegmentCopy::load(StatementCache& statements)
{
    // Cleared before reading, so if a row throws, the copy holds just the rows read up to then.
    // The selected columns follow the field order of WorkSegRecord.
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
    // The rule set is ascending, which gives the result its order without a sort. It covers the
    // whole component: with rules 1, 2 and 5 there, a member recorded under 2 and 5 costs three
    // lookups and yields two records.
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
        // Sorted by a handle's first bytes as one number, the texts compared only where those tie.
        struct Keyed {
            std::uint64_t lead;
            const Record* record;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(rows.records.size());
        for (const Record& record : rows.records)
            keyed.push_back({leadingBytes(record.first.handle), &record});
        std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
            if (a.lead != b.lead)
                return a.lead < b.lead;
            // Reached for handles such as "12345678A" and "12345678B", whose first eight bytes are
            // equal.
            if (const int order = a.record->first.handle.compare(b.record->first.handle))
                return order < 0;
            return a.record->first.ruleId < b.record->first.ruleId;
        });
        rows.ordered.clear();
        rows.ordered.reserve(keyed.size());
        for (const Keyed& entry : keyed)
            rows.ordered.push_back(entry.record);
        // The list holds pointers into the hash map. They survive later insertions, since
        // rehashing an unordered_map does not move its elements.
        rows.orderKnown = true;
    }
    records.reserve(rows.ordered.size());
    // The excepted rule is filtered here, not before sorting, so one sorted list serves calls with
    // different rules.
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
    // Scans the component's records; a handle appears at most once because handle and rule
    // together form the key.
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
    // The rule is checked first, which spares converting the handle when the component has no
    // record under that rule.
    return component != m_components.end() && component->second.rules.count(ruleId) > 0 &&
           component->second.records.count(Key{toUtf8(handle), ruleId}) > 0;
}

void WorkSegmentCopy::put(const WorkSegRecord& record) { put(record, toUtf8(record.handle)); }

void WorkSegmentCopy::put(const WorkSegRecord& record, std::string utf8Handle)
{
    Component& component = m_components[record.comId];
    // True for a new key only. Replacing a record changes its segment in place, so the sorted
    // pointers stay valid and already show the new values. The key is built from utf8Handle and
    // record.handle is not read here, so the two have to denote the same handle.
    const bool added = component.records
                           .insert_or_assign(Key{std::move(utf8Handle), record.ruleId},
                                             Segment{record.segComId, record.forced})
                           .second;
    if (added)
        component.orderKnown = false;
    // Rules are only added here; they go away when the whole copy is cleared.
    component.rules.insert(record.ruleId);
}

} // namespace tessarel::suite
