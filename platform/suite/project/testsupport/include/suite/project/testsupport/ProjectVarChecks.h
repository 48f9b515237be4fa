#pragma once
// Checks of the annotation settings CProjectVar holds, field by field, for the tests of the project
// library and of the module that hands the settings over at load.
#include <gtest/gtest.h>

#include "suite/project/CProjectVar.h"

namespace projecttest {

inline void expectAnnotationSettings(const CProjectVar::JZBZConfig& jzbz, const CProjectVar::YWBZConfig& ywbz)
{
    const CProjectVar::JZBZConfig heldJzbz = CProjectVar::GetJZBZConfig();
    EXPECT_EQ(heldJzbz.textSize, jzbz.textSize);
    EXPECT_EQ(heldJzbz.textSpan, jzbz.textSpan);
    EXPECT_DOUBLE_EQ(heldJzbz.textDistXRate, jzbz.textDistXRate);
    EXPECT_EQ(heldJzbz.textDistY, jzbz.textDistY);
    EXPECT_EQ(heldJzbz.textColor, jzbz.textColor);
    const CProjectVar::YWBZConfig heldYwbz = CProjectVar::GetYWBZConfig();
    EXPECT_EQ(heldYwbz.textSize, ywbz.textSize);
    EXPECT_EQ(heldYwbz.textSpan, ywbz.textSpan);
    EXPECT_EQ(heldYwbz.textDist, ywbz.textDist);
    EXPECT_EQ(heldYwbz.textColor, ywbz.textColor);
    EXPECT_EQ(heldYwbz.distToSupportPoint, ywbz.distToSupportPoint);
}

} // namespace projecttest
