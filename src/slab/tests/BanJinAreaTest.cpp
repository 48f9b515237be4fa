// Rebar areas: their settings dialogs driven by script lines, and the area with its bars and
// chair over the slabs or raft slabs it covers.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "cad/AcDbEntity.h"
#include "common/ModuleResource.h"
#include "slab/BanJinAreaDialog.h"
#include "slab/tests/SlabFloor.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/ui/KVUI_Context.h"
#include "win32/ScriptQueue.h"

namespace {

std::vector<CString> itemsOf(CDialog& dialog, UINT id)
{
    std::vector<CString> texts;
    auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(id));
    for (int i = 0; combo && i < combo->GetCount(); ++i) {
        CString text;
        combo->GetLBText(i, text);
        texts.push_back(text);
    }
    return texts;
}

// The settings dialog, keeping what its first lists hold when OK is pressed.
class ProbedBjSetting : public CDlgBjSetting {
public:
    void OnOK() override
    {
        bottomX = itemsOf(*this, IDC_DJ_X);
        topX = itemsOf(*this, IDC_MJ_X);
        CDlgBjSetting::OnOK();
    }
    std::vector<CString> bottomX, topX;
};

class RebarAreas : public SlabFloor {
protected:
    void SetUp() override
    {
        SlabFloor::SetUp();
        project->setCurrentFloor(0);
        CKVUI_Context::ClearGJXXCalls();
    }
    void TearDown() override
    {
        CKVUI_Context::SetGJXXHandler(nullptr);
        CKVUI_Context::ClearGJXXCalls();
        SlabFloor::TearDown();
    }

    int named(int type, const wchar_t* name)
    {
        tessarel::suite::ComponentRecord record;
        record.type = type;
        record.name = name;
        const int comId = project->addComponent(record);
        builder->setComponentType(comId, type);
        return comId;
    }
    AcDbObjectId outline(double x0, double y0, double x1, double y1)
    {
        auto* poly = new AcDbPolyline;
        polyOf(rect(x0, y0, x1, y1), *poly);
        AcDbObjectId id;
        EXPECT_EQ(SLPubFun::AppendToDb(poly, id), 1);
        return id;
    }
    // Runs the dialog on the script lines; what its lists showed when it ended is kept.
    template <class Dialog>
    void run(Dialog& dialog, const std::vector<std::wstring>& lines, INT_PTR answer = IDOK)
    {
        auto& input = tessarel::script::InputQueue::instance();
        for (const std::wstring& line : lines)
            input.push(line);
        CModuleResourceScope resources;
        EXPECT_EQ(dialog.DoModal(), answer);
        EXPECT_FALSE(input.failure().has_value()) << input.failure()->reason;
        EXPECT_TRUE(input.empty());
    }
    AcDbObjectIdArray areas() const
    {
        AcDbObjectIdArray found;
        SLPubFun::GetObjsOfKey(database.get(), CKvAcBanJinArea::desc(), found);
        return found;
    }
    // The one area the drawing holds, with its application name, layer and area type.
    void expectOneArea(const wchar_t* app, const wchar_t* layer, int type, AcDbObjectId& id) const
    {
        const AcDbObjectIdArray found = areas();
        ASSERT_EQ(found.length(), 1);
        id = found[0];
        EXPECT_EQ(appOf(id, app), CString(app));
        EXPECT_EQ(layerOf(id), CString(layer));
        CKvAcBanJinArea* area = nullptr;
        ASSERT_EQ(acdbOpenObject(area, id, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(area->GetAreaType(), type);
        area->close();
    }
    static CString layerOf(AcDbObjectId id)
    {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
            return CString();
        const CString layer = entity->layer();
        entity->close();
        return layer;
    }
    // The bar's direction in degrees, taken modulo 180.
    static double degreesOf(AcDbObjectId id)
    {
        const Bar bar = readBar(id);
        double a = std::atan2(bar.end.y - bar.begin.y, bar.end.x - bar.begin.x) * 180.0 / std::numbers::pi;
        return std::fmod(a + 360.0, 180.0);
    }
};

TEST_F(RebarAreas, EveryListBlank_StillMakesTheArea_NoBars_AnswersOne)
{
    const AcDbObjectId s = slab(component(401), rect(0, 0, 6000, 6000));
    named(1101, L"B1");
    ProbedBjSetting settings;
    run(settings, {L"<press IDOK>"});
    EXPECT_EQ(settings.bottomX, (std::vector<CString>{L"       ", L"B1"}));
    EXPECT_EQ(settings.topX, std::vector<CString>{L"       "});
    EXPECT_EQ(settings.GetDJX(), -1);
    EXPECT_EQ(settings.GetCJ(), -1);
    EXPECT_EQ(settings.GetAngle(), 0);

    AcDbObjectIdArray made;
    EXPECT_EQ(logic().CreateBanJinArea(outline(1000, 1000, 5000, 5000), settings, made), 1);
    EXPECT_TRUE(made.isEmpty());
    AcDbObjectId areaId;
    ASSERT_NO_FATAL_FAILURE(expectOneArea(L"BANJINAREA", L"KV_板筋区域", 0, areaId));
    CKvAcBanJinArea* area = nullptr;
    ASSERT_EQ(acdbOpenObject(area, areaId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(area->GetComId(), -1);
    area->close();
    AcDbObjectIdArray links;
    EXPECT_EQ(logic().GetBanJinOnBan(s, links), 11) << "the area is not linked";
}

TEST_F(RebarAreas, AngleOf30Point9_BarsAt30And120_LinkedToTheSlabsInside_ChairAtTheCentre)
{
    const int slabCom = component(401);
    const AcDbObjectId left = slab(slabCom, rect(0, 0, 3000, 6000));
    const AcDbObjectId right = slab(slabCom, rect(3000, 0, 6000, 6000));
    slab(slabCom, rect(20000, 0, 23000, 6000));
    named(1101, L"B1");
    named(1108, L"CJ1");
    CDlgBjSetting settings;
    run(settings, {L"<choose 238 B1>", L"<choose 239 B1>", L"<choose 275 CJ1>", L"<set 247 30.9>", L"<press IDOK>"});
    EXPECT_EQ(settings.GetAngle(), 30);

    AcDbObjectIdArray made;
    ASSERT_EQ(logic().CreateBanJinArea(outline(1000, 1000, 5000, 5000), settings, made), 1);
    ASSERT_EQ(made.length(), 3);
    EXPECT_NEAR(degreesOf(made[0]), 30.0, 1e-6);
    EXPECT_NEAR(degreesOf(made[1]), 120.0, 1e-6);
    CKvAcChengJin* chair = nullptr;
    ASSERT_EQ(acdbOpenObject(chair, made[2], AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(chair->GetInsertPt().isEqualTo({3000, 3000, 0}, AcGeTol()));
    chair->close();
    for (int i = 0; i < made.length(); ++i) {
        AcDbObjectIdArray hosts;
        logic().GetBanOnBanJin(made[i], hosts);
        EXPECT_EQ(hosts, ids({left, right})) << i;
    }
    AcDbObjectIdArray bars;
    logic().GetBanJinOnBan(right, bars);
    EXPECT_EQ(bars, made);
}

TEST_F(RebarAreas, DoubleLayerEntry_OneBarAlongD)
{
    slab(component(401), rect(0, 0, 6000, 6000));
    named(1104, L"S1");
    CDlgBjSetting settings;
    run(settings, {L"<choose 246 S1>", L"<set 247 90>", L"<press IDOK>"});
    AcDbObjectIdArray made;
    ASSERT_EQ(logic().CreateBanJinArea(outline(1000, 1000, 5000, 5000), settings, made), 1);
    ASSERT_EQ(made.length(), 1);
    EXPECT_NEAR(degreesOf(made[0]), 90.0, 1e-6);
}

TEST_F(RebarAreas, DefinitionButton_ADeletedComponentsListGoesBlank_TheOthersKeepTheirChoice)
{
    const int bottom = named(1101, L"B1");
    const int top = named(1102, L"T1");
    CKVUI_Context::SetGJXXHandler([&](int, int) { project->removeComponent(bottom); });
    ProbedBjSetting settings;
    run(settings, {L"<choose 238 B1>", L"<choose 240 T1>", L"<press 212>", L"<press IDOK>"});
    ASSERT_EQ(CKVUI_Context::GetGJXXCalls().size(), 1u);
    EXPECT_EQ(CKVUI_Context::GetGJXXCalls()[0].comId, -1);
    EXPECT_EQ(CKVUI_Context::GetGJXXCalls()[0].comType, 1101);
    EXPECT_EQ(settings.GetDJX(), -1);
    EXPECT_EQ(settings.GetMJX(), top);
    EXPECT_EQ(settings.bottomX, std::vector<CString>{L"       "});
    EXPECT_EQ(settings.topX, (std::vector<CString>{L"       ", L"T1"}));
}

TEST_F(RebarAreas, Cancel_StoresNothingChosen)
{
    named(1101, L"B1");
    CDlgBjSetting settings;
    run(settings, {L"<choose 238 B1>", L"<set 247 45>", L"<press IDCANCEL>"}, IDCANCEL);
    EXPECT_EQ(settings.GetDJX(), -1);
    EXPECT_EQ(settings.GetAngle(), 0);
}

TEST_F(RebarAreas, RaftArea_OverRaftSlabsOnly_TypeOneLayerAndName_ItsChairIsARaftChair)
{
    slab(component(401), rect(0, 0, 6000, 6000));
    const AcDbObjectId mat = builder->addMat(component(507), rect(0, 0, 6000, 6000));
    named(1201, L"FB1");
    named(1208, L"FCJ");
    CDlgFBanJinAreaGen settings;
    run(settings, {L"<choose 267 FB1>", L"<choose 275 FCJ>", L"<press 212>", L"<press IDOK>"});
    ASSERT_EQ(CKVUI_Context::GetGJXXCalls().size(), 1u);
    EXPECT_EQ(CKVUI_Context::GetGJXXCalls()[0].comType, 1200);

    AcDbObjectIdArray made;
    ASSERT_EQ(logic().CreateFBanJinArea(outline(1000, 1000, 5000, 5000), settings, made), 1);
    ASSERT_EQ(made.length(), 2);
    EXPECT_NEAR(degreesOf(made[0]), 0.0, 1e-6);
    EXPECT_TRUE(KvFun::ent::IsKindOf(made[1], CKvAcChengJin_FB::desc()));
    for (int i = 0; i < made.length(); ++i) {
        AcDbObjectIdArray hosts;
        logic().GetBanOnBanJin(made[i], hosts);
        EXPECT_EQ(hosts, ids({mat})) << i;
    }
    AcDbObjectId areaId;
    ASSERT_NO_FATAL_FAILURE(expectOneArea(L"FBANJINAREA", L"KV_筏板筋区域", 1, areaId));
}

TEST_F(RebarAreas, SpiralSlabInside_RefusedWithItsMessage_NoArea)
{
    tessarel::suite::SlabTop spiral;
    spiral.spiral = true;
    slab(component(401), rect(0, 0, 6000, 6000), spiral);
    CDlgBjSetting settings;
    run(settings, {L"<press IDOK>"});
    AcDbObjectIdArray made;
    EXPECT_EQ(logic().CreateBanJinArea(outline(1000, 1000, 5000, 5000), settings, made), 0);
    EXPECT_TRUE(areas().isEmpty());
    ASSERT_EQ(tessarel::win32::messageBoxLog().size(), 1u);
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].api, "AfxMessageBox");
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].text, L"选择的板不能为螺旋板，生成失败");
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].flags, 64u);
}

TEST_F(RebarAreas, NoSlabUnderTheOutline_OrAPointOutline_NoAreaNoMessage)
{
    slab(component(401), rect(0, 0, 6000, 6000));
    CDlgBjSetting settings;
    run(settings, {L"<press IDOK>"});
    AcDbObjectIdArray made;
    EXPECT_EQ(logic().CreateBanJinArea(outline(10000, 0, 12000, 2000), settings, made), 0);
    EXPECT_EQ(logic().CreateBanJinArea(outline(100, 100, 100.5, 100.5), settings, made), 0);
    // Touching the slab only at its edge is not lying on it.
    EXPECT_EQ(logic().CreateBanJinArea(outline(6000, 0, 8000, 2000), settings, made), 0);
    EXPECT_TRUE(areas().isEmpty());
    EXPECT_TRUE(tessarel::win32::messageBoxLog().empty());
}

} // namespace
