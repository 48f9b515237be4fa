// The rebar selection provider as the data-transport manager asks it.
#include "ops/SelectSteelBar.h"
#include "ops/tests/RebarOpFloor.h"
#include "suite/kernel/DataTransportManager.h"
#include "suite/kernel/GjSelInfo.h"

namespace {

using tessarel::suite::RebarKind;
using SelectSteelBar = RebarOpFloor;

// Checks which entities the provider lists and in what order, that the data-transport manager
// reaches it, that its runtime class can create it, and that an info record written to a bar reads
// back the same. Listing fills two parallel arrays, entity ids and component ids, in which one
// index describes one bar. The beams drawn beside the rebar show what is left out or refused.
TEST_F(SelectSteelBar, ListsRebarAndFloorBoardBandsInDrawingOrder_Appended_NotTheBeam)
{
    const int bottom = component(1101), band = component(1107), kjl = component(101);
    const AcDbObjectId first = rebar(RebarKind::kSlabBar, bottom, square(0, 0));
    beam(kjl, {{0, 1000, 0}, {6000, 1000, 0}});
    const AcDbObjectId second = rebar(RebarKind::kFloorBoard, band, square(500, 0));
    const AcDbObjectId third = rebar(RebarKind::kSlabBar, -1, square(1000, 0)); // listed without a component

    CSelectSteelBar provider;
    AcArray<AcDbObjectId> ids;
    AcArray<int> comIds;
    // One entry is put into each array beforehand to tell appending from clearing: 1 plus the 3
    // bars gives 4, and index 0 still holds 77.
    ids.append(AcDbObjectId());
    comIds.append(77);
    EXPECT_EQ(provider.GetSteelBarIds(ids, comIds), 1);
    ASSERT_EQ(ids.length(), 4);
    ASSERT_EQ(comIds.length(), 4);
    EXPECT_EQ(ids[1], first);
    EXPECT_EQ(ids[2], second);
    EXPECT_EQ(ids[3], third);
    EXPECT_EQ(comIds[0], 77);
    EXPECT_EQ(comIds[1], bottom);
    EXPECT_EQ(comIds[2], band);
    EXPECT_EQ(comIds[3], -1);
}

TEST_F(SelectSteelBar, EmptyModelSpaceAnswers1WithNoEntries)
{
    CSelectSteelBar provider;
    AcArray<AcDbObjectId> ids;
    AcArray<int> comIds;
    // The answer is 1 here as it is with three bars listed, so it reports success and not a count.
    EXPECT_EQ(provider.GetSteelBarIds(ids, comIds), 1);
    EXPECT_EQ(ids.length(), 0);
    EXPECT_EQ(comIds.length(), 0);
}

TEST_F(SelectSteelBar, ManagersListingReachesTheRegisteredProvider)
{
    const int bottom = component(1101);
    const AcDbObjectId bar = rebar(RebarKind::kSlabBar, bottom, square(0, 0));
    CArray<CGjSelInfo*> infos;
    // The test hands the manager no provider, so the bar can only come through one that is already
    // registered.
    EXPECT_EQ(CDataTransportManager::Instance()->GetAllGj(9, infos), 1);
    ASSERT_EQ(infos.GetSize(), 1);
    EXPECT_EQ(infos[0]->GetObjId(), bar);
    EXPECT_EQ(infos[0]->GetComId(), bottom);
    EXPECT_EQ(infos[0]->GetComType(), 1101);
    // The records filled into the array are the caller's to delete.
    delete infos[0];
}

TEST_F(SelectSteelBar, RuntimeClassMakesTheProviderByName)
{
    const CRuntimeClass* cls = RUNTIME_CLASS(CSelectSteelBar);
    EXPECT_STREQ(cls->m_lpszClassName, "CSelectSteelBar");
    EXPECT_EQ(cls->m_nObjectSize, static_cast<int>(sizeof(CSelectSteelBar)));
    // MFC gives the schema 0xFFFF to classes that are not declared serializable.
    EXPECT_EQ(cls->m_wSchema, 0xFFFF);
    EXPECT_EQ(cls->m_pBaseClass, RUNTIME_CLASS(CSelect));
    // CreateObject makes the object on the heap, and the caller deletes it.
    CObject* made = cls->CreateObject();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CSelect)));
    EXPECT_EQ(made->GetRuntimeClass(), cls);
    delete made;
}

TEST_F(SelectSteelBar, InfoRecord_WrittenAndReadBack_ARefusedComponentAnswers0)
{
    const int bottom = component(1101);
    // The bar is drawn with component -1, so the id read back below can only come from the written
    // record.
    const AcDbObjectId bar = rebar(RebarKind::kSlabBar, -1, square(0, 0));
    SteelBarInfo written{bottom, L"板底筋", L"C10@150"};
    EXPECT_EQ(WriteSteelBarInfo(written, bar), 1);
    SteelBarInfo read;
    EXPECT_EQ(ReadSteelBarInfo(read, bar), 1);
    EXPECT_EQ(read.comId, bottom);
    EXPECT_EQ(read.name, CString(L"板底筋"));
    EXPECT_EQ(read.desc, CString(L"C10@150"));
    CString name;
    EXPECT_EQ(GetSteelBarInfoName(read, name), 1);
    EXPECT_EQ(name, CString(L"板底筋"));

    EXPECT_EQ(WriteSteelBarInfo(SteelBarInfo{-7, L"x", L"y"}, bar), 0) << "no component has id -7";
    // A beam is no rebar, so both reading from it and writing a record to it answer 0, even though
    // the record itself was accepted for the bar.
    const AcDbObjectIdArray kl = beam(component(101), {{0, 1000, 0}, {6000, 1000, 0}});
    EXPECT_EQ(ReadSteelBarInfo(read, kl[0]), 0);
    EXPECT_EQ(WriteSteelBarInfo(written, kl[0]), 0);
}

} // namespace
