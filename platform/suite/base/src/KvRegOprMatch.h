#pragma once
// Boost.Regex over wide text, shared by the parts of the notation-rule library.
#include <optional>
#include <string>
#include <vector>

namespace tessarel::regopr {

// The groups of a whole-text match ([0] the match), or nothing when the pattern does not match
// or is not a valid expression (reported to the diagnostic log).
std::optional<std::vector<std::wstring>> matchWhole(const std::wstring& pattern,
                                                    const std::wstring& text);
// Every non-overlapping match, each with its groups.
std::vector<std::vector<std::wstring>> searchAll(const std::wstring& pattern,
                                                 const std::wstring& text);

} // namespace tessarel::regopr
