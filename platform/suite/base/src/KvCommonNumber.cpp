#include "suite/base/KvCommon.h"

#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace kvcommon {

int CompareDbl(double a, double b, double tol) {
  if (std::fabs(a - b) <= tol)
    return 0;
  return a > b ? 1 : -1;
}

namespace {

// 10 to the power, exact from 1e0 to 1e22 (every one a double) as the runtime's pow gives it.
double tenTo(int digits) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  return digits >= 0 && digits <= 22 ? kPowers[digits] : std::pow(10.0, digits);
}

} // namespace

double GetNear(double x, int digits) {
  double scale = tenTo(digits);
  double r = x * scale;
  // Nudge towards the half so that 2.675 (stored as 2.67499999...) rounds up.
  r = std::round(r + (r >= 0.0 ? 1e-9 : -1e-9));
  return r / scale;
}

std::size_t NumberText(double v, int digits, char* buf) {
  if (digits < 0)
    digits = 0;
  double r = GetNear(v, digits);
  // A whole number prints as its digits alone (every fraction digit is a trailing zero): written
  // as an integer, without the fixed-point formatting.
  if (std::fabs(r) < 1e15 && r == std::trunc(r))
    return static_cast<std::size_t>(std::to_chars(buf, buf + kNumberTextRoom, static_cast<long long>(r)).ptr - buf);
  // to_chars writes what printf writes (exact digits, ties to even) at a fraction of the cost;
  // printf still cuts a text too long for the buffer as it always has.
  std::size_t length = 0;
  const std::to_chars_result written =
      std::to_chars(buf, buf + kNumberTextRoom - 1, r, std::chars_format::fixed, digits);
  if (written.ec == std::errc()) {
    length = static_cast<std::size_t>(written.ptr - buf);
  } else {
    std::snprintf(buf, kNumberTextRoom, "%.*f", digits, r);
    length = std::strlen(buf);
  }
  // Trailing zeros of the fraction go, then a bare point; the text is trimmed where it lies.
  if (std::memchr(buf, '.', length)) {
    while (buf[length - 1] == '0')
      --length;
    if (buf[length - 1] == '.')
      --length;
  }
  if (length == 2 && buf[0] == '-' && buf[1] == '0') {
    buf[0] = '0';
    return 1;
  }
  return length;
}

CString CStr(double v, int digits) {
  char buf[kNumberTextRoom];
  return CString(buf, static_cast<int>(NumberText(v, digits, buf)));
}

void AppendCStr(CString &text, double v, int digits) {
  char buf[kNumberTextRoom];
  const std::size_t length = NumberText(v, digits, buf);
  wchar_t wide[kNumberTextRoom];
  for (std::size_t i = 0; i < length; ++i)
    wide[i] = static_cast<unsigned char>(buf[i]);
  wide[length] = L'\0';
  text += wide;
}

CString SimpleStr(double v, int digits) { return CStr(v, digits); }

int CalcAsInt(const CString &expr) {
  const double value = GetNear(Calc(expr), 0);
  if (!(std::fabs(value) < 2147483647.0))
    return 0; // no int holds it
  return static_cast<int>(value);
}

CString ConvertMToMmStr(double metres) { return CStr(metres * 1000.0); }

CString ConvertMToMmStr(const CString &metresExpr) { return ConvertMToMmStr(Calc(metresExpr)); }

double ConvertMmToM(double millimetres) { return millimetres / 1000.0; }
double ConvertMToMm(double metres) { return metres * 1000.0; }

CString ConvertMmToMStr(double millimetres)
{
    CString text;
    // A value that rounds to zero is written without its sign.
    const double metres = ConvertMmToM(millimetres);
    text.Format(L"%.3f", std::fabs(metres) < 0.0005 ? 0.0 : metres);
    return text;
}

namespace {

// fmin and fmax as the answer needs them, without a library call each: a missing value (NaN)
// gives way to the other (a NaN a fails the comparison); of two zeros either may stand, as only
// their difference is used.
double lesser(double a, double b) { return std::isnan(b) || a < b ? a : b; }
double greater(double a, double b) { return std::isnan(b) || a > b ? a : b; }

} // namespace

bool IsRangeInsect(double a1, double a2, double b1, double b2, int flag, double tol) {
  double aLo = lesser(a1, a2), aHi = greater(a1, a2);
  double bLo = lesser(b1, b2), bHi = greater(b1, b2);
  double overlap = lesser(aHi, bHi) - greater(aLo, bLo);
  return flag ? overlap > tol : overlap >= -tol;
}

} // namespace kvcommon
