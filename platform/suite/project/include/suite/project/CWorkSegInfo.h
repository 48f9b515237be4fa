#pragma once
// The construction segments the project assigns to members: for a member (its component and
// handle text) the segment of each calculation rule, with whether it was forced, kept in the
// project database; and the order of the floor's segments. Without an open project nothing is
// assigned and writes are dropped.
#include <map>
#include <string>
#include <unordered_map>

#include "mfc/CString.h"

class CWorkSegInfo {
public:
    // The rule id of the rebar side's one assignment per member.
    static constexpr int kRebarRule = 9999;

    CWorkSegInfo() = default;

    // Nonzero when the member has an assignment for the rule.
    int HasAssignWorkSeg(int comId, const CString& handleText, int ruleId) const;
    // Records the member's segment for the rule (segComId -1: none), replacing what was there.
    void SetWorkSegComId(int comId, const CString& handleText, int ruleId, int segComId, int forced);
    // The member's rebar-side segment; -1 when none is assigned.
    int GetWorkSegInfo_GJ(int comId, const CString& handleText) const;
    // Rule id -> segment of the member's quantity-side rules, into segs (emptied first); answers
    // the number of rules.
    int GetWorkSegInfo_SL(int comId, const CString& handleText, std::map<int, int>& segs) const;
    // The segments' order becomes exactly this (segment component id -> position).
    void UpdateWorkSegOrder(const std::map<int, int>& order);

private:
    // The quantity-side rules of a component's members, read in one query per component and
    // kept while the project is unchanged (a calculation asks once per member of the floor, and
    // each calculation of an unchanged floor asks again).
    using MemberRules = std::unordered_map<std::wstring, std::map<int, int>>;
    static const MemberRules& RulesOfComponent(int comId);
};
