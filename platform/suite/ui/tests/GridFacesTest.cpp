// The grid faces the face manager serves from the system folder, as the grids load them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "suite/dataset/CKvSpecialDataSet.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"
#include "suite/ui/CGridFaceManager.h"
#include "suite/ui/GridCtrlForDataSet.h"
#include "win32/DiagnosticLog.h"

namespace {

struct LoadedFace {
    std::vector<CString> fields;   // what each column shows
    std::vector<CString> captions; // its header caption
    std::vector<int> widths;
    int fixedCount = 0;
};

LoadedFace loadFace(const wchar_t* name)
{
    LoadedFace face;
    CGridCtrlForDataSet grid;
    const CString xml = CGridFaceManager::Instance()->GetGridFace(name);
    EXPECT_TRUE(grid.LoadGridSet(xml)) << "face " << CString(name).GetString();
    for (int i = 0; i < grid.GetColumnCount(); ++i) {
        face.fields.push_back(grid.GetColumn(i)->GetCaption());
        face.captions.push_back(grid.GetHeader()->GetSection(i)->GetCaption());
        face.widths.push_back(grid.GetColumn(i)->GetWidth());
    }
    face.fixedCount = grid.GetFixedCount();
    return face;
}

CString captionOf(const LoadedFace& face, const wchar_t* field)
{
    for (size_t i = 0; i < face.fields.size(); ++i)
        if (face.fields[i] == field)
            return face.captions[i];
    return L"<none>";
}

TEST(GridFaces, BeamFacesShowTheNotationFieldsInTheSetsOrderWithTheSpanNumberFirst)
{
    std::unique_ptr<NDataModelDataSet> set(CKvSpecialDataSet::GetPfliangDataSet());
    const LoadedFace ordinary = loadFace(L"liangfaceXML");
    ASSERT_FALSE(ordinary.fields.empty());
    EXPECT_EQ(ordinary.fields.front(), L"kh");
    EXPECT_EQ(ordinary.fixedCount, 1);
    int previous = -1;
    for (const CString& field : ordinary.fields) {
        const int position = set->GetColNum(field);
        EXPECT_GT(position, previous) << "field " << field.GetString() << " unknown or out of order";
        previous = position;
    }
    for (const wchar_t* field : {L"bg", L"a1", L"a4", L"kc", L"jm", L"jmlx", L"leftwidth", L"sbkzgj", L"xbgj",
                                 L"cmlj", L"zkj", L"zkjjmcd", L"ykj", L"ykjjmcd", L"jytwoside", L"qtgj"})
        EXPECT_NE(captionOf(ordinary, field), L"<none>") << field;
    // Values only the calculation reads, and the support-end details, have no column.
    for (const wchar_t* field : {L"xh", L"gjjm", L"jd", L"hc", L"dj2", L"zzzcomid", L"qtgjcontent"})
        EXPECT_EQ(captionOf(ordinary, field), L"<none>") << field;
    EXPECT_EQ(captionOf(ordinary, L"bg"), L"标高(m)");
    EXPECT_EQ(captionOf(ordinary, L"xbgj"), L"下部钢筋");

    const LoadedFace foundation = loadFace(L"jcliangfaceXML");
    const LoadedFace ground = loadFace(L"dkliangfaceXML");
    EXPECT_EQ(foundation.fields, ordinary.fields);
    EXPECT_EQ(ground.fields, ordinary.fields);
    EXPECT_EQ(captionOf(foundation, L"bg"), L"底标高(m)");
    EXPECT_EQ(captionOf(foundation, L"xbgj"), L"上部钢筋");
    EXPECT_EQ(captionOf(ground, L"bg"), L"底标高(m)");
}

TEST(GridFaces, ParameterFacesShowANameColumnThenTheValue)
{
    const LoadedFace data = loadFace(L"ShowDlgData");
    EXPECT_EQ(data.fields, (std::vector<CString>{L"chname", L"parmvalue"}));
    EXPECT_EQ(data.fixedCount, 1);

    const LoadedFace parms = loadFace(CGridFaceManager::ParmValue120_70);
    EXPECT_EQ(parms.fields, (std::vector<CString>{L"parmdisplayname", L"parmvalue"}));
    EXPECT_EQ(parms.widths, (std::vector<int>{70, 120}));
}

TEST(GridFaces, ScheduleFacesShowEveryFieldOfTheirTableInOrder_CaptionedByItsName)
{
    const std::pair<const wchar_t*, std::shared_ptr<NDataModelDataSet>> faces[] = {
        {CGridFaceManager::ZhuTable, std::make_shared<CKvZhuTable>()},
        {CGridFaceManager::QiangTable, std::make_shared<CKvQiangTable>()},
        {CGridFaceManager::GZHTable, std::make_shared<CKvGZHTable>()},
        {CGridFaceManager::DuLiJiChuTable, std::make_shared<CKvDuLiJiChuTable>()},
        {CGridFaceManager::LianLiangTable, std::make_shared<CKvLianLiangTable>()},
    };
    for (const auto& [name, table] : faces) {
        std::vector<CString> fields;
        for (int i = 0; i < table->GetFieldCount(); ++i)
            fields.push_back(table->GetFieldName(i));
        const LoadedFace face = loadFace(name);
        EXPECT_EQ(face.fields, fields) << name;
        EXPECT_EQ(face.captions, fields) << name;
    }
}

TEST(GridFaces, UnknownFaceNameGivesEmptyTextAndALogLine)
{
    std::vector<std::string> lines;
    tessarel::diag::Sink previous = tessarel::diag::setSink([&](std::string_view line) { lines.emplace_back(line); });
    for (const wchar_t* name : {L"nofaceXML", L"", L"../faces/liangface", L"LIANGFACEXML"})
        EXPECT_TRUE(CGridFaceManager::Instance()->GetGridFace(name).IsEmpty()) << name;
    tessarel::diag::setSink(previous);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "GetGridFace: no grid face named \"nofaceXML\"");
}

} // namespace
