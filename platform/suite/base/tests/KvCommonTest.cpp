// The suite's number, text and plane helpers as the module calls them.
#include "suite/base/KvCommon.h"
#include "suite/base/KvFormat.h"

#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"
#include "mfc/Arrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>

namespace {
constexpr double kPi = std::numbers::pi;

TEST(KvCommonCompareDbl, OneToleranceSeparatesHalfMillimetreAndSmallBulges) {
  struct Case {
    double a, b;
    int expected;
  };
  const Case cases[] = {
      {1.0, 1.0, 0},
      {1.0, 1.0 + 5e-7, 0},
      {0.5, 0.0, 1},
      {0.0, 0.5, -1},
      {1e-4, 0.0, 1},
      {-1e-4, 0.0, -1},
      {kPi / 2, 1.5707963267948966, 0},
      {3000.0, 2999.9, 1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(kvcommon::CompareDbl(c.a, c.b), c.expected) << c.a << " vs " << c.b;
  EXPECT_EQ(kvcommon::CompareDbl(300.4, 300.0, 1.0), 0);
  EXPECT_EQ(kvcommon::CompareDbl(302.0, 300.0, 1.0), 1);
}

TEST(KvCommonPoints, SameAndCompare) {
  EXPECT_TRUE(kvcommon::IsSamePt({0, 0, 0}, {6, 8, 0}, 10.0));
  EXPECT_FALSE(kvcommon::IsSamePt({0, 0, 0}, {6, 8.1, 0}, 10.0));
  EXPECT_EQ(kvcommon::Compare({1, 2, 3}, {1, 2, 3}), 0);
  EXPECT_EQ(kvcommon::Compare({1, 2, 3}, {1, 3, 0}), -1);
  EXPECT_EQ(kvcommon::Compare({2, 0, 0}, {1, 9, 9}), 1);
}

// The scale of each precision is the runtime's power of ten: the rounding is the same as by
// pow for every precision, inside and beyond the powers that are exact doubles.
TEST(KvCommonNumbers, GetNear_AsWithTheRuntimesPowerOfTen) {
  auto byPow = [](double x, int digits) {
    const double scale = std::pow(10.0, digits);
    double r = x * scale;
    r = std::round(r + (r >= 0.0 ? 1e-9 : -1e-9));
    return r / scale;
  };
  const double values[] = {0.0, -0.0, 2.675, -2.5, 3.4999, 0.0005, 1.0 / 3.0, 123456.789, -987.654321,
                           1e-9, 4.35e17, 1.7976931348623157e308, 5e-324};
  for (double v : values)
    for (int digits = -4; digits <= 25; ++digits) {
      const double want = byPow(v, digits), got = kvcommon::GetNear(v, digits);
      EXPECT_TRUE(got == want || (std::isnan(got) && std::isnan(want))) << v << " at " << digits;
      EXPECT_EQ(std::signbit(got), std::signbit(want)) << v << " at " << digits;
    }
}

TEST(KvCommonNumbers, GetNearAndTexts) {
  EXPECT_EQ(kvcommon::GetNear(2.675, 2), 2.68);
  EXPECT_EQ(kvcommon::GetNear(-2.5), -3.0);
  EXPECT_EQ(kvcommon::GetNear(3.4999), 3.0);
  EXPECT_DOUBLE_EQ(kvcommon::GetNear(3600.0 / 1000.0, 3), 3.6);
  struct Case {
    double v;
    int digits;
    const wchar_t *text;
  };
  const Case cases[] = {
      {2.5, 3, L"2.5"},       {3.0, 3, L"3"},        {-0.0001, 3, L"0"}, {1234.5678, 0, L"1235"},
      {0.1 + 0.2, 6, L"0.3"}, {-12.25, 1, L"-12.3"}, {1e-7, 6, L"0"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(kvcommon::SimpleStr(c.v, c.digits), CString(c.text)) << c.v;
    EXPECT_EQ(kvcommon::CStr(c.v, c.digits), CString(c.text)) << c.v;
  }
  EXPECT_EQ(kvcommon::CStr(1.0 / 3.0), CString(L"0.333333"));
}

// The text printf gives for the rounded value, trailing zeros and a lone "-0" dropped.
CString byPrintf(double v, int digits) {
  if (digits < 0)
    digits = 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", digits, kvcommon::GetNear(v, digits));
  std::string s = buf;
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0')
      s.pop_back();
    if (s.back() == '.')
      s.pop_back();
  }
  if (s == "-0")
    s = "0";
  return CString(s.c_str());
}

// The text is the one printf gives for the rounded value, trailing zeros and a lone "-0" dropped:
// halves, signs, large and tiny values, values past the 63-character buffer, and non-numbers.
TEST(KvCommonNumbers, CStrAgreesWithPrintfOfTheRoundedValue) {
  const double values[] = {0.0,     -0.0,    0.5,      -0.5,     1.5,       2.5,        0.125,  2.675,
                           -2.675,  1e-7,    -1e-7,    0.1 + 0.2, 1.0 / 3.0, 12345.6789, 3600.0, 4.76837158203125e-07,
                           1e15,    -1e15,   1e22,     1.5e40,   -3.25e60,  1e300,      5e-324, 123456789.0625,
                           HUGE_VAL, -HUGE_VAL, std::nan(""), -std::nan("")};
  for (double v : values)
    for (int digits : {-1, 0, 1, 2, 3, 6, 10, 20, 40}) {
      SCOPED_TRACE(testing::Message() << v << " at " << digits);
      EXPECT_EQ(kvcommon::CStr(v, digits), byPrintf(v, digits));
    }
}

// Whole numbers, and values that round to one, up to and past the largest written as an integer.
TEST(KvCommonNumbers, CStrOfWholeNumbersAgreesWithPrintf) {
  const double values[] = {1.0,    -1.0,    7.0,     -7.0,    10.0,   6000.0,  -6000.0, 240000.0,
                           999999.9999999, 2.9999999999, -0.4,  0.49,   -0.5000000001, 1e14,   -1e14,
                           999999999999999.0, -999999999999999.0, 1e15 - 0.5, 1e15, 1e15 + 2, 9007199254740992.0,
                           2147483648.0, -2147483649.0, 123456789012.0};
  for (double v : values)
    for (int digits : {-1, 0, 1, 2, 3, 6, 10}) {
      SCOPED_TRACE(testing::Message() << v << " at " << digits);
      EXPECT_EQ(kvcommon::CStr(v, digits), byPrintf(v, digits));
    }
  for (int i = -1000; i <= 1000; ++i)
    EXPECT_EQ(kvcommon::CStr(i), byPrintf(i, 6)) << i;
}

// A point's text is its coordinates' CStr texts joined as they were, one string at a time:
// whole, fractional, "-0", halves, values cut at the 63-character buffer, and non-numbers.
// A number's text appended in place is CStr's text of it, after any text already there: whole
// values, halves of the last decimal, negative zero and values that round to it, the ends of the
// whole range and beyond, fractions, infinities and NaN.
TEST(KvCommonNumbers, AppendCStrAppendsCStrsText) {
  const double values[] = {0.0, -0.0, 1.0, -1.0, 3000.0, -3000.0, 0.0000004, -0.0000004, 0.0000005, -0.0000005,
                           2.9999999, 2.9999995, 2.9999994, 0.5, -2.5, 0.017453292519943295, -0.03490658503988659,
                           123456789.0, 999999999999999.0, 1e15, -1e15, 1e16, 9.2e18, -9.3e18, 1e300,
                           std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(), 2147483648.0, -2147483649.0, 299.9996,
                           299.9994, 600.0004, -0.0004, 0.4999999999, 1.5, 2.675, -2.0005};
  for (const wchar_t *before : {L"", L"0$3000;", L"YanJiao"})
    for (double v : values)
      for (int digits : {6, 3, 0}) {
        CString appended(before);
        kvcommon::AppendCStr(appended, v, digits);
        EXPECT_EQ(CString(before) + kvcommon::CStr(v, digits), appended) << v << " to " << digits;
      }
}

TEST(KvFormatText, PointIsItsCoordinatesTextsInBrackets) {
  const double values[] = {0.0, -0.0, -1e-7, 0.5, -2.675, 12345.6789, 1.0 / 3.0, -6000.0, 1e15, -3.25e60,
                           1e300, 5e-324, HUGE_VAL, -HUGE_VAL, std::nan("")};
  for (double x : values)
    for (double y : {0.0, -1e300, 1234.5})
      for (double z : values) {
        const AcGePoint3d pt(x, y, z);
        const CString joined = CString(L"(") + kvcommon::CStr(x) + L"," + kvcommon::CStr(y) + L"," +
                               kvcommon::CStr(z) + L")";
        EXPECT_EQ(KvFormat::ToCStr(pt), joined) << x << " " << y << " " << z;
      }
}

TEST(KvCommonText, IsNumeric) {
  for (const wchar_t *yes : {L"0", L"-1.5", L"+3", L".5", L"12.", L"1e3", L"2.5E-2"})
    EXPECT_TRUE(kvcommon::IsNumeric(yes)) << CString(yes).GetString();
  for (const wchar_t *no : {L"", L"-", L"2B18", L"1.2.3", L" 1", L"1e", L"(4)", L"1/2"})
    EXPECT_FALSE(kvcommon::IsNumeric(no)) << CString(no).GetString();
}

TEST(KvCommonText, CalcEvaluatesArithmetic) {
  struct Case {
    const wchar_t *expr;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {L"3.6", true, 3.6}, {L"1+2*3", true, 7},      {L"(1+2)*3", true, 9},
      {L"-2*-3", true, 6}, {L" 10 / 4 ", true, 2.5}, {L"6000-2*250", true, 5500},
      {L"1/0", false, 0},  {L"2*(3", false, 0},      {L"ln*2", false, 0},
      {L"", false, 0},
  };
  for (const Case &c : cases) {
    double v = -99;
    EXPECT_EQ(kvcommon::CalcString(c.expr, v), c.ok) << CString(c.expr).GetString();
    EXPECT_DOUBLE_EQ(kvcommon::Calc(c.expr), c.value) << CString(c.expr).GetString();
  }
  EXPECT_EQ(kvcommon::ConvertMToMmStr(CString(L"3.6+0.05")), CString(L"3650"));
  EXPECT_DOUBLE_EQ(kvcommon::Calc(kvcommon::ConvertMToMmStr(-0.45)), -450);
  EXPECT_EQ(kvcommon::ConvertMmToMStr(4150), CString(L"4.150"));
  EXPECT_EQ(kvcommon::ConvertMmToMStr(-50), CString(L"-0.050"));
  EXPECT_EQ(kvcommon::ConvertMmToMStr(-0.2), CString(L"0.000"));
}

TEST(KvCommonText, SplitIntoPartsAndPairs) {
  CStringArray parts;
  EXPECT_EQ(kvcommon::Split(L"a|b||c", L"|", parts), 4);
  EXPECT_EQ(parts[2], CString(L""));
  EXPECT_EQ(parts[3], CString(L"c"));
  EXPECT_EQ(kvcommon::Split(L"300*600", L"*", parts), 2);
  EXPECT_EQ(kvcommon::Split(L"", L"|", parts), 0);
  EXPECT_EQ(kvcommon::Split(L"abc", L"|", parts), 1);

  CStringArray firsts, seconds;
  ASSERT_TRUE(kvcommon::Split(L"2C12|15;4C14|16;", L";", L"|", firsts, seconds));
  ASSERT_EQ(firsts.GetSize(), 2);
  EXPECT_EQ(firsts[1], CString(L"4C14"));
  EXPECT_EQ(seconds[1], CString(L"16"));
  EXPECT_FALSE(kvcommon::Split(L"2C12|15;4C14", L";", L"|", firsts, seconds));
  EXPECT_EQ(firsts.GetSize(), 0);
  EXPECT_FALSE(kvcommon::Split(L"", L";", L"|", firsts, seconds));
}

TEST(KvCommonAngles, RationalAngleAndAngleOnXYInZeroToTwoPi) {
  struct Case {
    double in, out;
  };
  const Case cases[] = {{0, 0}, {-kPi / 2, 3 * kPi / 2}, {5 * kPi, kPi}, {2 * kPi, 0}, {-1e-17, 0}};
  for (const Case &c : cases) {
    double a = kvcommon::GetRationalAngle(c.in);
    EXPECT_NEAR(a, c.out, 1e-12) << c.in;
    EXPECT_GE(a, 0.0);
    EXPECT_LT(a, 2 * kPi);
  }
  EXPECT_NEAR(kvcommon::GetAngleOnXY({0, -1, 5}), 3 * kPi / 2, 1e-15);
  EXPECT_NEAR(kvcommon::GetAngleOnXY({-1, 0, 0}), kPi, 1e-15);
}

TEST(KvCommonVectors, ParallelSameDirectionAndPositiveSense) {
  const double fiveDeg = 0.08726646259971647;
  EXPECT_TRUE(kvcommon::IsParallel({1, 0, 0}, {-1, 0.08, 0}, fiveDeg));
  EXPECT_FALSE(kvcommon::IsParallel({1, 0, 0}, {1, 0.1, 0}, fiveDeg));
  EXPECT_FALSE(kvcommon::IsParallel({1, 0, 0}, {0, 0, 0}, fiveDeg));
  EXPECT_TRUE(kvcommon::IsSameDirc({1, 0, 0}, {1, 0.08, 0}, fiveDeg));
  EXPECT_FALSE(kvcommon::IsSameDirc({1, 0, 0}, {-1, 0, 0}, fiveDeg));

  struct Case {
    AcGeVector3d in, out;
    double tol;
  };
  const Case cases[] = {
      {{0, -1, 0}, {0, 1, 0}, 0.1},
      {{-1, 0, 0}, {1, 0, 0}, 0.1},
      {{0, 0, 0}, {0, 0, 0}, 0.1},
      {{-3, 4, 0}, {0.6, -0.8, 0}, 0.1},     // far from the Y axis: x made positive
      {{-0.1, -1, 0}, {0.1, 1, 0}, kPi / 6}, // near the Y axis: y made positive
      {{0.1, -1, 0}, {-0.1, 1, 0}, kPi / 6},
  };
  for (const Case &c : cases) {
    AcGeVector3d p = kvcommon::GetPositiveVector(c.in, c.tol);
    EXPECT_TRUE(p.isEqualTo(c.out.normal(), AcGeTol())) << c.in.x << "," << c.in.y;
    // The default references are the negative axes.
    EXPECT_TRUE(kvcommon::GetPositiveVector(c.in, c.tol, {-1, 0, 0}, {0, -1, 0}).isEqualTo(p, AcGeTol()));
  }
  // Other references turn the other senses round.
  const Case turned[] = {
      {{1, 0, 0}, {-1, 0, 0}, 0.1},
      {{0, 1, 0}, {0, -1, 0}, 0.1},
      {{-3, 4, 0}, {-0.6, 0.8, 0}, 0.1},
  };
  for (const Case &c : turned) {
    AcGeVector3d p = kvcommon::GetPositiveVector(c.in, c.tol, {1, 0, 0}, {0, 1, 0});
    EXPECT_TRUE(p.isEqualTo(c.out, AcGeTol())) << c.in.x << "," << c.in.y;
  }
}

TEST(KvCommonRanges, OverlapAndTouching) {
  struct Case {
    double a1, a2, b1, b2;
    int flag;
    bool expected;
  };
  const Case cases[] = {
      {3000, 2400, 3000, 2880, 1, true},  // slab inside the beam depth
      {3000, 2400, 3120, 3000, 1, false}, // slab resting on the beam top
      {3000, 2400, 3120, 3000, 0, true},
      {3000, 2400, 3120, 3000.5, 1, false},
      {0, 10, 20, 30, 0, false},
      {10, 0, 5, 7, 1, true},
      {10, 0, 5, 6, 1, false}, // overlap of exactly the tolerance
  };
  for (const Case &c : cases)
    EXPECT_EQ(kvcommon::IsRangeInsect(c.a1, c.a2, c.b1, c.b2, c.flag, 1.0), c.expected)
        << c.a1 << "-" << c.a2 << " / " << c.b1 << "-" << c.b2 << " flag " << c.flag;
}

// The overlap is the one the C library's fmin and fmax give, missing values (NaN), infinities
// and signed zeros included, for either order of each range's ends, both flags and tolerances.
TEST(KvCommonRanges, OverlapAsTheLibrarysMinimumAndMaximumGiveIt) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  const double ends[] = {nan, -nan, -inf, inf, -0.0, 0.0, -1.0, 1.0, 0.5, 2.0, 3000.0, 1e300};
  auto byLibrary = [](double a1, double a2, double b1, double b2, int flag, double tol) {
    const double overlap = std::fmin(std::fmax(a1, a2), std::fmax(b1, b2)) - std::fmax(std::fmin(a1, a2), std::fmin(b1, b2));
    return flag ? overlap > tol : overlap >= -tol;
  };
  int differing = 0;
  for (double a1 : ends)
    for (double a2 : ends)
      for (double b1 : ends)
        for (double b2 : ends)
          for (int flag : {0, 1})
            for (double tol : {0.0, -0.0, 1.0, -1.0, 0.5, inf, nan})
              if (kvcommon::IsRangeInsect(a1, a2, b1, b2, flag, tol) != byLibrary(a1, a2, b1, b2, flag, tol)) {
                ADD_FAILURE() << a1 << "-" << a2 << " / " << b1 << "-" << b2 << " flag " << flag << " tol " << tol;
                if (++differing == 10)
                  return;
              }
}
} // namespace
