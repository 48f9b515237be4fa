// The stirrup data the calculation takes: a stored layout laid into a section, and what is
// refused.
#include "suite/ui/CustomSteelCalData.h"

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Section {
    explicit Section(int corners)
    {
        for (int i = 0; i < corners; ++i)
            poly.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(i * 100.0, (i % 2) * 100.0));
        poly.setClosed(true);
    }
    AcDbPolyline poly;
};
const AcDbPolyline& section(int corners)
{
    static Section four(4), two(2);
    return corners == 4 ? four.poly : two.poly;
}

TEST(CustomSteelCalData, SetDataFromLayout_KeepsLayoutSectionAndValueAndRefusesWhatCannotBeLaid)
{
    const std::string layout = "pillar 7;cover 25;jj=4C22;";
    CCustomSteelCalData data;
    ASSERT_TRUE(CCustomSteelCalDataManager::SetData(section(4), 25.0, layout.data(), static_cast<int>(layout.size()), data));
    EXPECT_EQ(std::string(static_cast<const char*>(data.GetLayout().GetData()), data.GetLayout().GetLength()), layout);
    EXPECT_EQ(data.GetSectionVertexCount(), 4);
    EXPECT_EQ(data.GetValue(), 25.0);

    CCustomSteelCalData untouched;
    EXPECT_FALSE(CCustomSteelCalDataManager::SetData(section(4), 25.0, layout.data(), 0, untouched));
    EXPECT_FALSE(CCustomSteelCalDataManager::SetData(section(4), 25.0, nullptr, 5, untouched));
    EXPECT_FALSE(CCustomSteelCalDataManager::SetData(section(2), 25.0, layout.data(), 5, untouched));
    EXPECT_TRUE(untouched.GetLayout().IsEmpty());
    EXPECT_FALSE(CCustomSteelCalDataManager::SetData(9999, section(4), 25.0, untouched)); // no project
}

} // namespace
