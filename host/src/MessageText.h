#pragma once
// Script text quoted in a message for the terminal: short, and with no control character raw.
#include <string>

namespace tessarel::host {

// The text in UTF-8 with control characters escaped (\n, \r, \t, \xNN, \u0085) and cut after
// kQuotedLength characters, marked by "...".
std::string quoteForMessage(const std::wstring& text);

inline constexpr size_t kQuotedLength = 80;

} // namespace tessarel::host
