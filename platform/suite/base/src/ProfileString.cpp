/*
 * Implements the Win32 private-profile calls over tessarel::ini::Document. Calls load the file
 * anew and keep nothing in memory in between; the two reads go through readValue, while a write
 * loads, changes and saves the document under the same lock. The mutex is not recursive, so code
 * that holds it must not call these functions.
 */
#include "suite/base/ProfileString.h"

#include "suite/base/IniDocument.h"

#include <algorithm>
#include <mutex>
#include <string>

namespace {

// One lock for every profile file: a write reads, changes and writes the whole file.
std::mutex& profileMutex()
{
    static std::mutex m;
    return m;
}

std::optional<std::wstring> readValue(LPCWSTR section, LPCWSTR key, LPCWSTR fileName)
{
    if (!section || !key || !fileName)
        return std::nullopt;
    std::lock_guard lock(profileMutex());
    auto doc = tessarel::ini::Document::load(tessarel::ini::filePath(fileName));
    if (!doc)
        return std::nullopt;
    return doc->get(section, key);
}

} // namespace

DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultText, LPWSTR buffer,
                               DWORD size, LPCWSTR fileName)
{
    if (!buffer || size == 0)
        return 0;
    std::wstring text;
    if (auto value = readValue(section, key, fileName)) {
        text = *value;
    } else if (defaultText) {
        text = defaultText;
        // Trailing blanks are cut from the default but not from a stored value: L"ab  " becomes
        // L"ab". For a default of blanks alone, npos + 1 wraps to 0 and the text is cleared.
        text.erase(text.find_last_not_of(L' ') + 1);
    }
    // One place is kept for the terminator: with size 4, L"abcde" gives L"abc" and the answer 3.
    DWORD count = static_cast<DWORD>(std::min<size_t>(text.size(), size - 1));
    std::copy_n(text.begin(), count, buffer);
    buffer[count] = L'\0';
    return count;
}

UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT defaultValue, LPCWSTR fileName)
{
    auto value = readValue(section, key, fileName);
    // Guess: an empty value counts as missing (the string read copies nothing, so there is no
    // number to take).
    if (!value || value->empty())
        return static_cast<UINT>(defaultValue);
    return static_cast<UINT>(tessarel::ini::parseInt(*value));
}

BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR text, LPCWSTR fileName)
{
    if (!section || !fileName)
        return FALSE;
    std::lock_guard lock(profileMutex());
    auto path = tessarel::ini::filePath(fileName);
    auto doc = tessarel::ini::Document::load(path).value_or(tessarel::ini::Document{});
    if (!key)
        doc.removeSection(section);
    else if (!text)
        doc.removeKey(section, key);
    else
        doc.set(section, key, text);
    return doc.save(path) ? TRUE : FALSE;
}
