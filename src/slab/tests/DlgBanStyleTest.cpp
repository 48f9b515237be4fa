// The generation-style panel: its choices, how showing and hiding grey them, and its slab pick.
#include <gmock/gmock.h>

#include "beam/panels/ModelessDlgManager.h"
#include "cad/AdsDefs.h"
#include "mfc/ModelessDialogScript.h"
#include "slab/DlgBanStyle.h"
#include "slab/tests/SlabCommandFloor.h"

namespace {

// The panel is fetched through the manager's single instance on each call, so a test acts on the
// panel that the manager shows and hides. The helpers read the controls themselves, not the
// panel's idea of its state.
class DlgBanStyleTest : public SlabCommandFloor {
protected:
    CModelessDlgManager& manager() { return *CModelessDlgManager::Instance(); }
    CDlgBanStyle& panel() { return *manager().GetDlgBanStyle(); }
    bool enabled(int id) { return panel().GetDlgItem(id)->IsWindowEnabled() != 0; }
    // Radios 232, 233 and combo 281, enabled or not.
    std::vector<bool> choices() { return {enabled(232), enabled(233), enabled(281)}; }
    // An empty result means the line was carried out. A failing assertion here leaves only this
    // helper; the calling test goes on.
    void apply(const wchar_t* line) { ASSERT_EQ(tessarel::mfc::applyModelessDialogLine(panel(), line), ""); }
};

TEST_F(DlgBanStyleTest, FreshPanel_SingleSlabsAndModeZero)
{
    EXPECT_EQ(panel().IsSingleBan(), 1);
    EXPECT_EQ(panel().GetBGMode(), 0);
    EXPECT_FALSE(panel().IsWindowVisible()) << "fetched, not shown";
}

TEST_F(DlgBanStyleTest, SetSingleBan_GreysTheChoicesUntilThePanelIsHidden)
{
    manager().ShowDlgBanStyle(1);
    panel().SetSingleBan(1);
    EXPECT_EQ(choices(), (std::vector<bool>{false, false, false}));
    // Hiding ends the greying set by SetSingleBan(1), but not the single mode itself: the choices
    // go from all off to both radios on, with the combo still off.
    manager().ShowDlgBanStyle(0);
    manager().ShowDlgBanStyle(1);
    EXPECT_EQ(choices(), (std::vector<bool>{true, true, false})) << "the combo only in several-slab mode";

    panel().SetSingleBan(0);
    EXPECT_EQ(panel().IsSingleBan(), 0);
    EXPECT_EQ(choices(), (std::vector<bool>{true, true, true}));
    manager().ShowDlgBanStyle(0);
    manager().ShowDlgBanStyle(1);
    EXPECT_EQ(choices(), (std::vector<bool>{true, true, true}));
}

TEST_F(DlgBanStyleTest, Radios_GreyTheComboAndTheCommandReadsWhatThePanelShows)
{
    manager().ShowDlgBanStyle(1);
    apply(L"<press 233>");
    EXPECT_TRUE(enabled(281));
    EXPECT_EQ(panel().IsSingleBan(), 0);
    // The mode follows the combo's chosen entry, here 2. Pressing 232 afterwards greys the combo
    // without clearing that entry.
    apply(L"<choose 281 相同标高拉通生成>");
    EXPECT_EQ(panel().GetBGMode(), 2);
    apply(L"<press 232>");
    EXPECT_FALSE(enabled(281));
    EXPECT_EQ(panel().IsSingleBan(), 1);
    EXPECT_EQ(panel().GetBGMode(), 2) << "the mode stays for the next several-slab pick";
}

TEST_F(DlgBanStyleTest, PickBan_TakesOnlyTheMembersOfItsKind)
{
    const AcDbObjectId s = slab(component(401), rect(0, 0, 3000, 3000));
    const AcDbObjectId m = mat(component(500), rect(5000, 0, 8000, 3000));
    struct Case {
        int kind;
        AcDbObjectId taken;
    };
    // Both passes select the slab and the mat together, so the one id returned shows the filter at
    // work: kind 20 keeps the slab, kind 4 the mat.
    for (const Case& test : {Case{20, s}, Case{4, m}}) {
        SCOPED_TRACE(test.kind);
        // The input queue is shared, so a line left by an earlier pass would be read first.
        tessarel::script::InputQueue::instance().clear();
        tessarel::script::InputQueue::instance().push(selectLine(ids({s, m})));
        panel().SetPickKind(test.kind, L"\n 请选择:");
        AcArray<AcDbObjectId> picked;
        // Starts away from the origin, so the later check proves that PickBan wrote the point.
        AcGePoint3d point(1, 1, 1);
        ASSERT_EQ(panel().PickBan(picked, point), RTNORM);
        ASSERT_EQ(picked.length(), 1);
        EXPECT_EQ(picked[0], test.taken);
        EXPECT_TRUE(point.isEqualTo(AcGePoint3d())) << "a selection by handle has no click";
    }
    // A pick with a click does give a point: "100,200" comes back as (100, 200, 0).
    tessarel::script::InputQueue::instance().push(pick(s, L"100,200"));
    panel().SetPickKind(20, L"\n 请选择:");
    AcArray<AcDbObjectId> picked;
    AcGePoint3d point;
    ASSERT_EQ(panel().PickBan(picked, point), RTNORM);
    EXPECT_TRUE(point.isEqualTo(AcGePoint3d(100, 200, 0)));
}

} // namespace
