#pragma once
// A beam floor with a member data panel created on it, and what the panel tests read of it: the
// set shown, the panel's window and region, a value typed into the grid, a span's value.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "beam/commands/tests/BeamCommandFloor.h"
#include "beam/data/ChangeRelativeImp.h"
#include "common/CommonLogic_View.h"
#include "common/KvWinMsgHook.h"
#include "common/ModuleResource.h"
#include "mfc/CRect.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "win32/MessageFilter.h"

namespace show_data_test {

// The face's column widths and the grid's place in dialog 200.
constexpr int kCaptionWidth = 90;
constexpr int kValueWidth = 120;
constexpr int kGridOffset = 7;
constexpr int kLineHeight = 20;

struct Parm {
    const wchar_t* name;
    const wchar_t* value;
    const wchar_t* caption;
};

inline void noViewChange() {}

} // namespace show_data_test

template <class Panel> class ShowDataPanelFloor : public BeamCommandFloor {
protected:
    void SetUp() override
    {
        BeamCommandFloor::SetUp();
        PrepareFloor();
        panel = new Panel;
        CModuleResourceScope resources;
        ASSERT_TRUE(panel->Create(Panel::IDD, nullptr));
    }
    void TearDown() override
    {
        if (panel)
            panel->DestroyWindow();
        SetViewChangeCallback(nullptr);
        StopWinMsgFilter();
        BeamCommandFloor::TearDown();
    }
    // What the floor holds before the panel is created.
    virtual void PrepareFloor() {}
    // The set shown at the anchor for the support object, as the panel's manager shows it.
    virtual void present(NDataModelDataSet* set, AcDbObjectId zzId, const AcGePoint3d& anchor) = 0;

    // One parameter shows only its value cell, headed by its caption (then afterOne runs); two
    // show both columns under the face's own caption, the cursor in the value column.
    void expectOneThenTwoParameters(const std::function<void()>& afterOne)
    {
        using namespace show_data_test;
        const AcGePoint3d anchor(400, 300, 0);
        const POINT p = screenOf(anchor);
        present(parms({{L"sbzzzgj", L"2B20", L"左支座钢筋"}}), AcDbObjectId(), anchor);

        EXPECT_EQ(panel->Grid().GetHeader()->GetSection(1)->GetCaption(), L"左支座钢筋");
        EXPECT_TRUE(panel->IsWindowVisible());
        const int placement = kCaptionWidth + kGridOffset;
        const int height = kGridOffset + 2 * kLineHeight + 1;
        EXPECT_EQ(windowRect(),
                  CRect(p.x - placement, p.y - kGridOffset, p.x + kValueWidth + 1, p.y - kGridOffset + height));
        EXPECT_EQ(region(), CRect(placement, kGridOffset, placement + kValueWidth + 1, height));
        if (afterOne)
            afterOne();

        present(parms({{L"kj", L"A8@100/200(2)", L"箍筋"}, {L"cmyj", L"G4B12", L"侧面纵筋"}}), AcDbObjectId(), anchor);
        EXPECT_EQ(panel->Grid().GetHeader()->GetSection(1)->GetCaption(), L"数值");
        const int width = kGridOffset + kCaptionWidth + kValueWidth + 1;
        EXPECT_EQ(windowRect(), CRect(p.x - kGridOffset, p.y - kGridOffset, p.x - kGridOffset + width,
                                      p.y + 3 * kLineHeight + 1));
        EXPECT_EQ(region(), CRect(kGridOffset, kGridOffset, width, kGridOffset + 3 * kLineHeight + 1));
        EXPECT_EQ(panel->Grid().GetCol(), 1);
    }

    // A parameter set as the spans give one: name, value and caption a row.
    static NDataModelDataSet* parms(const std::vector<show_data_test::Parm>& rows)
    {
        auto* set = new NDataModelDataSet;
        for (const wchar_t* field : {L"parmname", L"parmvalue", L"chname", L"exp"})
            set->AddField(field, 15);
        for (const show_data_test::Parm& p : rows) {
            const int row = set->InsertRow(0);
            set->SetAsString(L"parmname", row, p.name);
            set->SetAsString(L"parmvalue", row, p.value);
            set->SetAsString(L"chname", row, p.caption);
        }
        return set;
    }
    NDataModelDataSet* shown() { return panel->Grid().GetDataSet(0); }
    std::wstring shownValue(int row) { return std::wstring(shown()->GetAsString(L"parmvalue", row)); }
    std::string type(int gridRow, const wchar_t* text)
    {
        return panel->Grid().scriptCellEdit(std::to_wstring(gridRow), L"1", text);
    }
    static std::wstring spanValue(AcDbObjectId zzId, int kua, const wchar_t* key)
    {
        CString value;
        GetZZKuaValue(zzId, kua, key, value);
        return std::wstring(value);
    }
    static POINT screenOf(const AcGePoint3d& world)
    {
        POINT p{0, 0};
        CommonLogic::WorldToScreenPt(world, p);
        return p;
    }
    CRect windowRect() const
    {
        CRect rect;
        panel->GetWindowRect(&rect);
        return rect;
    }
    CRect region() const
    {
        RECT rect{0, 0, 0, 0};
        EXPECT_TRUE(tessarel::mfc::windowRegionRect(panel->m_hWnd, rect));
        return CRect(rect);
    }
    static bool same(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-6; }

    Panel* panel = nullptr;
};
