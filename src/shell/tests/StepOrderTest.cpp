#include "ModuleFixture.h"

#include "cad/AcEdCommandStack.h"
#include "shell/TessarelApp.h"
#include "suite/arxbase/ManageKVOsnap.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/DataTransportManager.h"
#include "suite/kernel/KvCommonUIInterface.h"
#include "suite/project/CProjectVar.h"

#include <algorithm>

namespace {

using tessarel::testing::DiagCapture;

constexpr int kSupportOpKey = -5;

// What has happened so far, seen from inside one step.
struct State {
    std::string step;
    bool commands = false;
    bool selectionProvider = false;
    bool pickStyle = false;
    bool annotation = false;
    bool callbacks = false;
    bool cursor = false;
    bool catchMode = false;
    bool supportOp = false; // the built support-object operation, under its key
};

short pickStyle()
{
    resbuf value{};
    acedGetVar(L"PICKSTYLE", &value);
    return value.resval.rint;
}

State snapshot(const std::string& line)
{
    State state;
    state.step = line.substr(0, line.find(": not built yet"));
    state.commands = acedRegCmds->lookupGlobalCmd(L"KVTESTTOSTR") != nullptr;
    state.selectionProvider =
        CDataTransportManager::Exists() && !CDataTransportManager::Instance()->Registrations().empty();
    state.pickStyle = pickStyle() == 3;
    state.annotation = CProjectVar::GetYWBZConfig().distToSupportPoint == 400;
    state.callbacks = CKvCommonUIInterface::GetCallBackPickUp() != nullptr;
    state.cursor = ResizeCursor != nullptr;
    state.catchMode = CManageKVOsnap::CheckInstance() && CManageKVOsnap::Instance()->IsKVOsnap();
    CGjOp* op = nullptr;
    state.supportOp = CRegistOpSingle::GetMe(kSupportOpKey, op) && op;
    return state;
}

class StepOrderTest : public tessarel::testing::ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        resbuf value{};
        value.restype = RTSHORT;
        value.resval.rint = 2;
        acedSetVar(L"PICKSTYLE", &value);
        CProjectVar::SetYWBZConfig(0, 0, 0, 0, 0);
        ResizeCursor = nullptr;
        CManageKVOsnap::ReleaseInstance();
        KvConfig::Instance()->SetValueI(L"KVCatchMode", L"IsKVCatch", 1);
    }

    std::vector<State> record(const std::function<void()>& run)
    {
        DiagCapture capture;
        std::vector<State> states;
        capture.hook = [&states](const std::string& line) {
            if (line.find(": not built yet") != std::string::npos)
                states.push_back(snapshot(line));
        };
        run();
        return states;
    }
};

const State* find(const std::vector<State>& states, const std::string& step)
{
    auto it = std::find_if(states.begin(), states.end(),
                           [&](const State& s) { return s.step.find(step) != std::string::npos; });
    return it == states.end() ? nullptr : &*it;
}

std::vector<std::string> stepsNamed(const std::vector<State>& states, const std::vector<std::string>& names)
{
    std::vector<std::string> found;
    for (const State& state : states)
        for (const std::string& name : names)
            if (state.step.find(name) != std::string::npos)
                found.push_back(name);
    return found;
}

const std::vector<std::string> kOperations = {
    "CSteelBarOpBase_DiaoJin::", "CSteelBarOpBase_ZJGJ::", "CSteelBarOpBase_DiJin::", "CSteelBarOpBase_MJ::",
    "CSteelBarOpBase_KBFJ::", "CSteelBarOpBase_SCSX::", "CSteelBarOpBase_WDJ::", "CSteelBarOpBase_ZZJ::",
    "CSteelBarOpBase_LCBD::", "CSteelBarOpBase_CJ::", "CSteelBarOpBase_FSJ::", "CSteelBarOpBase_FBDJ::",
    "CSteelBarOpBase_FBMJ::", "CSteelBarOpBase_FBZCJ::", "CSteelBarOpBase_FBKBFJ::", "CSteelBarOpBase_FBCJ::",
    "CSteelBarOpBase_FBFSJ::", "CSteelBarOpBase_UXFBJ::", "CSteelBarOpBase_FBZZJ::", "CSteelBarOpBase_FBLCBD::",
    "CSteelBarOpBase_BJArea::", "CSteelBarOpBase_QTJJOld::", "CKcContainOp::",
}; // with the built CLiangZZOp between the last two, seen through its key

TEST_F(StepOrderTest, Load_RunsItsStepsInOrder)
{
    std::vector<State> states = record([this] { load(); });

    EXPECT_EQ(stepsNamed(states, kOperations), kOperations);
    std::vector<std::string> marked = {"CBanJinNotifier::rxInit", "CCsSteelPline::rxInit",
                                       "CSteelBarOpBase_DiaoJin::Instance", "CKcContainOp::Instance",
                                       "AttachEditorReactor", "RegisterParmInits", "RegisterMultiViewFilter", "CKVPane::AddToStatusBar",
                                       "LoadGjCalSelect", "LoadSlCalSelect"};
    EXPECT_EQ(stepsNamed(states, marked), marked);

    const State* classes = find(states, "CCsSteelPline::rxInit");
    ASSERT_NE(classes, nullptr);
    EXPECT_FALSE(classes->commands);
    const State* operations = find(states, "CSteelBarOpBase_DiaoJin::Instance");
    ASSERT_NE(operations, nullptr);
    EXPECT_TRUE(operations->commands);
    EXPECT_TRUE(operations->selectionProvider);
    EXPECT_FALSE(operations->pickStyle);
    const State* beforeSupportOp = find(states, "CSteelBarOpBase_QTJJOld::Instance");
    ASSERT_NE(beforeSupportOp, nullptr);
    EXPECT_FALSE(beforeSupportOp->supportOp);
    const State* afterSupportOp = find(states, "CKcContainOp::Instance");
    ASSERT_NE(afterSupportOp, nullptr);
    EXPECT_TRUE(afterSupportOp->supportOp);
    const State* initialisers = find(states, "RegisterParmInits");
    ASSERT_NE(initialisers, nullptr);
    EXPECT_FALSE(initialisers->pickStyle);
    EXPECT_FALSE(initialisers->annotation);
    EXPECT_FALSE(initialisers->callbacks);
    EXPECT_FALSE(initialisers->catchMode);
    const State* filter = find(states, "RegisterMultiViewFilter");
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->pickStyle);
    EXPECT_TRUE(filter->annotation);
    EXPECT_TRUE(filter->callbacks);
    EXPECT_TRUE(filter->catchMode);
    EXPECT_TRUE(filter->cursor);
}

TEST_F(StepOrderTest, Unload_RunsItsStepsInOrder)
{
    load();
    std::vector<State> states = record([this] { unload(); });

    std::vector<std::string> released;
    for (const std::string& op : kOperations)
        released.push_back(op + "Release");
    EXPECT_EQ(stepsNamed(states, released), released);
    const State* beforeSupportOp = find(states, "CSteelBarOpBase_QTJJOld::Release");
    ASSERT_NE(beforeSupportOp, nullptr);
    EXPECT_TRUE(beforeSupportOp->supportOp);
    const State* afterSupportOp = find(states, "CKcContainOp::Release");
    ASSERT_NE(afterSupportOp, nullptr);
    EXPECT_FALSE(afterSupportOp->supportOp);
    std::vector<std::string> marked = {"FreeGjCalSelect", "FreeSlCalSelect", "CSteelBarOpBase_DiaoJin::Release",
                                       "CKcContainOp::Release", "DetachEditorReactor", "DetachDbReactor",
                                       "ReleaseParmInits", "RemoveMultiViewFilter", "RemoveCatchModePane",
                                       "RemoveMultiViewPane"};
    EXPECT_EQ(stepsNamed(states, marked), marked);

    const State* first = find(states, "FreeGjCalSelect");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->commands);
    const State* dbReactor = find(states, "DetachDbReactor");
    ASSERT_NE(dbReactor, nullptr);
    EXPECT_TRUE(dbReactor->selectionProvider);
    const State* initialisers = find(states, "ReleaseParmInits");
    ASSERT_NE(initialisers, nullptr);
    EXPECT_FALSE(initialisers->selectionProvider);
    EXPECT_TRUE(initialisers->callbacks);
    const State* filter = find(states, "RemoveMultiViewFilter");
    ASSERT_NE(filter, nullptr);
    EXPECT_FALSE(filter->callbacks);
}

} // namespace
