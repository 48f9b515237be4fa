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
#include "win32/Cursor.h"
#include "win32/MessageBox.h"
#include "win32/MessageFilter.h"

namespace show_data_test {

// The face's column widths and the grid's place in dialog 200.
constexpr int kCaptionWidth = 90;
constexpr int kValueWidth = 120;
constexpr int kGridOffset = 7;
constexpr int kLineHeight = 20;
// The content of a two-row set: the grid's offset, both columns and two rows under the header.
constexpr int kTwoRowWidth = kGridOffset + kCaptionWidth + kValueWidth + 1;
constexpr int kTwoRowHeight = kGridOffset + 3 * kLineHeight + 1;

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
    // The panel's anchor, the set shown (the panel owns it) and the placement at the anchor.
    virtual AcGePoint3d& anchor() = 0;
    virtual void load(NDataModelDataSet* set) = 0;
    virtual void place() = 0;
    // The set shown at the anchor for the support object, as the panel's manager shows it.
    void present(NDataModelDataSet* set, AcDbObjectId zzId, const AcGePoint3d& at)
    {
        panel->m_zzId = zzId;
        load(set);
        anchor() = at;
        place();
    }

    // The drawing window on the screen: its top left corner, its right and bottom edges.
    struct DrawingWindow {
        POINT topLeft{0, 0};
        int right = 0;
        int bottom = 0;
    };
    static int readDrawingWindow(DrawingWindow& window)
    {
        return CommonLogic::GetDwgWindowScreenRect(window.topLeft, window.right, window.bottom);
    }
    // Stirrups and side bars, the second empty, at a point well inside the drawing window.
    void presentTwoRows()
    {
        present(parms({{L"kj", L"A8@200", L"箍筋"}, {L"cmyj", L"", L"侧面纵筋"}}), AcDbObjectId(), AcGePoint3d(400, 300, 0));
    }
    // An anchor right of the drawing window hides the panel.
    void expectHiddenRightOf(const DrawingWindow& window)
    {
        AcGePoint3d outside;
        CommonLogic::ScreenToWorldPt(POINT{window.right + 10, window.topLeft.y + 100}, outside);
        anchor() = outside;
        place();
        EXPECT_FALSE(panel->IsWindowVisible());
    }
    // The keep-focus answer with the cursor at the screen point.
    LRESULT keepFocusWithCursorAt(int x, int y)
    {
        SetCursorPos(x, y);
        return panel->SendMessage(WM_ACAD_KEEPFOCUS);
    }
    static MSG keyMessage(HWND window, UINT message, WPARAM key = 0)
    {
        MSG msg{};
        msg.hwnd = window;
        msg.message = message;
        msg.wParam = key;
        return msg;
    }

    // The edits of span 0's left support bars shown as one row ("2B20"): a value of the wrong
    // format is refused with the message and leaves grid and span as they were; ...
    void expectFormatRefused(AcDbObjectId zzId)
    {
        EXPECT_EQ(type(0, L"xx"), "");
        ASSERT_EQ(tessarel::win32::messageBoxLog().size(), 1u);
        EXPECT_EQ(tessarel::win32::messageBoxLog()[0].text, L"输入格式不对，具体格式察看平法表格中的帮助!");
        EXPECT_EQ(tessarel::win32::messageBoxLog()[0].caption, L"");
        EXPECT_EQ(tessarel::win32::messageBoxLog()[0].flags, 48u);
        EXPECT_EQ(shownValue(1), L"2B20");
        EXPECT_EQ(spanValue(zzId, 0, L"sbzzzgj"), L"");
    }
    // ... a valid one is stored upper-cased, in the grid and on the span; ...
    void expectStoredUpperCased(AcDbObjectId zzId)
    {
        EXPECT_EQ(type(0, L"3b22"), "");
        EXPECT_EQ(shownValue(1), L"3B22");
        EXPECT_EQ(spanValue(zzId, 0, L"sbzzzgj"), L"3B22");
    }
    // ... and without a support object every edit is refused, silently.
    void expectRefusedWithoutSupport()
    {
        tessarel::win32::messageBoxLog().clear();
        panel->m_zzId = AcDbObjectId();
        EXPECT_EQ(type(0, L"4B25"), "");
        EXPECT_EQ(shownValue(1), L"3B22");
        EXPECT_TRUE(tessarel::win32::messageBoxLog().empty());
    }
    // Beside every position there is no next one: Tab leaves the set, the anchor and the
    // message filter as they are.
    void expectNoNextPosition()
    {
        anchor() = AcGePoint3d(600, 5000, 0);
        NDataModelDataSet* before = shown();
        panel->SendMessage(WM_CHAR, 9, 1);
        EXPECT_EQ(shown(), before);
        EXPECT_TRUE(same(anchor(), AcGePoint3d(600, 5000, 0)));
        EXPECT_TRUE(tessarel::win32::hasMessageFilter(&FilterWinMsg));
    }

    // One parameter shows only its value cell, headed by its caption (then afterOne runs); two
    // show both columns under the face's own caption, the cursor in the value column.
    void expectOneThenTwoParameters(const std::function<void()>& afterOne)
    {
        using namespace show_data_test;
        const AcGePoint3d at(400, 300, 0);
        const POINT p = screenOf(at);
        present(parms({{L"sbzzzgj", L"2B20", L"左支座钢筋"}}), AcDbObjectId(), at);

        EXPECT_EQ(panel->Grid().GetHeader()->GetSection(1)->GetCaption(), L"左支座钢筋");
        EXPECT_TRUE(panel->IsWindowVisible());
        const int placement = kCaptionWidth + kGridOffset;
        const int height = kGridOffset + 2 * kLineHeight + 1;
        EXPECT_EQ(windowRect(),
                  CRect(p.x - placement, p.y - kGridOffset, p.x + kValueWidth + 1, p.y - kGridOffset + height));
        EXPECT_EQ(region(), CRect(placement, kGridOffset, placement + kValueWidth + 1, height));
        if (afterOne)
            afterOne();

        present(parms({{L"kj", L"A8@100/200(2)", L"箍筋"}, {L"cmyj", L"G4B12", L"侧面纵筋"}}), AcDbObjectId(), at);
        EXPECT_EQ(panel->Grid().GetHeader()->GetSection(1)->GetCaption(), L"数值");
        EXPECT_EQ(windowRect(), CRect(p.x - kGridOffset, p.y - kGridOffset, p.x - kGridOffset + kTwoRowWidth,
                                      p.y + 3 * kLineHeight + 1));
        EXPECT_EQ(region(), CRect(kGridOffset, kGridOffset, kTwoRowWidth, kTwoRowHeight));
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
