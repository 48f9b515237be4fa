// The custom-steel library and the steel-shape picture as the module's dialogs rely on them.
#include "suite/ui/CustomSteel.h"
#include "suite/ui/OwnDrawVector.h"

#include "cad/AcDbPolyline.h"
#include "mfc/Arrays.h"
#include "mfc/CMemFile.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Field = CSysComParamsSetTable::CFieldInfo;

std::string text(const CMemoryData& data)
{
    return data.IsEmpty() ? std::string() : std::string(static_cast<const char*>(data.GetData()), data.GetLength());
}

NDataModelDataSet parameters()
{
    NDataModelDataSet set;
    set.AddField(Field::parmname, NFIELD_TEXT, 0);
    set.AddField(Field::parmvalue, NFIELD_TEXT, 0);
    for (const auto& [name, value] : {std::pair{L"jj", L"A8@100"}, std::pair{L"kjzh", L"自定义"}}) {
        const int row = set.InsertRow(0);
        set.SetAsString(Field::parmname, row, name);
        set.SetAsString(Field::parmvalue, row, value);
    }
    return set;
}

} // namespace

TEST(CustomSteel, Recalculation_GivesTheSameBytesForTheSameParameters)
{
    NDataModelDataSet set = parameters();
    CMemoryData first, second;
    CCustomSteelUpdate::UpdatePillar(7, 25, &set, first);
    CCustomSteelUpdate::UpdatePillar(7, 25, &set, second);
    EXPECT_EQ(first, second);
    EXPECT_EQ(text(first), "pillar 7;cover 25;jj=A8@100;kjzh=自定义;");
    CCustomSteelUpdate::ReCalPillarGJByParam(7, L"jj", L"A10@100", &set, second);
    EXPECT_EQ(text(second), "pillar 7;by jj=A10@100;jj=A8@100;kjzh=自定义;");
}

TEST(CustomSteel, RebuildingParameters_TheRectangularOneTakesOnlyARectangularLayout)
{
    NDataModelDataSet set = parameters();
    CMemoryData layout;
    const std::string general = "jj=A12@150;";
    layout.SetData(general.data(), static_cast<int>(general.size()));
    EXPECT_FALSE(CCustomSteelUpdate::ResetRectPillarGJParam(7, &set, layout));
    EXPECT_EQ(set.GetAsString(Field::parmvalue, 1), L"A8@100");
    CCustomSteelUpdate::ResetPillarGJParam(layout, &set);
    EXPECT_EQ(set.GetAsString(Field::parmvalue, 1), L"A12@150");

    const std::string rect = "rect;jj=A10@200;";
    layout.SetData(rect.data(), static_cast<int>(rect.size()));
    EXPECT_TRUE(CCustomSteelUpdate::ResetRectPillarGJParam(7, &set, layout));
    EXPECT_EQ(set.GetAsString(Field::parmvalue, 1), L"A10@200");
}

TEST(CustomSteel, Editor_ReportsAChangeOnlyAfterAnEdit)
{
    CCustomSteelCtrl editor;
    CMemoryData given;
    given.SetData("abc", 3);
    editor.SetPillarDetailData(nullptr, 30, given);
    CMemoryData saved;
    editor.GetSaveData(saved);
    EXPECT_EQ(saved, given);
    EXPECT_FALSE(editor.IsDataModified());
    EXPECT_EQ(editor.scriptCellEdit(L"0", L"0", L"rect;"), "");
    editor.GetSaveData(saved);
    EXPECT_EQ(text(saved), "rect;");
    EXPECT_TRUE(editor.IsDataModified());
}

TEST(OwnDrawVector, Picture_IsAnSvgOfTheShapeWithItsSegmentNames)
{
    AcDbPolyline shape;
    shape.addVertexAt(0, AcGePoint2d(0, 0));
    shape.addVertexAt(1, AcGePoint2d(100, 0), 1.0);
    shape.addVertexAt(2, AcGePoint2d(100, 100));
    CStringArray names;
    names.Add(L"L01");
    names.Add(L"L02");
    CMemFile file;
    const CVectorViewParm_Parms view;
    ASSERT_EQ(COwnDrawVector::BuildCsSteelVector(&view, &shape, names, CStringArray(), &file), 1);
    std::string svg(static_cast<size_t>(file.GetLength()), '\0');
    file.SeekToBegin();
    file.Read(svg.data(), static_cast<UINT>(svg.size()));
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find(" A "), std::string::npos) << "the arc segment";
    EXPECT_NE(svg.find(">L01</text>"), std::string::npos);
    EXPECT_NE(svg.find(">L02</text>"), std::string::npos);
    EXPECT_EQ(COwnDrawVector::BuildCsSteelVector(&view, nullptr, names, CStringArray(), &file), 0);
}
