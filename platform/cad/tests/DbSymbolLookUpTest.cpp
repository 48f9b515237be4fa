// Names looked up in a symbol table give, after every kind of change to the table, what a scan of
// its records in order gives: the first record whose name equals the one asked for letter by
// letter after case mapping, erased records passed over unless asked for.
#include <gtest/gtest.h>

#include <cwctype>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "DbTestFixture.h"
#include "FilerTestSupport.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbLinetypeTable.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AcDbRegAppTable.h"
#include "cad/AdsDb.h"
#include "win32/DiagnosticLog.h"

namespace {

// Walks both strings in step while the upper-case forms agree; the names match only if both end at
// the same place. For "Beam" and "beam2" the loop stops with the first at its end and the second
// on '2', so they differ, while "钢筋a" and "钢筋A" match.
bool sameByMapping(const wchar_t* a, const wchar_t* b)
{
    // The end of either string is tested before its character is mapped, so neither pointer runs
    // past its terminator.
    while (*a && *b && std::towupper(static_cast<wint_t>(*a)) == std::towupper(static_cast<wint_t>(*b)))
        ++a, ++b;
    return !*a && !*b;
}

// Calls use with the object of id open in mode (an erased one too); false when it does not open.
template <class T, class Use>
bool withOpen(AcDbObjectId id, AcDb::OpenMode mode, Use use)
{
    // The pointer is valid for use only until the close() below, so a callback copies out what it
    // needs. An ASSERT that fails inside the callback returns from the callback alone, and the
    // object is still closed.
    T* object = nullptr;
    if (acdbOpenObject(object, id, mode, true) != Acad::eOk)
        return false;
    use(*object);
    object->close();
    return true;
}

// The rule, read through opens of the table and of each record.
AcDbObjectId scanned(AcDbObjectId tableId, const wchar_t* name, bool includeErased)
{
    // The ids are copied out so that the table is closed again before any record is opened. A
    // table that does not open leaves the list empty, and the answer is then the null id.
    AcDbObjectIdArray ids;
    withOpen<AcDbSymbolTable>(tableId, AcDb::kForRead, [&](AcDbSymbolTable& table) { ids = table.recordIds(); });
    for (const AcDbObjectId& id : ids) {
        // Stays false for a record that is passed over or does not open, so the scan goes on to
        // the next one.
        bool same = false;
        if (includeErased || !id.isErased())
            withOpen<AcDbSymbolTableRecord>(id, AcDb::kForRead, [&](AcDbSymbolTableRecord& record) {
                same = sameByMapping(record.name().c_str(), name);
            });
        // Stopping at the first match makes the order of recordIds() decide between two records of
        // one name.
        if (same)
            return id;
    }
    return AcDbObjectId();
}

// The status of getAt() is not looked at; the id alone is the answer. It starts null and stays so
// when the table does not open, which lets a test ask a table whose database is gone. Comparing
// with scanned() also checks that a name not found gives a null id.
AcDbObjectId asked(AcDbObjectId tableId, const wchar_t* name, bool includeErased)
{
    AcDbObjectId id;
    withOpen<AcDbSymbolTable>(tableId, AcDb::kForRead,
                              [&](AcDbSymbolTable& table) { table.getAt(name, id, includeErased); });
    return id;
}

// The names are chosen to be mistaken for one another: pairs that differ in case alone, names that
// begin alike, such as "Beam" and "beam2", and letters outside ASCII. "TESSAREL" is given to
// records of several tables in the steps below, so an answer that belongs to one table would show
// when given for another.
const wchar_t* const kNames[] = {L"0",        L"Beam",     L"BEAM",  L"beam2", L"Beam2",       L"钢筋",
                                 L"钢筋a",    L"钢筋A",    L"ByLayer", L"bylayer", L"Continuous", L"*Model_Space",
                                 L"*MODEL_SPACE", L"*Paper_Space", L"ACAD", L"acad", L"TESSAREL", L"missing"};

// Makes a Record, names it before it goes into the table, and returns the id the table gave it.
// The EXPECT covers the opening of the table, not the outcome of add().
template <class Record>
AcDbObjectId addRecord(AcDbObjectId tableId, const wchar_t* name)
{
    AcDbObjectId id;
    EXPECT_TRUE(withOpen<AcDbSymbolTable>(tableId, AcDb::kForWrite, [&](AcDbSymbolTable& table) {
        auto* record = new Record;
        record->setName(name);
        // Once added, the record belongs to the drawing and is only closed here; one that the
        // table refused still belongs to this function and is deleted.
        if (table.add(id, record) == Acad::eOk)
            record->close();
        else
            delete record;
    }));
    return id;
}

// Works on an erased record too, since withOpen() opens those, and makes no check for another
// record that already has the name. A null id fails the test here, as nothing opens.
void rename(AcDbObjectId id, const wchar_t* name)
{
    EXPECT_TRUE(withOpen<AcDbSymbolTableRecord>(id, AcDb::kForWrite, [&](AcDbSymbolTableRecord& record) {
        EXPECT_EQ(record.setName(name), Acad::eOk);
    }));
}

// Sets the erased state either way. Bringing an object back works because withOpen() asks for
// erased objects as well; an ordinary open would not reach it.
void setErased(AcDbObjectId id, bool erased)
{
    EXPECT_TRUE(withOpen<AcDbObject>(id, AcDb::kForWrite,
                                     [&](AcDbObject& object) { EXPECT_EQ(object.erase(erased), Acad::eOk); }));
}

enum class Table { kLayer, kLinetype, kBlock, kRegApp };

// The table's id is taken from the database at each call, so a question holds no id and can be put
// to whichever database is current at that step.
AcDbObjectId tableOf(AcDbDatabase& d, Table t)
{
    switch (t) {
    case Table::kLayer: return d.layerTableId();
    case Table::kLinetype: return d.linetypeTableId();
    case Table::kBlock: return d.blockTableId();
    case Table::kRegApp: return d.regAppTableId();
    }
    return AcDbObjectId();
}

struct Question {
    Table table;
    const wchar_t* name;
    bool includeErased;
};

// Every table asked for every name, with and without erased records, in groups small enough
// that the answers of a whole group are still kept when the next change comes.
std::vector<std::vector<Question>> questionGroups()
{
    // Four tables, 18 names and two settings of includeErased make 144 questions, hence 18 groups
    // of 8. A group covers four names with both settings, and one that straddles two tables mixes
    // their questions: a table has 36, so the fifth group is half layers, half linetypes.
    constexpr std::size_t kGroup = 8;
    // One empty group to begin with keeps groups.back() valid for the first question.
    std::vector<std::vector<Question>> groups(1);
    for (Table t : {Table::kLayer, Table::kLinetype, Table::kBlock, Table::kRegApp})
        for (const wchar_t* name : kNames)
            for (bool includeErased : {false, true}) {
                if (groups.back().size() == kGroup)
                    groups.emplace_back();
                groups.back().push_back({t, name, includeErased});
            }
    return groups;
}

using Step = std::pair<std::string, std::function<void()>>;

// Shared driver for the tests that change a drawing step by step. A test supplies the list of
// steps and a function that names the database to ask; both are called again as the run goes on,
// so they have to read db afresh instead of keeping a pointer from an earlier run.
class SymbolLookUpTest : public DbTest {
protected:
    // Runs the steps once per group of questions, each run on a drawing made by fresh(), and
    // after every step compares the group's answers, and the database's own look-ups, with the
    // scan.
    void expectAnswersAsScanned(const std::function<std::vector<Step>()>& steps,
                                const std::function<AcDbDatabase&()>& current)
    {
        for (const std::vector<Question>& group : questionGroups()) {
            // The new database has to exist and be the working one before steps() is called,
            // because a test may read db while it builds its list.
            db = std::make_unique<AcDbDatabase>();
            acdbHostApplicationServices()->setWorkingDatabase(db.get());
            // Steps build on one another and run in the order listed. A failed ASSERT inside a
            // step ends that step alone, and the comparison below and the later steps still run.
            for (const auto& [step, change] : steps()) {
                change();
                // Asked for after the change, since a step may itself switch to another database
                // or replace the one in use.
                AcDbDatabase& d = current();
                for (const Question& q : group) {
                    const AcDbObjectId tableId = tableOf(d, q.table);
                    // The same questions were asked after the step before, so an answer remembered
                    // from then and not dropped by the change differs from the fresh scan.
                    EXPECT_EQ(asked(tableId, q.name, q.includeErased), scanned(tableId, q.name, q.includeErased))
                        << step << ": table " << static_cast<int>(q.table) << " "
                        << testing::PrintToString(std::wstring(q.name)) << (q.includeErased ? " with erased" : "");
                }
                // With model space erased, or layer "0" renamed, the scan finds no live record and
                // the database's own look-up must give the null id as well. This is why the step
                // that brings model space back finds its id by a scan that includes erased
                // records.
                EXPECT_EQ(d.modelSpaceId(), scanned(d.blockTableId(), ACDB_MODEL_SPACE, false)) << step;
                EXPECT_EQ(d.layerZero(), scanned(d.layerTableId(), L"0", false)) << step;
            }
        }
    }
};

TEST_F(SymbolLookUpTest, EveryChangeToATable_AnswersAsAScanOfItsRecords)
{
    // Filled in by the adding steps and used by later ones. They are captured by reference and
    // given new ids in each run, as the ids of the previous run belong to a database that has been
    // replaced.
    AcDbObjectId beam, beamUpper, beam2, entity;
    auto steps = [&]() -> std::vector<Step> {
        // The layer names go as follows: beam is "Beam", then "beam2"; beamUpper is "BEAM"; beam2
        // is "Beam2", then "钢筋a". Once beam is unerased, it and beam2 both match "beam2", and the
        // first in the table's order must be given until the later one is renamed.
        return {
            {"new drawing", [] {}},
            {"layer added", [&] { beam = addRecord<AcDbLayerTableRecord>(db->layerTableId(), L"Beam"); }},
            {"renamed", [&] { rename(beam, L"beam2"); }},
            {"old name added again in other case",
             [&] { beamUpper = addRecord<AcDbLayerTableRecord>(db->layerTableId(), L"BEAM"); }},
            {"erased", [&] { setErased(beam, true); }},
            {"erased name added again", [&] { beam2 = addRecord<AcDbLayerTableRecord>(db->layerTableId(), L"Beam2"); }},
            {"unerased: two records of one name", [&] { setErased(beam, false); }},
            {"the later one renamed", [&] { rename(beam2, L"钢筋a"); }},
            {"linetype added", [&] { addRecord<AcDbLinetypeTableRecord>(db->linetypeTableId(), L"TESSAREL"); }},
            {"application registered", [&] { acdbRegApp(L"TESSAREL"); }},
            {"undo group of an added layer",
             [&] {
                 // The group is closed within the step, so the questions are asked once while the
                 // layer exists and again after the next step has undone it.
                 db->startUndoGroup();
                 addRecord<AcDbLayerTableRecord>(db->layerTableId(), L"钢筋");
                 db->endUndoGroup();
             }},
            {"its undo", [&] { ASSERT_EQ(db->undo(), Acad::eOk); }},
            {"undo group of a rename",
             [&] {
                 db->startUndoGroup();
                 // For the time until the undo, "missing" is a name that is found and "0" one that
                 // is not, so both kinds of remembered answer have to turn round twice.
                 rename(db->layerZero(), L"missing");
                 db->endUndoGroup();
             }},
            {"its undo", [&] { ASSERT_EQ(db->undo(), Acad::eOk); }},
            {"undo group of an erase",
             [&] {
                 db->startUndoGroup();
                 // beamUpper is live at this point under the name "BEAM"; the undo in the next
                 // step brings back its erase state.
                 setErased(beamUpper, true);
                 db->endUndoGroup();
             }},
            {"its undo", [&] { ASSERT_EQ(db->undo(), Acad::eOk); }},
            {"erased mark set as a drawing read sets it",
             [&] { tessarel::cad::ObjectAccess::setErased(beam, true); }},
            {"and taken off", [&] { tessarel::cad::ObjectAccess::setErased(beam, false); }},
            {"layer added in an undo group while its table was open for write before",
             [&] {
                 // The table is opened for write before the group starts and closed after it ends,
                 // so the add happens without any write open of the table inside the group. Moving
                 // either call into the group would test the plain case again.
                 AcDbLayerTable* layers = nullptr;
                 ASSERT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
                 db->startUndoGroup();
                 auto* record = new AcDbLayerTableRecord;
                 record->setName(L"TESSAREL");
                 ASSERT_EQ(layers->add(record), Acad::eOk);
                 record->close();
                 db->endUndoGroup();
                 layers->close();
             }},
            {"its undo", [&] { ASSERT_EQ(db->undo(), Acad::eOk); }},
            {"a record deleted while in the drawing",
             [&] {
                 // Opened and closed just to get at the object's address: the delete below has to
                 // meet a closed object that is still in the drawing. beam2 must not be used in
                 // any step after this one.
                 AcDbSymbolTableRecord* record = nullptr;
                 ASSERT_EQ(acdbOpenObject(record, beam2, AcDb::kForRead), Acad::eOk);
                 record->close();
                 // The log line of a stray delete is the open test's; it is kept off the output.
                 auto previous = tessarel::diag::setSink([](std::string_view) {});
                 delete record;
                 tessarel::diag::setSink(previous);
             }},
            {"model space erased", [&] { setErased(db->modelSpaceId(), true); }},
            {"model space back", [&] { setErased(scanned(db->blockTableId(), ACDB_MODEL_SPACE, true), false); }},
            {"entity appended on a layer named in another case",
             [&] {
                 // The layer is given as "beam" while the live record, beamUpper, is spelt "BEAM";
                 // the entity's layerId() has to reach that record all the same. After the append
                 // the drawing owns the entity, so it is closed and not deleted.
                 auto* e = new DbTestEntity;
                 e->setLayer(L"beam");
                 AcDbBlockTableRecord* space = nullptr;
                 ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
                 ASSERT_EQ(space->appendAcDbEntity(entity, e), Acad::eOk);
                 EXPECT_EQ(e->layerId(), scanned(db->layerTableId(), L"BEAM", false));
                 e->close();
                 space->close();
             }},
            {"its layer erased",
             [&] {
                 setErased(beamUpper, true);
                 AcDbEntity* e = nullptr;
                 ASSERT_EQ(acdbOpenObject(e, entity, AcDb::kForRead), Acad::eOk);
                 // The expected id comes from a scan for whatever name the entity gives now. beam
                 // is called "beam2" by this time, so with beamUpper erased no live layer is left
                 // that matches "beam".
                 EXPECT_EQ(e->layerId(), scanned(db->layerTableId(), e->layer(), false));
                 e->close();
             }},
        };
    };
    expectAnswersAsScanned(steps, [&]() -> AcDbDatabase& { return *db; });
}

TEST_F(SymbolLookUpTest, DrawingReadBackOrReplaced_AnswersAsAScanOfItsRecords)
{
    filertest::ScratchFolder folder;
    // Lives outside the steps because several of them use it; the last step destroys it, so the
    // next run starts without one.
    std::unique_ptr<AcDbDatabase> copy;
    AcDbDatabase* current = nullptr;
    auto steps = [&]() -> std::vector<Step> {
        // Runs at the start of each run, after the driver has made a new db, and turns the
        // questions back to that one.
        current = db.get();
        return {
            {"records added and erased, saved",
             [&] {
                 // At the save the drawing has an erased "Beam" followed by a live "BEAM", so an
                 // answer that ignores erase states would pick the wrong record.
                 const AcDbObjectId beam = addRecord<AcDbLayerTableRecord>(db->layerTableId(), L"Beam");
                 addRecord<AcDbLayerTableRecord>(db->layerTableId(), L"钢筋");
                 setErased(beam, true);
                 addRecord<AcDbLayerTableRecord>(db->layerTableId(), L"BEAM");
                 ASSERT_EQ(db->saveAs(folder.wfile("a.dwg").c_str()), Acad::eOk);
             }},
            {"read into a new database",
             [&] {
                 // Made without the contents of a default drawing, since readDwgFile() supplies
                 // them.
                 copy = std::make_unique<AcDbDatabase>(false, true);
                 acdbHostApplicationServices()->setWorkingDatabase(copy.get());
                 ASSERT_EQ(copy->readDwgFile(folder.wfile("a.dwg").c_str()), Acad::eOk);
                 // From here the questions go to the copy. Two steps on, "missing" is a layer of
                 // the copy, and reading the file over it replaces the tables those answers came
                 // from.
                 current = copy.get();
             }},
            {"record added before reading over",
             [&] { addRecord<AcDbLayerTableRecord>(copy->layerTableId(), L"missing"); }},
            {"read over", [&] { ASSERT_EQ(copy->readDwgFile(folder.wfile("a.dwg").c_str()), Acad::eOk); }},
            {"the saved one asked again", [&] { current = db.get(); }},
            {"both deleted and another made",
             [&] {
                 // Ids of a database gone name nothing, whatever was asked of them before.
                 const AcDbObjectId oldLayers = copy->layerTableId();
                 // Shows that the name is found while the copy exists, so the null id further down
                 // comes from the database being gone and not from a name that was never there.
                 ASSERT_FALSE(asked(oldLayers, L"beam", false).isNull());
                 // The working database is cleared before the copy is destroyed, so the host
                 // services are not left pointing at a deleted object.
                 acdbHostApplicationServices()->setWorkingDatabase(nullptr);
                 copy.reset();
                 EXPECT_TRUE(asked(oldLayers, L"beam", false).isNull());
                 db = std::make_unique<AcDbDatabase>();
                 acdbHostApplicationServices()->setWorkingDatabase(db.get());
                 // The assignment to db destroyed the saved drawing, to which current still
                 // pointed; without this line the driver would ask a deleted database.
                 current = db.get();
             }},
        };
    };
    expectAnswersAsScanned(steps, [&]() -> AcDbDatabase& { return *current; });
    // The copy is destroyed when the test body ends, so the working database is set to the
    // fixture's own, whichever step last changed it.
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

} // namespace

// An entity appended with names given before it had a database keeps a layer and a linetype the
// drawing knows, spelt as given; for others it falls back to layer "0" and to the drawing's
// by-layer linetype where there is one: on a drawing as made and with that linetype renamed,
// erased or spelt in another case.
TEST_F(SymbolLookUpTest, AppendedEntity_KeepsKnownNamesAndFallsBackForOthers)
{
    // Each change runs on a database of its own: five drawings, five layers and eight linetypes
    // make 200 combinations, none of which sees what another did.
    const std::vector<std::pair<std::string, std::function<void()>>> drawings = {
        {"as made", [] {}},
        {"by-layer linetype renamed", [&] { rename(db->byLayerLinetype(), L"TESSAREL"); }},
        {"by-layer linetype erased", [&] { setErased(db->byLayerLinetype(), true); }},
        {"by-layer linetype in capitals", [&] { rename(db->byLayerLinetype(), L"BYLAYER"); }},
        {"a layer added, Continuous erased",
         [&] {
             addRecord<AcDbLayerTableRecord>(db->layerTableId(), L"BEAM");
             setErased(db->continuousLinetype(), true);
         }},
    };
    // A null entry means that no name is set, so the entity is appended with what it has from its
    // construction.
    const wchar_t* const layers[] = {nullptr, L"0", L"BEAM", L"beam", L"missing"};
    const wchar_t* const linetypes[] = {nullptr,      L"ByLayer", L"bylayer", L"BYLAYER", L"Continuous",
                                        L"continuous", L"ByBlock", L"missing"};
    for (const auto& [drawing, change] : drawings)
        for (const wchar_t* layer : layers)
            for (const wchar_t* linetype : linetypes) {
                db = std::make_unique<AcDbDatabase>();
                acdbHostApplicationServices()->setWorkingDatabase(nullptr); // names kept unchecked
                auto* e = new DbTestEntity;
                if (layer)
                    e->setLayer(layer);
                if (linetype)
                    e->setLinetype(linetype);
                acdbHostApplicationServices()->setWorkingDatabase(db.get());
                change();
                // Read back from the entity, so the null entries are covered too, and copied into
                // strings because the append may change the entity's names.
                const std::wstring givenLayer = e->layer(), givenLinetype = e->linetype();
                // The given spelling is expected unless the scan finds no live record. With "BEAM"
                // in the drawing, a given "beam" is found and must stay "beam".
                std::wstring layerExpected = givenLayer, linetypeExpected = givenLinetype;
                if (scanned(db->layerTableId(), givenLayer.c_str(), false).isNull())
                    withOpen<AcDbSymbolTableRecord>(scanned(db->layerTableId(), L"0", false), AcDb::kForRead,
                                                    [&](AcDbSymbolTableRecord& r) { layerExpected = r.name(); });
                // The fallback takes the record's own spelling: "missing" becomes "BYLAYER" where
                // the linetype was renamed to capitals. Where it is erased or renamed to
                // "TESSAREL", the inner scan gives a null id, nothing opens, and the given name
                // remains the expected one.
                if (scanned(db->linetypeTableId(), givenLinetype.c_str(), false).isNull())
                    withOpen<AcDbSymbolTableRecord>(scanned(db->linetypeTableId(), L"ByLayer", false),
                                                    AcDb::kForRead,
                                                    [&](AcDbSymbolTableRecord& r) { linetypeExpected = r.name(); });
                AcDbBlockTableRecord* space = nullptr;
                ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
                AcDbObjectId id;
                ASSERT_EQ(space->appendAcDbEntity(id, e), Acad::eOk);
                space->close();
                const std::string what = drawing + ", layer " + testing::PrintToString(givenLayer) + ", linetype " +
                                         testing::PrintToString(givenLinetype);
                // Compared as plain strings, so a change of case counts as a difference here,
                // unlike in the look-ups.
                EXPECT_EQ(std::wstring(e->layer()), layerExpected) << what;
                EXPECT_EQ(std::wstring(e->linetype()), linetypeExpected) << what;
                e->close();
            }
}

// An entity's layer or linetype set by id takes only a live record of that kind (a layer hidden
// only where allowed), spelt as the record is; any other id leaves the entity as it was.
TEST_F(SymbolLookUpTest, LayerOrLinetypeSetById_TakesOnlyALiveRecordOfItsKind)
{
    const AcDbObjectId beam = addRecord<AcDbLayerTableRecord>(db->layerTableId(), L"Beam");
    const AcDbObjectId erasedLayer = addRecord<AcDbLayerTableRecord>(db->layerTableId(), L"GONE");
    setErased(erasedLayer, true);
    const AcDbObjectId hidden = addRecord<AcDbLayerTableRecord>(db->layerTableId(), L"HIDDEN");
    EXPECT_TRUE(withOpen<AcDbLayerTableRecord>(hidden, AcDb::kForWrite, [](AcDbLayerTableRecord& layer) {
        EXPECT_EQ(layer.setIsHidden(true), Acad::eOk);
    }));
    const AcDbObjectId dashed = addRecord<AcDbLinetypeTableRecord>(db->linetypeTableId(), L"Dashed");
    const AcDbObjectId erasedLinetype = addRecord<AcDbLinetypeTableRecord>(db->linetypeTableId(), L"GONE");
    setErased(erasedLinetype, true);
    const AcDbObjectId regApp = addRecord<AcDbRegAppTableRecord>(db->regAppTableId(), L"TESSAREL");
    AcDbObjectId entityId;
    {
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* appended = new DbTestEntity;
        ASSERT_EQ(space->appendAcDbEntity(entityId, appended), Acad::eOk);
        appended->close();
        space->close();
    }
    // Takes in records of the right kind, live and erased, objects of other kinds and the null id.
    // Both setters below are given the whole list, so a valid layer also serves as a wrong id for
    // a linetype and the reverse.
    const std::pair<const char*, AcDbObjectId> ids[] = {
        {"layer 0", db->layerZero()},
        {"a layer", beam},
        {"an erased layer", erasedLayer},
        {"a hidden layer", hidden},
        {"Continuous", db->continuousLinetype()},
        {"ByLayer", db->byLayerLinetype()},
        {"a linetype", dashed},
        {"an erased linetype", erasedLinetype},
        {"model space", db->modelSpaceId()},
        {"a registered application", regApp},
        {"the layer table", db->layerTableId()},
        {"the named objects dictionary", db->namedObjectsDictionaryId()},
        {"an entity", entityId},
        {"no id", AcDbObjectId()},
    };
    // The name of a live record of class T behind id, or nothing.
    auto liveName = [](AcDbObjectId id, auto* kind) {
        using T = std::remove_pointer_t<decltype(kind)>;
        // The pointer argument is there for its type alone and is passed as null; it is how a
        // caller names the record class to this lambda.
        std::wstring name;
        bool found = false;
        // The erase state is tested first because withOpen() would open an erased record too. An
        // object of another class does not open as T, so found stays false for it.
        if (!id.isNull() && !id.isErased())
            found = withOpen<T>(id, AcDb::kForRead, [&](T& record) { name = record.name(); });
        return std::pair(found, name);
    };
    for (const auto& [what, id] : ids) {
        for (bool allowHidden : {false, true}) {
            DbTestEntity entity;
            // Each case starts from a new entity on "Beam", so a refused id can be seen to change
            // nothing. For beam itself the name is the same either way, and the returned status
            // alone tells the outcome.
            ASSERT_EQ(entity.setLayer(beam), Acad::eOk);
            const auto [isLayer, layerName] = liveName(id, static_cast<AcDbLayerTableRecord*>(nullptr));
            // The hidden layer is the one case that depends on allowHidden; an erased layer or
            // another kind of object is refused with either setting.
            const bool takes = isLayer && (allowHidden || id != hidden);
            EXPECT_EQ(entity.setLayer(id, true, allowHidden), takes ? Acad::eOk : Acad::eInvalidInput)
                << what << (allowHidden ? ", hidden allowed" : "");
            EXPECT_EQ(std::wstring(entity.layer()), takes ? layerName : std::wstring(L"Beam"))
                << what << (allowHidden ? ", hidden allowed" : "");
        }
        // Linetypes have no hidden setting, so this half runs once for each id, starting from
        // "Dashed".
        DbTestEntity entity;
        ASSERT_EQ(entity.setLinetype(dashed), Acad::eOk);
        const auto [isLinetype, linetypeName] = liveName(id, static_cast<AcDbLinetypeTableRecord*>(nullptr));
        EXPECT_EQ(entity.setLinetype(id), isLinetype ? Acad::eOk : Acad::eInvalidInput) << what;
        EXPECT_EQ(std::wstring(entity.linetype()), isLinetype ? linetypeName : std::wstring(L"Dashed")) << what;
    }
}
