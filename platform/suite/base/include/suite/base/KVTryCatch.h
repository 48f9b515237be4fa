#pragma once
// The suite's crash guard: the filter every guarded command body of a module runs when a
// structured exception leaves the body (see tessarel::suite::runGuarded).
#include <atomic>

struct EXCEPTION_POINTERS;

class CKVTryCatch {
public:
    using SaveRoutine = void (*)();

    static CKVTryCatch* Instance();

    // Reports the exception to the diagnostic log, calls the save routine (when one is given;
    // an exception it throws is reported and goes no further) and answers
    // EXCEPTION_EXECUTE_HANDLER: the command ends and the program goes on.
    int ExceptFun(EXCEPTION_POINTERS* exception, SaveRoutine save);

    // How many exceptions the guard has handled since the program started; the host ends a run
    // with a failure when a command failed through the guard.
    int FaultCount() const { return faults_.load(); }

private:
    CKVTryCatch() = default;

    std::atomic<int> faults_{0};
};
