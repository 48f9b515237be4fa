/*
 * Reads and writes system variables through result buffers, whose restype says which member of
 * resval holds the value. The variables are state shared by the process, so the fixture resets
 * them around each test and a write in one test cannot reach another. Two helpers wrap the short
 * integer case, which most checks use.
 */
#include "cad/AcedSysVar.h"
#include "cad/AdsRb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SysVar : public testing::Test {
protected:
    void SetUp() override { tessarel::cad::resetSystemVariables(); }
    void TearDown() override { tessarel::cad::resetSystemVariables(); }

    static resbuf shortValue(int value)
    {
        resbuf rb{};
        rb.restype = RTSHORT;
        rb.resval.rint = static_cast<short>(value);
        return rb;
    }
    // gtest's ASSERT macros return without a value and cannot stand in a function that returns
    // int, so a failed read is recorded and the helper carries on.
    static int readShort(const wchar_t* name)
    {
        resbuf rb{};
        EXPECT_EQ(acedGetVar(name, &rb), RTNORM);
        EXPECT_EQ(rb.restype, RTSHORT);
        return rb.resval.rint;
    }
};

TEST_F(SysVar, TypesAndDefaultsOfTheVariablesTheModuleReads)
{
    struct Case {
        const wchar_t* name;
        int value;
    };
    const Case shorts[] = {{L"PICKSTYLE", 1}, {L"TRANSPARENCYDISPLAY", 1}, {L"ROLLOVERTIPS", 1},
                           {L"OSMODE", 4133}, {L"CVPORT", 2},              {L"CMDECHO", 1}};
    for (const auto& c : shorts)
        EXPECT_EQ(readShort(c.name), c.value) << testing::PrintToString(std::wstring(c.name));

    resbuf rb{};
    ASSERT_EQ(acedGetVar(L"VIEWDIR", &rb), RTNORM);
    EXPECT_EQ(rb.restype, RT3DPOINT);
    EXPECT_DOUBLE_EQ(rb.resval.rpoint[2], 1.0);
    ASSERT_EQ(acedGetVar(L"SCREENSIZE", &rb), RTNORM);
    EXPECT_EQ(rb.restype, RTPOINT);
    EXPECT_GT(rb.resval.rpoint[0], 0.0);
    EXPECT_GT(rb.resval.rpoint[1], 0.0);
}

TEST_F(SysVar, SetKeepsTheValue_NamesIgnoreCase)
{
    resbuf three = shortValue(3);
    EXPECT_EQ(acedSetVar(L"pickstyle", &three), RTNORM);
    EXPECT_EQ(readShort(L"PICKSTYLE"), 3);
    // 4133 is 0x1025, so bit 0x4000 is new to the default; the sum, 20517, still fits a short.
    resbuf osmode = shortValue(4133 | 0x4000);
    EXPECT_EQ(acedSetVar(L"OSMODE", &osmode), RTNORM);
    EXPECT_EQ(readShort(L"OSMODE") & 0x4000, 0x4000);
}

TEST_F(SysVar, WrongTypeRangeReadOnlyOrName_AnswerErrorAndChangeNothing)
{
    resbuf real{};
    // As a number 3 is accepted for PICKSTYLE, so only the type can be the reason for this
    // refusal.
    real.restype = RTREAL;
    real.resval.rreal = 3.0;
    EXPECT_EQ(acedSetVar(L"PICKSTYLE", &real), RTERROR);
    resbuf outOfRange = shortValue(4);
    EXPECT_EQ(acedSetVar(L"PICKSTYLE", &outOfRange), RTERROR);
    // Still the default, so neither refused write got through.
    EXPECT_EQ(readShort(L"PICKSTYLE"), 1);

    resbuf point{};
    // This is the type VIEWDIR reads as, so the refusal does not come from a type mismatch.
    point.restype = RT3DPOINT;
    EXPECT_EQ(acedSetVar(L"VIEWDIR", &point), RTERROR);

    resbuf rb{};
    resbuf one = shortValue(1);
    EXPECT_EQ(acedGetVar(L"NOSUCHVAR", &rb), RTERROR);
    EXPECT_EQ(acedSetVar(L"NOSUCHVAR", &one), RTERROR);
    EXPECT_EQ(acedSetVar(L"PICKSTYLE", nullptr), RTERROR);
}

TEST_F(SysVar, TextVariableIsAllocatedForTheCaller)
{
    resbuf rb{};
    ASSERT_EQ(acedGetVar(L"CMDNAMES", &rb), RTNORM);
    ASSERT_EQ(rb.restype, RTSTR);
    // An empty text still comes as an allocated string, not as null, and the caller releases it
    // with acutDelString.
    ASSERT_NE(rb.resval.rstring, nullptr);
    EXPECT_STREQ(rb.resval.rstring, L"");
    acutDelString(rb.resval.rstring);
}

} // namespace
