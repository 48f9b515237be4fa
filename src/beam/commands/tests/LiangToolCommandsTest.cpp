// The beam tool and hand-over commands from script lines: side tie bars of components, core
// zones placed and their rebar changed.
#include <gmock/gmock.h>

#include "beam/commands/tests/BeamCommandFloor.h"
#include "common/ComponentAttributes.h"
#include "suite/arxbase/DisplayRecord.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"

namespace {

// Runs the tool and hand-over commands through run() with script lines standing in for picks and
// dialog input, then reads the result from component attributes, entities in the drawing, the
// command line text and the recorded display calls. The display record is shared between tests and
// cleared once the base floor is set up, so what aligned() returns comes from the test itself.
// Commands that work on the current component need SetCurComID before run().
class LiangToolCommandsTest : public BeamCommandFloor {
protected:
    void SetUp() override
    {
        BeamCommandFloor::SetUp();
        tessarel::arxbase::clearDisplayCalls();
    }
    static CString attribute(int comId, const wchar_t* name)
    {
        CString value = L"<none>";
        CComponentsContainer::GetComAttribute(comId, name, value);
        return value;
    }
    // Keeps the axis alignments from the display record, in call order, each with the number of
    // objects it was handed: "CCorrectByAxis::AlignByAxis 1" is one call for one object.
    static std::vector<std::wstring> aligned()
    {
        std::vector<std::wstring> calls;
        for (const auto& call : tessarel::arxbase::displayCalls())
            if (call.name == L"CCorrectByAxis::AlignByAxis")
                calls.push_back(call.name + L" " + std::to_wstring(call.ids.length()));
        return calls;
    }
};

TEST_F(LiangToolCommandsTest, ModifyLJ_StoresTheComputedTieBarsOnlyWithSideBarsAndATieSetting)
{
    // The bracketed cmlj is the value before the run, so finding (A6@300) afterwards means the
    // command stored nothing for that component.
    const std::vector<tessarel::suite::AttributeRecord> common = {
        {L"", L"Width", L"300"}, {L"", L"kj", L"A8@100/200(2)"}, {L"", L"cmlj", L"(A6@300)"}};
    auto with = [&](std::vector<tessarel::suite::AttributeRecord> extra) {
        extra.insert(extra.end(), common.begin(), common.end());
        return component(101, extra);
    };
    const int noSetting = with({{L"", L"cmyj", L"G4C12"}, {L"", L"ljpz", L""}});
    const int both = with({{L"", L"cmyj", L"G4C12"}, {L"", L"ljpz", L"A"}});
    const int noSideBars = with({{L"", L"ljpz", L"A"}});
    run(L"TOOL_MODIFYLJ", {});
    EXPECT_EQ(attribute(noSetting, L"cmlj"), CString(L"(A6@300)"));
    EXPECT_EQ(attribute(both, L"cmlj"), CString(L"A6@400"));
    EXPECT_EQ(attribute(noSideBars, L"cmlj"), CString(L"(A6@300)"));
    EXPECT_EQ(tessarel::cad::commandLine(), L"") << "no message";
}

TEST_F(LiangToolCommandsTest, DrawThenChangeCoreZones_NewZonesAligned_TheDialogMovesNone)
{
    const int zone = component(116, {{L"", kAttrComponentType, L"151"}});
    const int flat = component(101, {{L"", kAttrComponentType, L"114"}});
    column(component(201), 0, 0);
    beam(flat, {{0, 0, 0}, {6000, 0, 0}});
    CSLComponentManager::Instance()->SetCurComID(zone);
    run(L"KV_L_DRAWHEXINQU", {L"<select all>"});
    EXPECT_THAT(aligned(), ::testing::ElementsAre(L"CCorrectByAxis::AlignByAxis 1"));

    AcDbObjectIdArray zones;
    SLPubFun::GetObjsOfKey(CKvAcHeXinQu::desc(), zones);
    ASSERT_EQ(zones.length(), 1);
    // Drawing the zone has already recorded one alignment, so without this clearing the empty
    // check after the dialog would fail.
    tessarel::arxbase::clearDisplayCalls();
    run(L"KV_L_HEXINQUGJCG", {L"<select all>", L"<set 323 A10>", L"<set 324 4A10>", L"<press IDOK>"});
    EXPECT_TRUE(aligned().empty());
    CKvAcHeXinQu* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, zones[0], AcDb::kForRead), Acad::eOk);
    AcGePoint3d p1, p2;
    entity->GetInfo(p1, p2);
    EXPECT_EQ(entity->GetDesc(), CString(L"A10\n4A10\n附加纵筋 X向 "));
    entity->close();
    // The corners would also reveal a move made without any alignment call.
    EXPECT_TRUE(p1.isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(p2.isEqualTo(AcGePoint3d(800, 800, 800)));
}

TEST_F(LiangToolCommandsTest, GenZJGJ_TheLJointOfTwoRingBeamsGetsItsBar_AlignedToTheAxes)
{
    // Both ring beams start at the origin, one along x and one along y, which makes the single L
    // joint.
    const int ql = component(105);
    beam(ql, {{0, 0, 0}, {6000, 0, 0}}, 300, 0, tessarel::suite::BeamKind::kRing);
    beam(ql, {{0, 0, 0}, {0, 6000, 0}}, 300, 0, tessarel::suite::BeamKind::kRing);
    run(L"GENZJGJ", {}); // no current component: nothing runs
    CSLComponentManager::Instance()->SetCurComID(component(110));
    run(L"GENZJGJ", {L"<press IDOK>", L"<select all>"});
    AcDbObjectIdArray bars;
    SLPubFun::GetObjsOfKey(CKvAcZJGJ::desc(), bars);
    EXPECT_EQ(bars.length(), 1);
    EXPECT_THAT(aligned(), ::testing::ElementsAre(L"CCorrectByAxis::AlignByAxis 1"));
    // The whole text is compared, so it also shows that the first run, without a current
    // component, printed no prompt.
    EXPECT_EQ(tessarel::cad::commandLine(), L"\n请选择圈梁:\n选择对象: ");
}

} // namespace
