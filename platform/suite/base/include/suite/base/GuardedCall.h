#pragma once
// The guarded block of a command handler: what __try { body } __except (filter) gives the module
// on its original platform, with the filter CKVTryCatch::Instance()->ExceptFun(pointers, save).
#include "win32/WinTypes.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace tessarel::suite {

// Runs the body. A C++ exception that leaves it, or (where catchesHardwareFaults()) a memory
// access or arithmetic fault inside it, is handed to the crash guard with the save routine.
// Answers true when the body ran through, false when the guard handled an exception; when the
// guard declines, a C++ exception goes on to the caller.
bool runGuarded(const std::function<void()>& body, void (*save)());

// False in the AddressSanitizer build: the sanitizer owns the fault signals there, and stand-ins
// and tests throw StructuredException instead of faulting.
bool catchesHardwareFaults();

// A structured exception raised as a C++ exception: the guard reports its code (for example
// EXCEPTION_ACCESS_VIOLATION) instead of that of a C++ exception.
class StructuredException : public std::runtime_error {
public:
    StructuredException(DWORD code, const std::string& what);
    DWORD code() const { return code_; }

private:
    DWORD code_;
};

// The code a C++ exception has when it reaches a structured-exception filter.
inline constexpr DWORD kCxxExceptionCode = 0xE06D7363;

} // namespace tessarel::suite
