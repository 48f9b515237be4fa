// Undo back to a mark: within an undo group the database copies each object at its first write
// open and notes each append; undo() restores the copies, takes appended objects out again and
// brings erase states back, notifying with isUndoing() true.
#include "DbTestFixture.h"
#include "FilerTestSupport.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cad/AcDbDatabaseReactor.h"
#include "cad/AcDbDictionary.h"
#include "cad/AcDbGroup.h"
#include "cad/ValueListFiler.h"
#include "cad/AcDbXrecord.h"
#include "cad/AdsDb.h"
#include "cad/AdsRb.h"

namespace {

struct UndoWatcher : AcDbDatabaseReactor {
    std::vector<std::string> events;
    void objectModified(const AcDbDatabase*, const AcDbObject* o) override
    {
        events.push_back(std::string("modified") + (o->isUndoing() ? " undoing" : ""));
    }
    void objectErased(const AcDbDatabase*, const AcDbObject* o, bool erased) override
    {
        events.push_back(std::string(erased ? "erased" : "unerased") + (o->isUndoing() ? " undoing" : ""));
    }
    void objectUnAppended(const AcDbDatabase*, const AcDbObject* o) override
    {
        events.push_back(std::string("unappended") + (o->isUndoing() ? " undoing" : ""));
    }
};

class DbUndoTest : public DbTest {
protected:
    void setValue(AcDbObjectId id, double v)
    {
        DbTestEntity* e = nullptr;
        ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite), Acad::eOk);
        e->setValue(v);
        e->close();
    }
    void erase(AcDbObjectId id, bool erasing)
    {
        AcDbObject* o = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(o, id, AcDb::kForWrite, true), Acad::eOk);
        ASSERT_EQ(o->erase(erasing), Acad::eOk);
        o->close();
    }
    std::vector<AcDbObjectId> modelSpace()
    {
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, db->currentSpaceId(), AcDb::kForRead), Acad::eOk);
        AcDbBlockTableRecordIterator* it = nullptr;
        space->newIterator(it);
        std::vector<AcDbObjectId> ids;
        for (; !it->done(); it->step()) {
            AcDbObjectId id;
            it->getEntityId(id);
            ids.push_back(id);
        }
        delete it;
        space->close();
        return ids;
    }
};

// An entity whose filing, while a target is set, writes to the target between its own values, so
// the target's undo record is taken while the writer's is being packed.
class DbFilingWriter : public DbTestEntity {
public:
    ACRX_DECLARE_MEMBERS(DbFilingWriter);
    static inline AcDbObjectId target;
    static inline double targetValue = 0.0;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override
    {
        filer->writeInt32(17);
        if (!target.isNull()) {
            DbTestEntity* other = nullptr;
            if (acdbOpenObject(other, target, AcDb::kForWrite) == Acad::eOk) {
                other->setValue(targetValue);
                other->close();
            }
        }
        return DbTestEntity::dwgOutFields(filer);
    }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override
    {
        Adesk::Int32 mark = 0;
        filer->readInt32(&mark);
        return DbTestEntity::dwgInFields(filer);
    }
};
ACRX_DXF_DEFINE_MEMBERS(DbFilingWriter, DbTestEntity, 29, 63, 0, DBFILINGWRITER, TESSARELTEST)

TEST_F(DbUndoTest, Undo_RestoresContentsAsFirstOpenedInTheGroup)
{
    AcDbObjectId id = addEntity(1);
    db->startUndoGroup();
    setValue(id, 2);
    setValue(id, 3);
    db->endUndoGroup();
    setValue(id, 3); // outside any group: not recorded
    UndoWatcher watcher;
    db->addReactor(&watcher);
    ASSERT_EQ(db->undo(), Acad::eOk);
    db->removeReactor(&watcher);
    EXPECT_EQ(valueOf(id), 1);
    EXPECT_EQ(watcher.events, (std::vector<std::string>{"modified undoing"}));
    EXPECT_FALSE(db->isUndoing());
}

TEST_F(DbUndoTest, Undo_TakesAppendedObjectsOutAgain)
{
    AcDbObjectId kept = addEntity(1);
    db->startUndoGroup();
    AcDbObjectId added = addEntity(2);
    db->endUndoGroup();
    EXPECT_EQ(modelSpace(), (std::vector<AcDbObjectId>{kept, added}));
    UndoWatcher watcher;
    db->addReactor(&watcher);
    ASSERT_EQ(db->undo(), Acad::eOk);
    db->removeReactor(&watcher);
    EXPECT_EQ(modelSpace(), (std::vector<AcDbObjectId>{kept}));
    EXPECT_FALSE(added.isValid());
    // Model space got its entity list back; the entity heard it was taken out.
    EXPECT_EQ(watcher.events, (std::vector<std::string>{"unappended undoing", "modified undoing"}));
    ads_name last;
    ASSERT_EQ(acdbEntLast(last), RTNORM);
    AcDbObjectId lastId;
    acdbGetObjectId(lastId, last);
    EXPECT_EQ(lastId, kept);
}

TEST_F(DbUndoTest, Undo_BringsEraseStatesBack)
{
    AcDbObjectId a = addEntity(1), b = addEntity(2);
    erase(b, true);
    db->startUndoGroup();
    erase(a, true);
    erase(b, false);
    setValue(b, 5);
    db->endUndoGroup();
    UndoWatcher watcher;
    db->addReactor(&watcher);
    ASSERT_EQ(db->undo(), Acad::eOk);
    db->removeReactor(&watcher);
    EXPECT_TRUE(a.isValid());
    EXPECT_TRUE(b.isErased());
    EXPECT_EQ(valueOf(b), 2);
    // Last touched first.
    EXPECT_EQ(watcher.events, (std::vector<std::string>{"modified undoing", "erased undoing", "modified undoing",
                                                         "unerased undoing"}));
}

TEST_F(DbUndoTest, Marks_NestAndUndoOneGroupAtATime)
{
    AcDbObjectId id = addEntity(0);
    db->startUndoGroup();
    setValue(id, 1);
    db->startUndoGroup(); // nested: the same group
    setValue(id, 2);
    db->endUndoGroup();
    db->endUndoGroup();
    db->startUndoGroup();
    setValue(id, 3);
    db->endUndoGroup();
    EXPECT_EQ(db->undoGroupCount(), 2);

    ASSERT_EQ(db->undo(), Acad::eOk);
    EXPECT_EQ(valueOf(id), 2);
    ASSERT_EQ(db->undo(), Acad::eOk);
    EXPECT_EQ(valueOf(id), 0);
    EXPECT_EQ(db->undo(), Acad::eNoUndoMark);
}

TEST_F(DbUndoTest, UndoWithGroupStillOpen_EndsItFirst)
{
    AcDbObjectId id = addEntity(7);
    db->startUndoGroup();
    setValue(id, 8);
    ASSERT_EQ(db->undo(), Acad::eOk);
    EXPECT_EQ(valueOf(id), 7);
    setValue(id, 9); // the group is over: not recorded
    EXPECT_EQ(db->undo(), Acad::eNoUndoMark);
    EXPECT_EQ(valueOf(id), 9);
}

TEST_F(DbUndoTest, DisabledRecording_KeepsNothing)
{
    AcDbObjectId id = addEntity(1);
    db->disableUndoRecording(true);
    EXPECT_FALSE(db->undoRecording());
    db->startUndoGroup();
    setValue(id, 2);
    db->endUndoGroup();
    db->disableUndoRecording(false);
    ASSERT_EQ(db->undo(), Acad::eOk); // an empty group
    EXPECT_EQ(valueOf(id), 2);
}

// A reactor that writes while an undo runs, inside an undo group of its own: nothing of it is
// recorded, so the next undo leaves its change.
TEST_F(DbUndoTest, WritesWhileUndoing_AreNotRecorded)
{
    AcDbObjectId undone = addEntity(1), written = addEntity(5);
    db->startUndoGroup();
    setValue(undone, 2);
    db->endUndoGroup();
    struct WritingWatcher : AcDbDatabaseReactor {
        std::function<void()> write;
        void objectModified(const AcDbDatabase*, const AcDbObject* o) override
        {
            if (o->isUndoing() && write)
                std::exchange(write, nullptr)();
        }
    } watcher;
    watcher.write = [&] {
        db->startUndoGroup();
        setValue(written, 9);
        db->endUndoGroup();
    };
    db->addReactor(&watcher);
    ASSERT_EQ(db->undo(), Acad::eOk);
    db->removeReactor(&watcher);
    EXPECT_EQ(valueOf(undone), 1);
    EXPECT_EQ(valueOf(written), 9);
    ASSERT_EQ(db->undoGroupCount(), 1); // the reactor's group, empty
    ASSERT_EQ(db->undo(), Acad::eOk);
    EXPECT_EQ(valueOf(written), 9);
    EXPECT_EQ(valueOf(undone), 1);
}

TEST_F(DbUndoTest, Undo_RestoresExtendedData)
{
    acdbRegApp(L"APP");
    AcDbObjectId id = addEntity();
    db->startUndoGroup();
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
    resbuf* data = acutBuildList(1001, L"APP", 1000, L"x", 0);
    obj->setXData(data);
    acutRelRb(data);
    obj->close();
    db->endUndoGroup();
    ASSERT_EQ(db->undo(), Acad::eOk);
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(obj->xData(L"APP"), nullptr);
    obj->close();
}

// Which write opens a group records: each object's first in the group, whatever groups came,
// went or were undone before. A model of the groups says what every undo brings back.
TEST_F(DbUndoTest, EachGroupRecordsEveryObjectAtItsFirstWriteOpen)
{
    // "[" starts a group (nested inside an open one), "]" ends it, "u" undoes, a digit pair
    // "ov" writes value v to object o.
    const std::vector<std::string> cases = {
        "[01]u",
        "[0102]u",
        "[01][02]uu",
        "[01[0203]04]u",
        "[0112]u[03]u",
        "[01]u[02]u[03]u",
        "[0105]05[06]u",
        "[01][0213]u[14]uu",
        "[01]u01[02]u",
        "[0102[03]]u[04]",
        "[01[12[20]]01]u",
        "[]u[01]u",
        "02[01]12[12]uu",
        "[0112][2001][1223]uuu",
    };
    for (const std::string& steps : cases) {
        SCOPED_TRACE(steps);
        std::vector<AcDbObjectId> ids;
        std::vector<double> values;
        for (int i = 0; i < 3; ++i) {
            ids.push_back(addEntity(-1 - i));
            values.push_back(-1 - i);
        }
        // The model: per closed group, each object's value at its first write in it.
        std::vector<std::vector<std::pair<int, double>>> groups;
        int depth = 0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const char c = steps[i];
            if (c == '[') {
                if (depth++ == 0)
                    groups.emplace_back();
                db->startUndoGroup();
            } else if (c == ']') {
                --depth;
                db->endUndoGroup();
            } else if (c == 'u') {
                depth = 0;
                ASSERT_EQ(db->undo(), Acad::eOk);
                for (auto it = groups.back().rbegin(); it != groups.back().rend(); ++it)
                    values[static_cast<std::size_t>(it->first)] = it->second;
                groups.pop_back();
            } else {
                const int object = c - '0';
                const double value = steps[++i] - '0';
                if (depth > 0) { // outside any group nothing is recorded
                    auto& group = groups.back();
                    if (std::none_of(group.begin(), group.end(), [&](const auto& e) { return e.first == object; }))
                        group.emplace_back(object, values[static_cast<std::size_t>(object)]);
                }
                setValue(ids[static_cast<std::size_t>(object)], value);
                values[static_cast<std::size_t>(object)] = value;
            }
            for (std::size_t o = 0; o < ids.size(); ++o)
                EXPECT_EQ(valueOf(ids[o]), values[o]) << "object " << o << " after step " << i;
        }
        while (db->undo() == Acad::eOk) {
        }
    }
}

// What a copy of the object holds: its filed values, extended data, persistent reactors and
// extension dictionary.
struct Held {
    tessarel::cad::FiledValues values;
    std::vector<std::wstring> xdata;
    AcDbObjectIdArray reactors;
    AcDbObjectId extension;

    static Held of(const AcDbObject* o)
    {
        Held held;
        tessarel::cad::ValueListFiler out(AcDb::kCopyFiler);
        EXPECT_EQ(Acad::eOk, o->dwgOutFields(&out));
        held.values = out.values();
        resbuf* all = o->xData();
        for (const resbuf* rb = all; rb; rb = rb->rbnext)
            held.xdata.push_back(std::to_wstring(rb->restype) + L":" +
                                 (rb->restype == 1001 || rb->restype == 1000 ? rb->resval.rstring : L""));
        acutRelRb(all);
        held.reactors = o->persistentReactorIds();
        held.extension = o->extensionDictionary();
        return held;
    }
    bool operator==(const Held& other) const
    {
        return values == other.values && xdata == other.xdata && reactors == other.reactors &&
               extension == other.extension;
    }
};

// Each kind of object changed in a group, with the objects it names changed around it, comes
// back from an undo holding what a whole copy made at its first write open held.
TEST_F(DbUndoTest, Undo_RestoresWhatAWholeCopyAtTheFirstWriteOpenHeld)
{
    acdbRegApp(L"APP");
    auto openForWrite = [](AcDbObjectId id) {
        AcDbObject* o = nullptr;
        EXPECT_EQ(acdbOpenAcDbObject(o, id, AcDb::kForWrite, true), Acad::eOk);
        return o;
    };
    auto setText = [](AcDbObject* o, const wchar_t* text) {
        resbuf* data = acutBuildList(1001, L"APP", 1000, text, 0);
        o->setXData(data);
        acutRelRb(data);
    };
    auto groupOf = [&](const AcDbObjectIdArray& members) { return filertest::addGroup(db.get(), L"G", members); };
    struct Case {
        const char* what;
        // Makes the object and anything it names; answers the object.
        std::function<AcDbObjectId()> make;
        // What happens to it (and around it) in the undo group.
        std::function<void(AcDbObjectId)> change;
    };
    AcDbObjectId named;
    const Case cases[] = {
        {"entity value", [&] { return addEntity(4); }, [&](AcDbObjectId id) { setValue(id, 9); }},
        {"entity with extended data, reactor and dictionary",
         [&] {
             const AcDbObjectId id = addEntity(1);
             named = addEntity(2);
             AcDbObject* o = openForWrite(id);
             setText(o, L"before");
             o->addPersistentReactor(named);
             o->createExtensionDictionary();
             o->close();
             return id;
         },
         [&](AcDbObjectId id) {
             AcDbObject* o = openForWrite(id);
             setText(o, L"after");
             o->removePersistentReactor(named);
             o->close();
             erase(named, true);
         }},
        {"group whose member is erased and another added",
         [&] {
             named = addEntity(1);
             AcDbObjectIdArray members;
             members.append(named);
             members.append(addEntity(2));
             return groupOf(members);
         },
         [&](AcDbObjectId id) {
             AcDbGroup* g = nullptr;
             ASSERT_EQ(acdbOpenObject(g, id, AcDb::kForWrite), Acad::eOk);
             g->append(addEntity(3));
             g->close();
             erase(named, true);
         }},
        {"record rewritten while another object is erased and restored",
         [&] {
             named = addEntity(5);
             return filertest::addRecord(db.get(), L"REC", acutBuildList(1, L"text", 40, 2.5, 0));
         },
         [&](AcDbObjectId id) {
             AcDbXrecord* record = nullptr;
             ASSERT_EQ(acdbOpenObject(record, id, AcDb::kForWrite), Acad::eOk);
             filertest::setRecordChain(record, acutBuildList(1, L"changed", 0));
             record->close();
             erase(named, true);
             erase(named, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AcDbObjectId id = c.make();
        AcDbObject* o = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(o, id, AcDb::kForRead), Acad::eOk);
        std::unique_ptr<AcRxObject> made(o->isA()->create());
        auto* whole = AcDbObject::cast(made.get());
        ASSERT_NE(whole, nullptr);
        ASSERT_EQ(whole->copyFrom(o), Acad::eOk);
        o->close();
        const Held before = Held::of(whole);

        db->startUndoGroup();
        c.change(id);
        db->endUndoGroup();
        ASSERT_EQ(acdbOpenAcDbObject(o, id, AcDb::kForRead), Acad::eOk);
        EXPECT_FALSE(Held::of(o) == before);
        o->close();
        ASSERT_EQ(db->undo(), Acad::eOk);
        ASSERT_EQ(acdbOpenAcDbObject(o, id, AcDb::kForRead), Acad::eOk);
        EXPECT_TRUE(Held::of(o) == before);
        o->close();
    }
}

// Records taken inside another record's filing keep their own values and leave the other's whole:
// undo gives both back.
TEST_F(DbUndoTest, Undo_RestoresARecordTakenWhileAnotherWasPacking)
{
    DbFilingWriter::rxInit();
    auto* made = new DbFilingWriter;
    made->setValue(1);
    const AcDbObjectId writer = filertest::appendToModelSpace(db.get(), made);
    const AcDbObjectId target = addEntity(2);
    const AcDbObjectId later = addEntity(4);

    db->startUndoGroup();
    DbFilingWriter::target = target;
    DbFilingWriter::targetValue = 7;
    setValue(writer, 3); // its record's filing writes the target
    DbFilingWriter::target = AcDbObjectId();
    setValue(later, 5); // packed after both
    db->endUndoGroup();
    EXPECT_EQ(valueOf(writer), 3);
    EXPECT_EQ(valueOf(target), 7);
    EXPECT_EQ(valueOf(later), 5);

    ASSERT_EQ(db->undo(), Acad::eOk);
    EXPECT_EQ(valueOf(writer), 1);
    EXPECT_EQ(valueOf(target), 2);
    EXPECT_EQ(valueOf(later), 4);
}

// A group keeps its records' values in blocks: records across a block's end, and one larger than a
// block between them, all come back.
TEST_F(DbUndoTest, Undo_RestoresRecordsAcrossTheBlocksTheirValuesAreKeptIn)
{
    std::vector<AcDbObjectId> ids;
    for (int i = 0; i < 3000; ++i)
        ids.push_back(addEntity(i));
    const std::wstring longText(40000, L'\u6881');
    const AcDbObjectId recordId = filertest::addRecord(db.get(), L"LONG", acutBuildList(1, longText.c_str(), 0));

    db->startUndoGroup();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        setValue(ids[i], -1.0);
        if (i == ids.size() / 2) {
            AcDbXrecord* record = nullptr;
            ASSERT_EQ(acdbOpenObject(record, recordId, AcDb::kForWrite), Acad::eOk);
            filertest::setRecordChain(record, acutBuildList(1, L"short", 0));
            record->close();
        }
    }
    db->endUndoGroup();
    ASSERT_EQ(db->undo(), Acad::eOk);

    for (std::size_t i = 0; i < ids.size(); ++i)
        ASSERT_EQ(valueOf(ids[i]), static_cast<double>(i)) << "entity " << i;
    AcDbXrecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, recordId, AcDb::kForRead), Acad::eOk);
    resbuf* back = nullptr;
    ASSERT_EQ(record->rbChain(&back), Acad::eOk);
    record->close();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::wstring(back->resval.rstring), longText);
    EXPECT_EQ(back->rbnext, nullptr);
    acutRelRb(back);
}

} // namespace
