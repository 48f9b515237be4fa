/*
 * Checks the order in which the module's load and unload steps run, by looking at shared state
 * from inside them. record() runs a load or unload while listening to the diagnostic log and to
 * message boxes; each line or box that marks a step makes snapshot() store a State. A test then
 * looks up a step by name and checks which effects were already there and which were not. This
 * works only because SetUp first puts the shared state at values the load must change, and gives
 * it relation files that make it show a message.
 */
#include "ModuleFixture.h"

#include "calc/CalSelect.h"
#include "calc/ParmInitRegistry.h"
#include "suite/dataset/SystemFolder.h"
#include "win32/MessageBox.h"

#include "cad/AcEdCommandStack.h"
#include "cad/AcRxClass.h"
#include "reactors/AssocDbReactor.h"
#include "shell/KVPane.h"
#include "shell/TessarelApp.h"
#include "suite/arxbase/ManageKVOsnap.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/DataTransportManager.h"
#include "suite/kernel/KvCommonUIInterface.h"
#include "suite/project/CProjectVar.h"
#include "tools/MultiViewFilter.h"
#include "win32/MessageFilter.h"

#include <algorithm>
#include <fstream>

namespace {

using tessarel::testing::DiagCapture;

// The module's operation keys in the order load registers them.
const std::vector<int> kOperationKeys = {53, 63, 54, 55, 56, 57, 58, 59, 60, 61, 62, 64,
                                         65, 66, 69, 71, 72, 70, 67, 68, -4, -11, -5, -10};

int registeredOperations()
{
    // Keys are asked one by one, so operations registered by others do not count.
    int count = 0;
    for (int key : kOperationKeys) {
        CGjOp* op = nullptr;
        // GetMe runs first and fills op, which the right side of && then tests; a key counts only
        // if it is found and has an object behind it.
        count += CRegistOpSingle::GetMe(key, op) && op ? 1 : 0;
    }
    return count;
}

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
    bool multiViewFilter = false;
    bool multiViewPane = false;
    int operations = 0; // of the module's keys, how many answer an operation
    bool gjRelation = false; // the relation tables hold entries
    bool slRelation = false;
    bool notifierClass = false; // the slab-deletion notifier's class is registered
    int parmInits = 0; // registered calculation parameter initialisers
};

short pickStyle()
{
    // Zeroed first, so a failed read gives 0, which the snapshot takes as "not yet set".
    resbuf value{};
    acedGetVar(L"PICKSTYLE", &value);
    return value.resval.rint;
}

State snapshot(const std::string& line)
{
    State state;
    // Cuts the marker's ending off. A name without it is kept whole, because find then gives npos
    // and substr takes everything.
    state.step = line.substr(0, line.find(": not built yet"));
    state.commands = acedRegCmds->lookupGlobalCmd(L"KVTESTTOSTR") != nullptr;
    // Exists is asked before Instance, so a look at the state between steps does not depend on a
    // manager being there.
    state.selectionProvider =
        CDataTransportManager::Exists() && !CDataTransportManager::Instance()->Registrations().empty();
    // SetUp stores 2 and the load adds bit 1, so 3 means the step has run and kept the other bit.
    state.pickStyle = pickStyle() == 3;
    // SetUp zeroes this configuration and 400 is the default the load passes, so the value tells
    // before from after.
    state.annotation = CProjectVar::GetYWBZConfig().distToSupportPoint == 400;
    state.callbacks = CKvCommonUIInterface::GetCallBackPickUp() != nullptr;
    state.cursor = ResizeCursor != nullptr;
    // CheckInstance comes first for the same reason: SetUp releases the manager, and the snapshot
    // should find it missing until the load makes use of it.
    state.catchMode = CManageKVOsnap::CheckInstance() && CManageKVOsnap::Instance()->IsKVOsnap();
    state.multiViewFilter = tessarel::win32::hasMessageFilter(&FilterMultiViewMsg);
    state.multiViewPane = CKVMultiViewPane().GetPane() != nullptr;
    state.operations = registeredOperations();
    state.gjRelation = !GjCalSelectRelation.empty();
    state.slRelation = !SlCalSelectRelation.empty();
    state.notifierClass = tessarel::cad::lookUpClass(L"CBanJinNotifier", nullptr) != nullptr;
    state.parmInits = GetParmInitCount();
    return state;
}

class StepOrderTest : public tessarel::testing::ModuleTest {
protected:
    void SetUp() override
    {
        // The base must run first: it resets the system variables and names the settings file, so
        // it would undo or misdirect what follows.
        ModuleTest::SetUp();
        resbuf value{};
        value.restype = RTSHORT;
        value.resval.rint = 2;
        acedSetVar(L"PICKSTYLE", &value);
        CProjectVar::SetYWBZConfig(0, 0, 0, 0, 0);
        ResizeCursor = nullptr;
        CManageKVOsnap::ReleaseInstance();
        // Stored as on, since with the setting missing the load would turn the snap off and its
        // step would leave nothing to see.
        KvConfig::Instance()->SetValueI(L"KVCatchMode", L"IsKVCatch", 1);
        // Relation files that each end in a malformed entry: each load step then shows its
        // message, which tells the test where the step ran and what it had read by then.
        std::filesystem::create_directories(sysdata());
        // The good entry comes first, so the table is no longer empty when the bad line after it
        // brings up the message. In the second file it is the key that is malformed, not the
        // value.
        std::ofstream(sysdata() / "gjCalSelect.ini") << "[RELATION]\n101=201\n102=1-2-3\n";
        std::ofstream(sysdata() / "slCalSelect.ini") << "[RELATION]\n301=302\n1-2-3=5\n";
        tessarel::suite::setSystemFolder(sysdata());
    }

    void TearDown() override
    {
        // The base unloads the module, so the system folder stays in place until that is done.
        ModuleTest::TearDown();
        tessarel::suite::setSystemFolder({});
    }

    // Lies inside the test's own directory, so the base's clean-up deletes it too.
    std::filesystem::path sysdata() const { return configFile().parent_path() / "sysdata"; }

    // The hook and the observer both append to the same list, so log lines and message boxes end
    // up in the order they happened.
    std::vector<State> record(const std::function<void()>& run)
    {
        DiagCapture capture;
        std::vector<State> states;
        // The reactor steps show in the trace, the steps not built yet by their markers.
        capture.hook = [&states](const std::string& line) {
            static const std::vector<std::pair<std::string, std::string>> traced = {
                {"editor reactor added", "AttachEditorReactor"},
                {"editor reactor removed", "DetachEditorReactor"},
                {"database reactor deleted", "DetachDbReactor"},
                {"parameter initialisers registered", "RegisterParmInits"},
                {"parameter initialisers released", "ReleaseParmInits"}};
            // A trace line must match a text in the table exactly and is then stored under the
            // step's name; a marker is recognised by its ending. Other lines are passed over.
            std::string step = line;
            for (const auto& [text, name] : traced)
                if (step == text)
                    step = name;
            if (step != line || step.find(": not built yet") != std::string::npos)
                states.push_back(snapshot(step));
        };
        tessarel::diag::setVerbose(true);
        auto previous = tessarel::win32::setMessageBoxObserver([&states](const tessarel::win32::MessageBoxRecord& box) {
            if (box.text.find(L"gjCalSelect.ini") != std::wstring::npos)
                states.push_back(snapshot("LoadGjCalSelect"));
            else if (box.text.find(L"slCalSelect.ini") != std::wstring::npos)
                states.push_back(snapshot("LoadSlCalSelect"));
        });
        // Failed assertions inside load() or unload() return and do not throw, so the two settings
        // below are still put back.
        run();
        tessarel::diag::setVerbose(false);
        tessarel::win32::setMessageBoxObserver(previous);
        return states;
    }
};

// Gives the first state whose name contains the text, or null. The pointer leads into the vector,
// so the vector must outlive it and stay unchanged.
const State* find(const std::vector<State>& states, const std::string& step)
{
    auto it = std::find_if(states.begin(), states.end(),
                           [&](const State& s) { return s.step.find(step) != std::string::npos; });
    return it == states.end() ? nullptr : &*it;
}

// Lists the matches in the order they happened, repeats included. Comparing the result with the
// expected names therefore checks the order, that no step is missing and that none ran twice.
std::vector<std::string> stepsNamed(const std::vector<State>& states, const std::vector<std::string>& names)
{
    std::vector<std::string> found;
    for (const State& state : states)
        for (const std::string& name : names)
            if (state.step.find(name) != std::string::npos)
                found.push_back(name);
    return found;
}

TEST_F(StepOrderTest, Load_RunsItsStepsInOrder)
{
    std::vector<State> states = record([this] { load(); });

    std::vector<std::string> marked = {"AttachEditorReactor", "RegisterParmInits", "LoadGjCalSelect",
                                       "LoadSlCalSelect"};
    EXPECT_EQ(stepsNamed(states, marked), marked);

    const State* reactor = find(states, "AttachEditorReactor");
    ASSERT_NE(reactor, nullptr);
    EXPECT_TRUE(reactor->commands);
    EXPECT_TRUE(reactor->notifierClass);
    EXPECT_TRUE(reactor->selectionProvider);
    // All the keys in kOperationKeys, so every operation is registered before the reactor is
    // attached.
    EXPECT_EQ(reactor->operations, 24);
    // Still 2 here: the settings are applied later than the registrations.
    EXPECT_FALSE(reactor->pickStyle);
    EXPECT_EQ(reactor->parmInits, 0);
    // The registry may hold keys from elsewhere, so the list is cut down to the module's own
    // before the order is compared.
    AcArray<int> keys;
    CRegistOpSingle::GetAllKeys(keys);
    std::vector<int> ours;
    for (int i = 0; i < keys.length(); ++i)
        if (std::find(kOperationKeys.begin(), kOperationKeys.end(), keys[i]) != kOperationKeys.end())
            ours.push_back(keys[i]);
    EXPECT_EQ(ours, kOperationKeys);
    const State* initialisers = find(states, "RegisterParmInits");
    ASSERT_NE(initialisers, nullptr);
    // None at the reactor step and 35 here: the trace line is written once they are all in.
    EXPECT_EQ(initialisers->parmInits, 35);
    EXPECT_FALSE(initialisers->pickStyle);
    EXPECT_FALSE(initialisers->annotation);
    EXPECT_FALSE(initialisers->callbacks);
    EXPECT_FALSE(initialisers->catchMode);
    EXPECT_FALSE(initialisers->cursor);
    EXPECT_FALSE(initialisers->multiViewFilter);
    EXPECT_FALSE(initialisers->multiViewPane);
    // Settings, cursor, filter and pane come before the relation files.
    const State* gjFile = find(states, "LoadGjCalSelect");
    ASSERT_NE(gjFile, nullptr);
    EXPECT_TRUE(gjFile->pickStyle);
    EXPECT_TRUE(gjFile->annotation);
    EXPECT_TRUE(gjFile->callbacks);
    EXPECT_TRUE(gjFile->catchMode);
    EXPECT_TRUE(gjFile->cursor);
    EXPECT_TRUE(gjFile->multiViewFilter);
    EXPECT_TRUE(gjFile->multiViewPane);
    // The first table has its good entry while the second is still empty, so the files are read
    // one after the other and not together.
    EXPECT_TRUE(gjFile->gjRelation);
    EXPECT_FALSE(gjFile->slRelation);
    const State* slFile = find(states, "LoadSlCalSelect");
    ASSERT_NE(slFile, nullptr);
    EXPECT_TRUE(slFile->gjRelation);
    EXPECT_TRUE(slFile->slRelation);
}

TEST_F(StepOrderTest, Unload_RunsItsStepsInOrder)
{
    load();
    AttachDbReactor(nullptr); // as a sibling module would, so that unload has one to delete
    // Without entries to begin with, finding the tables empty during the unload would prove
    // nothing.
    ASSERT_FALSE(GjCalSelectRelation.empty());
    ASSERT_FALSE(SlCalSelectRelation.empty());
    std::vector<State> states = record([this] { unload(); });

    // The relation tables are freed before the rebar operations are released.
    std::vector<std::string> marked = {"DetachEditorReactor",
                                       "DetachDbReactor", "ReleaseParmInits"};
    EXPECT_EQ(stepsNamed(states, marked), marked);
    const State* afterRelease = find(states, "DetachEditorReactor");
    ASSERT_NE(afterRelease, nullptr);
    // The operations, commands and relation tables are gone by the time the reactor's removal is
    // logged.
    EXPECT_EQ(afterRelease->operations, 0);
    EXPECT_FALSE(afterRelease->commands);
    EXPECT_FALSE(afterRelease->gjRelation);
    EXPECT_FALSE(afterRelease->slRelation);
    EXPECT_TRUE(afterRelease->notifierClass) << "the class goes after the other unload steps";
    const State* dbReactor = find(states, "DetachDbReactor");
    ASSERT_NE(dbReactor, nullptr);
    // The provider is still there at this step and gone at the next one checked, so it is
    // withdrawn between the two. The initialisers fall from 35 to 0 over the same stretch.
    EXPECT_TRUE(dbReactor->selectionProvider);
    EXPECT_EQ(dbReactor->parmInits, 35);
    const State* initialisers = find(states, "ReleaseParmInits");
    ASSERT_NE(initialisers, nullptr);
    EXPECT_EQ(initialisers->parmInits, 0);
    EXPECT_FALSE(initialisers->selectionProvider);
    EXPECT_TRUE(initialisers->callbacks);
    // The filter and the pane go after the initialisers.
    EXPECT_TRUE(initialisers->multiViewFilter);
    EXPECT_TRUE(initialisers->multiViewPane);
    // Taken by hand once the unload has returned, because the last steps leave no line of their
    // own that record() would catch.
    const State after = snapshot("after");
    EXPECT_FALSE(after.callbacks);
    EXPECT_FALSE(after.multiViewFilter);
    EXPECT_FALSE(after.multiViewPane);
}

} // namespace
