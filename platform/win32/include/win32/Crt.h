#pragma once
// The wide-text functions of the Windows C runtime that the module calls and glibc lacks. Case
// folding is ASCII only, as in the runtime's default locale.
#include <cstddef>

using errno_t = int;

// Reads an optional sign and the leading decimal digits after leading blanks; 0 when there are
// none. Values beyond the type's range answer its limit.
int _wtoi(const wchar_t* text);
long _wtol(const wchar_t* text); // 32-bit range, as on Windows
long long _wtoi64(const wchar_t* text);
// A decimal number with point and exponent, as wcstod reads it in the "C" locale; 0 when none.
double _wtof(const wchar_t* text);

// Compares ASCII letters as lower case; <0, 0 or >0.
int _wcsicmp(const wchar_t* a, const wchar_t* b);

// Copies with the terminator into a buffer of size characters: 0, or EINVAL for a null buffer or
// text, ERANGE when it does not fit (the buffer then holds an empty text).
errno_t wcscpy_s(wchar_t* dest, std::size_t size, const wchar_t* src);
template <std::size_t N>
errno_t wcscpy_s(wchar_t (&dest)[N], const wchar_t* src)
{
    return wcscpy_s(dest, N, src);
}
