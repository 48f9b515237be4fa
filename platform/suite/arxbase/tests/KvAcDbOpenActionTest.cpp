// The open guard: one object open at a time, the caller's file and line kept for the trace, and a
// close that reaches the database.
#include "suite/arxbase/KvAcDbOpenAction.h"

#include "FilerTestSupport.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbDatabaseReactor.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbXrecord.h"
#include "win32/DiagnosticLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Collects the ids of objects the database reports as modified, in the order reported, so that a
// test can count the notifications a close has caused.
struct ModifiedRecorder : AcDbDatabaseReactor {
    std::vector<AcDbObjectId> modified;
    void objectModified(const AcDbDatabase*, const AcDbObject* object) override
    {
        modified.push_back(object->objectId());
    }
};

// Gives each test a fresh database with two lines and one record that is no entity, all closed.
// Guards are locals of the tests, so they have ended before TearDown runs and before the database
// goes.
class OpenGuard : public ::testing::Test {
protected:
    AcDbDatabase db;
    AcDbObjectId line1, line2, record;
    ModifiedRecorder reactor;

    void SetUp() override
    {
        line1 = appendLine();
        line2 = appendLine();
        auto* xrecord = new AcDbXrecord;
        ASSERT_EQ(db.addAcDbObject(record, xrecord), Acad::eOk);
        // A newly added object is still open, so it has to be closed here or later opens of the
        // record would find it in use.
        xrecord->close();
        // The reactor is added last, so that creating the objects leaves no entries and modified
        // starts empty in each test.
        db.addReactor(&reactor);
    }
    // Members are destroyed in reverse order, the reactor before the database. It must be taken
    // off first, or the database would keep a pointer to a destroyed object.
    void TearDown() override { db.removeReactor(&reactor); }

    AcDbObjectId appendLine()
    {
        return filertest::appendChecked(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
    }

    // Whether the object is closed: only then does a write open succeed.
    bool isClosed(AcDbObjectId id)
    {
        AcDbObject* object = nullptr;
        if (acdbOpenAcDbObject(object, id, AcDb::kForWrite) != Acad::eOk)
            return false;
        // Cancel instead of close ends the probe without reporting a change.
        // SecondOpenClosesTheFirst relies on this: it probes both lines and then expects exactly
        // one entry in modified.
        object->cancel();
        return true;
    }

    // The guard's lines of the verbose trace while work runs; verbosity and the sink are restored.
    static std::vector<std::string> guardTrace(const std::function<void()>& work)
    {
        std::vector<std::string> log;
        // The sink holds a reference to the local log, so the previous sink must be back in place
        // before this function returns.
        auto previous = tessarel::diag::setSink([&](std::string_view line) { log.emplace_back(line); });
        bool wasVerbose = tessarel::diag::verbose();
        tessarel::diag::setVerbose(true);
        work();
        tessarel::diag::setVerbose(wasVerbose);
        tessarel::diag::setSink(previous);
        std::vector<std::string> guardLines;
        for (const auto& line : log)
            if (line.rfind("CKvAcDbOpenAction", 0) == 0)
                guardLines.push_back(line);
        return guardLines;
    }
};

TEST_F(OpenGuard, OpenRecordsSourceFileAndLine)
{
    CKvAcDbOpenAction guard;
    AcDbObject* object = nullptr;
    ASSERT_EQ(guard.OpenObject(object, line1, AcDb::kForRead, false, L"TessarelCommands", 269),
              Acad::eOk);
    EXPECT_EQ(object->objectId(), line1);
    EXPECT_EQ(guard.GetObject(), object);
    EXPECT_EQ(guard.GetSourceFile(), CString(L"TessarelCommands"));
    EXPECT_EQ(guard.GetSourceLine(), 269);
}

// The source of the last open, whether named by a kept literal or by a name copied in, also
// after a failed open and across opens of both kinds by one guard.
TEST_F(OpenGuard, SourceOfTheLastOpenByTextOrByName)
{
    CKvAcDbOpenAction guard;
    AcDbObject* object = nullptr;
    const CString named(L"LiangDatasetImp_WriteBack");
    // One open of the sequence. A null text selects the overload taking a CString, otherwise the
    // one taking a literal; fails makes the open use a null id.
    struct Step {
        const wchar_t* text; // null: the name
        int line;
        bool fails;
        const wchar_t* source;
    };
    // Text and name alternate, and each kind has one failing open, so a source left over from the
    // previous step would be noticed. The empty text must replace the earlier name as well.
    const Step steps[] = {
        {L"TessarelCommands", 1, false, L"TessarelCommands"},
        {nullptr, 2, false, L"LiangDatasetImp_WriteBack"},
        {L"ab", 3, true, L"ab"},
        {L"", 4, false, L""},
        {nullptr, 5, true, L"LiangDatasetImp_WriteBack"},
        {L"LiangLogic", 6, false, L"LiangLogic"},
    };
    for (const Step& step : steps) {
        const AcDbObjectId id = step.fails ? AcDbObjectId() : line1;
        const Acad::ErrorStatus es = step.text ? guard.OpenObject(object, id, AcDb::kForRead, false, step.text, step.line)
                                               : guard.OpenObject(object, id, AcDb::kForRead, false, named, step.line);
        EXPECT_EQ(es == Acad::eOk, !step.fails) << step.line;
        EXPECT_EQ(guard.GetSourceFile(), CString(step.source)) << step.line;
        EXPECT_EQ(guard.GetSourceLine(), step.line);
    }
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(guard.OpenEntity(entity, line1, AcDb::kForRead, false, named, 7), Acad::eOk);
    EXPECT_EQ(guard.GetSourceFile(), named);
    ASSERT_EQ(guard.OpenEntity(entity, line1, AcDb::kForRead, false, L"KuaZZHelpers", 8), Acad::eOk);
    EXPECT_EQ(guard.GetSourceFile(), CString(L"KuaZZHelpers"));
}

TEST_F(OpenGuard, VerboseTraceShowsWhereEachOpenWasAskedFor)
{
    // The guard is a local of the traced work, so it ends while the sink is still set and its
    // closing line is caught along with the opening one.
    const std::vector<std::string> guardLines = guardTrace([&] {
        CKvAcDbOpenAction guard;
        AcDbObject* object = nullptr;
        guard.OpenObject(object, line1, AcDb::kForWrite, false, L"LiangCmds", 653);
    });

    // The trace is narrow text while the handle is written as wide characters. Handles are
    // hexadecimal digits, so copying them one by one into chars loses nothing.
    std::string handle = [&] {
        wchar_t buffer[32] = {};
        line1.handle().getIntoAsciiBuffer(buffer, 32);
        return std::string(buffer, buffer + wcslen(buffer));
    }();
    ASSERT_EQ(guardLines.size(), 2u);
    EXPECT_EQ(guardLines[0], "CKvAcDbOpenAction open " + handle + " for write at LiangCmds:653");
    EXPECT_EQ(guardLines[1], "CKvAcDbOpenAction close " + handle + " opened at LiangCmds:653");
}

// A guard opened again traces the close of the first open with the first open's source.
TEST_F(OpenGuard, VerboseTraceOfAReusedGuardKeepsEachOpensSource)
{
    const std::vector<std::string> guardLines = guardTrace([&] {
        CKvAcDbOpenAction guard;
        AcDbObject* object = nullptr;
        guard.OpenObject(object, line1, AcDb::kForRead, false, L"LiangCmds", 1);
        guard.OpenObject(object, line1, AcDb::kForRead, false, CString(L"BanCmds"), 2);
        guard.OpenObject(object, line1, AcDb::kForRead, false, L"ZhuCmds", 3);
    });
    std::vector<std::string> places;
    for (const auto& line : guardLines)
        places.push_back(line.substr(line.rfind(' ') + 1));
    // Each place appears twice, once for the open and once for the close. The first close is
    // caused by the second open, yet it must still name LiangCmds:1, so the old source has to last
    // until that close is traced.
    const std::vector<std::string> expected = {"LiangCmds:1", "LiangCmds:1", "BanCmds:2",
                                               "BanCmds:2",   "ZhuCmds:3",   "ZhuCmds:3"};
    EXPECT_EQ(places, expected);
}

TEST_F(OpenGuard, CloseWithNothingOpenDoesNothing)
{
    CKvAcDbOpenAction guard;
    guard.CloseAction();
    guard.CloseAction();
    EXPECT_EQ(guard.GetObject(), nullptr);
    EXPECT_TRUE(reactor.modified.empty());
}

TEST_F(OpenGuard, WriteCloseReachesTheDatabase)
{
    CKvAcDbOpenAction guard;
    AcDbObject* object = nullptr;
    // Nothing on the line is changed before the close, yet one notification is expected: closing a
    // write open is enough.
    ASSERT_EQ(guard.OpenObject(object, line1, AcDb::kForWrite, false, L"", 0), Acad::eOk);
    EXPECT_FALSE(isClosed(line1));
    guard.CloseAction();
    EXPECT_EQ(guard.GetObject(), nullptr);
    ASSERT_EQ(reactor.modified.size(), 1u);
    EXPECT_EQ(reactor.modified[0], line1);
    EXPECT_TRUE(isClosed(line1));
}

TEST_F(OpenGuard, ReadCloseNotifiesNothing)
{
    CKvAcDbOpenAction guard;
    AcDbObject* object = nullptr;
    ASSERT_EQ(guard.OpenObject(object, line1, AcDb::kForRead, false, L"", 0), Acad::eOk);
    guard.CloseAction();
    EXPECT_TRUE(reactor.modified.empty());
    EXPECT_TRUE(isClosed(line1));
}

TEST_F(OpenGuard, SecondOpenClosesTheFirst)
{
    CKvAcDbOpenAction guard;
    AcDbObject* object = nullptr;
    ASSERT_EQ(guard.OpenObject(object, line1, AcDb::kForWrite, false, L"", 0), Acad::eOk);
    ASSERT_EQ(guard.OpenObject(object, line2, AcDb::kForRead, false, L"", 0), Acad::eOk);
    EXPECT_EQ(object->objectId(), line2);
    EXPECT_TRUE(isClosed(line1));
    EXPECT_FALSE(isClosed(line2));
    // Only the first line was open for write, so its close gives the single entry. The second is
    // open for read and still held by the guard.
    ASSERT_EQ(reactor.modified.size(), 1u);
    EXPECT_EQ(reactor.modified[0], line1);
}

TEST_F(OpenGuard, GuardClosesWhenItEnds)
{
    {
        CKvAcDbOpenAction guard;
        AcDbObject* object = nullptr;
        ASSERT_EQ(guard.OpenObject(object, line1, AcDb::kForWrite, false, L"", 0), Acad::eOk);
    }
    EXPECT_TRUE(isClosed(line1));
    EXPECT_EQ(reactor.modified.size(), 1u);
}

TEST_F(OpenGuard, FailedOpenLeavesPointerAndHoldsNothing)
{
    AcDbObject* writer = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(writer, line1, AcDb::kForWrite), Acad::eOk);

    CKvAcDbOpenAction guard;
    // A marker that is never dereferenced. Unlike null, it shows that a failed open leaves the
    // caller's pointer untouched and does not clear it.
    AcDbObject* object = reinterpret_cast<AcDbObject*>(0x1);
    EXPECT_EQ(guard.OpenObject(object, line1, AcDb::kForWrite, false, L"", 0),
              Acad::eWasOpenForWrite);
    EXPECT_EQ(object, reinterpret_cast<AcDbObject*>(0x1));
    EXPECT_EQ(guard.GetObject(), nullptr);
    guard.CloseAction(); // must not close the other writer's open
    writer->close();
    EXPECT_TRUE(isClosed(line1));
}

TEST_F(OpenGuard, OpenEntityRefusesAnObjectThatIsNoEntity)
{
    CKvAcDbOpenAction guard;
    AcDbEntity* entity = nullptr;
    EXPECT_NE(guard.OpenEntity(entity, record, AcDb::kForRead, false, L"", 0), Acad::eOk);
    EXPECT_EQ(entity, nullptr);
    // The record exists and can be opened as a plain object, so a refusal because of its type must
    // not leave it open.
    EXPECT_TRUE(isClosed(record));
    // The same guard must remain usable after a refusal.
    ASSERT_EQ(guard.OpenEntity(entity, line2, AcDb::kForWrite, false, L"", 0), Acad::eOk);
    EXPECT_EQ(entity->objectId(), line2);
}

// A read through the guard answers as the plain open of the same object does (status, object
// handed out, what is left open), in every state an open checks, traced or not.
TEST_F(OpenGuard, ReadOpensAnswerAsThePlainOpen)
{
    const AcDbObjectId erased = appendLine();
    {
        CKvAcDbOpenAction eraser; // closes what it erased when it ends
        AcDbObject* o = nullptr;
        ASSERT_EQ(eraser.OpenObject(o, erased, AcDb::kForWrite, false, L"", 0), Acad::eOk);
        ASSERT_EQ(o->erase(), Acad::eOk);
    }
    struct Case {
        const char* what;
        AcDbObjectId id;
        bool entity;      // OpenEntity, else OpenObject
        bool openErased;
        AcDb::OpenMode heldBy; // another open held meanwhile, kForNotify: none
    };
    const Case cases[] = {
        {"line", line1, false, false, AcDb::kForNotify},
        {"line as entity", line1, true, false, AcDb::kForNotify},
        {"record", record, false, false, AcDb::kForNotify},
        {"record as entity", record, true, false, AcDb::kForNotify},
        {"line read elsewhere", line1, false, false, AcDb::kForRead},
        {"line written elsewhere", line1, false, false, AcDb::kForWrite},
        {"line as entity written elsewhere", line1, true, false, AcDb::kForWrite},
        {"erased", erased, false, false, AcDb::kForNotify},
        {"erased, asked for", erased, false, true, AcDb::kForNotify},
        {"erased as entity, asked for", erased, true, true, AcDb::kForNotify},
        {"null id", AcDbObjectId::kNull, false, false, AcDb::kForNotify},
    };
    // Through the plain open or the guard: the status, the object handed out and whether a
    // write open can follow once the other open is let go (that is, nothing stayed open).
    struct Answer {
        // The defaulted comparison covers all three members, so two answers are equal only if
        // status, pointer and final state agree.
        Acad::ErrorStatus status;
        AcDbObject* object;
        bool closedAfter;
        bool operator==(const Answer&) const = default;
    };
    // Runs one case from start to end: takes the competing open if there is one, does the read
    // open, lets everything go and then probes. Both ways share these steps, so a difference can
    // only come from the guard.
    auto answer = [&](const Case& c, bool guarded) {
        AcDbObject* other = nullptr;
        if (c.heldBy != AcDb::kForNotify) {
            EXPECT_EQ(acdbOpenAcDbObject(other, c.id, c.heldBy), Acad::eOk);
        }
        Answer a{Acad::eOk, nullptr, false};
        if (guarded) {
            // The guard lives only in this block. Its destructor closes the object before the
            // competing open is released and before the probe below.
            CKvAcDbOpenAction guard;
            if (c.entity) {
                AcDbEntity* e = nullptr;
                a.status = guard.OpenEntity(e, c.id, AcDb::kForRead, c.openErased, L"", 0);
                a.object = e;
            } else {
                a.status = guard.OpenObject(a.object, c.id, AcDb::kForRead, c.openErased, L"", 0);
            }
        } else {
            if (c.entity) {
                AcDbEntity* e = nullptr;
                a.status = acdbOpenAcDbEntity(e, c.id, AcDb::kForRead, c.openErased);
                a.object = e;
            } else {
                a.status = acdbOpenAcDbObject(a.object, c.id, AcDb::kForRead, c.openErased);
            }
            // The plain open has no guard to close it, so it is closed by hand, and only on
            // success, as there is otherwise no open to end.
            if (a.status == Acad::eOk)
                a.object->close();
        }
        if (other)
            other->close();
        // A null id has no object to probe and counts as closed. The probe asks for a write open,
        // so it must come after the competing open is closed.
        a.closedAfter = c.id.isNull() || isClosed(c.id);
        return a;
    };
    // Every case runs with tracing off and on, as a traced open has extra work to do that must not
    // alter the answer. The sink discards the lines.
    for (bool traced : {false, true}) {
        const bool wasVerbose = tessarel::diag::verbose();
        auto previous = tessarel::diag::setSink([](std::string_view) {});
        tessarel::diag::setVerbose(traced);
        for (const Case& c : cases) {
            // The comparison is a plain true or false, so this text is what names the failing case
            // in the output.
            SCOPED_TRACE(std::string(c.what) + (traced ? ", traced" : ""));
            EXPECT_TRUE(answer(c, true) == answer(c, false));
        }
        tessarel::diag::setVerbose(wasVerbose);
        tessarel::diag::setSink(previous);
    }
}

} // namespace
