// Object data by model name: slots kept on the object, through save and reopen.
#include "suite/arxbase/DataOP.h"

#include "cad/AcDbDatabaseReactor.h"
#include "cad/AcDbDictionary.h"
#include "cad/AcDbXrecord.h"
#include "cad/AcGePoint3d.h"
#include "cad/AdsRb.h"
#include "cad/PackedRbChain.h"
#include "DrawingFixture.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <cwchar>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using KVData_Im::CDataOP;

class ObjectData : public DrawingTest {
protected:
    // Records of random chains on lines: each of 300 rounds stores its chain on one of eight lines,
    // whose chains name them, an erased line, no object or a handle no object has; then asks
    // ask(asked, round) of that line, the next one and a line without a record.
    template <class Ask>
    void AskRandomRecords(const wchar_t* model, unsigned seed, Ask ask);
    // The eight lines the random chains name, and the erased one.
    void MakeLinesNamed();

    std::vector<AcDbObjectId> m_named;
    AcDbObjectId m_erased;
};

namespace {

// Stores the bar as the one id of slot 1 of the record of the kind on the member.
Acad::ErrorStatus storeBar(const wchar_t* kind, AcDbObjectId member, AcDbObjectId bar, AcDbDatabase* db)
{
    CDataOP data(kind, db);
    AcDbObjectIdArray bars;
    bars.append(bar);
    data.SetObjIdArr(1, bars);
    return data.SetDataToObj(member);
}

// What the database's reactors hear, as "event class" lines.
struct EventRecorder : AcDbDatabaseReactor {
    std::vector<std::wstring> heard;
    void note(const wchar_t* event, const AcDbObject* object)
    {
        heard.push_back(std::wstring(event) + L" " + object->isA()->name());
    }
    void objectAppended(const AcDbDatabase*, const AcDbObject* object) override { note(L"appended", object); }
    void objectOpenedForModify(const AcDbDatabase*, const AcDbObject* object) override { note(L"opened", object); }
    void objectModified(const AcDbDatabase*, const AcDbObject* object) override { note(L"modified", object); }
    void objectErased(const AcDbDatabase*, const AcDbObject* object, bool) override { note(L"erased", object); }
};

} // namespace

TEST_F(ObjectData, WritesOfARecord_AreHeardAsTheirOpensOfObjectDictionaryAndRecord)
{
    AcDbObjectId beam = line(), bar = line(0, 500);
    struct Case {
        const wchar_t* model;
        std::vector<std::wstring> heard;
    };
    const Case cases[] = {
        // the object's first record makes its dictionary
        {L"LiangOfGjModel",
         {L"opened AcDbLine", L"opened AcDbDictionary", L"appended AcDbXrecord", L"modified AcDbDictionary",
          L"modified AcDbLine"}},
        // another model's record joins the dictionary
        {L"BanOfGjModel", {L"opened AcDbDictionary", L"appended AcDbXrecord", L"modified AcDbDictionary"}},
        // a record rewritten in place
        {L"LiangOfGjModel", {L"opened AcDbXrecord", L"modified AcDbXrecord"}},
    };
    EventRecorder reactor;
    db->addReactor(&reactor);
    for (const Case& c : cases) {
        reactor.heard.clear();
        EXPECT_EQ(storeBar(c.model, beam, bar, db.get()), Acad::eOk);
        EXPECT_EQ(reactor.heard, c.heard);
    }
    db->removeReactor(&reactor);
}

TEST_F(ObjectData, EverySlotKind_SurvivesSaveAndReopen)
{
    AcDbObjectId beam = line(), support = line(0, 500), bar1 = line(0, 900), bar2 = line(0, 1200);
    CDataOP data(L"LiangOfGjModel", db.get());
    AcDbObjectIdArray bars;
    bars.append(bar1);
    bars.append(bar2);
    data.SetObjIdArr(1, bars);
    data.SetObjIdArr(2, AcDbObjectIdArray());
    data.SetObjId(3, support);
    data.SetInt(15, -7);
    data.SetPoint(4, AcGePoint3d(1.5, -2.25, 3));
    data.SetDouble(5, 0.125);
    ASSERT_EQ(data.SetDataToObj(beam), Acad::eOk);

    AcDbDatabase* other = saveAndReopen();
    CDataOP back(L"LiangOfGjModel", other);
    ASSERT_EQ(back.GetDataFromObj(sameIn(other, beam)), Acad::eOk);
    AcDbObjectIdArray ids;
    ASSERT_EQ(back.GetObjIdArr(1, ids), 1);
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(ids[0], sameIn(other, bar1));
    EXPECT_EQ(ids[1], sameIn(other, bar2));
    EXPECT_EQ(ids[0].database(), other);
    ids.append(AcDbObjectId());
    EXPECT_EQ(back.GetObjIdArr(2, ids), 1);
    EXPECT_TRUE(ids.isEmpty());
    AcDbObjectId id;
    EXPECT_EQ(back.GetObjId(3, id), 1);
    EXPECT_EQ(id, sameIn(other, support));
    int n = 0;
    EXPECT_EQ(back.GetInt(15, n), 1);
    EXPECT_EQ(n, -7);
    AcGePoint3d p;
    EXPECT_EQ(back.GetPoint(4, p), 1);
    EXPECT_EQ(p, AcGePoint3d(1.5, -2.25, 3));
    double d = 0;
    EXPECT_EQ(back.GetDouble(5, d), 1);
    EXPECT_EQ(d, 0.125);
}

TEST_F(ObjectData, ReadModifyWrite_KeepsUntouchedSlotsAndOtherModels)
{
    AcDbObjectId beam = line(), support = line(0, 500), bar = line(0, 900);
    {
        CDataOP data(L"LiangOfGjModel", db.get());
        data.SetObjId(3, support);
        ASSERT_EQ(data.SetDataToObj(beam), Acad::eOk);
        CDataOP other(L"DJOfGjModel", db.get());
        other.SetObjId(1, support);
        ASSERT_EQ(other.SetDataToObj(beam), Acad::eOk);
    }
    CDataOP data(L"LiangOfGjModel", db.get());
    ASSERT_EQ(data.GetDataFromObj(beam), Acad::eOk);
    AcDbObjectIdArray bars;
    bars.append(bar);
    data.SetObjIdArr(1, bars);
    ASSERT_EQ(data.SetDataToObj(beam), Acad::eOk);

    CDataOP again(L"LiangOfGjModel", db.get());
    ASSERT_EQ(again.GetDataFromObj(beam), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(again.GetObjId(3, id), 1);
    EXPECT_EQ(id, support);
    CDataOP other(L"DJOfGjModel", db.get());
    ASSERT_EQ(other.GetDataFromObj(beam), Acad::eOk);
    EXPECT_EQ(other.GetObjId(1, id), 1);
    EXPECT_EQ(other.HasData(3), false);
}

TEST_F(ObjectData, ObjectWithoutRecord_AnswersKeyNotFoundWithNoSlots)
{
    AcDbObjectId bar = line();
    CDataOP data(L"FSJinOfGjModel", db.get());
    data.SetInt(1, 5); // a load replaces what the accessor held
    EXPECT_EQ(data.GetDataFromObj(bar), Acad::eKeyNotFound);
    EXPECT_FALSE(data.HasData(1));
    AcGePoint3d p(9, 9, 9);
    EXPECT_EQ(data.GetPoint(2, p), 0);
    EXPECT_EQ(p, AcGePoint3d(9, 9, 9));
    EXPECT_EQ(data.GetDataFromObj(AcDbObjectId()), Acad::eNullObjectId);
}

TEST_F(ObjectData, WrongKindOrRemovedSlot_ReadsAsAbsent)
{
    AcDbObjectId beam = line(), support = line(0, 500);
    CDataOP data(L"LiangOfGjModel", db.get());
    data.SetObjId(3, support);
    AcDbObjectIdArray ids;
    EXPECT_EQ(data.GetObjIdArr(3, ids), 0);
    int n = 0;
    EXPECT_EQ(data.GetInt(3, n), 0);
    EXPECT_EQ(data.RemoveData(3), 1);
    EXPECT_EQ(data.RemoveData(3), 0);
    AcDbObjectId id;
    EXPECT_EQ(data.GetObjId(3, id), 0);
    EXPECT_TRUE(id.isNull());
    ASSERT_EQ(data.SetDataToObj(beam), Acad::eOk);
    CDataOP back(L"LiangOfGjModel", db.get());
    EXPECT_EQ(back.GetDataFromObj(beam), Acad::eOk); // an empty record is still a record
    EXPECT_FALSE(back.HasData(3));
}

TEST_F(ObjectData, ErasedIdsAreKept_TheCallerFiltersThem)
{
    AcDbObjectId beam = line(), bar = line(0, 500);
    ASSERT_EQ(storeBar(L"LiangOfGjModel", beam, bar, db.get()), Acad::eOk);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, bar, AcDb::kForWrite), Acad::eOk);
    object->erase();
    object->close();
    CDataOP back(L"LiangOfGjModel", db.get());
    ASSERT_EQ(back.GetDataFromObj(beam), Acad::eOk);
    AcDbObjectIdArray ids;
    ASSERT_EQ(back.GetObjIdArr(1, ids), 1);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], bar);
    EXPECT_TRUE(ids[0].isErased());
}

TEST_F(ObjectData, StoreOnObjectOpenForWrite_AnswersTheOpenError)
{
    AcDbObjectId beam = line();
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, beam, AcDb::kForWrite), Acad::eOk);
    CDataOP data(L"LiangOfGjModel", db.get());
    data.SetInt(1, 1);
    EXPECT_EQ(data.SetDataToObj(beam), Acad::eWasOpenForWrite);
    object->close();
    EXPECT_EQ(data.SetDataToObj(beam), Acad::eOk);
}

TEST_F(ObjectData, LoadFromAnObjectHeldOpenForWrite_ReadsItsRecord_TheIdCannot)
{
    AcDbObjectId slab = line(), bar = line(0, 500);
    ASSERT_EQ(storeBar(L"BanOfGjModel", slab, bar, db.get()), Acad::eOk);

    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, slab, AcDb::kForWrite), Acad::eOk);
    CDataOP back(L"BanOfGjModel", nullptr);
    EXPECT_EQ(back.GetDataFromObj(slab), Acad::eWasOpenForWrite);
    ASSERT_EQ(back.GetDataFromObj(object), Acad::eOk);
    AcDbObjectIdArray ids;
    ASSERT_EQ(back.GetObjIdArr(1, ids), 1);
    AcDbObjectIdArray stored;
    stored.append(bar);
    EXPECT_EQ(ids, stored);
    object->close();

    EXPECT_EQ(back.GetDataFromObj(static_cast<const AcDbObject*>(nullptr)), Acad::eNullObjectPointer);
    EXPECT_FALSE(back.HasData(1));
}

namespace {

// The object's extension dictionary and its record of the model (null where there is none).
struct RecordParts {
    AcDbObjectId dictionary, record;
};
RecordParts partsOf(AcDbObjectId object, const wchar_t* model)
{
    RecordParts parts;
    AcDbObject* owner = nullptr;
    if (acdbOpenAcDbObject(owner, object, AcDb::kForRead) != Acad::eOk)
        return parts;
    parts.dictionary = owner->extensionDictionary();
    owner->close();
    AcDbDictionary* dictionary = nullptr;
    if (acdbOpenObject(dictionary, parts.dictionary, AcDb::kForRead) != Acad::eOk)
        return parts;
    dictionary->getAt(model, parts.record);
    dictionary->close();
    return parts;
}

// The record of the model on the object, made as a record write makes it, its chain then
// replaced by take(record).
template <class Take>
void storeRecord(AcDbObjectId object, const wchar_t* model, AcDbDatabase* db, Take take)
{
    CDataOP made(model, db);
    ASSERT_EQ(made.SetDataToObj(object), Acad::eOk);
    AcDbXrecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, partsOf(object, model).record, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(take(*record), Acad::eOk);
    record->close();
}

// The record of the model on the object given as a raw chain (taken).
void storeChain(AcDbObjectId object, const wchar_t* model, resbuf* chain, AcDbDatabase* db)
{
    storeRecord(object, model, db, [chain](AcDbXrecord& record) { return record.takeRbChain(chain); });
}

// A random record chain of every slot kind, slots written twice, counts past the chain's end,
// items out of place, an unknown kind, no version; its handles name one of the objects, the
// erased object, no object or a handle no object has.
resbuf* randomChain(std::mt19937& random, const std::vector<AcDbObjectId>& objects, AcDbObjectId erased)
{
    auto handleText = [&](resbuf* rb) {
        const unsigned pick = random() % 6;
        wchar_t text[17] = L"0";
        if (pick < 3)
            objects[random() % objects.size()].handle().getIntoAsciiBuffer(text, 17);
        else if (pick == 3)
            erased.handle().getIntoAsciiBuffer(text, 17);
        else if (pick == 4)
            std::wcscpy(text, L"FFFFF");
        tessarel::cad::setRbString(rb, text);
    };
    resbuf* first = nullptr;
    resbuf* last = nullptr;
    auto add = [&](short code) {
        resbuf* rb = acutNewRb(code);
        (last ? last->rbnext : first) = rb;
        last = rb;
        return rb;
    };
    if (random() % 20 != 0)
        add(70)->resval.rint = 1;
    const int slots = static_cast<int>(random() % 6);
    for (int s = 0; s < slots; ++s) {
        add(random() % 25 == 0 ? 92 : 90)->resval.rlong = static_cast<int>(random() % 4);
        const short kind = random() % 30 == 0 ? 9 : static_cast<short>(1 + random() % 5);
        add(71)->resval.rint = kind;
        switch (kind) {
        case 1: handleText(add(1005)); break;
        case 2: {
            const int count = static_cast<int>(random() % 4);
            add(random() % 25 == 0 ? 92 : 91)->resval.rlong = count;
            // The chain may end before the count's last handle.
            const int written = s + 1 == slots && random() % 4 == 0 ? count / 2 : count;
            for (int i = 0; i < written; ++i)
                handleText(add(1005));
            break;
        }
        case 3: add(92)->resval.rlong = static_cast<int>(random() % 100); break;
        case 4: add(10); break;
        case 5: add(40)->resval.rreal = 2.5; break;
        default: add(92); break;
        }
    }
    if (!first)
        add(70)->resval.rint = 1;
    return first;
}

} // namespace

void ObjectData::MakeLinesNamed()
{
    for (int i = 0; i < 8; ++i)
        m_named.push_back(line(0, 100.0 * i));
    m_erased = line(0, -100);
    AcDbObject* gone = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(gone, m_erased, AcDb::kForWrite), Acad::eOk);
    gone->erase();
    gone->close();
}

template <class Ask>
void ObjectData::AskRandomRecords(const wchar_t* model, unsigned seed, Ask ask)
{
    MakeLinesNamed();
    std::mt19937 random(seed);
    for (int round = 0; round < 300; ++round) {
        const AcDbObjectId object = m_named[round % m_named.size()];
        storeChain(object, model, randomChain(random, m_named, m_erased), db.get());
        for (const AcDbObjectId& asked : {object, m_named[(round + 1) % m_named.size()], line(0, 5000)})
            ask(asked, round);
    }
}

// One slot's id array read alone, or with another slot's in one read, answers what the whole
// record's load and the slots' getters answer: on random chains of every slot kind, slots written
// twice, counts past the chain's end, items out of place, an unknown kind, no version; on objects
// without a record or a dictionary.
TEST_F(ObjectData, OneSlotsIdArrayReadAlone_IsTheWholeRecordsSlot)
{
    const wchar_t* model = L"BanJinOfGjModel";
    int arrays = 0;
    AskRandomRecords(model, 17, [&](AcDbObjectId asked, int round) {
        for (int slot = 0; slot < 5; ++slot)
            for (AcDbDatabase* within : {db.get(), static_cast<AcDbDatabase*>(nullptr)}) {
                CDataOP whole(model, within);
                AcDbObjectIdArray expected, got;
                expected.append(m_erased); // left as it was where nothing is read
                got.append(m_erased);
                const int held = whole.GetDataFromObj(asked) == Acad::eOk ? whole.GetObjIdArr(slot, expected) : 0;
                EXPECT_EQ(CDataOP::GetObjIdArrFromObj(model, within, asked, slot, got), held)
                    << "round " << round << " slot " << slot;
                EXPECT_EQ(got, expected) << "round " << round << " slot " << slot;
                arrays += held;
                // With another slot, or the same one again, in one read.
                for (const int other : {(slot + 2) % 5, slot}) {
                    AcDbObjectIdArray otherExpected, both[2];
                    otherExpected.append(m_erased);
                    both[0].append(m_erased);
                    both[1].append(m_erased);
                    const int otherHeld = whole.GetObjIdArr(other, otherExpected);
                    EXPECT_EQ(CDataOP::GetObjIdArrsFromObj(model, within, asked, {{slot, &both[0]}, {other, &both[1]}}),
                              held + otherHeld)
                        << "round " << round << " slots " << slot << " " << other;
                    EXPECT_EQ(both[0], expected) << "round " << round << " slot " << slot;
                    EXPECT_EQ(both[1], otherExpected) << "round " << round << " slot " << other;
                }
            }
    });
    EXPECT_GT(arrays, 300) << "most rounds hold id arrays";
    AcDbObjectIdArray none;
    EXPECT_EQ(CDataOP::GetObjIdArrFromObj(model, db.get(), AcDbObjectId(), 1, none), 0);
    EXPECT_EQ(CDataOP::GetObjIdArrFromObj(L"OtherModel", db.get(), m_named[0], 1, none), 0);
    EXPECT_TRUE(none.isEmpty());
}

// Id slots read at once answer what the whole record's load and each slot's getter answer, on
// the same kinds of random chains, for two slots apart and one slot asked twice; an id whose
// slot holds no id stays as it was; an object without a record or a dictionary holds none.
TEST_F(ObjectData, IdSlotsReadAtOnce_AreTheWholeRecordsSlots)
{
    const wchar_t* model = L"DJOfGjModel";
    int ids = 0;
    AskRandomRecords(model, 23, [&](AcDbObjectId asked, int round) {
        for (int slot = 0; slot < 5; ++slot)
            for (const int other : {(slot + 2) % 5, slot})
                for (AcDbDatabase* within : {db.get(), static_cast<AcDbDatabase*>(nullptr)}) {
                    CDataOP whole(model, within);
                    AcDbObjectId expected[2] = {m_erased, m_erased}, got[2] = {m_erased, m_erased};
                    const int held = whole.GetDataFromObj(asked) == Acad::eOk
                                         ? whole.GetObjId(slot, expected[0]) + whole.GetObjId(other, expected[1])
                                         : 0;
                    EXPECT_EQ(CDataOP::GetObjIdsFromObj(model, within, asked, {{slot, &got[0]}, {other, &got[1]}}), held)
                        << "round " << round << " slots " << slot << " " << other;
                    EXPECT_EQ(got[0], expected[0]) << "round " << round << " slot " << slot;
                    EXPECT_EQ(got[1], expected[1]) << "round " << round << " slot " << other;
                    ids += held;
                }
    });
    EXPECT_GT(ids, 300) << "most rounds hold ids";
    AcDbObjectId none = m_erased;
    EXPECT_EQ(CDataOP::GetObjIdsFromObj(model, db.get(), AcDbObjectId(), {{1, &none}}), 0);
    EXPECT_EQ(CDataOP::GetObjIdsFromObj(L"OtherModel", db.get(), m_named[0], {{1, &none}}), 0);
    EXPECT_EQ(none, m_erased);
}

// Lists of slots of every length read at once, repeats and slots past the record included, answer
// slot by slot what the whole record's load answers, for ids and id arrays alike.
TEST_F(ObjectData, SlotListsOfAnyLength_ReadAsTheWholeRecordsSlots)
{
    const wchar_t* model = L"DJOfGjModel";
    const std::vector<std::vector<int>> lists = {
        {3}, {0, 4}, {4, 0, 2}, {1, 1, 3, 1}, {0, 1, 2, 3, 4}, {4, 3, 9, 2, 1, 0}, {2, 2, 2, 2, 2, 2, 2},
    };
    int held = 0;
    AskRandomRecords(model, 31, [&](AcDbObjectId asked, int round) {
        CDataOP whole(model, db.get());
        const bool loaded = whole.GetDataFromObj(asked) == Acad::eOk;
        for (const std::vector<int>& list : lists) {
            std::vector<AcDbObjectId> ids(list.size(), m_erased), idsExpected(list.size(), m_erased);
            std::vector<AcDbObjectIdArray> arrays(list.size()), arraysExpected(list.size());
            int idsHeld = 0, arraysHeld = 0;
            for (std::size_t i = 0; i < list.size(); ++i) {
                arrays[i].append(m_erased);
                arraysExpected[i].append(m_erased);
                if (loaded) {
                    idsHeld += whole.GetObjId(list[i], idsExpected[i]);
                    arraysHeld += whole.GetObjIdArr(list[i], arraysExpected[i]);
                }
            }
            // The lists go to the readers as initializer lists, so each length is spelt out.
            const auto readIds = [&](auto... at) {
                return CDataOP::GetObjIdsFromObj(model, db.get(), asked, {{list[at], &ids[at]}...});
            };
            const auto readArrays = [&](auto... at) {
                return CDataOP::GetObjIdArrsFromObj(model, db.get(), asked, {{list[at], &arrays[at]}...});
            };
            const auto byLength = [&](auto read) {
                switch (list.size()) {
                case 1: return read(0);
                case 2: return read(0, 1);
                case 3: return read(0, 1, 2);
                case 4: return read(0, 1, 2, 3);
                case 5: return read(0, 1, 2, 3, 4);
                case 6: return read(0, 1, 2, 3, 4, 5);
                default: return read(0, 1, 2, 3, 4, 5, 6);
                }
            };
            EXPECT_EQ(byLength(readIds), idsHeld) << "round " << round << " list of " << list.size();
            EXPECT_EQ(byLength(readArrays), arraysHeld) << "round " << round << " list of " << list.size();
            EXPECT_EQ(ids, idsExpected) << "round " << round << " list of " << list.size();
            EXPECT_EQ(arrays, arraysExpected) << "round " << round << " list of " << list.size();
            held += idsHeld + arraysHeld;
        }
    });
    EXPECT_GT(held, 1000) << "most rounds hold ids and id arrays";
}

namespace {

// The same chain held packed, as a record write keeps it: each item by its code's value type.
tessarel::cad::PackedRbChain packedCopy(const resbuf* chain)
{
    tessarel::cad::PackedRbChain packed;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        switch (acdbGroupCodeToType(rb->restype)) {
        case AcDb::kDwgInt16: packed.addInt16(rb->restype, rb->resval.rint); break;
        case AcDb::kDwgInt32: packed.addInt32(rb->restype, rb->resval.rlong); break;
        case AcDb::kDwgReal: packed.addReal(rb->restype, rb->resval.rreal); break;
        case AcDb::kDwg3Real: packed.addPoint(rb->restype, rb->resval.rpoint); break;
        default: packed.addText(rb->restype, rb->resval.rstring); break;
        }
    }
    return packed;
}

// The record of the model on the object, holding the chain packed.
void storePacked(AcDbObjectId object, const wchar_t* model, const resbuf* chain, AcDbDatabase* db)
{
    storeRecord(object, model, db, [chain](AcDbXrecord& record) { return record.takePacked(packedCopy(chain)); });
}

// Everything the readers answer of an object's record: the whole load's status and each slot
// through every getter, and each slot's id array and id read alone; slotsHeld counts the slots
// that held a value.
std::vector<std::wstring> readingsOf(const wchar_t* model, AcDbObjectId object, AcDbDatabase* db, int& slotsHeld)
{
    std::vector<std::wstring> readings;
    CDataOP whole(model, db);
    readings.push_back(L"load " + std::to_wstring(whole.GetDataFromObj(object)));
    for (int slot = 0; slot < 5; ++slot) {
        AcDbObjectId id, one;
        AcDbObjectIdArray ids, alone;
        int n = -1;
        AcGePoint3d p(-1, -1, -1);
        double d = -1;
        const int held[] = {whole.GetObjId(slot, id),
                            whole.GetObjIdArr(slot, ids),
                            whole.GetInt(slot, n),
                            whole.GetPoint(slot, p),
                            whole.GetDouble(slot, d),
                            CDataOP::GetObjIdArrFromObj(model, db, object, slot, alone),
                            CDataOP::GetObjIdsFromObj(model, db, object, {{slot, &one}})};
        std::wstring line = L"slot " + std::to_wstring(slot) + L" held";
        for (int h : held)
            line += L" " + std::to_wstring(h);
        line += L" id " + std::to_wstring(id.asOldId()) + L" one " + std::to_wstring(one.asOldId()) + L" ids";
        for (const AcDbObjectId& each : ids)
            line += L" " + std::to_wstring(each.asOldId());
        line += L" alone";
        for (const AcDbObjectId& each : alone)
            line += L" " + std::to_wstring(each.asOldId());
        line += L" int " + std::to_wstring(n) + L" point " + std::to_wstring(p.x) + L"," + std::to_wstring(p.y) + L"," +
                std::to_wstring(p.z) + L" double " + std::to_wstring(d);
        readings.push_back(line);
        slotsHeld += std::count(std::begin(held), std::end(held), 1);
    }
    return readings;
}

} // namespace

// A record holds its chain packed where it was written here and linked where it was read from a
// file: on random chains of every slot kind, slots written twice, counts past the chain's end,
// items out of place, an unknown kind, no version, every reader answers the two alike.
TEST_F(ObjectData, RecordsHeldPackedOrLinked_ReadAlike)
{
    const wchar_t* model = L"LiangOfGjModel";
    MakeLinesNamed();
    const AcDbObjectId linked = line(500, 0), packed = line(600, 0);
    std::mt19937 random(31);
    int slotsHeld = 0;
    for (int round = 0; round < 300; ++round) {
        resbuf* chain = randomChain(random, m_named, m_erased);
        storePacked(packed, model, chain, db.get());
        storeChain(linked, model, chain, db.get()); // takes the chain
        for (AcDbDatabase* within : {db.get(), static_cast<AcDbDatabase*>(nullptr)}) {
            const std::vector<std::wstring> want = readingsOf(model, linked, within, slotsHeld);
            int unused = 0;
            EXPECT_EQ(readingsOf(model, packed, within, unused), want) << "round " << round;
        }
    }
    EXPECT_GT(slotsHeld, 300) << "most rounds hold slots";
}

// A record read answers as opening the object, its dictionary and the record for read would:
// with any of them held open for write it finds no record (the object's own open error where the
// object is read by id), held for read it reads the record; and it leaves none of them open.
TEST_F(ObjectData, RecordReads_AnswerAsOpensForReadOfEachPart)
{
    const wchar_t* model = L"DJOfGjModel";
    const AcDbObjectId bar = line(), beam = line(0, 500);
    {
        CDataOP data(model, db.get());
        data.SetObjId(1, beam);
        AcDbObjectIdArray beams;
        beams.append(beam);
        data.SetObjIdArr(2, beams);
        ASSERT_EQ(data.SetDataToObj(bar), Acad::eOk);
    }
    const RecordParts parts = partsOf(bar, model);
    const AcDbObjectId dictionaryId = parts.dictionary, recordId = parts.record;
    ASSERT_FALSE(recordId.isNull());

    enum Part { kNone, kObject, kDictionary, kRecord };
    const struct {
        Part held;
        AcDb::OpenMode mode;
        Acad::ErrorStatus load; // of the load by id
    } cases[] = {
        {kNone, AcDb::kForRead, Acad::eOk},
        {kObject, AcDb::kForRead, Acad::eOk},
        {kObject, AcDb::kForWrite, Acad::eWasOpenForWrite},
        {kDictionary, AcDb::kForRead, Acad::eOk},
        {kDictionary, AcDb::kForWrite, Acad::eKeyNotFound},
        {kRecord, AcDb::kForRead, Acad::eOk},
        {kRecord, AcDb::kForWrite, Acad::eKeyNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "part " << c.held << " mode " << c.mode);
        AcDbObject* holding = nullptr;
        if (c.held != kNone) {
            const AcDbObjectId part = c.held == kObject ? bar : c.held == kDictionary ? dictionaryId : recordId;
            ASSERT_EQ(acdbOpenAcDbObject(holding, part, c.mode), Acad::eOk);
        }
        const bool reads = c.load == Acad::eOk;
        CDataOP whole(model, db.get());
        EXPECT_EQ(whole.GetDataFromObj(bar), c.load);
        AcDbObjectId id;
        EXPECT_EQ(whole.GetObjId(1, id), reads ? 1 : 0);
        EXPECT_EQ(id, reads ? beam : AcDbObjectId());
        AcDbObjectIdArray beams;
        EXPECT_EQ(CDataOP::GetObjIdArrFromObj(model, db.get(), bar, 2, beams), reads ? 1 : 0);
        EXPECT_EQ(beams.length(), reads ? 1 : 0);
        AcDbObjectId alone;
        EXPECT_EQ(CDataOP::GetObjIdsFromObj(model, db.get(), bar, {{1, &alone}}), reads ? 1 : 0);
        EXPECT_EQ(alone, reads ? beam : AcDbObjectId());
        if (c.held == kObject) { // read from the object held open, the record is found
            CDataOP held(model, db.get());
            EXPECT_EQ(held.GetDataFromObj(holding), Acad::eOk);
        }
        if (holding)
            holding->close();
        for (const AcDbObjectId& part : {bar, dictionaryId, recordId}) {
            AcDbObject* written = nullptr;
            EXPECT_EQ(acdbOpenAcDbObject(written, part, AcDb::kForWrite), Acad::eOk) << "left open";
            if (written)
                written->close();
        }
    }
}

namespace {

// The object's record of the model, item by item (code and value), and whether it has one.
std::vector<std::wstring> recordItems(AcDbObjectId object, const wchar_t* model)
{
    std::vector<std::wstring> items;
    AcDbXrecord* record = nullptr;
    if (acdbOpenObject(record, partsOf(object, model).record, AcDb::kForRead) != Acad::eOk)
        return {L"no record"};
    resbuf* chain = nullptr;
    EXPECT_EQ(record->rbChain(&chain), Acad::eOk);
    record->close();
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        std::wstring item = std::to_wstring(rb->restype) + L":";
        switch (acdbGroupCodeToType(rb->restype)) {
        case AcDb::kDwgInt16: item += std::to_wstring(rb->resval.rint); break;
        case AcDb::kDwgInt32: item += std::to_wstring(rb->resval.rlong); break;
        case AcDb::kDwgReal: item += std::to_wstring(std::bit_cast<std::uint64_t>(rb->resval.rreal)); break;
        case AcDb::kDwg3Real:
            for (double v : rb->resval.rpoint)
                item += std::to_wstring(std::bit_cast<std::uint64_t>(v)) + L",";
            break;
        default: item += rb->resval.rstring ? rb->resval.rstring : L"(null)"; break;
        }
        items.push_back(item);
    }
    acutRelRb(chain);
    return items;
}

} // namespace

// One id-array slot updated in place writes what the whole record's load, the slot's getter, the
// update, the setter and the store write, and is heard alike: on twin lines holding the same
// random chain (every slot kind, slots written twice, counts past the chain's end, items out of
// place, an unknown kind, no version), linked or packed, on lines without a record or a
// dictionary, with another model's record only, and erased; each slot 0 to 4, updated to a new
// list, cleared, extended or left as read.
TEST_F(ObjectData, OneIdArraySlotUpdated_WritesWhatTheWholeRecordsLoadAndStoreWrite)
{
    const wchar_t* model = L"BanJinOfGjModel";
    MakeLinesNamed();
    std::mt19937 random(47);
    EventRecorder reactor;
    db->addReactor(&reactor);
    const std::vector<std::function<void(AcDbObjectIdArray&)>> updates = {
        [&](AcDbObjectIdArray& ids) { ids = AcDbObjectIdArray(); ids.append(m_named[1]); ids.append(m_erased); },
        [](AcDbObjectIdArray& ids) { ids.removeAll(); },
        [&](AcDbObjectIdArray& ids) { ids.append(m_named[2]); },
        [](AcDbObjectIdArray&) {},
    };
    int rewritten = 0;
    for (int round = 0; round < 400; ++round) {
        const AcDbObjectId old = line(0, 10000 + round), now = line(1000, 10000 + round);
        const int form = round % 6;
        if (form < 3) {
            resbuf* chain = randomChain(random, m_named, m_erased);
            if (form == 0) {
                storeChain(old, model, chain, db.get());
                // the twin holds the same chain
                resbuf* copy = nullptr;
                AcDbXrecord* record = nullptr;
                ASSERT_EQ(acdbOpenObject(record, partsOf(old, model).record, AcDb::kForRead), Acad::eOk);
                ASSERT_EQ(record->rbChain(&copy), Acad::eOk);
                record->close();
                storeChain(now, model, copy, db.get());
            } else {
                storePacked(old, model, chain, db.get());
                storePacked(now, model, chain, db.get());
                acutRelRb(chain);
            }
        } else if (form == 3) {
            // a dictionary holding another model's record only
            for (const AcDbObjectId& id : {old, now})
                ASSERT_EQ(storeBar(L"OtherModel", id, m_named[3], db.get()), Acad::eOk);
        } else if (form == 4) {
            // erased lines, their record kept
            for (const AcDbObjectId& id : {old, now}) {
                ASSERT_EQ(storeBar(model, id, m_named[4], db.get()), Acad::eOk);
                AcDbObject* gone = nullptr;
                ASSERT_EQ(acdbOpenAcDbObject(gone, id, AcDb::kForWrite), Acad::eOk);
                gone->erase();
                gone->close();
            }
        }
        SCOPED_TRACE(round);
        ASSERT_EQ(recordItems(old, model), recordItems(now, model));
        const int slot = static_cast<int>(random() % 5);
        const auto& update = updates[random() % updates.size()];
        reactor.heard.clear();
        CDataOP whole(model, db.get());
        AcDbObjectIdArray held;
        if (whole.GetDataFromObj(old) == Acad::eOk)
            whole.GetObjIdArr(slot, held);
        update(held);
        whole.SetObjIdArr(slot, held);
        const Acad::ErrorStatus oldStatus = whole.SetDataToObj(old);
        const std::vector<std::wstring> oldHeard = reactor.heard;
        reactor.heard.clear();
        const Acad::ErrorStatus nowStatus = CDataOP::UpdateObjIdArr(model, db.get(), now, slot, update);
        EXPECT_EQ(nowStatus, oldStatus);
        EXPECT_EQ(reactor.heard, oldHeard);
        const std::vector<std::wstring> written = recordItems(now, model);
        EXPECT_EQ(written, recordItems(old, model));
        rewritten += written.size() > 3;
    }
    db->removeReactor(&reactor);
    EXPECT_GT(rewritten, 200);
}
