#include "win32/StringTable.h"

#include "win32/Modules.h"

#include <algorithm>
#include <cwchar>
#include <map>

namespace tessarel::win32 {
namespace {

using Table = std::map<UINT, std::wstring>;

// Never destroyed: a module may clear its strings while static data goes at exit.
std::map<HINSTANCE, Table>& tables()
{
    static auto* all = new std::map<HINSTANCE, Table>;
    return *all;
}

HINSTANCE owner(HINSTANCE module)
{
    return module ? module : applicationInstance();
}

const std::wstring* findResourceString(HINSTANCE module, UINT id)
{
    auto table = tables().find(owner(module));
    if (table == tables().end())
        return nullptr;
    auto it = table->second.find(id);
    return it == table->second.end() ? nullptr : &it->second;
}

} // namespace

void setResourceString(HINSTANCE module, UINT id, const std::wstring& text)
{
    tables()[owner(module)][id] = text;
}

void clearResourceStrings(HINSTANCE module)
{
    tables().erase(owner(module));
}

} // namespace tessarel::win32

using tessarel::win32::findResourceString;

int LoadStringW(HINSTANCE module, UINT id, LPWSTR buffer, int bufferMax)
{
    if (!buffer || bufferMax < 0)
        return 0;
    const std::wstring* text = findResourceString(module, id);
    if (bufferMax == 0) {
        if (!text)
            return 0;
        *reinterpret_cast<LPCWSTR*>(buffer) = text->c_str();
        return static_cast<int>(text->size());
    }
    // Guess: Windows does not promise what a failed load leaves in the buffer; an empty text is
    // what callers can safely read.
    int length = text ? std::min(static_cast<int>(text->size()), bufferMax - 1) : 0;
    if (length > 0)
        std::wmemcpy(buffer, text->data(), length);
    buffer[length] = L'\0';
    return length;
}
