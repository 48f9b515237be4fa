// Notifications: who hears what, and in which order. For each event the object's transient
// reactors hear first, then its persistent reactors (opened for notify), then the database's
// reactors. Appending notifies at once (objectAppended); a write close notifies modified, except
// the first close after the append and a close after erasing; erase and un-erase notify erased
// at once, with the flag.
#include "DbTestFixture.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cad/AcDbDatabaseReactor.h"
#include "cad/AcDbObjectReactor.h"
#include "win32/DiagnosticLog.h"

namespace {

// RecordingDbReactor, RecordingObjectReactor, DbWatcher and the named reactors further down append
// one line here per call. Because all kinds share one vector, comparing it with an expected list
// checks both who was told and in which order. It outlives the fixture, so SetUp empties it, and a
// test clears it again just before the step it measures when earlier steps may have written to it.
std::vector<std::string> events;

// Gives the object's handle as narrow text, the name under which the recorded and the expected
// lines identify an object. The range constructor turns each wchar_t into a char, which loses
// nothing for hexadecimal digits.
std::string hex(const AcDbObject* obj)
{
    // A handle has 64 bits, so its text needs at most sixteen hexadecimal digits and the
    // terminating null that wcslen stops at.
    wchar_t text[17];
    obj->handle().getIntoAsciiBuffer(text);
    return std::string(text, text + wcslen(text));
}

class RecordingDbReactor : public AcDbDatabaseReactor {
public:
    void objectAppended(const AcDbDatabase*, const AcDbObject* o) override { events.push_back("db appended " + hex(o)); }
    void objectModified(const AcDbDatabase*, const AcDbObject* o) override { events.push_back("db modified " + hex(o)); }
    void objectErased(const AcDbDatabase*, const AcDbObject* o, bool erased) override
    {
        // The flag is spelled out because erase and un-erase arrive through the same method;
        // without it the two would leave identical lines.
        events.push_back(std::string("db erased ") + hex(o) + (erased ? " true" : " false"));
    }
    void objectOpenedForModify(const AcDbDatabase*, const AcDbObject* o) override
    {
        events.push_back("db openedForModify " + hex(o));
    }
};

// Listed directly on an object by pointer, so a test that adds it also takes it off again while
// both still exist. It keeps no state of its own, which lets one instance serve many objects in
// turn.
class RecordingObjectReactor : public AcDbObjectReactor {
public:
    void modified(const AcDbObject* o) override { events.push_back("transient modified " + hex(o)); }
    void erased(const AcDbObject* o, bool erasing) override
    {
        events.push_back(std::string("transient erased ") + hex(o) + (erasing ? " true" : " false"));
    }
    void openedForModify(const AcDbObject* o) override { events.push_back("transient openedForModify " + hex(o)); }
};

// A database object used as a persistent reactor: an entity holds its object id, not a pointer,
// and the watcher is opened when there is something to tell. It overrides only modified and
// erased, so an opened-for-modify event leaves no line from it.
class DbWatcher : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(DbWatcher);
    void modified(const AcDbObject* o) override
    {
        // The suffix is taken from the watcher's own open state during the call, so an expected
        // line ending in "(notify)" proves that it was open for notify at that moment. The erased
        // override adds no such suffix.
        events.push_back("persistent modified " + hex(o) + (isNotifyEnabled() ? " (notify)" : ""));
    }
    void erased(const AcDbObject* o, bool erasing) override
    {
        events.push_back(std::string("persistent erased ") + hex(o) + (erasing ? " true" : " false"));
    }
};
ACRX_DXF_DEFINE_MEMBERS(DbWatcher, AcDbObject, 29, 63, 0, DBWATCHER, TESSARELTEST)

class DbReactorTest : public DbTest {
protected:
    // The base fixture comes first, then the class registration that must precede the first
    // DbWatcher, and the clearing last, so that a test starts with an empty log whatever ran
    // before it.
    void SetUp() override
    {
        DbTest::SetUp();
        DbWatcher::rxInit();
        events.clear();
    }
    // Unlists dbReactor before the base fixture takes its turn, since the reactor is a member of
    // this fixture and must not stay listed beyond it. This runs for tests that never listed it
    // too, so removing an unlisted reactor has to be harmless. It also means that tests need not
    // remove dbReactor themselves.
    void TearDown() override
    {
        db->removeReactor(&dbReactor);
        DbTest::TearDown();
    }
    // Appends a new watcher and returns its id, the form that addPersistentReactor takes. The
    // database owns the watcher after a successful append, so nothing here deletes it.
    AcDbObjectId addWatcher()
    {
        auto* watcher = new DbWatcher;
        AcDbObjectId id;
        // EXPECT is used because ASSERT returns without a value, which does not compile in a
        // function that returns an id.
        EXPECT_EQ(db->addAcDbObject(id, watcher), Acad::eOk);
        // The append leaves the watcher open for write; it has to be closed before it can be
        // opened afresh by its id.
        watcher->close();
        return id;
    }
    RecordingDbReactor dbReactor;
    RecordingObjectReactor objectReactor;
};

// The reactor is listed before the entity is made, so it hears the whole append. The expected list
// has three lines: the space is opened, the entity is appended, the space is closed. A
// notification from the entity's own first close would show up as a fourth.
TEST_F(DbReactorTest, Append_NotifiesDatabaseReactorsOnceAndFirstCloseIsSilent)
{
    db->addReactor(&dbReactor);
    AcDbObjectId id = addEntity();
    // Opening model space for write, the append, and model space's close; the entity's first
    // close says nothing more.
    AcDbObject* entity = nullptr;
    // The handles are fetched afterwards through read opens, which add no lines and so leave the
    // recorded sequence as it was.
    acdbOpenAcDbObject(entity, id, AcDb::kForRead);
    std::string e = hex(entity);
    entity->close();
    AcDbObject* space = nullptr;
    acdbOpenAcDbObject(space, db->currentSpaceId(), AcDb::kForRead);
    std::string s = hex(space);
    space->close();
    EXPECT_EQ(events, (std::vector<std::string>{"db openedForModify " + s, "db appended " + e, "db modified " + s}));
}

// Attaches one reactor of each kind and checks the order in which a single write close tells them.
TEST_F(DbReactorTest, WriteClose_NotifiesTransientThenPersistentThenDatabase)
{
    AcDbObjectId id = addEntity();
    AcDbObjectId watcherId = addWatcher();
    db->addReactor(&dbReactor);

    DbTestEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
    std::string e = hex(entity);
    entity->addReactor(&objectReactor);
    entity->addPersistentReactor(watcherId);
    entity->setValue(4);
    // Drops the line that dbReactor wrote when the entity was opened for write, so that the
    // comparison covers the close alone.
    events.clear();
    entity->close();
    EXPECT_EQ(events, (std::vector<std::string>{"transient modified " + e, "persistent modified " + e + " (notify)",
                                                 "db modified " + e}));

    // A read open and its close tell nobody.
    events.clear();
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
    entity->close();
    EXPECT_TRUE(events.empty());

    // The watcher is closed again after being told.
    AcDbObject* watcher = nullptr;
    // A watcher left open by the notification would make this write open fail.
    ASSERT_EQ(acdbOpenAcDbObject(watcher, watcherId, AcDb::kForWrite), Acad::eOk);
    watcher->close();
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
    // The entity holds a plain pointer to a fixture member, so the reactor is taken off before the
    // fixture goes away.
    entity->removeReactor(&objectReactor);
    entity->close();
}

// Reaches write mode through upgradeOpen instead of a direct write open. The log needs no clearing
// first: dbReactor is listed after the entity was made, and the read open tells nobody, so the two
// expected lines both come from the upgrade.
TEST_F(DbReactorTest, WriteOpen_NotifiesOpenedForModifyAtOnce)
{
    AcDbObjectId id = addEntity();
    db->addReactor(&dbReactor);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
    obj->addReactor(&objectReactor);
    std::string e = hex(obj);
    ASSERT_EQ(obj->upgradeOpen(), Acad::eOk);
    EXPECT_EQ(events, (std::vector<std::string>{"transient openedForModify " + e, "db openedForModify " + e}));
    obj->removeReactor(&objectReactor);
    obj->cancel();
    EXPECT_EQ(events.size(), 2u); // cancel tells no modification
}

// Runs an erase and then an un-erase, each tried twice. The second try returns eWasErased or
// eWasNotErased and adds no line, and neither do the closes: each list holds exactly one line per
// kind of reactor.
TEST_F(DbReactorTest, EraseAndUnerase_NotifyErasedWithTheFlagAndNoModification)
{
    AcDbObjectId id = addEntity();
    AcDbObjectId watcherId = addWatcher();
    db->addReactor(&dbReactor);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
    std::string e = hex(obj);
    obj->addPersistentReactor(watcherId);
    obj->addReactor(&objectReactor);
    // The write open above has already told dbReactor of the opened-for-modify event; that line is
    // not part of this comparison.
    events.clear();
    ASSERT_EQ(obj->erase(true), Acad::eOk);
    EXPECT_EQ(obj->erase(true), Acad::eWasErased);
    obj->close();
    EXPECT_EQ(events, (std::vector<std::string>{"transient erased " + e + " true", "persistent erased " + e + " true",
                                                 "db erased " + e + " true"}));

    events.clear();
    // The last argument asks for erased objects too; without it an erased object cannot be opened.
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite, true), Acad::eOk);
    // By now the transient reactor and dbReactor have both heard of this write open, so the log is
    // cleared once more before the un-erase.
    events.clear();
    ASSERT_EQ(obj->erase(false), Acad::eOk);
    EXPECT_EQ(obj->erase(false), Acad::eWasNotErased);
    obj->removeReactor(&objectReactor);
    obj->close();
    EXPECT_EQ(events, (std::vector<std::string>{"transient erased " + e + " false", "persistent erased " + e + " false",
                                                 "db erased " + e + " false"}));
    EXPECT_TRUE(id.isValid());
}

// Only the watcher is attached here, so whatever the undo records comes from the persistent
// reactor.
TEST_F(DbReactorTest, UndoOfAnErase_TellsThePersistentReactorOfTheUnerase)
{
    AcDbObjectId id = addEntity();
    AcDbObjectId watcherId = addWatcher();
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
    const std::string e = hex(obj);
    obj->addPersistentReactor(watcherId);
    obj->close();
    // The group starts after the watcher was attached and the entity closed. Undo therefore takes
    // back the erase alone; with the attachment inside the group, it would be undone as well.
    db->startUndoGroup();
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
    obj->erase();
    obj->close();
    db->endUndoGroup();
    events.clear();
    ASSERT_EQ(db->undo(), Acad::eOk);
    // Counting the two lines, instead of comparing the whole log, accepts other notifications from
    // the undo. What matters is exactly one un-erase and no erase.
    EXPECT_EQ(std::count(events.begin(), events.end(), "persistent erased " + e + " false"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "persistent erased " + e + " true"), 0);
    EXPECT_TRUE(id.isValid());
}

// The watcher is erased, but nothing here takes its id off the entity. No other reactor is listed,
// so the empty log after a write open and close shows that the erased watcher was passed over.
TEST_F(DbReactorTest, ErasedPersistentReactor_IsNotTold)
{
    AcDbObjectId id = addEntity();
    AcDbObjectId watcherId = addWatcher();
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
    obj->addPersistentReactor(watcherId);
    obj->close();
    ASSERT_EQ(acdbOpenAcDbObject(obj, watcherId, AcDb::kForWrite), Acad::eOk);
    obj->erase();
    obj->close();
    events.clear();
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
    obj->close();
    EXPECT_TRUE(events.empty());
}

// The order holds whatever the object holds and however many reactors the database has: the
// object's own lists (none ever, made and emptied, transient, persistent, both) against none, one,
// two and three database reactors, for the opened-for-modify, modified and erased events.
TEST_F(DbReactorTest, EveryEvent_TellsOwnReactorsThenEachDatabaseReactor_WhateverEitherHolds)
{
    // NoneEver and MadeAndEmptied both mean that nobody is listed, but the second has had a
    // reactor added and removed, so an object whose list was used and emptied is covered
    // separately.
    enum Own { NoneEver, MadeAndEmptied, Transient, Persistent, Both };
    const struct {
        const char* what;
        Own own;
    } holdings[] = {{"no list ever", NoneEver},
                    {"lists made and emptied", MadeAndEmptied},
                    {"a transient reactor", Transient},
                    {"a persistent reactor", Persistent},
                    {"both", Both}};
    // Carries a name so that several database reactors can be told apart in the log; db1, db2 and
    // db3 are listed in that order and must be heard in it.
    struct NamedDbReactor : AcDbDatabaseReactor {
        std::string name;
        void objectOpenedForModify(const AcDbDatabase*, const AcDbObject* o) override
        {
            events.push_back(name + " openedForModify " + hex(o));
        }
        void objectModified(const AcDbDatabase*, const AcDbObject* o) override { events.push_back(name + " modified " + hex(o)); }
        void objectErased(const AcDbDatabase*, const AcDbObject* o, bool erased) override
        {
            events.push_back(name + " erased " + hex(o) + (erased ? " true" : " false"));
        }
    };
    NamedDbReactor dbReactors[3];
    for (int r = 0; r < 3; ++r)
        dbReactors[r].name = "db" + std::to_string(r + 1);
    // None stays listed past the test, whatever fails.
    struct Unlisted {
        AcDbDatabase* db;
        NamedDbReactor* reactors;
        // A failing ASSERT returns from the test at once, so the removal sits in a destructor. The
        // object is declared after dbReactors and is therefore destroyed before them. After a
        // normal run the reactors are already unlisted, and this second removal changes nothing.
        ~Unlisted()
        {
            for (int r = 0; r < 3; ++r)
                db->removeReactor(&reactors[r]);
        }
    } unlisted{db.get(), dbReactors};
    // One watcher serves all twenty rounds, five holdings times four reactor counts, while the
    // entity is new in each round because the round ends by erasing it.
    const AcDbObjectId watcherId = addWatcher();
    for (const auto& holding : holdings) {
        for (int count = 0; count <= 3; ++count) {
            SCOPED_TRACE(std::string(holding.what) + ", database reactors: " + std::to_string(count));
            const AcDbObjectId id = addEntity();
            AcDbObject* obj = nullptr;
            ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
            const std::string e = hex(obj);
            const bool transient = holding.own == Transient || holding.own == Both;
            const bool persistent = holding.own == Persistent || holding.own == Both;
            if (holding.own == MadeAndEmptied) {
                obj->addReactor(&objectReactor);
                obj->removeReactor(&objectReactor);
            }
            if (transient)
                obj->addReactor(&objectReactor);
            if (persistent)
                obj->addPersistentReactor(watcherId);
            // The entity is closed before the database reactors are listed, so they hear nothing
            // of the preparation.
            obj->close();
            for (int r = 0; r < count; ++r)
                db->addReactor(&dbReactors[r]);

            // The watcher hears modified (opened for notify) and erased, not opened-for-modify.
            auto heard = [&](const std::string& event, const std::string& flag, const std::string& watcherHears) {
                std::vector<std::string> told;
                if (transient)
                    told.push_back("transient " + event + " " + e + flag);
                if (persistent && !watcherHears.empty())
                    told.push_back(watcherHears);
                for (int r = 0; r < count; ++r)
                    told.push_back(dbReactors[r].name + " " + event + " " + e + flag);
                return told;
            };
            events.clear();
            ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
            EXPECT_EQ(events, heard("openedForModify", "", ""));
            events.clear();
            obj->close();
            EXPECT_EQ(events, heard("modified", "", "persistent modified " + e + " (notify)"));
            events.clear();
            ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
            // The opened-for-modify lines of this second write open were checked above in the same
            // round, so they are dropped before the erase.
            events.clear();
            ASSERT_EQ(obj->erase(), Acad::eOk);
            EXPECT_EQ(events, heard("erased", " true", "persistent erased " + e + " true"));
            if (transient)
                obj->removeReactor(&objectReactor);
            obj->close();
            // Each round lists its reactors anew; leaving them listed would let them hear the next
            // round's preparation.
            for (int r = 0; r < count; ++r)
                db->removeReactor(&dbReactors[r]);
        }
    }
}

// The remover is listed first and so is told first, and it unlists dbReactor in the middle of that
// firing. The only line left is the one from the earlier opened-for-modify event, which the
// remover does not override.
TEST_F(DbReactorTest, ReactorRemovedWhileFiring_IsNotCalledAfterwards)
{
    struct Remover : AcDbDatabaseReactor {
        AcDbDatabaseReactor* other = nullptr;
        void objectModified(const AcDbDatabase* d, const AcDbObject*) override { d->removeReactor(other); }
    } remover;
    remover.other = &dbReactor;
    AcDbObjectId id = addEntity();
    db->addReactor(&remover);
    db->addReactor(&dbReactor);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
    obj->close();
    // The remover is local to this test, so it has to be unlisted before the test returns.
    db->removeReactor(&remover);
    EXPECT_EQ(events, (std::vector<std::string>{"db openedForModify " + hex(obj)}));
}

// Reactors that change their own list while it fires: each reactor listed when the firing began
// is told when its turn comes if it is listed then; one added meanwhile waits for the next firing.
// The same for an object's transient reactors and for the database's.
TEST_F(DbReactorTest, ListChangedWhileFiring_TellsTheReactorsListedAtTheirTurn)
{
    // The reactors listed at first, in that order, are some of A, B and C; D is not. The actor
    // changes the list when it is told (once).
    enum Change { None, RemoveB, RemoveSelf, RemoveAndAddBackC, AddD, RemoveAAndC };
    // One row of the table: listed gives the reactors in the order they are added, actor the one
    // that makes the change when told, and told the letters expected in calling order.
    struct Case {
        const char* what;
        std::string listed;
        char actor;
        Change change;
        std::string told;
    };
    // In the second row A is told and removes B, so B is skipped and the result is "AC". When C
    // removes B, B has already had its turn and the result stays "ABC". When B removes A and C, A
    // was told before and C no longer is, giving "AB". An added D never appears, because it was
    // not listed when the firing began.
    const std::vector<Case> cases = {
        {"nothing changes", "ABC", 'A', None, "ABC"},
        {"a later one removed", "ABC", 'A', RemoveB, "AC"},
        {"the teller removes itself", "ABC", 'A', RemoveSelf, "ABC"},
        {"a later one removed and added back", "ABC", 'A', RemoveAndAddBackC, "ABC"},
        {"one added", "ABC", 'A', AddD, "ABC"},
        {"an earlier and a later one removed", "ABC", 'B', RemoveAAndC, "AB"},
        {"the last one removes an earlier one", "ABC", 'C', RemoveB, "ABC"},
        {"two, the first removes the second", "AB", 'A', RemoveB, "A"},
        {"two, the first removes itself", "AB", 'A', RemoveSelf, "AB"},
        {"two, the second adds one", "AB", 'B', AddD, "AB"},
        {"two, the second removes the first", "AB", 'B', RemoveAAndC, "AB"},
        {"one, removing itself", "A", 'A', RemoveSelf, "A"},
        {"one, adding one", "A", 'A', AddD, "A"},
    };
    // The same thirteen rows run against both kinds of list, so the two must follow the same rule.
    for (const bool ofDatabase : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (ofDatabase ? ", database reactors" : ", transient reactors"));
            AcDbObjectId id = addEntity();
            AcDbObject* obj = nullptr;
            ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
            obj->close();
            std::string told;
            // Limits the actor to a single change per round, even if it were told more than once.
            bool changed = false;
            // Declared ahead of the reactors, which keep a pointer to it, and filled in below once
            // list, add and remove exist. It has to be filled before the first firing.
            std::function<void(char)> tell;
            struct ObjectListed : AcDbObjectReactor {
                char name = 0;
                std::function<void(char)>* tell = nullptr;
                void openedForModify(const AcDbObject*) override { (*tell)(name); }
            };
            struct DatabaseListed : AcDbDatabaseReactor {
                char name = 0;
                std::function<void(char)>* tell = nullptr;
                void objectOpenedForModify(const AcDbDatabase*, const AcDbObject*) override { (*tell)(name); }
            };
            ObjectListed objectReactors[4];
            DatabaseListed databaseReactors[4];
            // Turns a letter into an index, so 'C' gives 2, and adds or removes that reactor on
            // the database or on the object, depending on which kind this round tests.
            auto list = [&](char name, bool listed) {
                AcDbDatabaseReactor* ofDb = &databaseReactors[name - 'A'];
                AcDbObjectReactor* ofObject = &objectReactors[name - 'A'];
                if (ofDatabase)
                    listed ? db->addReactor(ofDb) : db->removeReactor(ofDb);
                else
                    listed ? obj->addReactor(ofObject) : obj->removeReactor(ofObject);
            };
            auto add = [&](char name) { list(name, true); };
            auto remove = [&](char name) { list(name, false); };
            tell = [&](char name) {
                // The letter is recorded before anything is changed, so a reactor that removes
                // itself still counts as told.
                told += name;
                if (name != c.actor || changed)
                    return;
                changed = true;
                switch (c.change) {
                case None: break;
                case RemoveB: remove('B'); break;
                case RemoveSelf: remove(name); break;
                // C is off the list only briefly. It was listed when the firing began and is
                // listed again when its turn comes, so it is still told.
                case RemoveAndAddBackC: remove('C'); add('C'); break;
                case AddD: add('D'); break;
                // In a row that lists only A and B, removing C has no effect.
                case RemoveAAndC: remove('A'); remove('C'); break;
                }
            };
            for (int r = 0; r < 4; ++r) {
                objectReactors[r].name = databaseReactors[r].name = static_cast<char>('A' + r);
                objectReactors[r].tell = databaseReactors[r].tell = &tell;
            }
            for (char name : c.listed)
                add(name);
            // The write open fires opened-for-modify, the one event these reactors override.
            ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
            // Cancelling ends the open without announcing a modification.
            obj->cancel();
            // These reactors live only for this round, so all four are removed whether listed or
            // not, including a D added during the firing.
            for (char name : {'A', 'B', 'C', 'D'})
                remove(name);
            EXPECT_EQ(told, c.told);
        }
    }
}

// Checks the start of the trace for one write open and close: the open, the firing it causes, then
// the close.
TEST_F(DbReactorTest, VerboseTracing_WritesOpensClosesAndFirings)
{
    AcDbObjectId id = addEntity();
    std::vector<std::string> log;
    // setSink hands back the sink it replaces. That one must be restored before the test ends,
    // because the new sink refers to the local log.
    auto previous = tessarel::diag::setSink([&log](std::string_view line) { log.emplace_back(line); });
    tessarel::diag::setVerbose(true);
    AcDbObject* obj = nullptr;
    acdbOpenAcDbObject(obj, id, AcDb::kForWrite);
    obj->close();
    // Tracing is turned off before the old sink returns, so no trace line from here reaches it.
    tessarel::diag::setVerbose(false);
    tessarel::diag::setSink(previous);
    std::string e = "DbTestEntity " + hex(obj);
    // Three lines are required because the checks below index them; further lines are allowed. The
    // searches look inside each line, so text around the expected part is accepted.
    ASSERT_GE(log.size(), 3u);
    EXPECT_NE(log[0].find("open write " + e), std::string::npos);
    EXPECT_NE(log[1].find("reactors openedForModify " + e), std::string::npos);
    EXPECT_NE(log[2].find("close write " + e), std::string::npos);
}

// Each step traced names itself and its object, whole lines in order.
TEST_F(DbReactorTest, VerboseTracing_NamesEveryStepAndItsObject)
{
    AcDbObjectId id = addEntity();
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
    const std::string e = "DbTestEntity " + hex(obj);
    obj->close();
    // run performs the calls to be traced, and lines holds the expected end of each resulting
    // line, in order.
    struct Step {
        const char* what;
        std::function<void()> run;
        std::vector<std::string> lines;
    };
    // The functions capture obj by reference, since each of them opens the object again. In the
    // third step downgradeOpen itself announces the modification, so the close that follows is
    // traced as a read close with no further firing. In the last step each change of the erased
    // state has its own line followed by its firing, and the write close adds no modified firing.
    const std::vector<Step> steps = {
        {"read open and close", [&] { acdbOpenAcDbObject(obj, id, AcDb::kForRead); obj->close(); },
         {"open read " + e, "close read " + e}},
        {"write open and cancel", [&] { acdbOpenAcDbObject(obj, id, AcDb::kForWrite); obj->cancel(); },
         {"open write " + e, "reactors openedForModify " + e, "cancel " + e}},
        {"upgrade, downgrade, close",
         [&] {
             acdbOpenAcDbObject(obj, id, AcDb::kForRead);
             obj->upgradeOpen();
             obj->downgradeOpen();
             obj->close();
         },
         {"open read " + e, "open write " + e, "reactors openedForModify " + e, "downgradeOpen " + e,
          "reactors modified " + e, "close read " + e}},
        {"erase and unerase",
         [&] {
             acdbOpenAcDbObject(obj, id, AcDb::kForWrite);
             obj->erase();
             obj->erase(false);
             obj->close();
         },
         {"open write " + e, "reactors openedForModify " + e, "erase " + e, "reactors erased " + e, "unerase " + e,
          "reactors erased(false) " + e, "close write " + e}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        std::vector<std::string> log;
        auto previous = tessarel::diag::setSink([&log](std::string_view line) { log.emplace_back(line); });
        tessarel::diag::setVerbose(true);
        step.run();
        tessarel::diag::setVerbose(false);
        tessarel::diag::setSink(previous);
        // The sizes must match before the loop uses one index for both lists; this also rejects
        // any extra traced step.
        ASSERT_EQ(log.size(), step.lines.size());
        // Matching the end of a line permits a prefix but nothing after the object's name.
        for (std::size_t i = 0; i < log.size(); ++i)
            EXPECT_TRUE(log[i].ends_with(step.lines[i])) << log[i];
    }
    // Appending traces the new object.
    std::vector<std::string> log;
    auto previous = tessarel::diag::setSink([&log](std::string_view line) { log.emplace_back(line); });
    tessarel::diag::setVerbose(true);
    const AcDbObjectId added = addEntity();
    tessarel::diag::setVerbose(false);
    tessarel::diag::setSink(previous);
    // The handle is known only after the append, so the object is opened to read it, with tracing
    // already off to keep this open out of the log.
    ASSERT_EQ(acdbOpenAcDbObject(obj, added, AcDb::kForRead), Acad::eOk);
    const std::string appended = "append DbTestEntity " + hex(obj);
    obj->close();
    // Making an entity also traces other steps, such as those on its space, so the append line is
    // counted instead of expected at a fixed place.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.ends_with(appended); }), 1);
}

} // namespace

// A database reactor told of a modification may read the object, not write it.
TEST_F(DbReactorTest, ModifiedObject_CanBeReadButNotWrittenByItsReactors)
{
    struct OpeningReactor : AcDbDatabaseReactor {
        // The start value differs from both expected results, so a reactor that was never called
        // fails the checks.
        Acad::ErrorStatus readStatus = Acad::eNotImplementedYet, writeStatus = Acad::eNotImplementedYet;
        int value = -1;
        void objectModified(const AcDbDatabase*, const AcDbObject* o) override
        {
            DbTestEntity* entity = nullptr;
            readStatus = acdbOpenObject(entity, o->objectId(), AcDb::kForRead);
            if (readStatus == Acad::eOk) {
                value = entity->value();
                // Gives back the read open before the write is tried. What then blocks the write
                // is the read open that the notification itself holds, hence eWasOpenForRead.
                entity->close();
            }
            writeStatus = acdbOpenObject(entity, o->objectId(), AcDb::kForWrite);
            // Keeps opens and closes balanced even if the write open succeeds against expectation.
            if (writeStatus == Acad::eOk)
                entity->close();
        }
    } reactor;
    AcDbObjectId id = addEntity();
    db->addReactor(&reactor);
    DbTestEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
    entity->setValue(9);
    entity->close();
    db->removeReactor(&reactor);
    EXPECT_EQ(reactor.readStatus, Acad::eOk);
    // The reactor read the 9 just written, so the new value is already visible when it is told.
    EXPECT_EQ(reactor.value, 9);
    EXPECT_EQ(reactor.writeStatus, Acad::eWasOpenForRead);
    // Once told, the object is closed again.
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
    entity->close();
}

// A database reactor may upgrade the object it is told of, write it and close (or downgrade) it:
// the write sticks, the reactor is told once, and the object ends closed (undo's own
// notification included).
TEST_F(DbReactorTest, ModifiedObject_UpgradedWrittenAndClosedByItsReactorStaysBalancedAndIsToldOnce)
{
    struct UpgradingReactor : AcDbDatabaseReactor {
        bool downgrade = false;
        int calls = 0;
        Acad::ErrorStatus upgradeStatus = Acad::eNotImplementedYet;
        void objectModified(const AcDbDatabase*, const AcDbObject* o) override
        {
            ++calls;
            // The notification passes a const pointer, while upgrading and writing need a mutable
            // one. The cast gives null for an object of another class, which the next check skips.
            auto* entity = const_cast<DbTestEntity*>(DbTestEntity::cast(o));
            // Ending the write inside the reactor could announce a modification again and call
            // this method once more. The limit stops such a chain, so it shows up as a wrong call
            // count instead of endless recursion.
            if (!entity || calls > 3)
                return;
            upgradeStatus = entity->upgradeOpen();
            if (upgradeStatus != Acad::eOk)
                return;
            entity->setValue(entity->value() + 100);
            // The two branches end the upgraded open differently: one returns the object to read,
            // the other closes it. Either way the object must be fully closed once the outer close
            // or undo has finished.
            if (downgrade)
                entity->downgradeOpen();
            else
                entity->close();
        }
    };
    for (bool downgrade : {false, true}) {
        SCOPED_TRACE(downgrade ? "downgradeOpen" : "close");
        UpgradingReactor reactor;
        reactor.downgrade = downgrade;
        AcDbObjectId id = addEntity();
        db->addReactor(&reactor);
        // The entity is made before the group starts, so the undo takes back the change of value
        // and not the entity itself.
        db->startUndoGroup();
        DbTestEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
        entity->setValue(1);
        entity->close();
        db->endUndoGroup();
        EXPECT_EQ(reactor.upgradeStatus, Acad::eOk);
        // The reactor's own write and its close or downgrade must not have told it a second time.
        EXPECT_EQ(reactor.calls, 1);
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk) << "the object is closed again";
        // The test wrote 1 and the reactor added 100, so 101 shows that both writes were kept.
        EXPECT_EQ(entity->value(), 101);
        // Cancel is used because a write close would tell the reactor again, and it would add
        // another 100.
        entity->cancel();

        // Both results are reset so that the checks after the undo reflect the undo's own
        // notification only.
        reactor.calls = 0;
        reactor.upgradeStatus = Acad::eNotImplementedYet;
        ASSERT_EQ(db->undo(), Acad::eOk);
        EXPECT_EQ(reactor.calls, 1);
        EXPECT_EQ(reactor.upgradeStatus, Acad::eOk) << "undo tells while the object can be read";
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk) << "closed after the undo too";
        entity->cancel();
        // The reactor belongs to this round of the loop and must be unlisted before it is
        // destroyed.
        db->removeReactor(&reactor);
    }
}

// An object's reactors are heard exactly while it holds them, whether it never had one, is given
// its first inside a firing, loses its last, or has its list put back by undo; a clone carries the
// persistent ids it had then.
TEST_F(DbReactorTest, ReactorsGivenAndTakenAway_AreHeardExactlyWhileHeld)
{
    // Adds its reactor to the object it is told of and then forgets it, so each time a step arms
    // it, exactly one firing makes the addition.
    struct Adder : AcDbDatabaseReactor {
        AcDbObjectReactor* reactor = nullptr;
        void objectModified(const AcDbDatabase*, const AcDbObject* o) override
        {
            if (reactor)
                o->addReactor(reactor);
            reactor = nullptr;
        }
    } adder;
    const AcDbObjectId id = addEntity();
    const AcDbObjectId watcherId = addWatcher();
    // The adder is a database reactor, and the object's transient reactors have had their turn
    // before it is told. A reactor it adds is therefore first heard at the next close.
    db->addReactor(&adder);
    db->addReactor(&dbReactor);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
    const std::string e = hex(obj);
    obj->close();
    const std::string dbHeard = "db modified " + e, transient = "transient modified " + e,
                      persistent = "persistent modified " + e + " (notify)";

    struct Step {
        const char* what;
        std::function<void(AcDbObject*)> change; // on the object open for write
        std::vector<std::string> heard;          // at the close of that open
        int persistentIds;                       // after it
        bool undoAfter = false;                  // the step is undone, then its close heard again
    };
    // The steps share one object and build on each other, so their order matters: the third hears
    // the reactor given in the second. Adding the same persistent id twice keeps one id and one
    // notification, and removing a transient reactor that is no longer held changes nothing. In
    // the undone step the watcher is heard at the close, but no id is left once the undo has run.
    const Step steps[] = {
        {"never given a reactor", [](AcDbObject*) {}, {dbHeard}, 0},
        {"the first given inside the firing of its close",
         [&](AcDbObject*) { adder.reactor = &objectReactor; }, {dbHeard}, 0},
        {"heard from the next close on", [](AcDbObject*) {}, {transient, dbHeard}, 0},
        {"its last transient taken away", [&](AcDbObject* o) { o->removeReactor(&objectReactor); }, {dbHeard}, 0},
        {"taken away again", [&](AcDbObject* o) { o->removeReactor(&objectReactor); }, {dbHeard}, 0},
        {"a persistent one", [&](AcDbObject* o) { o->addPersistentReactor(watcherId); }, {persistent, dbHeard}, 1},
        {"the same again", [&](AcDbObject* o) { o->addPersistentReactor(watcherId); }, {persistent, dbHeard}, 1},
        {"its last persistent taken away",
         [&](AcDbObject* o) { EXPECT_EQ(o->removePersistentReactor(watcherId), Acad::eOk); }, {dbHeard}, 0},
        {"a persistent one, undone", [&](AcDbObject* o) { o->addPersistentReactor(watcherId); },
         {persistent, dbHeard}, 0, true},
        {"after the undo", [](AcDbObject*) {}, {dbHeard}, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The group has to start before the write open so that the added id is part of what undo
        // takes back.
        if (step.undoAfter)
            db->startUndoGroup();
        ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
        step.change(obj);
        // Drops the opened-for-modify line of this open; only the close is compared.
        events.clear();
        obj->close();
        EXPECT_EQ(events, step.heard);
        if (step.undoAfter) {
            db->endUndoGroup();
            ASSERT_EQ(db->undo(), Acad::eOk);
        }
        // A read open is enough to look at the ids and adds no lines of its own.
        ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(obj->persistentReactorIds().length(), step.persistentIds);
        EXPECT_EQ(obj->hasPersistentReactor(watcherId), step.persistentIds > 0);
        obj->close();
    }

    // Clones, of the object without reactors and with one.
    for (const int held : {0, 1}) {
        // The object holds no persistent id when this loop starts. The first round clones it that
        // way, and the second adds the watcher before cloning, so the copies must report 0 and 1
        // ids.
        ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
        if (held)
            obj->addPersistentReactor(watcherId);
        // The clone is not appended to a database, so the test owns it and the unique_ptr deletes
        // it.
        std::unique_ptr<AcDbObject> copy(AcDbObject::cast(obj->clone()));
        obj->close();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->persistentReactorIds().length(), held);
        EXPECT_EQ(copy->hasPersistentReactor(watcherId), held == 1);
    }
    // The adder is local and must be unlisted here; dbReactor is left to TearDown.
    db->removeReactor(&adder);
}
