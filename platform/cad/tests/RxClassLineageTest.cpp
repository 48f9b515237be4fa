// Class tests through a class tree that changes under them: every answer of isDerivedFrom, of an
// object's isKindOf and of a cast is the answer of walking up the parents one by one, as the tree
// grows, loses a class, gets it back and is linked again.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "cad/AcDbCurve.h"
#include "cad/AcDbGroup.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcDbXrecord.h"
#include "cad/AcRxClass.h"
#include "cad/AcRxDictionary.h"
#include "win32/Utf8.h"

namespace {

// An object that answers any class as its own, as an object of that class would.
class ObjectOfClass : public AcRxObject {
public:
    explicit ObjectOfClass(const AcRxClass* cls) : cls_(const_cast<AcRxClass*>(cls)) {}
    AcRxClass* isA() const override { return cls_; }

private:
    AcRxClass* cls_;
};

// The rule the class test answers by: this class, then its parents up to the root.
bool walkedUp(const AcRxClass* cls, const AcRxClass* other)
{
    if (!other)
        return false;
    for (const AcRxClass* c = cls; c; c = c->myParent())
        if (c == other)
            return true;
    return false;
}

const wchar_t* const kTreeNames[] = {L"RxLinD0", L"RxLinD1", L"RxLinD2", L"RxLinD3", L"RxLinD4", L"RxLinD5",
                                     L"RxLinD6", L"RxLinD7", L"RxLinSide", L"RxLinLateChild",
                                     L"RxLinLateGrandchild", L"RxLinLateParent", L"RxLinLateGreatGrandchild"};

class RxClassLineageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A deep chain under AcDbEntity with a side branch, and two classes whose parent is not
        // registered yet.
        newAcRxClass(L"RxLinD0", L"AcDbEntity");
        for (int i = 1; i < 8; ++i)
            newAcRxClass(name(i).c_str(), name(i - 1).c_str());
        newAcRxClass(L"RxLinSide", L"RxLinD2");
        newAcRxClass(L"RxLinLateChild", L"RxLinLateParent");
        newAcRxClass(L"RxLinLateGrandchild", L"RxLinLateChild");
    }

    void TearDown() override
    {
        for (const wchar_t* n : kTreeNames)
            deleteAcRxClass(classNamed(n));
    }

    static std::wstring name(int depth) { return L"RxLinD" + std::to_wstring(depth); }
    static AcRxClass* classNamed(const wchar_t* n) { return static_cast<AcRxClass*>(acrxClassDictionary->at(n)); }

    // Every registered class of the tree, a few platform classes, a class never registered and
    // null, each asked against each, in both orders: a chain kept from before a change shows. An
    // object of each class answers isKindOf alike, and objects of platform classes cast alike.
    void expectEveryAnswerAsWalked(const char* stage, const AcRxClass* loose = nullptr)
    {
        std::vector<const AcRxClass*> classes = {AcRxObject::desc(), AcDbObject::desc(), AcDbEntity::desc(),
                                                 AcDbCurve::desc(), loose, nullptr};
        for (const wchar_t* n : kTreeNames)
            if (const AcRxClass* cls = classNamed(n))
                classes.push_back(cls);
        for (const AcRxClass* cls : classes) {
            if (!cls)
                continue;
            for (const AcRxClass* other : classes) {
                EXPECT_EQ(cls->isDerivedFrom(other), walkedUp(cls, other))
                    << stage << ": " << tessarel::toUtf8(cls->name()) << " from "
                    << (other ? tessarel::toUtf8(other->name()) : std::string("null"));
                EXPECT_EQ(ObjectOfClass(cls).isKindOf(other), walkedUp(cls, other))
                    << stage << ": an object of " << tessarel::toUtf8(cls->name()) << " as "
                    << (other ? tessarel::toUtf8(other->name()) : std::string("null"));
            }
        }
        EXPECT_FALSE(ObjectOfClass(nullptr).isKindOf(AcRxObject::desc())) << stage << ": an object of no class";
        expectCastsAsWalked(stage);
    }

    // Objects of platform classes cast to each class they are or are not of.
    static void expectCastsAsWalked(const char* stage)
    {
        AcDbLine line;
        AcDbPolyline polyline;
        AcDbGroup group;
        AcDbXrecord record;
        for (const AcRxObject* object : std::initializer_list<const AcRxObject*>{&line, &polyline, &group, &record}) {
            const std::string name = tessarel::toUtf8(object->isA()->name());
            auto expectCast = [&](const void* cast, const AcRxClass* to) {
                EXPECT_EQ(cast, walkedUp(object->isA(), to) ? object : nullptr)
                    << stage << ": " << name << " cast to " << tessarel::toUtf8(to->name());
            };
            expectCast(AcDbObject::cast(object), AcDbObject::desc());
            expectCast(AcDbEntity::cast(object), AcDbEntity::desc());
            expectCast(AcDbCurve::cast(object), AcDbCurve::desc());
            expectCast(AcDbLine::cast(object), AcDbLine::desc());
            expectCast(AcDbPolyline::cast(object), AcDbPolyline::desc());
            expectCast(AcDbGroup::cast(object), AcDbGroup::desc());
        }
        EXPECT_EQ(AcDbEntity::cast(nullptr), nullptr);
    }
};

TEST_F(RxClassLineageTest, AnswersAsTheWalkWhileTheTreeChanges)
{
    expectEveryAnswerAsWalked("registered");
    EXPECT_TRUE(classNamed(L"RxLinD7")->isDerivedFrom(AcRxObject::desc()));
    EXPECT_TRUE(classNamed(L"RxLinSide")->isDerivedFrom(classNamed(L"RxLinD2")));
    EXPECT_FALSE(classNamed(L"RxLinSide")->isDerivedFrom(classNamed(L"RxLinD3")));
    EXPECT_FALSE(classNamed(L"RxLinLateGrandchild")->isDerivedFrom(AcRxObject::desc()));

    // The missing parent registered: found by its name, with no new linking of the tree. A class
    // first asked only now reaches the root through classes asked before.
    newAcRxClass(L"RxLinLateParent", L"RxLinD3");
    newAcRxClass(L"RxLinLateGreatGrandchild", L"RxLinLateGrandchild");
    expectEveryAnswerAsWalked("late parent registered");
    EXPECT_TRUE(classNamed(L"RxLinLateGrandchild")->isDerivedFrom(classNamed(L"RxLinD0")));

    // A class in the middle unregistered: below it the chain stops short of the root.
    deleteAcRxClass(classNamed(L"RxLinD4"));
    expectEveryAnswerAsWalked("middle class unregistered");
    EXPECT_FALSE(classNamed(L"RxLinD7")->isDerivedFrom(classNamed(L"RxLinD0")));
    EXPECT_TRUE(classNamed(L"RxLinD7")->isDerivedFrom(classNamed(L"RxLinD5")));

    // Registered again: a new class of the name, found again by its children.
    newAcRxClass(L"RxLinD4", L"RxLinD3");
    expectEveryAnswerAsWalked("middle class registered again");
    EXPECT_TRUE(classNamed(L"RxLinD7")->isDerivedFrom(classNamed(L"RxLinD4")));
    EXPECT_TRUE(classNamed(L"RxLinD7")->isDerivedFrom(classNamed(L"RxLinD0")));

    // The late parent unregistered and the whole tree linked again.
    deleteAcRxClass(classNamed(L"RxLinLateParent"));
    acrxBuildClassHierarchy();
    expectEveryAnswerAsWalked("late parent gone, tree linked again");
    EXPECT_FALSE(classNamed(L"RxLinLateGrandchild")->isDerivedFrom(classNamed(L"RxLinD0")));

    // The late parent back under another parent than before.
    newAcRxClass(L"RxLinLateParent", L"AcDbCurve");
    expectEveryAnswerAsWalked("late parent back elsewhere");
    EXPECT_TRUE(classNamed(L"RxLinLateGrandchild")->isDerivedFrom(AcDbCurve::desc()));
    EXPECT_FALSE(classNamed(L"RxLinLateGrandchild")->isDerivedFrom(classNamed(L"RxLinD3")));
}

TEST_F(RxClassLineageTest, AClassNeverRegisteredIsTestedByItsParentName)
{
    AcRxClass loose(L"RxLinLoose", L"RxLinD5", 0, 0, 0, nullptr, nullptr, nullptr);
    expectEveryAnswerAsWalked("loose class", &loose);
    EXPECT_TRUE(loose.isDerivedFrom(classNamed(L"RxLinD0")));
    EXPECT_FALSE(classNamed(L"RxLinD7")->isDerivedFrom(&loose));

    deleteAcRxClass(classNamed(L"RxLinD1"));
    expectEveryAnswerAsWalked("loose class, D1 unregistered", &loose);
    EXPECT_FALSE(loose.isDerivedFrom(AcDbEntity::desc()));
}

TEST_F(RxClassLineageTest, ClassesThatAreTheirOwnAncestorsFindEachOther)
{
    // Named as each other's parent: no depth to keep, and every class on the loop is reached.
    newAcRxClass(L"RxLinLoopA", L"RxLinLoopB");
    newAcRxClass(L"RxLinLoopB", L"RxLinLoopA");
    const AcRxClass* a = classNamed(L"RxLinLoopA");
    const AcRxClass* b = classNamed(L"RxLinLoopB");
    for (const AcRxClass* cls : {a, b})
        for (const AcRxClass* other : {a, b})
            EXPECT_TRUE(cls->isDerivedFrom(other)) << tessarel::toUtf8(cls->name());
    deleteAcRxClass(classNamed(L"RxLinLoopA"));
    deleteAcRxClass(classNamed(L"RxLinLoopB"));
}

} // namespace
