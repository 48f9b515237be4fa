#pragma once
// The Windows profile functions over INI files (the rules are those of tessarel::ini::Document).
// A section or key name of null (the enumeration forms) is not supported and reads as missing.
// File names may use '\' as the separator.
#include "win32/WinTypes.h"

// Copies the value, or the default (null: empty; trailing blanks dropped) when the file, the
// section or the key is missing, into the buffer, cut to size - 1 characters and terminated.
// Answers the number of characters copied, without the terminator.
DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultText, LPWSTR buffer,
                               DWORD size, LPCWSTR fileName);
// The decimal number at the start of the value (0 when it has none), or the default when the
// key is missing or its value empty.
UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT defaultValue, LPCWSTR fileName);
// Writes key=text, creating the file, the section and the key as needed. A null text deletes
// the key, a null key the whole section. FALSE when the file cannot be written.
BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR text, LPCWSTR fileName);

inline DWORD GetPrivateProfileString(LPCWSTR section, LPCWSTR key, LPCWSTR defaultText,
                                     LPWSTR buffer, DWORD size, LPCWSTR fileName)
{
    return GetPrivateProfileStringW(section, key, defaultText, buffer, size, fileName);
}

inline UINT GetPrivateProfileInt(LPCWSTR section, LPCWSTR key, INT defaultValue, LPCWSTR fileName)
{
    return GetPrivateProfileIntW(section, key, defaultValue, fileName);
}

inline BOOL WritePrivateProfileString(LPCWSTR section, LPCWSTR key, LPCWSTR text, LPCWSTR fileName)
{
    return WritePrivateProfileStringW(section, key, text, fileName);
}
