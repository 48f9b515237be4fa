#include "suite/base/KVTryCatch.h"

#include "suite/base/ExceptionPointers.h"
#include "suite/base/KvError.h"
#include "win32/Utf8.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

// The log code of the guard's reports: the suite's code for a failed operation.
constexpr int kGuardLogCode = 1001;

std::wstring describe(const EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD* record = exception ? exception->ExceptionRecord : nullptr;
    if (!record)
        return L"CKVTryCatch: exception without a record";
    wchar_t code[16];
    std::swprintf(code, 16, L"0x%08X", static_cast<unsigned>(record->ExceptionCode));
    std::wstring text = L"CKVTryCatch: exception ";
    text += code;
    if (record->Description && *record->Description) {
        text += L": ";
        text += record->Description;
    }
    return text;
}

} // namespace

CKVTryCatch* CKVTryCatch::Instance()
{
    static CKVTryCatch guard;
    return &guard;
}

int CKVTryCatch::ExceptFun(EXCEPTION_POINTERS* exception, SaveRoutine save)
{
    ++faults_;
    KVERROR::PrintInfo(describe(exception).c_str(), kGuardLogCode);
    if (save) {
        try {
            save();
        } catch (const std::exception& e) {
            std::wstring text =
                L"CKVTryCatch: save routine failed: " + tessarel::fromUtf8(e.what());
            KVERROR::PrintInfo(text.c_str(), kGuardLogCode);
        } catch (...) {
            KVERROR::PrintInfo(L"CKVTryCatch: save routine failed", kGuardLogCode);
        }
    }
    return EXCEPTION_EXECUTE_HANDLER;
}
