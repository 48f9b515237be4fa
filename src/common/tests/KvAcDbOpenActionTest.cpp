// The typed scoped open: the class check, what a failed open leaves alone, and that whatever the
// guard opened is closed again on every way out.
#include "common/KvAcDbOpenAction.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "cad/AcDbDatabase.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"

namespace {

// Gives each test a fresh database with one CKvAcLiang and one CKvAcLiangZZ, so an object left
// open by one test cannot disturb the next.
class TypedOpen : public ::testing::Test {
protected:
    AcDbDatabase db;
    AcDbObjectId beam;
    AcDbObjectId support;

    void SetUp() override
    {
        tessarel::suite::FloorBuilder builder(db);
        beam = builder.addMember(new CKvAcLiang);
        support = builder.addMember(new CKvAcLiangZZ);
    }

    // Only a closed object opens for write.
    static bool isClosed(AcDbObjectId id)
    {
        // The probe is refused while the object is open for read as well as for write, so it also
        // serves the tests that hold a read open.
        AcDbObject* object = nullptr;
        if (acdbOpenAcDbObject(object, id, AcDb::kForWrite) != Acad::eOk)
            return false;
        // Ends the probe's own open; without it the next probe of the same id would find the
        // object in use.
        object->cancel();
        return true;
    }
};

TEST_F(TypedOpen, BeamThroughTheSupportGuard_AnswersNotThatKindAndLeavesPointerAndBeamAlone)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> guard;
    // The address is only compared, never followed. Starting from null would hide a guard that
    // sets the pointer to null on failure.
    auto* const sentinel = reinterpret_cast<CKvAcLiangZZ*>(0x10);
    CKvAcLiangZZ* zz = sentinel;
    EXPECT_EQ(guard.Open(zz, beam, AcDb::kForRead, false, L"TypedOpenTest", __LINE__), Acad::eNotThatKindOfClass);
    // Pins the number as well as the name, so a renumbered status fails here.
    EXPECT_EQ(static_cast<int>(Acad::eNotThatKindOfClass), 46);
    EXPECT_EQ(zz, sentinel);
    EXPECT_TRUE(isClosed(beam));
}

TEST_F(TypedOpen, DerivedClass_OpensThroughItsBasesGuard)
{
    TKvAcDbOpenAcTion<CKvAcEntity> guard;
    CKvAcEntity* entity = nullptr;
    ASSERT_EQ(guard.Open(entity, support, AcDb::kForRead, false, L"TypedOpenTest", __LINE__), Acad::eOk);
    EXPECT_NE(CKvAcLiangZZ::cast(entity), nullptr);
    // The guard is still in scope, so its read open must make the write probe fail.
    EXPECT_FALSE(isClosed(support));
}

TEST_F(TypedOpen, SecondOpen_ClosesTheFirstObject)
{
    TKvAcDbOpenAcTion<CKvAcEntity> guard;
    CKvAcEntity* entity = nullptr;
    ASSERT_EQ(guard.Open(entity, beam, AcDb::kForWrite, false, L"", 0), Acad::eOk);
    ASSERT_EQ(guard.Open(entity, support, AcDb::kForWrite, false, L"", 0), Acad::eOk);
    EXPECT_TRUE(isClosed(beam));
    EXPECT_FALSE(isClosed(support));
    // The same object again: the guard lets go of it before it opens it.
    ASSERT_EQ(guard.Open(entity, support, AcDb::kForWrite, false, L"", 0), Acad::eOk);
}

TEST_F(TypedOpen, ExceptionWhileOpen_ClosesOnTheWayOut)
{
    try {
        // Declared inside the try so that unwinding destroys the guard before the handler runs;
        // the check after the catch then sees the result.
        TKvAcDbOpenAcTion<CKvAcLiang> guard;
        CKvAcLiang* liang = nullptr;
        ASSERT_EQ(guard.Open(liang, beam, AcDb::kForWrite, false, L"TypedOpenTest", __LINE__), Acad::eOk);
        throw std::runtime_error("interrupted");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(isClosed(beam));
}

TEST_F(TypedOpen, FailedOpen_AnswersItsStatusAndLeavesThePointerAlone)
{
    TKvAcDbOpenAcTion<CKvAcLiang> writer;
    CKvAcLiang* liang = nullptr;
    ASSERT_EQ(writer.Open(liang, beam, AcDb::kForWrite, false, L"", 0), Acad::eOk);

    TKvAcDbOpenAcTion<CKvAcLiang> second;
    CKvAcLiang* other = nullptr;
    EXPECT_EQ(second.Open(other, beam, AcDb::kForWrite, false, L"", 0), Acad::eWasOpenForWrite);
    // Only failure is required for a null id, not a particular status.
    EXPECT_EQ(second.Open(other, AcDbObjectId(), AcDb::kForRead, false, L"", 0) == Acad::eOk, false);
    EXPECT_EQ(other, nullptr);
}

TEST_F(TypedOpen, Close_WithNothingOpenDoesNothingAndLetsGoOfAnOpenObject)
{
    TKvAcDbOpenAcTion<CKvAcEntity> guard;
    guard.Close();
    CKvAcEntity* entity = nullptr;
    ASSERT_EQ(guard.Open(entity, beam, AcDb::kForWrite, false, L"", 0), Acad::eOk);
    guard.Close();
    EXPECT_TRUE(isClosed(beam));
    // A Close after a Close must do as little as one before the first Open.
    guard.Close();
    EXPECT_TRUE(isClosed(beam));
}

} // namespace
