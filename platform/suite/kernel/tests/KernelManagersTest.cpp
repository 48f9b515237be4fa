#include "suite/kernel/DataTransportManager.h"
#include "suite/kernel/GenCommandManager.h"
#include "suite/kernel/KvCommonUIInterface.h"
#include "suite/kernel/Select.h"

#include <gtest/gtest.h>

namespace {

class CountedSelect : public CSelect {
public:
    explicit CountedSelect(int& deletions) : deletions_(deletions) {}
    ~CountedSelect() override { ++deletions_; }

private:
    int& deletions_;
};

TEST(DataTransportManager, RegisterCommand_KeepsProviderAndKindInOrder_ReleaseDeletesThem)
{
    int deletions = 0;
    auto* first = new CountedSelect(deletions);
    auto* second = new CountedSelect(deletions);
    EXPECT_EQ(CDataTransportManager::Instance()->RegisterCommand(first, 9), 1);
    EXPECT_EQ(CDataTransportManager::Instance()->RegisterCommand(second, 9), 1);
    EXPECT_EQ(CDataTransportManager::Instance()->RegisterCommand(nullptr, 9), 0);

    const auto& registered = CDataTransportManager::Instance()->Registrations();
    ASSERT_EQ(registered.size(), 2u);
    EXPECT_EQ(registered[0].select, first);
    EXPECT_EQ(registered[0].kind, 9);
    EXPECT_EQ(registered[1].select, second);

    CDataTransportManager::Release();
    EXPECT_FALSE(CDataTransportManager::Exists());
    EXPECT_EQ(deletions, 2);
    CDataTransportManager::Release(); // a second release finds nothing
    EXPECT_TRUE(CDataTransportManager::Instance()->Registrations().empty());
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

CWnd* noWindow() { return nullptr; }
void noZoom() {}

TEST(KvCommonUIInterface, CallbacksAreKeptUntilWithdrawnTogether)
{
    CKvCommonUIInterface::RegistCallBackFromWnd(&noWindow);
    CKvCommonUIInterface::RegistCallBackZoom(&noZoom);
    EXPECT_EQ(CKvCommonUIInterface::GetCallBackFromWnd(), &noWindow);
    EXPECT_EQ(CKvCommonUIInterface::GetCallBackZoom(), &noZoom);
    EXPECT_EQ(CKvCommonUIInterface::GetCallBackDrawFree(), nullptr);

    CKvCommonUIInterface::UnRegistCallBackFun();
    EXPECT_EQ(CKvCommonUIInterface::GetCallBackFromWnd(), nullptr);
    EXPECT_EQ(CKvCommonUIInterface::GetCallBackZoom(), nullptr);
}

} // namespace
