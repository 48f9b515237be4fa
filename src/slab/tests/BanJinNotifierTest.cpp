// The slab-deletion notifier: its class, its filing, and the erasing of a slab's bars.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cad/AcDbDictionary.h"
#include "cad/AcRxClass.h"
#include "cad/AcRxDictionary.h"
#include "cad/AcedCommandLine.h"
#include "cad/AcrxAbort.h"
#include "cad/DxfFilers.h"
#include "cad/DxfText.h"
#include "cad/ValueListFiler.h"
#include "slab/BanJinNotifier.h"
#include "slab/tests/SlabFloor.h"
#include "suite/arxbase/KvFunEnt.h"

namespace {

std::string readAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class BanJinNotifierTest : public SlabFloor {
protected:
    void SetUp() override
    {
        SlabFloor::SetUp();
        CBanJinNotifier::rxInit();
        tessarel::cad::clearCommandLine();
    }

    // The notifier where drawings keep it: named-object dictionary "Ban_BanJin_Reactor", a
    // dictionary holding it under "Ban_BanJin".
    AcDbObjectId installNotifier()
    {
        AcDbDictionary* named = nullptr;
        EXPECT_EQ(database->getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
        auto* holder = new AcDbDictionary;
        AcDbObjectId holderId, notifierId;
        named->setAt(L"Ban_BanJin_Reactor", holder, holderId);
        auto* notifier = new CBanJinNotifier;
        holder->setAt(L"Ban_BanJin", notifier, notifierId);
        notifier->close();
        holder->close();
        named->close();
        return notifierId;
    }
    static void attach(AcDbObjectId slabId, AcDbObjectId notifierId)
    {
        AcDbObject* slab = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(slab, slabId, AcDb::kForWrite), Acad::eOk);
        slab->addPersistentReactor(notifierId);
        slab->close();
    }
    AcDbObjectId bar(int comId, double y)
    {
        tessarel::suite::RebarSpec spec;
        spec.kind = tessarel::suite::RebarKind::kSlabBar;
        spec.comId = comId;
        spec.at = AcGePoint3d(3000, y, 0);
        spec.outline = rect(0, 0, 6000, 6000);
        return builder->addRebar(spec);
    }
    // A bar linked both ways to the slab.
    AcDbObjectId linkedBar(int comId, AcDbObjectId slabId, double y)
    {
        const AcDbObjectId id = bar(comId, y);
        logic().SetBanOnBanJin(id, ids({slabId}));
        logic().AddBanJinToBan(slabId, id);
        return id;
    }
    static Acad::ErrorStatus erase(AcDbObjectId id) { return KvFun::ent::Erase(id); }
    static bool alive(AcDbObjectId id) { return KvFun::ent::IsObjectValid(id); }
};

TEST_F(BanJinNotifierTest, Class_RegisteredWithItsNamesAndVersions_AgainChangesNothing_UninitRemovesIt)
{
    AcRxClass* registered = CBanJinNotifier::desc();
    ASSERT_NE(registered, nullptr);
    EXPECT_STREQ(registered->name(), L"CBanJinNotifier");
    EXPECT_STREQ(registered->parentName(), L"AcDbObject");
    EXPECT_STREQ(registered->dxfName(), L"BANJINNOTIFIER");
    EXPECT_STREQ(registered->appName(), L"Tessarel");
    EXPECT_EQ(registered->proxyFlags(), 0);
    int dwg = 0, maintenance = 0;
    registered->getClassVersion(dwg, maintenance);
    EXPECT_EQ(dwg, 29);
    EXPECT_EQ(maintenance, 63);
    std::unique_ptr<AcRxObject> made(registered->create());
    ASSERT_NE(CBanJinNotifier::cast(made.get()), nullptr);
    EXPECT_EQ(made->isA(), registered);

    CBanJinNotifier::rxInit();
    EXPECT_EQ(CBanJinNotifier::desc(), registered);

    CBanJinNotifier::rxUninit();
    EXPECT_EQ(tessarel::cad::lookUpClass(L"CBanJinNotifier", nullptr), nullptr);
    EXPECT_EQ(CBanJinNotifier::desc(), nullptr);
    CBanJinNotifier::rxInit();
    EXPECT_NE(CBanJinNotifier::desc(), nullptr);
}

TEST_F(BanJinNotifierTest, Class_AnotherOfTheNameAbortsOnceRegistered_AFirstRegistrationLeavesItToTheDictionary)
{
    const auto makeForeign = [] {
        return newAcRxClass(L"CBanJinNotifier", L"AcDbObject", 0, +[]() -> AcRxObject* { return new AcDbDictionary; });
    };
    AcRxClass* own = CBanJinNotifier::desc();
    ASSERT_NE(own, nullptr);
    acrxClassDictionary->remove(L"CBanJinNotifier");
    AcRxClass* foreign = makeForeign();
    tessarel::cad::clearLastAbort();
    EXPECT_THROW(CBanJinNotifier::rxInit(), tessarel::cad::AbortError);
    EXPECT_EQ(tessarel::cad::lastAbort(), L"Class mismatch");
    deleteAcRxClass(foreign);
    acrxClassDictionary->atPut(L"CBanJinNotifier", own);

    // No check of the module's own: the class dictionary refuses a second class of the name.
    CBanJinNotifier::rxUninit();
    foreign = makeForeign();
    tessarel::cad::clearLastAbort();
    EXPECT_THROW(CBanJinNotifier::rxInit(), tessarel::cad::AbortError);
    EXPECT_EQ(tessarel::cad::lastAbort(), L"Class mismatch: CBanJinNotifier is already registered as another class");
    CBanJinNotifier::rxUninit();
    EXPECT_EQ(tessarel::cad::lookUpClass(L"CBanJinNotifier", nullptr), foreign);

    deleteAcRxClass(foreign);
    CBanJinNotifier::rxInit();
    EXPECT_NE(CBanJinNotifier::desc(), nullptr);
}

TEST_F(BanJinNotifierTest, DwgFiling_WritesVersion1AfterTheBase_ReadsItBack_RefusesALaterOne)
{
    CBanJinNotifier notifier;
    tessarel::cad::ValueListFiler out(AcDb::kFileFiler);
    ASSERT_EQ(notifier.dwgOutFields(&out), Acad::eOk);
    tessarel::cad::FiledValues values = out.takeValues();
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back().kind, tessarel::cad::FiledKind::Int16);
    EXPECT_EQ(values.back().integer, 1);

    const auto readBack = [](tessarel::cad::FiledValues filed) {
        tessarel::cad::ValueListFiler in(std::move(filed), AcDb::kFileFiler,
                                         [](AcDbHandle) { return AcDbObjectId(); });
        CBanJinNotifier back;
        return back.dwgInFields(&in);
    };
    EXPECT_EQ(readBack(values), Acad::eOk);
    for (std::int64_t later : {2, -1}) {
        values.back().integer = later;
        EXPECT_EQ(readBack(values), Acad::eMakeMeProxy) << later << " (read as unsigned)";
    }
}

TEST_F(BanJinNotifierTest, DxfFiling_SubclassAndGroup70_ReadBack_AnotherGroupSetsTheErrorAndStaysForTheNextReader)
{
    CBanJinNotifier notifier;
    tessarel::cad::DxfTextWriter out;
    ASSERT_EQ(notifier.dxfOutFields(&out), Acad::eOk);
    const std::string marker = "100\nCBanJinNotifier\n 70\n     1\n";
    ASSERT_NE(out.text().find(marker), std::string::npos) << out.text();
    ASSERT_EQ(out.text().substr(out.text().size() - marker.size()), marker);

    const auto read = [](const std::string& text, resbuf* next = nullptr, std::wstring* message = nullptr) {
        std::vector<tessarel::cad::dxf::Pair> pairs;
        int badLine = 0;
        EXPECT_TRUE(tessarel::cad::dxf::parsePairs(text, pairs, badLine));
        tessarel::cad::DxfItemReader in(pairs, 0, pairs.size());
        CBanJinNotifier back;
        const Acad::ErrorStatus es = back.dxfInFields(&in);
        if (next) {
            EXPECT_EQ(in.readItem(next), Acad::eOk);
        }
        if (message)
            *message = in.errorMessage();
        return es;
    };
    EXPECT_EQ(read(out.text()), Acad::eOk);

    std::string later = out.text();
    later.replace(later.size() - 7, 7, "     2\n");
    EXPECT_EQ(read(later), Acad::eMakeMeProxy);

    std::string other = out.text();
    other.replace(other.size() - marker.size(), marker.size(), "100\nCBanJinNotifier\n 71\n     1\n");
    resbuf next{};
    std::wstring message;
    EXPECT_EQ(read(other, &next, &message), Acad::eInvalidDxfCode);
    EXPECT_EQ(message, L"nError: expected object version group code 70");
    EXPECT_EQ(next.restype, 71) << "the item read is pushed back";
}

TEST_F(BanJinNotifierTest, DrawingWithANotifier_LoadsTheLiveClass_SavesItBackUnchanged_AndStillErases)
{
    const int comId = component(1101);
    const AcDbObjectId slabId = slab(component(401), rect(0, 0, 6000, 6000));
    const AcDbObjectId barId = linkedBar(comId, slabId, 3000);
    attach(slabId, installNotifier());
    const auto first = projectFolder / "first.dwg";
    const auto second = projectFolder / "second.dwg";
    ASSERT_EQ(database->saveAs(first.wstring().c_str()), Acad::eOk);

    auto reopened = std::make_unique<AcDbDatabase>(false, true);
    ASSERT_EQ(reopened->readDwgFile(first.wstring().c_str()), Acad::eOk);
    ASSERT_EQ(reopened->saveAs(second.wstring().c_str()), Acad::eOk);
    EXPECT_EQ(readAll(second), readAll(first));

    AcDbDictionary* named = nullptr;
    ASSERT_EQ(reopened->getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
    AcDbObjectId holderId, notifierId;
    ASSERT_EQ(named->getAt(L"Ban_BanJin_Reactor", holderId), Acad::eOk);
    named->close();
    AcDbDictionary* holder = nullptr;
    ASSERT_EQ(acdbOpenObject(holder, holderId, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(holder->getAt(L"Ban_BanJin", notifierId), Acad::eOk);
    holder->close();
    EXPECT_EQ(KvFun::ent::IsKindOf(notifierId, CBanJinNotifier::desc()), 1);

    AcDbObjectId slabThere, barThere;
    ASSERT_EQ(reopened->getAcDbObjectId(slabThere, false, slabId.handle()), Acad::eOk);
    ASSERT_EQ(reopened->getAcDbObjectId(barThere, false, barId.handle()), Acad::eOk);
    ASSERT_EQ(erase(slabThere), Acad::eOk);
    EXPECT_FALSE(alive(barThere));
    EXPECT_TRUE(alive(barId)) << "the first drawing is another";
}

TEST_F(BanJinNotifierTest, ErasingASlab_ErasesItsValidBars_PrintsOnce)
{
    const int comId = component(1101);
    const AcDbObjectId slabId = slab(component(401), rect(0, 0, 6000, 6000));
    const AcDbObjectId one = linkedBar(comId, slabId, 1000), two = linkedBar(comId, slabId, 2000),
                       gone = linkedBar(comId, slabId, 3000);
    const AcDbObjectId elsewhere = bar(comId, 4000);
    attach(slabId, installNotifier());
    ASSERT_EQ(erase(gone), Acad::eOk);
    tessarel::cad::clearCommandLine();

    ASSERT_EQ(erase(slabId), Acad::eOk);
    EXPECT_FALSE(alive(one));
    EXPECT_FALSE(alive(two));
    EXPECT_TRUE(alive(elsewhere));
    EXPECT_EQ(tessarel::cad::commandLine(), L"触发板删除操作");
}

TEST_F(BanJinNotifierTest, UndoingTheErasure_ErasesNothingMore_BarsComeBackWithTheSlab)
{
    const int comId = component(1101);
    const AcDbObjectId slabId = slab(component(401), rect(0, 0, 6000, 6000));
    const AcDbObjectId one = linkedBar(comId, slabId, 1000), two = linkedBar(comId, slabId, 2000);
    attach(slabId, installNotifier());
    database->startUndoGroup();
    ASSERT_EQ(erase(slabId), Acad::eOk);
    database->endUndoGroup();
    ASSERT_FALSE(alive(one));
    tessarel::cad::clearCommandLine();

    ASSERT_EQ(database->undo(), Acad::eOk);
    EXPECT_TRUE(alive(slabId));
    EXPECT_TRUE(alive(one));
    EXPECT_TRUE(alive(two));
    EXPECT_EQ(tessarel::cad::commandLine(), L"触发板删除操作") << "told once of the un-erase";
}

TEST_F(BanJinNotifierTest, BarMovedToAnotherSlab_SurvivesItsFormerSlabsErasure)
{
    const int comId = component(1101), slabCom = component(401);
    const AcDbObjectId former = slab(slabCom, rect(0, 0, 6000, 6000));
    const AcDbObjectId next = slab(slabCom, rect(6000, 0, 12000, 6000));
    const AcDbObjectId moved = linkedBar(comId, former, 1000), stays = linkedBar(comId, former, 2000);
    const AcDbObjectId unlinked = bar(comId, 3000);
    logic().AddBanJinToBan(former, unlinked);
    // Re-attachment relinks the moved bar and leaves it in its former slab's list.
    logic().SetBanOnBanJin(moved, ids({next}));
    logic().AddBanJinToBan(next, moved);
    attach(former, installNotifier());

    ASSERT_EQ(erase(former), Acad::eOk);
    EXPECT_TRUE(alive(moved));
    EXPECT_FALSE(alive(stays));
    EXPECT_TRUE(alive(unlinked)) << "a bar whose own list does not name the slab";
}

TEST_F(BanJinNotifierTest, GetBanJinIds_KeepsTheValidBars_ElevenWhenNone)
{
    const int comId = component(1101);
    const AcDbObjectId slabId = slab(component(401), rect(0, 0, 6000, 6000));
    const AcDbObjectId bare = slab(component(401), rect(0, 7000, 6000, 9000));
    const AcDbObjectId one = linkedBar(comId, slabId, 1000), gone = linkedBar(comId, slabId, 2000);
    ASSERT_EQ(erase(gone), Acad::eOk);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, slabId, AcDb::kForWrite), Acad::eOk);
    AcDbObjectIdArray bars;
    EXPECT_EQ(CBanJinNotifier::GetBanJinIds(object, bars), 0) << "read from the slab held open";
    object->close();
    EXPECT_EQ(bars, ids({one}));

    ASSERT_EQ(acdbOpenAcDbObject(object, bare, AcDb::kForRead), Acad::eOk);
    bars.removeAll();
    EXPECT_EQ(CBanJinNotifier::GetBanJinIds(object, bars), 11);
    object->close();
    EXPECT_TRUE(bars.isEmpty());
}

} // namespace
