// Run-time classes: what a class tells of itself, class tests on objects, the class dictionary,
// and what registering a class a second time does.
#include <gtest/gtest.h>

#include "cad/AcDbCurve.h"
#include "cad/AcDbDictionary.h"
#include "cad/AcDbGroup.h"
#include "cad/AcRxClass.h"
#include "cad/AcRxDictionary.h"
#include "cad/AcrxAbort.h"
#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

namespace {

// Registers two small sample classes, one derived from the other, and drives them and the
// platform's own classes through lookup, kind tests, casts, repeated registration and removal. The
// class registry is shared by the whole process, so a class registered in one test is still there
// in the next, and rxInit must bear being called again. The last test registers two classes by
// bare name and deletes both, leaving the registry as it found it. Tests that provoke an abort
// swap the diagnostic sink and afterwards put the former one back.
class RxSampleEntity : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(RxSampleEntity);
};
ACRX_DXF_DEFINE_MEMBERS(RxSampleEntity, AcDbEntity, 29, 63, 0, RXSAMPLE, TESSAREL)

class RxSampleChild : public RxSampleEntity {
public:
    ACRX_DECLARE_MEMBERS(RxSampleChild);
};
ACRX_DXF_DEFINE_MEMBERS(RxSampleChild, RxSampleEntity, 29, 63, 1, RXSAMPLECHILD, TESSAREL)

AcRxObject* makeNothing() { return nullptr; }

TEST(RxClassTest, Registration_RecordsEverythingTheClassWasGiven)
{
    RxSampleEntity::rxInit();
    AcRxClass* cls = RxSampleEntity::desc();
    ASSERT_NE(cls, nullptr);
    EXPECT_STREQ(cls->name(), L"RxSampleEntity");
    EXPECT_EQ(cls->myParent(), AcDbEntity::desc());
    EXPECT_STREQ(cls->dxfName(), L"RXSAMPLE");
    EXPECT_STREQ(cls->appName(), L"TESSAREL");
    EXPECT_EQ(cls->proxyFlags(), 0);
    int dwg = 0, maintenance = 0;
    EXPECT_EQ(cls->getClassVersion(dwg, maintenance), Acad::eOk);
    EXPECT_EQ(dwg, 29);
    EXPECT_EQ(maintenance, 63);

    AcRxObject* made = cls->create();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->isA(), cls);
    // The object made through the class belongs to the caller.
    delete made;
}

TEST(RxClassTest, ClassDictionary_FindsClassesByName)
{
    RxSampleEntity::rxInit();
    ASSERT_NE(acrxClassDictionary, nullptr);
    EXPECT_EQ(acrxClassDictionary->at(L"RxSampleEntity"), RxSampleEntity::desc());
    EXPECT_EQ(acrxClassDictionary->at(L"AcDbEntity"), AcDbEntity::desc());
    EXPECT_EQ(acrxClassDictionary->at(L"NoSuchClass"), nullptr);
    // The class dictionary is itself an entry of the system registry, and both routes must reach
    // the same object.
    EXPECT_EQ(acrxSysRegistry()->at(ACRX_CLASS_DICTIONARY), acrxClassDictionary);
}

TEST(RxClassTest, ClassTests_AcceptTheClassAndItsDescendantsOnly)
{
    RxSampleEntity::rxInit();
    RxSampleChild::rxInit();
    RxSampleChild child;
    AcDbGroup group;
    EXPECT_TRUE(child.isKindOf(RxSampleEntity::desc()));
    EXPECT_TRUE(child.isKindOf(AcDbEntity::desc()));
    EXPECT_TRUE(child.isKindOf(AcDbObject::desc()));
    EXPECT_TRUE(child.isKindOf(AcRxObject::desc()));
    EXPECT_FALSE(child.isKindOf(AcDbCurve::desc()));
    // A group descends from AcDbObject directly, beside AcDbEntity and not below it, which makes
    // it the negative case here and for the cast below.
    EXPECT_FALSE(group.isKindOf(AcDbEntity::desc()));
    EXPECT_TRUE(RxSampleChild::desc()->isDerivedFrom(RxSampleEntity::desc()));
    EXPECT_FALSE(RxSampleEntity::desc()->isDerivedFrom(RxSampleChild::desc()));
    // The root's parent is null, so a walk up the chain that compared before testing for its end
    // would match null.
    EXPECT_FALSE(RxSampleEntity::desc()->isDerivedFrom(nullptr));

    EXPECT_EQ(RxSampleEntity::cast(&child), &child);
    EXPECT_EQ(AcDbEntity::cast(&group), nullptr);
    EXPECT_EQ(AcDbEntity::cast(nullptr), nullptr);
}

TEST(RxClassTest, PlatformClasses_FormTheExpectedHierarchy)
{
    struct Case {
        AcRxClass* cls;
        AcRxClass* parent;
    };
    for (const Case& c : {Case{AcDbObject::desc(), AcRxObject::desc()}, Case{AcDbEntity::desc(), AcDbObject::desc()},
                          Case{AcDbCurve::desc(), AcDbEntity::desc()}, Case{AcDbDictionary::desc(), AcDbObject::desc()},
                          Case{AcDbGroup::desc(), AcDbObject::desc()}}) {
        // A null class has to end the test here, because the next line dereferences it.
        ASSERT_NE(c.cls, nullptr);
        EXPECT_EQ(c.cls->myParent(), c.parent) << tessarel::toUtf8(c.cls->name());
    }
    EXPECT_EQ(AcRxObject::desc()->myParent(), nullptr);
}

TEST(RxClassTest, RegisteringTheSameClassAgain_AnswersTheRegisteredOne)
{
    RxSampleEntity::rxInit();
    AcRxClass* first = RxSampleEntity::desc();
    RxSampleEntity::rxInit();
    // Pointer identity is what counts: class tests compare descriptors, so a second object for the
    // same name would break those holding the first.
    EXPECT_EQ(RxSampleEntity::desc(), first);
}

TEST(RxClassTest, DifferentClassUnderARegisteredName_AbortsWithoutKillingTheProcess)
{
    RxSampleEntity::rxInit();
    std::vector<std::string> log;
    // The sink captures the local log by reference, so the former sink must be back before this
    // test returns.
    auto previous = tessarel::diag::setSink([&log](std::string_view line) { log.emplace_back(line); });
    tessarel::cad::clearLastAbort();
    try {
        // Name, versions and flags repeat the first registration; the parent (AcDbCurve instead of
        // AcDbEntity) and the factory differ, which makes this a clash and not a repeat.
        newAcRxClass(L"RxSampleEntity", L"AcDbCurve", 29, 63, 0, &makeNothing);
        ADD_FAILURE() << "registration went through";
    } catch (const tessarel::cad::AbortError& e) {
        EXPECT_NE(e.message().find(L"Class mismatch"), std::wstring::npos);
    }
    tessarel::diag::setSink(previous);
    EXPECT_NE(tessarel::cad::lastAbort().find(L"RxSampleEntity"), std::wstring::npos);
    ASSERT_EQ(log.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
    // line is left open.
    EXPECT_EQ(log[0].rfind("acrx_abort: Class mismatch", 0), 0u);
    EXPECT_EQ(RxSampleEntity::desc()->myParent(), AcDbEntity::desc()); // the registered class stays
}

TEST(RxClassTest, AcrxAbort_FormatsRecordsAndThrows)
{
    auto previous = tessarel::diag::setSink([](std::string_view) {});
    EXPECT_THROW(acrx_abort(L"Class mismatch"), tessarel::cad::AbortError);
    tessarel::diag::setSink(previous);
    EXPECT_EQ(tessarel::cad::lastAbort(), L"Class mismatch");
}

TEST(RxClassTest, DeleteAcRxClass_RemovesItUntilRegisteredAgain)
{
    RxSampleChild::rxInit();
    deleteAcRxClass(RxSampleChild::desc());
    EXPECT_EQ(acrxClassDictionary->at(L"RxSampleChild"), nullptr);
    // Removal must clear the class's own descriptor as well as the dictionary entry, or desc()
    // would hand out a deleted class.
    EXPECT_EQ(RxSampleChild::desc(), nullptr);
    RxSampleChild::rxInit();
    ASSERT_NE(RxSampleChild::desc(), nullptr);
    EXPECT_EQ(RxSampleChild::desc()->myParent(), RxSampleEntity::desc());
}

TEST(RxClassTest, ParentRegisteredAfterChild_IsLinkedByName)
{
    AcRxClass* child = newAcRxClass(L"RxLateChild", L"RxLateParent");
    // The parent is known only by its name so far, so the link stays null until the hierarchy is
    // built below.
    EXPECT_EQ(child->myParent(), nullptr);
    AcRxClass* parent = newAcRxClass(L"RxLateParent", L"AcRxObject");
    acrxBuildClassHierarchy();
    EXPECT_EQ(child->myParent(), parent);
    EXPECT_TRUE(child->isDerivedFrom(AcRxObject::desc()));
    // The child goes first, so no registered class is left pointing at a deleted parent.
    deleteAcRxClass(child);
    deleteAcRxClass(parent);
}

} // namespace
