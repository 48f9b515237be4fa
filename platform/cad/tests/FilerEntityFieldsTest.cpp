// What every object and entity files of its own (reactors, extension dictionary, extended data,
// layer, linetype, colour, visibility) is the same values through every filer: the values a value
// list keeps, what the undo record's filer packs of them, the drawing file's text of them; and
// reading them back off the drawing file's tape leaves what reading them off a value list leaves,
// whole and cut short at every value.
#include "DbTestFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FilerTestSupport.h"
#include "cad/AcDbXrecord.h"
#include "cad/AdsDb.h"
#include "cad/AdsRb.h"
#include "cad/DrawingFileFiler.h"
#include "cad/FiledValueJson.h"
#include "cad/FiledValuePacking.h"
#include "cad/PackingFiler.h"
#include "cad/RbChainFiling.h"
#include "cad/ValueListFiler.h"
#include "cad/ValueTape.h"
#include "cad/ValueTapeFiler.h"

namespace {

using tessarel::cad::FiledValue;
using tessarel::cad::FiledValues;
using tessarel::cad::ValueListFiler;

// The values an object files, stated value by value as the filing is written down: the reactors'
// count and ids, the extension dictionary, the extended data chain, then an entity's layer,
// linetype, colour and visibility, then the test entity's value.
FiledValues statedValues(const AcDbObject& object)
{
    ValueListFiler f(AcDb::kFileFiler);
    const AcDbObjectIdArray& reactors = object.persistentReactorIds();
    f.writeInt32(reactors.length());
    for (int i = 0; i < reactors.length(); ++i)
        f.writeSoftPointerId(reactors[i]);
    f.writeHardOwnershipId(object.extensionDictionary());
    resbuf* xdata = object.xData();
    tessarel::cad::writeRbChain(&f, xdata);
    acutRelRb(xdata);
    if (const auto* entity = AcDbEntity::cast(&object)) {
        f.writeString(entity->layer());
        f.writeString(entity->linetype());
        f.writeUInt16(entity->colorIndex());
        f.writeInt16(static_cast<Adesk::Int16>(entity->visibility()));
    }
    if (const auto* test = DbTestEntity::cast(&object))
        f.writeDouble(test->value());
    if (const auto* record = AcDbXrecord::cast(&object)) {
        resbuf* data = nullptr;
        record->rbChain(&data);
        tessarel::cad::writeRbChain(&f, data);
        acutRelRb(data);
    }
    return f.takeValues();
}

std::string textOf(const FiledValues& values)
{
    std::string text;
    for (const FiledValue& v : values) {
        if (!text.empty())
            text += ',';
        tessarel::cad::appendFiledValueJson(v, text);
    }
    return text;
}

class FilerEntityFieldsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ASSERT_EQ(filertest::addLayer(db.get(), L"梁"), Acad::eOk);
        ASSERT_EQ(acdbRegApp(L"KVDATA"), RTNORM);
    }

    AcDbObject* openForWrite(AcDbObjectId id)
    {
        AcDbObject* object = nullptr;
        EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
        return object;
    }

    AcDbObjectId addXrecord()
    {
        auto* record = new AcDbXrecord;
        resbuf* data = acutBuildList(1, L"记录", 40, 2.5, 0);
        EXPECT_EQ(record->setFromRbChain(*data), Acad::eOk);
        acutRelRb(data);
        AcDbObjectId id = filertest::addNamedObject(db.get(), L"FIELDS", record);
        record->close();
        return id;
    }

    AcDbObjectId resolve(AcDbHandle handle)
    {
        AcDbObjectId id;
        db->getAcDbObjectId(id, false, handle);
        return id;
    }
};

// Each case makes an object, open for write, and answers it.
using MakeCase = std::function<AcDbObject*()>;

TEST_F(FilerEntityFieldsTest, EveryFilerFilesTheStatedValuesAndTheTapeReadsAsTheList)
{
    auto entity = [this](double value) { return openForWrite(addEntity(value)); };
    const std::vector<std::pair<const char*, MakeCase>> cases = {
        {"a plain entity", [&] { return entity(1.5); }},
        {"reactors",
         [&] {
             AcDbObject* o = entity(0.0);
             o->addPersistentReactor(addEntity());
             o->addPersistentReactor(db->layerZero());
             return o;
         }},
        {"an extension dictionary",
         [&] {
             AcDbObject* o = entity(-2.0);
             EXPECT_EQ(o->createExtensionDictionary(), Acad::eOk);
             return o;
         }},
        {"extended data",
         [&] {
             AcDbObject* o = entity(3.0);
             resbuf* data = acutBuildList(1001, L"KVDATA", 1000, L"2C25", 1040, 0.125, 1070, 7, 0);
             EXPECT_EQ(o->setXData(data), Acad::eOk);
             acutRelRb(data);
             return o;
         }},
        {"layer, linetype, colour and visibility",
         [&] {
             auto* e = AcDbEntity::cast(entity(4.0));
             EXPECT_EQ(e->setLayer(L"梁"), Acad::eOk);
             EXPECT_EQ(e->setLinetype(L"ByBlock"), Acad::eOk);
             EXPECT_EQ(e->setColorIndex(3), Acad::eOk);
             EXPECT_EQ(e->setVisibility(AcDb::kInvisible), Acad::eOk);
             return e;
         }},
        {"all of them",
         [&] {
             auto* e = AcDbEntity::cast(entity(5.0));
             e->addPersistentReactor(addEntity());
             EXPECT_EQ(e->createExtensionDictionary(), Acad::eOk);
             resbuf* data = acutBuildList(1001, L"KVDATA", 1041, 1500.0, 1000, L"", 0);
             EXPECT_EQ(e->setXData(data), Acad::eOk);
             acutRelRb(data);
             EXPECT_EQ(e->setLayer(L"梁"), Acad::eOk);
             EXPECT_EQ(e->setColorIndex(0), Acad::eOk);
             return e;
         }},
        {"an object that is no entity",
         [&] {
             AcDbObject* o = openForWrite(addXrecord());
             o->addPersistentReactor(addEntity());
             resbuf* data = acutBuildList(1001, L"KVDATA", 1071, 9, 0);
             EXPECT_EQ(o->setXData(data), Acad::eOk);
             acutRelRb(data);
             return o;
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        AcDbObject* object = make();
        ASSERT_NE(object, nullptr);
        const FiledValues stated = statedValues(*object);

        ValueListFiler list(AcDb::kFileFiler);
        EXPECT_EQ(object->dwgOutFields(&list), Acad::eOk);
        EXPECT_EQ(list.values(), stated);

        tessarel::cad::PackedBytes packed;
        tessarel::cad::PackingFiler packing(packed);
        EXPECT_EQ(object->dwgOutFields(&packing), Acad::eOk);
        EXPECT_EQ(packed.take(), tessarel::cad::packFiledValues(stated));

        std::string text;
        {
            tessarel::cad::DrawingFileFiler drawing(text);
            EXPECT_EQ(object->dwgOutFields(&drawing), Acad::eOk);
        }
        EXPECT_EQ(text, textOf(stated));

        // A filer gone wrong before is written nothing and told its status back.
        for (AcDbDwgFiler* failed : std::vector<AcDbDwgFiler*>{&list, &packing}) {
            failed->setFilerStatus(Acad::eFilerError);
            EXPECT_EQ(object->dwgOutFields(failed), Acad::eFilerError);
        }
        EXPECT_EQ(list.values(), stated);
        EXPECT_EQ(packed.take(), "");
        std::string none;
        {
            tessarel::cad::DrawingFileFiler drawing(none);
            drawing.setFilerStatus(Acad::eFilerError);
            EXPECT_EQ(object->dwgOutFields(&drawing), Acad::eFilerError);
        }
        EXPECT_EQ(none, "");

        // Read back whole or cut short into the object as another of its class was before, so that
        // what a read sets and what it leaves both show: from the tape as from a list.
        std::unique_ptr<AcDbObject> other;
        if (AcDbEntity::cast(object)) {
            auto* e = new DbTestEntity;
            e->setColorIndex(7);
            e->setValue(0.25);
            other.reset(e);
        } else {
            auto* record = new AcDbXrecord;
            resbuf* data = acutBuildList(1, L"前", 0);
            EXPECT_EQ(record->setFromRbChain(*data), Acad::eOk);
            acutRelRb(data);
            other.reset(record);
        }
        const FiledValues before = statedValues(*other);
        ASSERT_NE(before, stated);
        auto resolver = [this](AcDbHandle h) { return resolve(h); };
        auto setBack = [&] {
            ValueListFiler previous(before, AcDb::kFileFiler, resolver);
            ASSERT_EQ(object->dwgInFields(&previous), Acad::eOk);
            ASSERT_EQ(statedValues(*object), before);
        };
        for (std::size_t count = 0; count <= stated.size(); ++count) {
            SCOPED_TRACE(count);
            // The first `count` values, put on a tape of their own.
            tessarel::cad::ValueTape part;
            for (std::size_t i = 0; i < count; ++i)
                part.put(stated[i]);
            setBack();
            ValueListFiler fromList(part.bytes(), count, AcDb::kFileFiler, resolver);
            const Acad::ErrorStatus listStatus = object->dwgInFields(&fromList);
            const FiledValues afterList = statedValues(*object);

            setBack();
            tessarel::cad::ValueTapeFiler fromTape(part.bytes(), count, AcDb::kFileFiler, resolver);
            EXPECT_EQ(object->dwgInFields(&fromTape), listStatus);
            EXPECT_EQ(statedValues(*object), afterList);
            EXPECT_EQ(fromTape.position(), fromList.position());
            if (count == stated.size()) {
                EXPECT_EQ(listStatus, Acad::eOk);
                EXPECT_EQ(afterList, stated);
            }
        }
        object->close();
    }
}

} // namespace
