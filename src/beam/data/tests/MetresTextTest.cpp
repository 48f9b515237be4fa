// An elevation's text in metres is what Format(L"%.3f") writes, to the last digit and sign.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "beam/data/MetresText.h"
#include "suite/base/KvCommon.h"

namespace {

CString formatted(double metres)
{
    CString text;
    text.Format(L"%.3f", metres);
    return text;
}

TEST(MetresText, IsWhatTheFormatterWrites)
{
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> values = {0.0, -0.0, 1e-9, -1e-9, 0.0001, -0.0001, 0.0004999, -0.0004999,
                                  0.0005, -0.0005, 0.0015, 0.0025, 2.675, -2.675, 3.0, -0.05, 12.345,
                                  999.9995, -999.9995, 123456.7891, 1e6 + 0.0005, 1099511627.775,
                                  1099511627.7765, 1099511627.777, 1e12, -1e12, 1e300, -1e300,
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::max(), inf, -inf,
                                  std::numeric_limits<double>::quiet_NaN()};
    // Elevations as the rows write them: millimetres rounded to three decimals of a metre,
    // and the same a hair off either way.
    std::mt19937_64 random(51);
    std::uniform_real_distribution<double> millimetres(-2.0e6, 2.0e6);
    for (int i = 0; i < 2000; ++i) {
        const double m = kvcommon::GetNear(millimetres(random) / 1000.0, 3);
        values.push_back(m);
        values.push_back(std::nextafter(m, inf));
        values.push_back(std::nextafter(m, -inf));
        values.push_back(m + 0.00025);
        values.push_back(m - 0.00025);
        values.push_back(m + 0.0005);
    }
    for (double v : values) {
        SCOPED_TRACE(v);
        EXPECT_EQ(formatted(v), MetresText(v));
    }
}

} // namespace
