#pragma once
// The work_segments table held in memory, each handle as the UTF-8 text the table stores, so that
// two handles the table holds as one are one here too and the reads the table's queries order
// come out in that order (handle texts by their bytes, rules ascending).
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "suite/project/ProjectRecords.h"

namespace tessarel::suite {

class StatementCache;

class WorkSegmentCopy {
public:
    // Reads the whole table anew.
    void load(StatementCache& statements);
    void clear() { m_components.clear(); }

    std::optional<WorkSegRecord> find(int comId, const std::wstring& handle, int ruleId) const;
    // The member's records by rule id.
    std::vector<WorkSegRecord> ofMember(int comId, const std::wstring& handle) const;
    // The component's records but those of one rule, by handle, then rule id.
    std::vector<WorkSegRecord> ofComponent(int comId, int exceptRuleId) const;
    // The handles of the component's records for the rule, in no set order.
    std::vector<std::wstring> handles(int comId, int ruleId) const;
    // Whether the component has a record for the rule; whether the member has (find, without
    // making the record).
    bool hasRule(int comId, int ruleId) const;
    bool has(int comId, const std::wstring& handle, int ruleId) const;
    // As the table's INSERT OR REPLACE leaves it.
    void put(const WorkSegRecord& record);
    // The same with the handle's UTF-8 text already made.
    void put(const WorkSegRecord& record, std::string utf8Handle);

private:
    struct Key {
        std::string handle; // UTF-8
        int ruleId;
        bool operator==(const Key& other) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const
        {
            return std::hash<std::string>()(key.handle) ^ (static_cast<std::size_t>(key.ruleId) * 0x9E3779B97F4A7C15u);
        }
    };
    struct Segment {
        int segComId;
        int forced;
    };
    using Record = std::unordered_map<Key, Segment, KeyHash>::value_type;
    // One component's records, the rules any of them is under, and the records in key order as
    // last sorted (kept while no record is added: a record's place in the table stays put).
    struct Component {
        std::unordered_map<Key, Segment, KeyHash> records;
        std::set<int> rules;
        mutable std::vector<const Record*> ordered;
        mutable bool orderKnown = false;
    };
    static WorkSegRecord recordOf(int comId, const Record& record);

    std::unordered_map<int, Component> m_components;
};

} // namespace tessarel::suite
