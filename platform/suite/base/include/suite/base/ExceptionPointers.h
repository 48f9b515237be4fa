#pragma once
// What the filter of a guarded block receives when a structured exception leaves the block,
// after the Win32 records of that name, and the verdicts a filter answers.
#include "win32/WinTypes.h"

#define EXCEPTION_EXECUTE_HANDLER 1
#define EXCEPTION_CONTINUE_SEARCH 0
#define EXCEPTION_CONTINUE_EXECUTION (-1)

inline constexpr DWORD EXCEPTION_ACCESS_VIOLATION = 0xC0000005;
inline constexpr DWORD EXCEPTION_FLT_DIVIDE_BY_ZERO = 0xC000008E;
inline constexpr DWORD EXCEPTION_FLT_INEXACT_RESULT = 0xC000008F;
inline constexpr DWORD EXCEPTION_FLT_INVALID_OPERATION = 0xC0000090;
inline constexpr DWORD EXCEPTION_FLT_OVERFLOW = 0xC0000091;
inline constexpr DWORD EXCEPTION_FLT_UNDERFLOW = 0xC0000093;
inline constexpr DWORD EXCEPTION_INT_DIVIDE_BY_ZERO = 0xC0000094;
inline constexpr DWORD EXCEPTION_INT_OVERFLOW = 0xC0000095;

struct EXCEPTION_RECORD {
    DWORD ExceptionCode;
    DWORD ExceptionFlags;
    EXCEPTION_RECORD* ExceptionRecord;
    PVOID ExceptionAddress;
    DWORD NumberParameters;
    // For an access violation: [0] 0 read, 1 write (this platform cannot tell: always 0),
    // [1] the address that could not be reached.
    ULONG_PTR ExceptionInformation[15];
    // Added by this platform, which has no debugger to ask: what the guard knows of the
    // exception (a C++ exception's what(), or the fault and its address), for the log.
    LPCWSTR Description;
};
using PEXCEPTION_RECORD = EXCEPTION_RECORD*;

// The processor state at the exception: never filled on this platform (always null).
struct CONTEXT;

struct EXCEPTION_POINTERS {
    PEXCEPTION_RECORD ExceptionRecord;
    CONTEXT* ContextRecord;
};
using PEXCEPTION_POINTERS = EXCEPTION_POINTERS*;
using LPEXCEPTION_POINTERS = EXCEPTION_POINTERS*;
