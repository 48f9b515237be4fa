// The 24 operations as load creates and registers them and as unload withdraws them.
#include <functional>

#include "ops/KcContainOp.h"
#include "ops/LiangZZOp.h"
#include "ops/SteelBarOpBase.h"
#include "ops/tests/RebarOpFloor.h"
#include "suite/kernel/RegisterForCmd.h"

namespace {

// Checks that loading the module puts an operation behind each key of a table, that creating and
// releasing one keeps the registry and the delete command's list in step, and that unloading
// empties those keys but leaves a foreign one. The table pairs a key with a function returning the
// operation's instance. Creating an instance registers it in both places and releasing it
// withdraws it from both. The last test unloads the module and must load it again before it ends.
struct Registered {
    int key;
    std::function<CGjOp*()> instance;
};

// Built once, on first use. The entries hold functions and not pointers, so building the table
// creates no operation, and a call made after a release returns the current instance.
const std::vector<Registered>& operations()
{
    static const std::vector<Registered> all = {
        {53, [] { return CSteelBarOpBase_DiaoJin::Instance(); }}, {63, [] { return CSteelBarOpBase_ZJGJ::Instance(); }},
        {54, [] { return CSteelBarOpBase_DiJin::Instance(); }},   {55, [] { return CSteelBarOpBase_MJ::Instance(); }},
        {56, [] { return CSteelBarOpBase_KBFJ::Instance(); }},    {57, [] { return CSteelBarOpBase_SCSX::Instance(); }},
        {58, [] { return CSteelBarOpBase_WDJ::Instance(); }},     {59, [] { return CSteelBarOpBase_ZZJ::Instance(); }},
        {60, [] { return CSteelBarOpBase_LCBD::Instance(); }},    {61, [] { return CSteelBarOpBase_CJ::Instance(); }},
        {62, [] { return CSteelBarOpBase_FSJ::Instance(); }},     {64, [] { return CSteelBarOpBase_FBDJ::Instance(); }},
        {65, [] { return CSteelBarOpBase_FBMJ::Instance(); }},    {66, [] { return CSteelBarOpBase_FBZCJ::Instance(); }},
        {69, [] { return CSteelBarOpBase_FBKBFJ::Instance(); }},  {71, [] { return CSteelBarOpBase_FBCJ::Instance(); }},
        {72, [] { return CSteelBarOpBase_FBFSJ::Instance(); }},   {70, [] { return CSteelBarOpBase_UXFBJ::Instance(); }},
        {67, [] { return CSteelBarOpBase_FBZZJ::Instance(); }},   {68, [] { return CSteelBarOpBase_FBLCBD::Instance(); }},
        {-4, [] { return CSteelBarOpBase_BJArea::Instance(); }},  {-11, [] { return CSteelBarOpBase_QTJJOld::Instance(); }},
        {-5, [] { return CLiangZZOp::Instance(); }},              {-10, [] { return CKcContainOp::Instance(); }},
    };
    return all;
}

// Claims nothing: another module's operation.
class ForeignOp : public CGjOp {
public:
    int IsMyEnt(AcDbObjectId) override { return 0; }
    int IsMyComType(int) override { return 0; }
    int GetSelFilter(resbuf*&) override { return 0; }
};

// A count shows a double registration or a missed withdrawal, which the yes or no of
// IsRegistForDeleteCmd for one operation would not.
int deleteCommandOps()
{
    AcArray<CGjOp*> ops;
    CRegisterForCmd::GetDeleteCmdOps(ops);
    return ops.length();
}

using OperationLifecycle = RebarOpFloor;

TEST_F(OperationLifecycle, AfterLoad_EveryKeyAnswersItsOperation_ServedByTheDeleteCommand)
{
    for (const Registered& r : operations()) {
        // The registry is read before r.instance() is called, since that call would create and
        // register a missing operation and hide that load had not done so.
        CGjOp* registered = op(r.key);
        ASSERT_NE(registered, nullptr) << r.key;
        EXPECT_EQ(registered, r.instance()) << r.key;
        EXPECT_TRUE(CRegisterForCmd::IsRegistForDeleteCmd(registered)) << r.key;
    }
}

TEST_F(OperationLifecycle, SecondInstanceRegistersNothing_ReleaseThenInstanceRegistersANewOne)
{
    // The count after load is the baseline: a repeated Instance() leaves it alone, Release()
    // lowers it by one and the next Instance() brings it back.
    const int served = deleteCommandOps();
    CGjOp* first = CSteelBarOpBase_DiJin::Instance();
    EXPECT_EQ(CSteelBarOpBase_DiJin::Instance(), first);
    EXPECT_EQ(deleteCommandOps(), served);

    CSteelBarOpBase_DiJin::Release();
    EXPECT_EQ(op(54), nullptr);
    EXPECT_EQ(deleteCommandOps(), served - 1);
    CGjOp* second = CSteelBarOpBase_DiJin::Instance();
    EXPECT_EQ(op(54), second);
    EXPECT_TRUE(CRegisterForCmd::IsRegistForDeleteCmd(second));
    EXPECT_EQ(deleteCommandOps(), served);
}

TEST_F(OperationLifecycle, ReleaseOfAnAbsentOperationDropsNoForeignOne_UnloadWithdrawsEveryKey)
{
    // Empties key 55, so that the foreign operation can take the place and the second release has
    // no instance to withdraw.
    CSteelBarOpBase_MJ::Release();
    ForeignOp underOurKey, underItsOwn;
    CRegistOpSingle::RegistMe(55, &underOurKey);
    CRegistOpSingle::RegistMe(990, &underItsOwn);
    CRegisterForCmd::RegistForDeletCmd(&underOurKey);
    CSteelBarOpBase_MJ::Release(); // absent: its null pointer matches nothing
    EXPECT_EQ(op(55), &underOurKey);
    EXPECT_TRUE(CRegisterForCmd::IsRegistForDeleteCmd(&underOurKey));
    // Withdrawn before the unload, or the loop below would find the foreign operation under key 55
    // where it expects null.
    CRegistOpSingle::UnRegistMe(55, &underOurKey);
    CRegisterForCmd::UnRegistForDeleteCmd(&underOurKey);

    acrxEntryPoint(AcRx::kUnloadAppMsg, &appIdAnchor);
    for (const Registered& r : operations())
        EXPECT_EQ(op(r.key), nullptr) << r.key;
    // Key 990 is not in the table, and the unload has left its operation in place.
    EXPECT_EQ(op(990), &underItsOwn);
    // The foreign operation is a local object, so its pointer must leave the registry before the
    // test returns.
    CRegistOpSingle::UnRegistMe(990, &underItsOwn);
    ASSERT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, &appIdAnchor), AcRx::kRetOK); // as the fixture expects
}

} // namespace
