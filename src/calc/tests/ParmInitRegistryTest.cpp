// The registry of calculation parameter initialisers: what load registers, how a parameter
// reaches its initialiser, and what unload leaves.
#include "calc/ParmInitRegistry.h"

#include <memory>

#include <gtest/gtest.h>

#include "calc/GJ_LiangZZInit.h"
#include "calc/GJ_ParmInit.h"
#include "cad/AcDbObjectId.h"
#include "suite/calc/ComputeData.h"
#include "suite/calc/GJParms.h"

namespace {

// Counts its calls and its deletions.
class CountingInit : public CGJ_ParmInit {
public:
    // The counter belongs to the caller and must outlive this object, because the destructor
    // writes to it.
    explicit CountingInit(int* deleted) : m_deleted(deleted) {}
    ~CountingInit() override { ++*m_deleted; }
    int InitParm(int, AcDbDatabase*, const AcDbObjectId&, CGJ_EntParm*, CComputeData*) override
    {
        ++calls;
        // 7 is neither of the answers 0 and 1 that the registry gives by itself, so seeing it
        // proves that this initialiser's answer was passed on.
        return 7;
    }
    int calls = 0;

private:
    int* m_deleted;
};

class ParmInitRegistryTest : public ::testing::Test {
protected:
    // The registry is shared by the whole process, so it is emptied after each test; the first
    // test relies on this when it expects a count of 0.
    void TearDown() override { ReleaseParmInits(); }

    // The class defaults to the wall parameter whatever the type number, which lets a test pair a
    // type with a class that does not belong to it.
    template <class Parm = CGJ_WallParm>
    static std::unique_ptr<CGJ_EntParm> parmOf(int comType)
    {
        auto parm = std::make_unique<Parm>();
        parm->SetComtype(static_cast<std::int16_t>(comType));
        return parm;
    }

    CComputeData computeData;
    AcDbObjectId memberId;
    int deleted = 0; // outlives the registry's initialisers, which TearDown deletes
};

TEST_F(ParmInitRegistryTest, LoadRegistersTheTableAndUnloadEmptiesIt)
{
    // Nothing is registered until RegisterParmInits is called.
    EXPECT_EQ(GetParmInitCount(), 0);
    RegisterParmInits();
    EXPECT_EQ(GetParmInitCount(), 35);
    EXPECT_NE(dynamic_cast<CGJ_LiangZZInit*>(FindParmInit(1015)), nullptr);
    for (int type : {1101, 1204, 201, 204, 317, 312, 301, 309, 601, 607, 604, 1108, 1208, 1103, 1203, 507, 511,
                     1110, 1210})
        EXPECT_NE(FindParmInit(type), nullptr) << type;
    // Each type has an instance of its own.
    EXPECT_NE(FindParmInit(1101), FindParmInit(1102));
    // These types have no entry, so the lookup gives null; the next test covers what that means
    // for a parameter.
    for (int type : {306, 605, 1105, 1205, 101})
        EXPECT_EQ(FindParmInit(type), nullptr) << type;
    ReleaseParmInits();
    EXPECT_EQ(GetParmInitCount(), 0);
    EXPECT_EQ(FindParmInit(1015), nullptr);
}

TEST_F(ParmInitRegistryTest, TypeWithoutInitialiserAnswers1AndLeavesTheParameter)
{
    RegisterParmInits();
    CGJ_ParmPreparer preparer;
    preparer.SetComputeData(&computeData);
    for (int type : {306, 605, 1105, 1205}) {
        auto parm = std::make_unique<CGJ_WallParm>();
        parm->SetComtype(static_cast<std::int16_t>(type));
        // A missing initialiser counts as success, and the empty outline and the component id of
        // -1 show that the parameter was not touched.
        EXPECT_EQ(InitParmByComtype(&preparer, 1, nullptr, memberId, parm.get()), 1) << type;
        EXPECT_EQ(parm->m_actualBound.numVerts(), 0u);
        EXPECT_EQ(parm->GetComId(), -1);
    }
}

TEST_F(ParmInitRegistryTest, WithoutComputeDataNoInitialiserRuns)
{
    // The registry takes ownership. The pointer kept here is good for reading calls only until
    // ReleaseParmInits.
    auto* init = new CountingInit(&deleted);
    AddParmInit(9001, init);
    RegisterParmInits();
    const CGJ_ParmPreparer preparer;
    EXPECT_EQ(preparer.GetComputeData(), nullptr);
    // The three types are one with a counting initialiser, one from the table and one without any.
    // Type 306 answers 1 when compute data is set, so 0 here shows that the missing data decides
    // before the missing initialiser does.
    for (int type : {9001, 1015, 306}) {
        auto parm = parmOf(type);
        EXPECT_EQ(InitParmByComtype(&preparer, 1, nullptr, memberId, parm.get()), 0) << type;
    }
    EXPECT_EQ(init->calls, 0);
    // A null preparer is treated like one without compute data.
    EXPECT_EQ(InitParmByComtype(nullptr, 1, nullptr, memberId, parmOf(9001).get()), 0);
}

TEST_F(ParmInitRegistryTest, FoundInitialiserGivesItsAnswerAndRefusesAnotherClass)
{
    auto* init = new CountingInit(&deleted);
    AddParmInit(9001, init);
    // Loading the table after adding 9001 keeps the earlier entry.
    RegisterParmInits();
    CGJ_ParmPreparer preparer;
    preparer.SetComputeData(&computeData);
    EXPECT_EQ(InitParmByComtype(&preparer, 1, nullptr, memberId, parmOf(9001).get()), 7);
    EXPECT_EQ(init->calls, 1);
    // A support-object type whose parameter is of another class.
    EXPECT_EQ(InitParmByComtype(&preparer, 1, nullptr, memberId, parmOf(1015).get()), 0);
    // A null parameter has no type to look up and is answered with 0.
    EXPECT_EQ(InitParmByComtype(&preparer, 1, nullptr, memberId, nullptr), 0);
}

TEST_F(ParmInitRegistryTest, SecondInitialiserForATypeIsDeletedAndTheFirstKept)
{
    auto* first = new CountingInit(&deleted);
    AddParmInit(9001, first);
    // The caller gives this one away as well: the registry deletes it at once, bringing deleted to
    // 1, and the caller must not keep a pointer to it. Releasing then deletes the first, bringing
    // it to 2.
    AddParmInit(9001, new CountingInit(&deleted));
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(FindParmInit(9001), first);
    EXPECT_EQ(GetParmInitCount(), 1);
    ReleaseParmInits();
    EXPECT_EQ(deleted, 2);
}

} // namespace
