#include "cad/AcrxAbort.h"

#include <cstdarg>
#include <cwchar>
#include <vector>

#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

namespace {
std::wstring& lastAbortText()
{
    static std::wstring text;
    return text;
}
} // namespace

namespace tessarel::cad {

AbortError::AbortError(const std::wstring& message)
    : std::runtime_error("acrx_abort: " + toUtf8(message)), message_(message) {}

std::wstring lastAbort() { return lastAbortText(); }
void clearLastAbort() { lastAbortText().clear(); }

} // namespace tessarel::cad

void acrx_abort(const wchar_t* format, ...)
{
    const wchar_t* fmt = format ? format : L"";
    std::vector<wchar_t> buffer(2048);
    va_list args;
    va_start(args, format);
    int n = std::vswprintf(buffer.data(), buffer.size(), fmt, args);
    va_end(args);
    std::wstring message = n >= 0 ? std::wstring(buffer.data()) : std::wstring(fmt);
    lastAbortText() = message;
    tessarel::diag::write(L"acrx_abort: " + message);
    throw tessarel::cad::AbortError(message);
}
