#pragma once
// The construction segments the project assigns to members: for a member (its component and
// handle text) the segment of each calculation rule. Nothing assigns segments yet, so every
// member answers an empty map.
#include <map>

#include "mfc/CString.h"

class CWorkSegInfo {
public:
    CWorkSegInfo() = default;

    // Rule id -> segment of the member, into segs (emptied first); answers the number of rules.
    int GetWorkSegInfo_SL(int comId, const CString& handleText, std::map<int, int>& segs) const;
};
