/*
 * Checks runtime class information and the exception that travels by pointer. Two local classes,
 * one declared dynamic and one dyncreate, form the chain CSquare, CShape, CObject, and the tests
 * follow it through RUNTIME_CLASS, IsKindOf and CreateObject. The last test throws the resource
 * exception twice to show that both throws hand out the same object.
 */
#include "mfc/CException.h"
#include "mfc/CObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};

class CSquare : public CShape {
    DECLARE_DYNCREATE(CSquare)

public:
    // The initial 4 lets a test see that CreateObject ran the constructor and did not just hand
    // out raw memory.
    int side = 4;
};

IMPLEMENT_DYNAMIC(CShape, CObject)
IMPLEMENT_DYNCREATE(CSquare, CShape)

} // namespace

TEST(CObject, RuntimeClassesNameTheirClassSizeAndBase)
{
    const CRuntimeClass* square = RUNTIME_CLASS(CSquare);
    EXPECT_STREQ(square->m_lpszClassName, "CSquare");
    EXPECT_EQ(square->m_nObjectSize, static_cast<int>(sizeof(CSquare)));
    EXPECT_EQ(square->m_pBaseClass, RUNTIME_CLASS(CShape));
    EXPECT_EQ(RUNTIME_CLASS(CShape)->m_pBaseClass, RUNTIME_CLASS(CObject));
    EXPECT_EQ(RUNTIME_CLASS(CObject)->m_pBaseClass, nullptr);
}

TEST(CObject, IsKindOfFollowsTheBaseChain)
{
    CSquare square;
    const CObject& object = square;
    EXPECT_EQ(object.GetRuntimeClass(), RUNTIME_CLASS(CSquare));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CSquare)));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(object.IsKindOf(RUNTIME_CLASS(CException)));
}

TEST(CObject, OnlyDyncreateClassesAreMadeByTheirRuntimeClass)
{
    // The caller owns the object that CreateObject makes, so the unique_ptr deletes it at the end
    // of the test.
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CSquare)->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CSquare)));
    EXPECT_EQ(static_cast<CSquare*>(made.get())->side, 4);
    EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr);
}

TEST(CException, ResourceExceptionIsThrownAsASharedPointer)
{
    CException* caught = nullptr;
    try {
        AfxThrowResourceException();
    } catch (CException* e) {
        caught = e;
    }
    ASSERT_NE(caught, nullptr);
    EXPECT_TRUE(caught->IsKindOf(RUNTIME_CLASS(CResourceException)));
    caught->Delete(); // shared: stays alive
    try {
        AfxThrowResourceException();
    } catch (CResourceException* e) {
        EXPECT_EQ(e, caught);
    }
}
