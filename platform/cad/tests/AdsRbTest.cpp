// Result-buffer chains: what acutBuildList makes of each kind of code, copies and freeing.
#include <gtest/gtest.h>

#include <cstring>

#include "cad/AcDb.h"
#include "cad/AdsRb.h"

namespace {

TEST(AdsRbTest, BuildList_TakesEachValueInTheTypeOfItsCode)
{
    ads_point p = {1, 2, 3};
    ads_name name = {42, 0};
    char bytes[] = {1, 2, 3};
    ads_binary chunk{3, bytes};
    resbuf* rb = acutBuildList(RTSTR, L"KL1", RTSHORT, 7, RTLONG, 70000, RTREAL, 2.5, RT3DPOINT, p, RTENAME, name,
                               -4, L"<or", RTDXF0, L"LINE,ARC", 8, L"钢筋", 62, 3, 40, 0.5, 10, p, 90, 123456,
                               310, &chunk, 1001, L"TESSAREL", 1071, 9, RTLB, RTLE, 0);
    ASSERT_NE(rb, nullptr);
    const resbuf* r = rb;
    auto next = [&r] {
        const resbuf* here = r;
        r = r->rbnext;
        return here;
    };
    const resbuf* i = next();
    EXPECT_EQ(i->restype, RTSTR);
    EXPECT_STREQ(i->resval.rstring, L"KL1");
    EXPECT_EQ(next()->resval.rint, 7);
    EXPECT_EQ(next()->resval.rlong, 70000);
    EXPECT_EQ(next()->resval.rreal, 2.5);
    i = next();
    EXPECT_EQ(i->resval.rpoint[2], 3.0);
    EXPECT_EQ(next()->resval.rlname[0], 42);
    i = next();
    EXPECT_EQ(i->restype, -4);
    EXPECT_STREQ(i->resval.rstring, L"<or");
    i = next();
    EXPECT_EQ(i->restype, 0); // RTDXF0 stands for group 0
    EXPECT_STREQ(i->resval.rstring, L"LINE,ARC");
    EXPECT_STREQ(next()->resval.rstring, L"钢筋");
    EXPECT_EQ(next()->resval.rint, 3);
    EXPECT_EQ(next()->resval.rreal, 0.5);
    EXPECT_EQ(next()->resval.rpoint[1], 2.0);
    EXPECT_EQ(next()->resval.rlong, 123456);
    i = next();
    ASSERT_EQ(i->resval.rbinary.clen, 3);
    EXPECT_NE(i->resval.rbinary.buf, bytes); // copied
    EXPECT_EQ(std::memcmp(i->resval.rbinary.buf, bytes, 3), 0);
    EXPECT_STREQ(next()->resval.rstring, L"TESSAREL");
    EXPECT_EQ(next()->resval.rlong, 9);
    EXPECT_EQ(next()->restype, RTLB);
    EXPECT_EQ(next()->restype, RTLE);
    EXPECT_EQ(r, nullptr);
    acutRelRb(rb);
}

TEST(AdsRbTest, BuildList_UnknownCodeGivesNoChain)
{
    EXPECT_EQ(acutBuildList(RTSTR, L"x", 5099, 0), nullptr);
}

TEST(AdsRbTest, CopyChain_OwnsItsTexts)
{
    resbuf* rb = acutBuildList(1000, L"text", 1070, 5, 0);
    resbuf* copy = tessarel::cad::copyRbChain(rb);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->resval.rstring, rb->resval.rstring);
    acutRelRb(rb);
    EXPECT_STREQ(copy->resval.rstring, L"text");
    EXPECT_EQ(copy->rbnext->resval.rint, 5);
    acutRelRb(copy);

    resbuf* single = acutNewRb(RTSTR);
    EXPECT_EQ(single->resval.rstring, nullptr);
    EXPECT_EQ(acutRelRb(single), RTNORM);
}

TEST(AdsRbTest, GroupCodes_MapToTheirValueTypes)
{
    struct Case {
        int code;
        AcDb::DwgDataType type;
    };
    for (const Case& c : {Case{0, AcDb::kDwgText}, Case{8, AcDb::kDwgText}, Case{10, AcDb::kDwg3Real},
                          Case{40, AcDb::kDwgReal}, Case{62, AcDb::kDwgInt16}, Case{70, AcDb::kDwgInt16},
                          Case{90, AcDb::kDwgInt32}, Case{280, AcDb::kDwgInt8}, Case{310, AcDb::kDwgBChunk},
                          Case{330, AcDb::kDwgSoftPointerId}, Case{360, AcDb::kDwgHardOwnershipId},
                          Case{1001, AcDb::kDwgText}, Case{1005, AcDb::kDwgHandle}, Case{1010, AcDb::kDwg3Real},
                          Case{1040, AcDb::kDwgReal}, Case{1070, AcDb::kDwgInt16}, Case{1071, AcDb::kDwgInt32},
                          Case{5000, AcDb::kDwgNotRecognized}})
        EXPECT_EQ(acdbGroupCodeToType(c.code), c.type) << c.code;
}

TEST(AdsRbTest, GroupCodes_FarAndNearTheEndsOfTheRangesInUse)
{
    struct Case {
        int code;
        AcDb::DwgDataType type;
    };
    for (const Case& c : {Case{-32768, AcDb::kDwgNotRecognized}, Case{-6, AcDb::kDwgNotRecognized},
                          Case{-5, AcDb::kDwgText}, Case{-4, AcDb::kDwgText}, Case{-3, AcDb::kDwgNull},
                          Case{-2, AcDb::kDwgSoftPointerId}, Case{-1, AcDb::kDwgSoftPointerId},
                          Case{9, AcDb::kDwgText}, Case{17, AcDb::kDwg3Real}, Case{18, AcDb::kDwgReal},
                          Case{160, AcDb::kDwgInt64}, Case{299, AcDb::kDwgInt16}, Case{999, AcDb::kDwgText},
                          Case{1004, AcDb::kDwgBChunk}, Case{1060, AcDb::kDwgNotRecognized},
                          Case{1072, AcDb::kDwgNotRecognized}, Case{32767, AcDb::kDwgNotRecognized}})
        EXPECT_EQ(acdbGroupCodeToType(c.code), c.type) << c.code;
}

} // namespace
