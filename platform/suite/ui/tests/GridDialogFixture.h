#pragma once
// A fixture for the grid tests: a dialog template holding one virtual grid control, the grid's
// window class registered, and an empty script queue and message-box log.
#include "mfc/AfxModule.h"
#include "mfc/DialogResources.h"
#include "suite/ui/VirtualGridCtrl.h"
#include "win32/MessageBox.h"
#include "win32/ScriptQueue.h"

#include <gtest/gtest.h>

class GridDialogTest : public testing::Test {
protected:
    GridDialogTest(UINT dialogId, UINT gridId) : dialogId_(dialogId), gridId_(gridId) {}

    void SetUp() override
    {
        queue().clear();
        tessarel::win32::messageBoxLog().clear();
        WNDCLASSW grid{};
        grid.lpfnWndProc = &gridProc;
        grid.lpszClassName = VIRTUAL_GRID_CLASS;
        AfxRegisterClass(&grid);
        tessarel::mfc::ControlTemplate control;
        control.id = gridId_;
        control.kind = tessarel::mfc::ControlKind::Custom;
        control.className = VIRTUAL_GRID_CLASS;
        tessarel::mfc::DialogTemplate dialog;
        dialog.id = dialogId_;
        dialog.controls = {control};
        tessarel::mfc::registerDialogTemplate(nullptr, dialog);
    }
    void TearDown() override
    {
        tessarel::mfc::clearDialogTemplates(nullptr);
        queue().clear();
    }
    static tessarel::script::InputQueue& queue() { return tessarel::script::InputQueue::instance(); }

private:
    static LRESULT gridProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        return DefWindowProcW(window, message, wParam, lParam);
    }

    UINT dialogId_;
    UINT gridId_;
};
