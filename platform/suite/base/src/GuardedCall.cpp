#include "suite/base/GuardedCall.h"

#include "suite/base/ExceptionPointers.h"
#include "suite/base/KVTryCatch.h"
#include "win32/Utf8.h"

#include <algorithm>
#include <csetjmp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

// Hardware faults become guard verdicts by jumping out of the signal handler back into the
// guarded frame (siglongjmp). That skips every destructor between the fault and the guard:
// objects the body had open stay open, locks it held stay held, its memory leaks, and whatever
// it was changing is left half-changed. The original platform leaves the same state behind a
// handled structured exception; the guard only promises that the command ends and the save
// routine runs. A C++ exception, in contrast, has unwound the body before the filter runs.

namespace tessarel::suite {
namespace {

// GCC says so with __SANITIZE_ADDRESS__, clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define TESSAREL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSAREL_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(TESSAREL_ADDRESS_SANITIZER)
constexpr bool kCatchFaults = false;
#else
constexpr bool kCatchFaults = true;
#endif

constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE};
struct sigaction previousActions[std::size(kFaultSignals)];

// One guarded body running on this thread; frames of nested bodies form a chain.
struct Frame {
    sigjmp_buf jump;
    Frame* outer = nullptr;
    volatile int signal = 0;
    volatile int signalCode = 0;
    void* volatile address = nullptr;
};

// Touched by runGuarded before a fault on this thread can need it. (A fault on a thread that never
// ran a guarded body may make the handler the first to touch it; the C library then allocates it
// there, which is not async-signal-safe, on the way to the default action.)
thread_local Frame* innermost = nullptr;

void onFault(int signal, siginfo_t* info, void*)
{
    Frame* frame = innermost;
    if (!frame) {
        // Not inside a guarded body: the signal goes to whoever had it before.
        for (size_t i = 0; i < std::size(kFaultSignals); ++i)
            if (kFaultSignals[i] == signal)
                sigaction(signal, &previousActions[i], nullptr);
        raise(signal);
        return;
    }
    frame->signal = signal;
    frame->signalCode = info->si_code;
    frame->address = info->si_addr;
    siglongjmp(frame->jump, 1);
}

void installFaultHandlers()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_sigaction = onFault;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < std::size(kFaultSignals); ++i)
            sigaction(kFaultSignals[i], &action, &previousActions[i]);
    });
}

// The handler runs on a stack of its own, so a body that overflows its stack is caught too.
struct AlternateStack {
    std::vector<char> memory;
    bool installed = false;

    AlternateStack()
    {
        stack_t current{};
        if (sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE))
            return; // the thread has one already
        memory.resize(std::max<size_t>(SIGSTKSZ, 64 * 1024));
        stack_t own{};
        own.ss_sp = memory.data();
        own.ss_size = memory.size();
        installed = sigaltstack(&own, nullptr) == 0;
    }
    ~AlternateStack()
    {
        if (!installed)
            return;
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        sigaltstack(&off, nullptr);
    }
};

void ensureAlternateStack()
{
    thread_local AlternateStack stack;
}

// What left the body.
struct Outcome {
    DWORD code = 0;
    std::wstring description;
    ULONG_PTR faultAddress = 0;
    bool hasAddress = false;
    std::exception_ptr exception;
};

struct ArithmeticFault {
    int signalCode;
    DWORD exceptionCode;
    const wchar_t* name;
};

constexpr ArithmeticFault kArithmeticFaults[] = {
    {FPE_INTDIV, EXCEPTION_INT_DIVIDE_BY_ZERO, L"integer divide by zero"},
    {FPE_INTOVF, EXCEPTION_INT_OVERFLOW, L"integer overflow"},
    {FPE_FLTDIV, EXCEPTION_FLT_DIVIDE_BY_ZERO, L"float divide by zero"},
    {FPE_FLTOVF, EXCEPTION_FLT_OVERFLOW, L"float overflow"},
    {FPE_FLTUND, EXCEPTION_FLT_UNDERFLOW, L"float underflow"},
    {FPE_FLTRES, EXCEPTION_FLT_INEXACT_RESULT, L"float inexact result"},
};

const wchar_t* faultName(int signal, int signalCode, DWORD& exceptionCode)
{
    if (signal == SIGFPE) {
        for (const auto& fault : kArithmeticFaults) {
            if (fault.signalCode == signalCode) {
                exceptionCode = fault.exceptionCode;
                return fault.name;
            }
        }
        exceptionCode = EXCEPTION_FLT_INVALID_OPERATION;
        return L"float invalid operation";
    }
    exceptionCode = EXCEPTION_ACCESS_VIOLATION;
    return signal == SIGBUS ? L"access violation (bus error)" : L"access violation";
}

Outcome describeFault(int signal, int code, void* address)
{
    Outcome outcome;
    outcome.description = faultName(signal, code, outcome.code);
    wchar_t at[32];
    std::swprintf(at, 32, L" at %p", address);
    outcome.description += at;
    outcome.faultAddress = reinterpret_cast<ULONG_PTR>(address);
    outcome.hasAddress = outcome.code == EXCEPTION_ACCESS_VIOLATION;
    return outcome;
}

Outcome describeCurrentException()
{
    Outcome outcome;
    outcome.exception = std::current_exception();
    try {
        throw;
    } catch (const StructuredException& e) {
        outcome.code = e.code();
        outcome.description = fromUtf8(e.what());
    } catch (const std::exception& e) {
        outcome.code = kCxxExceptionCode;
        outcome.description = fromUtf8(e.what());
    } catch (...) {
        outcome.code = kCxxExceptionCode;
        outcome.description = L"unknown C++ exception";
    }
    return outcome;
}

// Kept apart from runGuarded so that no local of the caller lives across sigsetjmp.
bool runBody(const std::function<void()>& body, Outcome& outcome)
{
    Frame frame;
    frame.outer = innermost;
    if (kCatchFaults) {
        installFaultHandlers();
        ensureAlternateStack();
    }
    innermost = &frame;
    if (sigsetjmp(frame.jump, 1) != 0) {
        innermost = frame.outer;
        outcome = describeFault(frame.signal, frame.signalCode, frame.address);
        return false;
    }
    try {
        body();
    } catch (...) {
        innermost = frame.outer;
        outcome = describeCurrentException();
        return false;
    }
    innermost = frame.outer;
    return true;
}

} // namespace

StructuredException::StructuredException(DWORD code, const std::string& what)
    : std::runtime_error(what), code_(code)
{
}

bool catchesHardwareFaults()
{
    return kCatchFaults;
}

bool runGuarded(const std::function<void()>& body, void (*save)())
{
    CKVTryCatch* guard = CKVTryCatch::Instance();
    Outcome outcome;
    if (runBody(body, outcome))
        return true;

    EXCEPTION_RECORD record{};
    record.ExceptionCode = outcome.code;
    if (outcome.hasAddress) {
        record.NumberParameters = 2;
        record.ExceptionInformation[0] = 0;
        record.ExceptionInformation[1] = outcome.faultAddress;
    }
    record.Description = outcome.description.c_str();
    EXCEPTION_POINTERS pointers{&record, nullptr};
    if (guard->ExceptFun(&pointers, save) == EXCEPTION_EXECUTE_HANDLER)
        return false;
    // A filter that declines lets the exception go on to the caller. A hardware fault cannot be
    // resumed here (the body's frames are gone), so it ends the program as an unhandled one would.
    if (outcome.exception)
        std::rethrow_exception(outcome.exception);
    std::fputs("unhandled hardware fault\n", stderr);
    std::abort();
}

} // namespace tessarel::suite
