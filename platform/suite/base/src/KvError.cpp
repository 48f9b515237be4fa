#include "suite/base/KvError.h"

#include "win32/DiagnosticLog.h"
#include "win32/Utf8Buffer.h"

#include <charconv>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>

namespace KVERROR {

namespace {

// A line of a text up to this many characters is made on the stack: a floor's pre-treatment
// logs one for each member it removes.
constexpr std::size_t kShortText = 256;
// "KVERROR ", the code with its sign and ": ".
constexpr std::size_t kPrefixRoom = 32;

} // namespace

void PrintInfo(LPCTSTR text, int code)
{
    // Built as the UTF-8 the log takes: a wide line would only be converted, and a wide number
    // is formatted through the C library.
    const std::wstring_view wide = text ? std::wstring_view(text, std::wcslen(text)) : std::wstring_view();
    char onStack[kPrefixRoom + 4 * kShortText];
    std::string onHeap;
    char* line = onStack;
    if (wide.size() > kShortText) {
        onHeap.resize(kPrefixRoom + 4 * wide.size());
        line = onHeap.data();
    }
    static constexpr std::string_view kHead = "KVERROR ";
    std::memcpy(line, kHead.data(), kHead.size());
    char* at = std::to_chars(line + kHead.size(), line + kPrefixRoom, code).ptr;
    *at++ = ':';
    *at++ = ' ';
    at += tessarel::toUtf8(wide, at);
    tessarel::diag::write(std::string_view(line, static_cast<std::size_t>(at - line)));
}

} // namespace KVERROR
