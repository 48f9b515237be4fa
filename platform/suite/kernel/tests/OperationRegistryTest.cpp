// The operation registry and the delete command's registry: what the module registers at load,
// what it looks up by key, by component and by type, and what it takes away at unload.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>
#include <unistd.h>

#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegisterForCmd.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/project/ProjectDb.h"

namespace {

// An operation serving one component type and claiming no entity.
class TypeOp : public CGjOp {
public:
    explicit TypeOp(int comType) : m_comType(comType) {}
    int IsMyEnt(AcDbObjectId) override { return 0; }
    // Two operations made with the same type both answer for it, so a lookup by type shows which
    // of them the registry prefers.
    int IsMyComType(int comType) override { return comType == m_comType; }
    int GetSelFilter(resbuf*&) override { return 0; }

private:
    int m_comType;
};

// Keys far from the suite's, so the test owns every entry it makes; each test takes its own
// entries away again, since the registry is process-wide.
constexpr int kKeyA = 9001;
constexpr int kKeyB = 9002;
// Negative, so that keys below zero are covered as well.
constexpr int kKeyC = -9003;

AcArray<int> keysOf(std::initializer_list<int> keys)
{
    AcArray<int> out;
    for (int key : keys)
        out.append(key);
    return out;
}

// The operations are members of the fixture while the registry hands back the very pointers it was
// given. They must be taken out before the fixture is destroyed, or later tests would meet
// pointers to dead objects.
class Registry : public ::testing::Test {
protected:
    TypeOp beams{101};
    TypeOp columns{201};
    // Serves the same type as beams, to tell a replacement or a second candidate from the
    // original.
    TypeOp otherBeams{101};

    void TearDown() override
    {
        // Tries all nine pairs of operation and key. Taking away a pair that is not registered
        // does nothing, so a test need not tell what it left behind.
        for (TypeOp* op : {&beams, &columns, &otherBeams})
            for (int key : {kKeyA, kKeyB, kKeyC})
                CRegistOpSingle::UnRegistMe(key, op);
    }
};

TEST_F(Registry, GetMe_AnswersTheRegisteredOperationAndZeroWithOutputUntouchedWhenAbsent)
{
    EXPECT_EQ(CRegistOpSingle::RegistMe(kKeyA, &beams), 1);
    CGjOp* op = nullptr;
    EXPECT_EQ(CRegistOpSingle::GetMe(kKeyA, op), 1);
    EXPECT_EQ(op, &beams);

    // Preset to a real operation, so that a lookup which clears its output on failure would be
    // noticed.
    CGjOp* untouched = &columns;
    EXPECT_EQ(CRegistOpSingle::GetMe(kKeyB, untouched), 0);
    EXPECT_EQ(untouched, &columns);
}


TEST_F(Registry, Version_ChangesWithEveryRegistrationAndRemovalOnly)
{
    struct Step {
        const char* what;
        std::function<int()> act;
        bool changes;
    };
    // The steps build on each other and must keep their order. After the third, key A holds
    // otherBeams, so taking away beams changes nothing and taking away otherBeams does.
    // Registering the same operation again counts as a change too.
    const Step steps[] = {
        {"register", [&] { return CRegistOpSingle::RegistMe(kKeyA, &beams); }, true},
        {"register another key", [&] { return CRegistOpSingle::RegistMe(kKeyB, &columns); }, true},
        {"replace under a key", [&] { return CRegistOpSingle::RegistMe(kKeyA, &otherBeams); }, true},
        {"register the same again", [&] { return CRegistOpSingle::RegistMe(kKeyA, &otherBeams); }, true},
        {"register null", [&] { return CRegistOpSingle::RegistMe(kKeyC, nullptr); }, false},
        {"look up", [&] { CGjOp* op = nullptr; return CRegistOpSingle::GetMe(kKeyA, op); }, false},
        {"take away what the key does not hold", [&] { return CRegistOpSingle::UnRegistMe(kKeyA, &beams); }, false},
        {"take away", [&] { return CRegistOpSingle::UnRegistMe(kKeyA, &otherBeams); }, true},
        {"take away again", [&] { return CRegistOpSingle::UnRegistMe(kKeyA, &otherBeams); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const std::uint64_t before = CRegistOpSingle::Version();
        step.act();
        // Only a difference is asked for, not a step of one, so callers may compare versions for
        // equality but not count with them.
        EXPECT_EQ(step.changes, CRegistOpSingle::Version() != before);
    }
}
TEST_F(Registry, NullOperation_RegistersNothingAndUnregistersNothing)
{
    EXPECT_EQ(CRegistOpSingle::RegistMe(kKeyA, nullptr), 0);
    CGjOp* op = nullptr;
    EXPECT_EQ(CRegistOpSingle::GetMe(kKeyA, op), 0);

    CRegistOpSingle::RegistMe(kKeyA, &beams);
    // A null does not act as a wildcard: the key still holds its operation afterwards.
    EXPECT_EQ(CRegistOpSingle::UnRegistMe(kKeyA, nullptr), 0);
    EXPECT_EQ(CRegistOpSingle::GetMe(kKeyA, op), 1);
}

TEST_F(Registry, UnRegistMe_TakesAwayOnlyTheOperationTheKeyHolds)
{
    CRegistOpSingle::RegistMe(kKeyA, &beams);
    // Key and operation must match as a pair. A wrong operation under a held key and a right one
    // under a free key are both refused, and the entry stays.
    EXPECT_EQ(CRegistOpSingle::UnRegistMe(kKeyA, &columns), 0);
    EXPECT_EQ(CRegistOpSingle::UnRegistMe(kKeyB, &beams), 0);
    CGjOp* op = nullptr;
    EXPECT_EQ(CRegistOpSingle::GetMe(kKeyA, op), 1);

    EXPECT_EQ(CRegistOpSingle::UnRegistMe(kKeyA, &beams), 1);
    EXPECT_EQ(CRegistOpSingle::GetMe(kKeyA, op), 0);
    EXPECT_EQ(CRegistOpSingle::UnRegistMe(kKeyA, &beams), 0);
}

TEST_F(Registry, RegistMe_OnARegisteredKeyReplacesTheOperationInItsPlace)
{
    CRegistOpSingle::RegistMe(kKeyA, &beams);
    CRegistOpSingle::RegistMe(kKeyB, &columns);
    CRegistOpSingle::RegistMe(kKeyA, &otherBeams);

    AcArray<CGjOp*> ops;
    CRegistOpSingle::GetMe(keysOf({kKeyA, kKeyB}), ops);
    ASSERT_EQ(ops.length(), 2);
    EXPECT_EQ(ops[0], &otherBeams);
    EXPECT_EQ(ops[1], &columns);
    int key = 0;
    // The replaced operation is gone from the reverse lookup too, so no key answers for it any
    // more.
    EXPECT_EQ(CRegistOpSingle::GetOpType(&beams, key), 0);
}

TEST_F(Registry, GetMeOfKeys_AppendsInTheKeysOrderSkippingUnregisteredOnes)
{
    CRegistOpSingle::RegistMe(kKeyA, &beams);
    CRegistOpSingle::RegistMe(kKeyC, &columns);

    AcArray<CGjOp*> ops;
    // An entry already in the array shows that results are appended: the two found come after it
    // and make three.
    ops.append(&otherBeams);
    // The keys are asked for in the opposite order to their registration, so the result tells the
    // one order from the other.
    EXPECT_EQ(CRegistOpSingle::GetMe(keysOf({kKeyC, kKeyA}), ops), 1);
    ASSERT_EQ(ops.length(), 3);
    EXPECT_EQ(ops[1], &columns);
    EXPECT_EQ(ops[2], &beams);

    AcArray<CGjOp*> partial;
    // One missing key makes the answer 0, yet the operation that was found is still appended. A
    // caller must not take 0 to mean that the array was left alone.
    EXPECT_EQ(CRegistOpSingle::GetMe(keysOf({kKeyB, kKeyA}), partial), 0);
    ASSERT_EQ(partial.length(), 1);
    EXPECT_EQ(partial[0], &beams);
}

TEST_F(Registry, GetOpType_AnswersTheKeyOfARegisteredOperationOnly)
{
    CRegistOpSingle::RegistMe(kKeyC, &columns);
    int key = 7;
    EXPECT_EQ(CRegistOpSingle::GetOpType(&columns, key), 1);
    EXPECT_EQ(key, kKeyC);
    // Set back to 7 after the successful lookup, so the last check shows that neither the unknown
    // operation nor the null wrote to it.
    key = 7;
    EXPECT_EQ(CRegistOpSingle::GetOpType(&beams, key), 0);
    EXPECT_EQ(CRegistOpSingle::GetOpType(nullptr, key), 0);
    EXPECT_EQ(key, 7);
}

TEST_F(Registry, GetMeByComType_AnswersTheFirstRegisteredOperationServingTheType)
{
    CRegistOpSingle::RegistMe(kKeyA, &columns);
    CRegistOpSingle::RegistMe(kKeyB, &beams);
    // The lowest key of the three, registered last: beams still wins for type 101, so the order of
    // registration decides and not the order of keys. This relies on no earlier entry in the
    // process serving 101 or 201.
    CRegistOpSingle::RegistMe(kKeyC, &otherBeams);

    CGjOp* op = nullptr;
    EXPECT_EQ(CRegistOpSingle::GetMeByComType(101, op), 1);
    EXPECT_EQ(op, &beams);
    EXPECT_EQ(CRegistOpSingle::GetMeByComType(201, op), 1);
    EXPECT_EQ(op, &columns);
    // A type nobody serves leaves the output as the previous lookup set it.
    EXPECT_EQ(CRegistOpSingle::GetMeByComType(99999, op), 0);
    EXPECT_EQ(op, &columns);
}

TEST_F(Registry, AllKeysAndOps_ListedInOrderOfRegistration)
{
    // The order B, C, A is neither ascending nor descending by key, so a registry that sorted its
    // keys would fail.
    CRegistOpSingle::RegistMe(kKeyB, &columns);
    CRegistOpSingle::RegistMe(kKeyC, &otherBeams);
    CRegistOpSingle::RegistMe(kKeyA, &beams);

    AcArray<int> keys;
    AcArray<CGjOp*> ops;
    CRegistOpSingle::GetAllKeys(keys);
    CRegistOpSingle::GetAllOps(ops);
    ASSERT_EQ(keys.length(), ops.length());
    std::vector<int> ours;
    std::vector<CGjOp*> ourOps;
    // Other entries may be registered in the same process, so only the test's own keys are picked
    // out. Index i must mean the same entry in both arrays, hence the check of their lengths
    // first.
    for (int i = 0; i < keys.length(); ++i)
        if (keys[i] == kKeyA || keys[i] == kKeyB || keys[i] == kKeyC) {
            ours.push_back(keys[i]);
            ourOps.push_back(ops[i]);
        }
    EXPECT_EQ(ours, (std::vector<int>{kKeyB, kKeyC, kKeyA}));
    EXPECT_EQ(ourOps, (std::vector<CGjOp*>{&columns, &otherBeams, &beams}));
}

class RegistryWithProject : public Registry {
protected:
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("tessarel-registry-" + std::to_string(::getpid()));
    int beamCom = 0;

    void SetUp() override
    {
        // Clears what an earlier run with the same process id may have left.
        std::filesystem::remove_all(dir);
        auto& db = tessarel::suite::createProject(dir);
        const int floor = db.addFloor({0, L"第1层", 1, 3000, 0, 1, 1, L"F1.dwg"});
        // Type 101 is the one beams serves; the id returned is what the test looks up.
        beamCom = db.addComponent({0, 101, floor, L"KL1", L""});
    }
    void TearDown() override
    {
        // The project is closed before its directory is removed. The base TearDown has to be
        // called by name, since this override replaces it and the registry entries would otherwise
        // remain.
        tessarel::suite::closeProject();
        std::filesystem::remove_all(dir);
        Registry::TearDown();
    }
};

TEST_F(RegistryWithProject, GetMeByComId_FindsTheOperationOfTheComponentsType)
{
    CRegistOpSingle::RegistMe(kKeyA, &columns);
    CRegistOpSingle::RegistMe(kKeyB, &beams);

    CGjOp* op = nullptr;
    EXPECT_EQ(CRegistOpSingle::GetMeByComId(beamCom, op), 1);
    EXPECT_EQ(op, &beams);
    CGjOp* untouched = &columns;
    // The project holds a single component, so this id belongs to none and the output stays as it
    // was.
    EXPECT_EQ(CRegistOpSingle::GetMeByComId(beamCom + 1000, untouched), 0);
    EXPECT_EQ(untouched, &columns);
}

TEST(DeleteCmdRegistry, RegistersOnceInOrderAndRefusesNull)
{
    // Local objects in a plain test without a TearDown, so both are taken out of the registry by
    // hand before they go out of scope.
    TypeOp first{1};
    TypeOp second{2};
    EXPECT_EQ(CRegisterForCmd::RegistForDeletCmd(nullptr), 0);
    EXPECT_EQ(CRegisterForCmd::RegistForDeletCmd(&first), 1);
    EXPECT_EQ(CRegisterForCmd::RegistForDeletCmd(&second), 1);
    // The second attempt is refused and does not move the entry: first still comes before second
    // in the list below.
    EXPECT_EQ(CRegisterForCmd::RegistForDeletCmd(&first), 0);
    EXPECT_TRUE(CRegisterForCmd::IsRegistForDeleteCmd(&first));

    AcArray<CGjOp*> ops;
    CRegisterForCmd::GetDeleteCmdOps(ops);
    std::vector<CGjOp*> ours;
    for (int i = 0; i < ops.length(); ++i)
        if (ops[i] == &first || ops[i] == &second)
            ours.push_back(ops[i]);
    EXPECT_EQ(ours, (std::vector<CGjOp*>{&first, &second}));

    EXPECT_EQ(CRegisterForCmd::UnRegistForDeleteCmd(&first), 1);
    EXPECT_EQ(CRegisterForCmd::UnRegistForDeleteCmd(&first), 0);
    EXPECT_EQ(CRegisterForCmd::UnRegistForDeleteCmd(nullptr), 0);
    EXPECT_FALSE(CRegisterForCmd::IsRegistForDeleteCmd(&first));
    // Checks that removing first left second in place, and also leaves the registry without
    // pointers to these locals.
    EXPECT_EQ(CRegisterForCmd::UnRegistForDeleteCmd(&second), 1);
}

} // namespace
