/*
 * Checks the kernel's process-wide registries: the transport manager with its providers, the
 * command manager, the user interface callbacks and the private attribute routine. What is
 * registered outlives a single test, so each test releases or withdraws what it put in before it
 * ends. The provider classes stand at the top; the tests hand them to the transport manager, which
 * then owns and deletes them.
 */
#include "cad/AcDbDatabase.h"
#include "suite/kernel/DataTransportManager.h"
#include "suite/kernel/GenCommandManager.h"
#include "suite/kernel/GjSelInfo.h"
#include "suite/kernel/KvCommonUIInterface.h"
#include "suite/kernel/Select.h"
#include "suite/kernel/SubCallBack.h"

#include <gtest/gtest.h>

namespace {

// Each destruction adds one to the caller's counter, which must outlive the manager's release
// because only a reference is held.
class CountedSelect : public CSelect {
public:
    explicit CountedSelect(int& deletions) : deletions_(deletions) {}
    ~CountedSelect() override { ++deletions_; }
    int GetSteelBarIds(AcArray<AcDbObjectId>&, AcArray<int>&) override { return 1; }

private:
    int& deletions_;
};

// Lists what it was given, answering `answer`.
class ListingSelect : public CSelect {
public:
    // Ids and component ids are paired by position, so both lists should have the same length.
    ListingSelect(AcArray<AcDbObjectId> ids, AcArray<int> comIds, int answer)
        : ids_(ids), comIds_(comIds), answer_(answer) {}
    int GetSteelBarIds(AcArray<AcDbObjectId>& ids, AcArray<int>& comIds) override
    {
        // Appends without clearing, and lists its ids even when the answer is 0, which lets a test
        // see what becomes of the ids of a failing provider.
        ids.append(ids_);
        comIds.append(comIds_);
        return answer_;
    }

private:
    AcArray<AcDbObjectId> ids_;
    AcArray<int> comIds_;
    int answer_;
};

TEST(DataTransportManager, RegisterCommand_KeepsProviderAndKindInOrder_ReleaseDeletesThem)
{
    int deletions = 0;
    auto* first = new CountedSelect(deletions);
    auto* second = new CountedSelect(deletions);
    EXPECT_EQ(CDataTransportManager::Instance()->RegisterCommand(first, 9), 1);
    EXPECT_EQ(CDataTransportManager::Instance()->RegisterCommand(second, 9), 1);
    // A null provider is refused with 0 and takes no place, so the list below holds two.
    EXPECT_EQ(CDataTransportManager::Instance()->RegisterCommand(nullptr, 9), 0);

    const auto& registered = CDataTransportManager::Instance()->Registrations();
    ASSERT_EQ(registered.size(), 2u);
    EXPECT_EQ(registered[0].select, first);
    EXPECT_EQ(registered[0].kind, 9);
    EXPECT_EQ(registered[1].select, second);

    // Both providers are deleted here, so first and second must not be used after this point.
    CDataTransportManager::Release();
    EXPECT_FALSE(CDataTransportManager::Exists());
    EXPECT_EQ(deletions, 2);
    CDataTransportManager::Release(); // a second release finds nothing
    // Asking for the instance builds a new manager with nothing registered; the release after it
    // leaves none behind for the next test.
    EXPECT_TRUE(CDataTransportManager::Instance()->Registrations().empty());
    CDataTransportManager::Release();
}

TEST(DataTransportManager, GetAllGj_AsksTheProvidersOfTheKindInOrder_RecordsKeepIdAndComponent)
{
    AcDbDatabase db(true);
    // Three objects that the new database already holds, so distinct valid ids are at hand without
    // adding any entity.
    const AcDbObjectId a = db.blockTableId(), b = db.layerTableId(), c = db.modelSpaceId();
    AcArray<AcDbObjectId> first, second, other;
    first.append(a);
    first.append(b);
    second.append(c);
    other.append(c);
    AcArray<int> firstComs, secondComs;
    firstComs.append(7);
    firstComs.append(8);
    secondComs.append(9);
    CDataTransportManager* manager = CDataTransportManager::Instance();
    manager->RegisterCommand(new ListingSelect(first, firstComs, 1), 9);
    // Registered between the two of kind 9. If the kind were ignored, four records would come back
    // instead of three.
    manager->RegisterCommand(new ListingSelect(other, secondComs, 1), 3);
    manager->RegisterCommand(new ListingSelect(second, secondComs, 0), 9);

    CArray<CGjSelInfo*> infos;
    EXPECT_EQ(manager->GetAllGj(9, infos), 0); // the second provider of kind 9 failed
    // Two records from the first provider and one from the failing one: a failure changes the
    // answer but does not discard what was listed.
    ASSERT_EQ(infos.GetSize(), 3);
    EXPECT_EQ(infos[0]->GetObjId(), a);
    EXPECT_EQ(infos[0]->GetComId(), 7);
    EXPECT_EQ(infos[0]->GetComType(), -1); // no project knows the component
    EXPECT_EQ(infos[1]->GetObjId(), b);
    EXPECT_EQ(infos[2]->GetObjId(), c);
    EXPECT_EQ(infos[2]->GetComId(), 9);
    // The records belong to the caller, so they are deleted here and not by the manager's release.
    for (int i = 0; i < infos.GetSize(); ++i)
        delete infos[i];
    CDataTransportManager::Release();
}

TEST(GenCommandManager, ReleaseDeletesAndNextInstanceBuildsAnew)
{
    CGenCommandManager::Instance();
    EXPECT_TRUE(CGenCommandManager::Exists());
    CGenCommandManager::Release();
    EXPECT_FALSE(CGenCommandManager::Exists());
    CGenCommandManager::Release();
    EXPECT_NE(CGenCommandManager::Instance(), nullptr);
    CGenCommandManager::Release();
}

// Only the addresses of these two are compared; the test never calls them.
CWnd* noWindow() { return nullptr; }
void noZoom() {}

TEST(KvCommonUIInterface, CallbacksAreKeptUntilWithdrawnTogether)
{
    CKvCommonUIInterface::RegistCallBackFromWnd(&noWindow);
    CKvCommonUIInterface::RegistCallBackZoom(&noZoom);
    EXPECT_EQ(CKvCommonUIInterface::GetCallBackFromWnd(), &noWindow);
    EXPECT_EQ(CKvCommonUIInterface::GetCallBackZoom(), &noZoom);
    // This callback was never registered, so setting the others must not make it answer.
    EXPECT_EQ(CKvCommonUIInterface::GetCallBackDrawFree(), nullptr);

    CKvCommonUIInterface::UnRegistCallBackFun();
    EXPECT_EQ(CKvCommonUIInterface::GetCallBackFromWnd(), nullptr);
    EXPECT_EQ(CKvCommonUIInterface::GetCallBackZoom(), nullptr);
}

} // namespace

TEST(SubCallBackPrivateAttr, NoneUntilRegistered_TheRegisteredRoutineIsHandedOut)
{
    SubCallBack::SubLogiKernel::PrivateAttrDlgFn function = nullptr;
    EXPECT_EQ(SubCallBack::SubLogiKernel::Get_PrivateAttr_Dlg(function), 0);
    EXPECT_EQ(function, nullptr);
    // Static, so the lambda below can count without capturing anything. It is set to 0 separately
    // because a static keeps its value if the test runs again in the same process.
    static int calls;
    calls = 0;
    SubCallBack::SubLogiKernel::Set_PrivateAttr_Dlg([](const AcDbObjectIdArray&) { ++calls; });
    ASSERT_EQ(SubCallBack::SubLogiKernel::Get_PrivateAttr_Dlg(function), 1);
    function(AcDbObjectIdArray());
    EXPECT_EQ(calls, 1);
    // Registering null withdraws the routine, which also leaves the shared state as the test found
    // it.
    SubCallBack::SubLogiKernel::Set_PrivateAttr_Dlg(nullptr);
    EXPECT_EQ(SubCallBack::SubLogiKernel::Get_PrivateAttr_Dlg(function), 0);
}
