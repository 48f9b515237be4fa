#pragma once
// The plane-notation input panel on a floor of recognised beam lines: three spans between four
// columns, the panel made modeless, bound to a line's support and loaded as the beam pick loads
// it, with its grid's focus, buttons and values at hand.
#include <memory>

#include <gmock/gmock.h>
#include <string>
#include <vector>

#include "beam/data/LiangDatasetImp.h"
#include "beam/logic/tests/LabelFloor.h"
#include "beam/panels/Dialog_LiangPFInput.h"
#include "common/tests/GridWindow.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/project/ProjectDb.h"
#include "win32/ScriptQueue.h"

class CProbedLiangPFInput : public CDialog_LiangPFInput {
public:
    using CDialog_LiangPFInput::FindColumn;
    using CDialog_LiangPFInput::TitleOfColumn;
};

class PFInputPanelFloor : public LabelFloor {
protected:
    void SetUp() override
    {
        LabelFloor::SetUp();
        queue().clear();
        registerGridWindowClass();
    }
    void TearDown() override
    {
        if (panel)
            panel->DestroyWindow();
        panel.reset();
        queue().clear();
        CLiangDatasetImp::Release();
        LabelFloor::TearDown();
    }
    static tessarel::script::InputQueue& queue() { return tessarel::script::InputQueue::instance(); }

    // A beam component on a floor of its own whose surface lies at the base (mm); the floor's
    // elevation mode for the component type is 1.
    int componentOnFloor(int type, int baseElevation, const std::vector<tessarel::suite::AttributeRecord>& attributes)
    {
        tessarel::suite::FloorRecord floor;
        floor.name = L"F" + std::to_wstring(baseElevation);
        floor.baseElevation = baseElevation;
        const int floorId = project->addFloor(floor);
        project->setFloorBgMode(floorId, type, 1);
        return componentOn(floorId, type, L"L" + std::to_wstring(type), attributes);
    }

    // Three spans of the component along y = yLine, between columns at x = 0, 6000, 12000, 18000.
    AcDbObjectId threeSpans(int comId, double yLine = 0)
    {
        for (double x : {0.0, 6000.0, 12000.0, 18000.0})
            column(zhu, x, yLine, 400);
        AcDbObjectIdArray ids = beam(comId, {AcGePoint3d(0, yLine, 0), AcGePoint3d(18000, yLine, 0)});
        Recognised r = recognise(ids);
        EXPECT_EQ(RTNORM, r.result);
        EXPECT_EQ(3, CLiangLogic::Instance()->GetKuaCount(r.zzId));
        return r.zzId;
    }

    // The panel (made on first use) bound to the support and loaded.
    void load(AcDbObjectId zzId, int comId)
    {
        if (!panel) {
            panel = std::make_unique<CProbedLiangPFInput>();
            ASSERT_TRUE(panel->Create(CDialog_LiangPFInput::IDD));
        }
        ASSERT_EQ(1, panel->SetLiangZZ(zzId, comId));
        panel->ReloadGrid();
        ASSERT_NE(nullptr, set());
    }

    NDataModelDataSet* set() const { return panel->m_grid.GetDataSet(0); }
    // The value of the field in the 0-based data row, as the grid holds it.
    CString cell(int row, const wchar_t* field) const { return set()->GetAsString(field, row + 1); }
    std::vector<CString> columnOf(const wchar_t* field) const
    {
        std::vector<CString> out;
        for (int row = 0; row < set()->GetRowCount(); ++row)
            out.push_back(cell(row, field));
        return out;
    }
    // Puts the grid's cursor on the field's cell in the 0-based data row.
    void focus(int row, const wchar_t* field)
    {
        const int col = panel->FindColumn(field);
        ASSERT_GE(col, 0) << CString(field).GetString();
        panel->m_grid.SetCursor(CGridCell{col, row}, TRUE, TRUE);
    }
    // A button of the panel, pressed with the script lines its dialogs and boxes take; all must
    // be used.
    void press(UINT id, const std::vector<std::wstring>& lines = {})
    {
        for (const std::wstring& line : lines)
            queue().push(line);
        panel->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        EXPECT_FALSE(queue().failure().has_value()) << queue().failure()->reason;
        EXPECT_TRUE(queue().empty());
    }
    std::vector<CString> labelsOf(AcDbObjectId zzId, const wchar_t* field) const
    {
        std::vector<CString> out;
        for (int k = 0; k < CLiangLogic::Instance()->GetKuaCount(zzId); ++k)
            out.push_back(label(zzId, k, field));
        return out;
    }
    static const std::vector<tessarel::win32::MessageBoxRecord>& boxes() { return tessarel::win32::messageBoxLog(); }

    std::unique_ptr<CProbedLiangPFInput> panel;
};
