#pragma once
// UTF-8 <-> wide text: files and the terminal get UTF-8, CString holds wchar_t.
#include <string>
#include <string_view>

namespace tessarel {

std::string toUtf8(std::wstring_view text);
std::wstring fromUtf8(std::string_view text);

} // namespace tessarel
