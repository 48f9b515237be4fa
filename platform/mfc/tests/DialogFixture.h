/*
 * Gives dialog tests a clean start and short helpers. A test registers a template built from
 * control entries, queues script lines and runs DoModal on a dialog with the same id, which
 * consumes the lines from the one shared InputQueue. Both SetUp and TearDown clear that queue, and
 * TearDown also drops the templates, so neither passes from one test to the next.
 */
#pragma once
// A fixture for the headless dialog tests: templates registered for the host program, an empty
// script queue and empty logs.
#include "mfc/DialogResources.h"
#include "mfc/WinStyles.h"
#include "win32/MessageBox.h"
#include "win32/ScriptQueue.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace testing_ui {

using tessarel::mfc::ControlKind;
using tessarel::mfc::ControlTemplate;
using tessarel::mfc::DialogTemplate;

// A custom control also needs its className, which the caller sets on the returned template.
inline ControlTemplate control(UINT id, ControlKind kind, DWORD style = 0, std::wstring text = L"")
{
    ControlTemplate c;
    c.id = id;
    c.kind = kind;
    c.style = style;
    c.text = std::move(text);
    return c;
}

class DialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        queue().clear();
        tessarel::win32::messageBoxLog().clear();
    }
    void TearDown() override
    {
        tessarel::mfc::clearDialogTemplates(nullptr);
        tessarel::mfc::clearMenuTemplates(nullptr);
        queue().clear();
    }

    static tessarel::script::InputQueue& queue() { return tessarel::script::InputQueue::instance(); }

    static void script(std::initializer_list<const wchar_t*> lines)
    {
        for (const wchar_t* line : lines)
            queue().push(line);
    }

    static void registerDialog(UINT id, std::initializer_list<ControlTemplate> controls, DWORD style = 0)
    {
        DialogTemplate dialog;
        dialog.id = id;
        dialog.caption = L"测试";
        dialog.style = style;
        // A RECT holds edges, so the dialog is 300 wide and 200 high.
        dialog.rect = RECT{10, 20, 310, 220};
        dialog.controls = controls;
        tessarel::mfc::registerDialogTemplate(nullptr, dialog);
    }

    // An empty result means that the script has not failed.
    static std::string failureReason()
    {
        const auto& failure = queue().failure();
        return failure ? failure->reason : "";
    }
    static std::wstring failedLine()
    {
        const auto& failure = queue().failure();
        return failure ? failure->line.text : L"";
    }
};

} // namespace testing_ui
