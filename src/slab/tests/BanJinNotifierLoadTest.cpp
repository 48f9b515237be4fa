// The notifier's class at module load and unload.
#include "shell/tests/ModuleFixture.h"

#include "cad/AcDbDictionary.h"
#include "cad/AcEdCommandStack.h"
#include "cad/AcRxClass.h"
#include "slab/BanJinNotifier.h"

namespace {

class BanJinNotifierLoad : public tessarel::testing::ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        CBanJinNotifier::rxUninit();
    }
    static AcRxClass* registered() { return tessarel::cad::lookUpClass(L"CBanJinNotifier", nullptr); }
};

TEST_F(BanJinNotifierLoad, LoadRegistersTheClass_UnloadRemovesIt_ASecondLoadRegistersItAfresh)
{
    load();
    ASSERT_NE(registered(), nullptr);
    EXPECT_EQ(registered(), CBanJinNotifier::desc());
    unload();
    EXPECT_EQ(registered(), nullptr);
    load();
    EXPECT_NE(registered(), nullptr);
    EXPECT_NE(acedRegCmds->lookupGlobalCmd(L"KVTESTTOSTR"), nullptr);
}

TEST_F(BanJinNotifierLoad, AClashingClass_FailsTheLoadWithItsReport_TheHostGoesOnWithNothingRegistered)
{
    AcRxClass* foreign =
        newAcRxClass(L"CBanJinNotifier", L"AcDbObject", 0, +[]() -> AcRxObject* { return new AcDbDictionary; });
    EXPECT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, appId()), AcRx::kRetOK);
    const std::wstring report =
        L"\n模块加载失败: acrx_abort: Class mismatch: CBanJinNotifier is already registered as another class, 已卸载。";
    EXPECT_NE(tessarel::cad::commandLine().find(report), std::wstring::npos) << tessarel::cad::commandLine();
    EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"KVTESTTOSTR"), nullptr);
    EXPECT_EQ(registered(), foreign) << "the withdrawal leaves the other module's class";

    deleteAcRxClass(foreign);
    load();
    EXPECT_NE(acedRegCmds->lookupGlobalCmd(L"KVTESTTOSTR"), nullptr);
}

} // namespace
