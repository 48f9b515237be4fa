// A number's text appended in place is CStr's text of it, after any text already there: whole
// values at six decimals, halves of the sixth decimal, negative zero and values that round to
// it, the ends of the whole range and beyond, fractions, infinities and NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "beam/data/AppendNumberText.h"
#include "suite/base/KvCommon.h"

namespace {

TEST(AppendNumberText, AppendsCStrsText)
{
    const double values[] = {0.0, -0.0, 1.0, -1.0, 3000.0, -3000.0, 0.0000004, -0.0000004, 0.0000005, -0.0000005,
                             2.9999999, 2.9999995, 2.9999994, 0.5, -2.5, 0.017453292519943295, -0.03490658503988659,
                             123456789.0, 999999999999999.0, 1e15, -1e15, 1e16, 9.2e18, -9.3e18, 1e300,
                             std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(), 2147483648.0, -2147483649.0, 299.9996,
                             299.9994, 600.0004, -0.0004, 0.4999999999, 1.5};
    for (const wchar_t* before : {L"", L"0$3000;", L"YanJiao"}) {
        for (double v : values) {
            CString appended(before);
            AppendNumberText(appended, v);
            const CString want = CString(before) + kvcommon::CStr(v);
            EXPECT_EQ(want, appended) << v;
        }
    }
}

} // namespace
