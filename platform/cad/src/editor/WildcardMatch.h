#pragma once
// The CAD program's wild-card patterns, as selection filters use them on type names and layers:
// a comma separates alternatives; '*' any run, '?' any one character, '#' a digit, '@' a letter,
// '.' a character that is neither, '~' at the start of an alternative negates it, '[...]' a set
// ('[~...]' its complement), '`' takes the next character literally. Case does not matter.
#include <string_view>

namespace tessarel::cad {

bool wildcardMatch(std::wstring_view pattern, std::wstring_view text);

} // namespace tessarel::cad
