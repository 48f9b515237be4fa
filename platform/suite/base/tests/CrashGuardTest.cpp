// The crash guard of the command handlers: an exception or a fault inside a guarded body ends the
// body, is reported, and the save routine the guard was given runs once; the program goes on.
#include "suite/base/ExceptionPointers.h"
#include "suite/base/GuardedCall.h"
#include "suite/base/KVTryCatch.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using tessarel::suite::runGuarded;

// Counts the runs of the save routine; it outlives the fixture, so SetUp sets it back before a
// test.
int saves = 0;
void countSave()
{
    ++saves;
}

class CrashGuard : public ::testing::Test {
protected:
    LogCapture capture;
    std::vector<std::string>& log = capture.lines;
    // The fault count belongs to the CKVTryCatch instance and carries over from earlier tests, so
    // the tests compare the difference from this start value.
    int faultsBefore = 0;

    void SetUp() override
    {
        saves = 0;
        faultsBefore = CKVTryCatch::Instance()->FaultCount();
    }

    int newFaults() const { return CKVTryCatch::Instance()->FaultCount() - faultsBefore; }

    // Requires exactly one save, one new fault and one log line. The ASSERT stops before log[0] is
    // read when the log is empty.
    void expectHandled(const std::string& logLine)
    {
        EXPECT_EQ(saves, 1);
        EXPECT_EQ(newFaults(), 1);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0], logLine);
    }
};

TEST_F(CrashGuard, BodyThatRunsThroughIsNotReported)
{
    bool ran = false;
    EXPECT_TRUE(runGuarded([&] { ran = true; }, countSave));
    EXPECT_TRUE(ran);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(newFaults(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(CrashGuard, CxxExceptionEndsTheBodyAndSavesOnce)
{
    bool after = false;
    EXPECT_FALSE(runGuarded(
        [&] {
            throw std::runtime_error("支座识别出错");
            after = true;
        },
        countSave));
    EXPECT_FALSE(after);
    // 0xE06D7363 is the code Windows shows for C++ exceptions of the Microsoft compiler; the text
    // after it comes from what().
    expectHandled("KVERROR 1001: CKVTryCatch: exception 0xE06D7363: 支座识别出错");
}

TEST_F(CrashGuard, ExceptionOfAnyTypeIsHandled)
{
    // An int has no what(), so the report falls back to a fixed text.
    EXPECT_FALSE(runGuarded([] { throw 42; }, countSave));
    expectHandled("KVERROR 1001: CKVTryCatch: exception 0xE06D7363: unknown C++ exception");
}

TEST_F(CrashGuard, StructuredExceptionKeepsItsCode)
{
    EXPECT_FALSE(runGuarded(
        [] {
            // A StructuredException is reported with the code it carries, here 0xC0000005, instead
            // of the general code for C++ exceptions.
            throw tessarel::suite::StructuredException(EXCEPTION_ACCESS_VIOLATION,
                                                       "access violation at 0x10");
        },
        countSave));
    expectHandled("KVERROR 1001: CKVTryCatch: exception 0xC0000005: access violation at 0x10");
}

TEST_F(CrashGuard, FailingSaveRoutineIsReportedAndTheGuardStillHandles)
{
    // The save routine's failure is logged as the second line; its exception does not leave
    // runGuarded, and only the body's failure counts as a fault.
    EXPECT_FALSE(runGuarded([] { throw std::runtime_error("body"); },
                            [] { throw std::runtime_error("disk full"); }));
    EXPECT_EQ(newFaults(), 1);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "KVERROR 1001: CKVTryCatch: save routine failed: disk full");
}

TEST_F(CrashGuard, InnerGuardHandlesAndTheOuterBodyGoesOn)
{
    bool outerFinished = false;
    EXPECT_TRUE(runGuarded(
        [&] {
            // The inner guard answers false inside the outer body, whose own guard then sees no
            // exception and answers true. The single save and the single fault therefore belong to
            // the inner guard.
            EXPECT_FALSE(runGuarded([] { throw std::logic_error("inner"); }, countSave));
            outerFinished = true;
        },
        countSave));
    EXPECT_TRUE(outerFinished);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(newFaults(), 1);
}

TEST_F(CrashGuard, FilterCalledWithoutRecordStillAnswersHandle)
{
    EXPECT_EQ(CKVTryCatch::Instance()->ExceptFun(nullptr, countSave), EXCEPTION_EXECUTE_HANDLER);
    expectHandled("KVERROR 1001: CKVTryCatch: exception without a record");
}

// The sanitizer build leaves hardware faults to the sanitizer, whichever compiler built it; the
// normal build catches them.
TEST(CrashGuardBuild, HardwareFaultsAreCaughtOnlyOutsideTheSanitizerBuild)
{
#ifdef TESSAREL_SANITIZER_BUILD
    EXPECT_FALSE(tessarel::suite::catchesHardwareFaults());
#else
    EXPECT_TRUE(tessarel::suite::catchesHardwareFaults());
#endif
}

// Real hardware faults: caught in the normal build; the sanitizer owns these signals otherwise.
class HardwareFault : public CrashGuard {
protected:
    void SetUp() override
    {
        // The check comes before CrashGuard::SetUp because GTEST_SKIP returns from this method,
        // and the test body then does not run.
        if (!tessarel::suite::catchesHardwareFaults())
            GTEST_SKIP() << "the sanitizer build catches no hardware fault";
        CrashGuard::SetUp();
    }
};

TEST_F(HardwareFault, AccessViolationBecomesTheGuardsVerdict)
{
    // The volatile pointer keeps the compiler from seeing that it is null and dropping or changing
    // the write.
    int* volatile nowhere = nullptr;
    EXPECT_FALSE(runGuarded([&] { *nowhere = 1; }, countSave));
    expectHandled("KVERROR 1001: CKVTryCatch: exception 0xC0000005: access violation at (nil)");
}

TEST_F(HardwareFault, IntegerDivisionByZeroBecomesTheGuardsVerdict)
{
    volatile int dividend = 7;
    volatile int zero = 0;
    volatile int result = 0;
    EXPECT_FALSE(runGuarded([&] { result = dividend / zero; }, countSave));
    EXPECT_EQ(saves, 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("KVERROR 1001: CKVTryCatch: exception 0xC0000094: integer divide by zero",
                           0),
              0u);
}

volatile int recursionLimit = 1 << 30; // far beyond any stack

int recurseDeep(int depth)
{
    // The array makes a frame take at least 512 bytes, and reading it after the recursive call
    // keeps that call from becoming a tail call that would reuse the frame.
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    if (depth >= recursionLimit)
        return frame[0];
    return recurseDeep(depth + 1) + frame[0];
}

TEST_F(HardwareFault, StackOverflowIsCaughtAndTheNextGuardWorks)
{
    // The second guard shows that the first fault left the handling usable: an ordinary exception
    // is still caught afterwards, which makes two saves.
    EXPECT_FALSE(runGuarded([] { recurseDeep(0); }, countSave));
    EXPECT_FALSE(runGuarded([] { throw std::runtime_error("next"); }, countSave));
    EXPECT_EQ(saves, 2);
}

TEST_F(HardwareFault, FaultOutsideAnyGuardStillEndsTheProgram)
{
    runGuarded([] {}, countSave); // the guard's signal handlers are in place
    int* volatile nowhere = nullptr;
    // EXPECT_DEATH runs the statement in a child process, so the test program itself lives on.
    EXPECT_DEATH({ *nowhere = 1; }, "");
}

} // namespace
