#pragma once
// A beam floor with a member data panel created on it, and what the panel tests read of it: the
// set shown, the panel's window and region, a value typed into the grid, a span's value.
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
