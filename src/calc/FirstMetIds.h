#pragma once
// Tells whether an id is met for the first time in a run over a list. The lists of a member's
// related members are short: the first ones are found by a scan of those kept so far, without a
// node allocated per id; past a few dozen a hash set takes over, so a long list stays linear.
#include <algorithm>
#include <array>
#include <cstddef>
#include <unordered_set>

#include "cad/AcDbObjectId.h"

class FirstMetIds {
public:
    // True the first time id is given, false after.
    bool operator()(const AcDbObjectId& id)
    {
        if (m_hashed.empty()) {
            const auto kept = m_few.begin() + static_cast<std::ptrdiff_t>(m_count);
            if (std::find(m_few.begin(), kept, id) != kept)
                return false;
            if (m_count < m_few.size()) {
                m_few[m_count++] = id;
                return true;
            }
            m_hashed.insert(m_few.begin(), m_few.end());
        }
        return m_hashed.insert(id).second;
    }

private:
    static constexpr std::size_t kFew = 32;
    std::array<AcDbObjectId, kFew> m_few;
    std::size_t m_count = 0;
    std::unordered_set<AcDbObjectId> m_hashed;
};
