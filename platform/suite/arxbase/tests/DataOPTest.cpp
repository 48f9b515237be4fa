// Object data by model name: slots kept on the object, through save and reopen.
#include "suite/arxbase/DataOP.h"

#include "cad/AcDbDatabaseReactor.h"
#include "cad/AcGePoint3d.h"
#include "DrawingFixture.h"

#include <string>
#include <vector>

using KVData_Im::CDataOP;

class ObjectData : public DrawingTest {};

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
