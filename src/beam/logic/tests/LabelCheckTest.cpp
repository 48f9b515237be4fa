// Label values checked against the suite's field rules, and labels written and applied to beams.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "LabelFloor.h"
#include "cad/AcCmColor.h"
#include "suite/base/CParms.h"
#include "mfc/Arrays.h"
#include "suite/dataset/SystemFolder.h"

namespace {

namespace fs = std::filesystem;

class LabelCheckTest : public LabelFloor {};

TEST_F(LabelCheckTest, CheckReg_TestsTheValueAgainstTheFieldsRule)
{
    struct Case {
        const wchar_t* field;
        const wchar_t* value;
        int valid;
    };
    const Case cases[] = {
        {L"xbgj", L"", 1},                // empty: valid for any field
        {L"nosuchfield", L"", 1},         // even one without rules
        {L"xbgj", L"2C25", 1},            // a bar notation
        {L"xbgj", L"2c25", 1},            // tested in upper case
        {L"xbgj", L"2X25", 0},            // no grade letter
        {L"xbgj", L"2C23", 0},            // a diameter the bar table lacks
        {L"xbgj", L"2C20|2C22", 0},       // "|" outside the haunch fields: tested whole
        {L"jygj", L"2C20|2C22", 1},       // a haunch field: entry by entry
        {L"jygj", L"2C20|2C22|2C25", 0},  // three entries
        {L"jygj", L"2C20|2X22", 0},       // one entry failing
        {L"jygj", L"2C20|2C23", 0},       // one entry's diameter unknown
        {L"nosuchfield", L"2C20", 0},     // no face-help data set
        {L"zdInfo", L"anything at all", 1}, // an empty rule
        {L"jm", L"300*600/400", 1},
        {L"jm", L"abc", 0},
        {L"jm", L"99999999999999999999*600", 0}, // the rule takes it, but it gives no width
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.valid, CLiangLogic::Instance()->CheckReg(kjl, c.field, c.value))
            << CString(c.field).GetString() << " " << CString(c.value).GetString();
}

TEST_F(LabelCheckTest, CheckReg_GradeBearingRuleRefusesAGradeTheBarTableLacks)
{
    // A system folder whose bar table knows grades B and C only.
    const fs::path folder = projectFolder / "sysdata";
    fs::create_directories(folder);
    fs::copy_file(tessarel::suite::systemFolder() / "FaceHelpInfo.xml", folder / "FaceHelpInfo.xml");
    std::ofstream(folder / "SteelGravity.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DataSet><Fields>\n"
           "  <Field name=\"grade\" type=\"15\" pk=\"0\"/>\n  <Field name=\"diameters\" type=\"15\" pk=\"0\"/>\n"
           "</Fields><Rows>\n"
           "  <Row><C n=\"grade\" v=\"B\"/><C n=\"diameters\" v=\"12 20 25\"/></Row>\n"
           "  <Row><C n=\"grade\" v=\"C\"/><C n=\"diameters\" v=\"12 20 25\"/></Row>\n"
           "</Rows></DataSet>\n";
    tessarel::suite::setSystemFolder(folder);
    EXPECT_EQ(1, CLiangLogic::Instance()->CheckReg(kjl, L"xbgj", L"2C25"));
    EXPECT_EQ(0, CLiangLogic::Instance()->CheckReg(kjl, L"xbgj", L"2D25")); // passes the rule, not the table
    EXPECT_EQ(0, CLiangLogic::Instance()->CheckReg(kjl, L"jygj", L"2B20|2A20"));
    tessarel::suite::setSystemFolder({});
}

TEST_F(LabelCheckTest, GetRegInfo_HelpTextOfTheFirstRuleRow)
{
    CString help;
    ASSERT_EQ(1, CLiangLogic::Instance()->GetRegInfo(kjl, L"jm", help));
    EXPECT_EQ(CString(L"如: 300*600"), help);
    EXPECT_EQ(0, CLiangLogic::Instance()->GetRegInfo(kjl, L"nosuchfield", help));

    CStringArray grades, diameters;
    CLiangLogic::Instance()->GetJbAndZj_PF(L"2B18+3C20", grades, diameters);
    ASSERT_EQ(2, grades.GetSize());
    EXPECT_EQ(CString(L"C"), grades[1]);
    EXPECT_EQ(CString(L"20"), diameters[1]);
}

TEST_F(LabelCheckTest, LabelOnly_WritesTheValueAndLeavesTheBeams)
{
    const Recognised r = line({0, 4000, 8000, 12000}, {0, 12000});
    CLiangLogic* logic = CLiangLogic::Instance();
    ASSERT_EQ(1, logic->SetKuaLabelOnly(r.zzId, 1, L"jm", L"400*700"));
    EXPECT_EQ(CString(L"400*700"), label(r.zzId, 1, L"jm"));
    EXPECT_EQ(300, CLiangExport::GetWidth(pieces[0]));
    EXPECT_EQ(1u, lineOf(r.zzId).size());
    EXPECT_EQ(0, logic->SetKuaLabelOnly(r.zzId, 3, L"jm", L"400*700"));

    ASSERT_EQ(1, logic->RemoveKuaLabel(r.zzId, 1, L"jm"));
    CString value;
    CKvAcLiangZZ* zz = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zz, r.zzId, AcDb::kForRead));
    EXPECT_EQ(0, zz->GetKua(1)->GetValue(L"jm", value));
    zz->close();
    EXPECT_EQ(0, logic->RemoveKuaLabel(pieces[0], 1, L"jm")); // no support object
}

TEST_F(LabelCheckTest, SetLabel_ClearsTheErrorMarkAndAMissingSpanWritesNothing)
{
    const Recognised r = line({0, 4000, 8000, 12000}, {0, 12000});
    CLiangLogic* logic = CLiangLogic::Instance();
    logic->SetKuaLabelOnly(r.zzId, 0, L"xbgj", L"2X18");
    ASSERT_EQ(1, logic->SetDataFromLabel(r.zzId, 0));
    EXPECT_EQ(1, hasError(r.zzId, 0, L"xbgj"));
    ASSERT_EQ(1, logic->SetLabel(r.zzId, 0, L"xbgj", L"2C18"));
    EXPECT_EQ(0, hasError(r.zzId, 0, L"xbgj"));

    // A span that does not exist: nothing written, and the break of "jm" refuses.
    EXPECT_EQ(0, logic->SetLabel(r.zzId, 7, L"jm", L"400*700"));
    ASSERT_EQ(1u, tessarel::win32::messageBoxLog().size());
    EXPECT_EQ(L"界面更新失败!", tessarel::win32::messageBoxLog()[0].text);
    EXPECT_EQ(1u, lineOf(r.zzId).size());
}

TEST_F(LabelCheckTest, SetDataFromLabel_MarksFailingValuesAndAppliesTheOthers)
{
    const Recognised r = line({0, 4000, 8000, 12000}, {0, 12000});
    CLiangLogic* logic = CLiangLogic::Instance();
    logic->SetKuaLabelOnly(r.zzId, 0, L"jm", L"abc");
    logic->SetKuaLabelOnly(r.zzId, 0, L"xbgj", L"2X18");
    logic->SetKuaLabelOnly(r.zzId, 2, L"jm", L"400*700");
    logic->SetKuaLabelOnly(r.zzId, 2, L"kj", L"A8@100/200(2)");
    ASSERT_EQ(1, logic->SetDataFromLabel(r.zzId));
    EXPECT_EQ(1, hasError(r.zzId, 0, L"jm"));
    EXPECT_EQ(1, hasError(r.zzId, 0, L"xbgj"));
    EXPECT_EQ(0, hasError(r.zzId, 2, L"jm"));
    EXPECT_EQ(0, hasError(r.zzId, 2, L"kj"));
    // Only the last span's valid section changed a beam.
    EXPECT_EQ((std::vector<std::pair<double, double>>{{0, 8000}, {8000, 12000}}), lineOf(r.zzId));
    AcDbObjectId last;
    logic->GetAttachLiang(r.zzId, 2, last);
    EXPECT_EQ(700, CLiangExport::GetHeight(last));
    EXPECT_EQ(0, logic->SetDataFromLabel(pieces[0]));
}

TEST_F(LabelCheckTest, SetLabelAtAPoint_WritesTheClickedSpanAndPropagatesTheChange)
{
    const Recognised r = line({0, 4000, 8000, 12000}, {0, 12000});
    CLiangLogic* logic = CLiangLogic::Instance();
    // Above the end of span 1, in its place 2; and a point far from every place.
    EXPECT_EQ(1, logic->SetLabel(r.zzId, AcGePoint3d(7500, 200, 0), L"sbyzzgj", L"2C18"));
    EXPECT_EQ(0, logic->SetLabel(r.zzId, AcGePoint3d(7500, 5000, 0), L"sbyzzgj", L"2C20"));
    EXPECT_EQ(CString(L"2C18"), label(r.zzId, 1, L"sbyzzgj"));
    // The top bars of the support between spans 1 and 2 are span 2's start-support bars too.
    EXPECT_EQ(CString(L"2C18"), label(r.zzId, 2, L"sbzzzgj"));
    // The clicked-place copy hands its whole list on too (above span 1's start: "sbzzzgj").
    CParms source;
    source.Add(L"sbzzzgj", L"2C22", CString(), 1);
    logic->SetParmsClicked(r.zzId, 1, AcGePoint3d(4500, 200, 0), source);
    EXPECT_EQ(CString(L"2C22"), label(r.zzId, 1, L"sbzzzgj"));
    EXPECT_EQ(CString(L"2C22"), label(r.zzId, 0, L"sbyzzgj"));
}

// The protected layer maker, reached through a copy of the logic.
struct LayerHelpers : CLiangLogic {
    LayerHelpers() : CLiangLogic(*CLiangLogic::Instance()) {}
    using CLiangLogic::CreateZZLayer;
};

TEST_F(LabelCheckTest, CreateZZLayer_MakesTheLayerOnceWithItsColour)
{
    LayerHelpers helpers;
    AcCmColor color;
    color.setColorIndex(3);
    EXPECT_EQ(Acad::eOk, helpers.CreateZZLayer(L"LIANGZZ_TEST", color));
    EXPECT_EQ(Acad::eDuplicateKey, helpers.CreateZZLayer(L"LIANGZZ_TEST", color));
}

} // namespace
