#pragma once
// Wide text written as UTF-8 into a buffer of the caller's: for short texts made often, without a
// string of their own.
#include <cstddef>
#include <string_view>

namespace tessarel {

// The bytes toUtf8 answers, written to out, which has room for 4 characters for each of text's;
// answers their length.
std::size_t toUtf8(std::wstring_view text, char* out);

} // namespace tessarel
