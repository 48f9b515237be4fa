#pragma once
// The scalar, text and handle types of the Win32 API as the module spells them. Text is wchar_t
// throughout (the module is a Unicode build). Sizes follow Windows where code depends on them:
// DWORD, LONG and UINT are 32 bits, the _PTR types as wide as a pointer.
#include <cstddef>
#include <cstdint>

using BOOL = int;
using BOOLEAN = unsigned char;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using SIZE_T = std::size_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using COLORREF = DWORD;
using ATOM = WORD;
// The compiler keyword of the original toolchain, used by the module as a plain 64-bit integer.
using __int64 = long long;

using CHAR = char;
using WCHAR = wchar_t;
using TCHAR = wchar_t;
using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = wchar_t*;
using LPCWSTR = const wchar_t*;
using PCWSTR = const wchar_t*;
using LPTSTR = wchar_t*;
using LPCTSTR = const wchar_t*;
using PCTSTR = const wchar_t*;
using LPVOID = void*;
using LPCVOID = const void*;
using PVOID = void*;
using LPBYTE = BYTE*;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#define TESSAREL_WIDEN_(x) L##x
#define _T(x) TESSAREL_WIDEN_(x)
#define _TEXT(x) TESSAREL_WIDEN_(x)
#define TEXT(x) TESSAREL_WIDEN_(x)

// Handles are distinct pointer types, so a window cannot be passed where a menu is expected.
#define TESSAREL_DECLARE_HANDLE(name)                                                              \
    struct name##__ {                                                                              \
        int unused;                                                                                \
    };                                                                                             \
    using name = name##__*

TESSAREL_DECLARE_HANDLE(HINSTANCE);
TESSAREL_DECLARE_HANDLE(HWND);
TESSAREL_DECLARE_HANDLE(HMENU);
TESSAREL_DECLARE_HANDLE(HICON);
TESSAREL_DECLARE_HANDLE(HBRUSH);
TESSAREL_DECLARE_HANDLE(HDC);
TESSAREL_DECLARE_HANDLE(HPEN);
TESSAREL_DECLARE_HANDLE(HFONT);
TESSAREL_DECLARE_HANDLE(HRGN);
TESSAREL_DECLARE_HANDLE(HBITMAP);
using HMODULE = HINSTANCE;
using HCURSOR = HICON;
using HANDLE = void*;
using HGDIOBJ = void*;
using HGLOBAL = void*;

struct POINT {
    LONG x;
    LONG y;
};
using LPPOINT = POINT*;

struct SIZE {
    LONG cx;
    LONG cy;
};
using LPSIZE = SIZE*;

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

#define LOWORD(l) (static_cast<WORD>(static_cast<DWORD_PTR>(l) & 0xffff))
#define HIWORD(l) (static_cast<WORD>((static_cast<DWORD_PTR>(l) >> 16) & 0xffff))
#define LOBYTE(w) (static_cast<BYTE>(static_cast<DWORD_PTR>(w) & 0xff))
#define HIBYTE(w) (static_cast<BYTE>((static_cast<DWORD_PTR>(w) >> 8) & 0xff))
#define MAKELONG(lo, hi)                                                                           \
    (static_cast<LONG>(static_cast<DWORD>(static_cast<WORD>(lo)) |                                 \
                       (static_cast<DWORD>(static_cast<WORD>(hi)) << 16)))
#define MAKEWPARAM(lo, hi) (static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(lo, hi))))
#define MAKELPARAM(lo, hi) (static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(lo, hi))))
#define MAKEINTRESOURCEW(i) (reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#define MAKEINTRESOURCE(i) MAKEINTRESOURCEW(i)
#define IS_INTRESOURCE(p) ((reinterpret_cast<ULONG_PTR>(p) >> 16) == 0)
