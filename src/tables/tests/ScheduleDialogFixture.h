#pragma once
// The schedule dialogs opened as their commands open them, on a project built from a floor
// description, driven by a script; with what the dialog held when it was closed, the boxes it
// showed and the command lines it sent.
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "DialogWithBefore.h"
#include "ScheduleProject.h"
#include "common/ModuleExtensionRecord.h"
#include "common/ModuleResource.h"
#include "common/tests/GridWindow.h"
#include "mfc/AfxModule.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"
#include "suite/ui/SL_UIFunction.h"
#include "suite/ui/VirtualGridCtrl.h"
#include "win32/Cursor.h"
#include "win32/MessageBox.h"
#include "win32/ScriptQueue.h"
#include "win32/Utf8.h"

namespace schedule_dialog_test {

// Four floors of a project description (the first at level 0; 3000, 3000, 3300 and 3600 high),
// its components to follow.
constexpr const char* kFourFloors = R"({ "floors": [
    { "name": "首层", "order": 1, "storeyHeight": 3000 },
    { "name": "二层", "order": 2, "storeyHeight": 3000, "baseElevation": 3000 },
    { "name": "三层", "order": 3, "storeyHeight": 3300, "baseElevation": 6000 },
    { "name": "四层", "order": 4, "storeyHeight": 3600, "baseElevation": 9300 } ],)";

using Texts = std::vector<std::wstring>;

inline std::wstring textOf(const CWnd* window)
{
    CString text;
    window->GetWindowText(text);
    return text.GetString();
}

// A dialog of the kind that keeps its rows (field -> text per row) as they were when it closed.
template <class Dialog>
class CKept : public CDialogWithBefore<Dialog, CKept<Dialog>> {
public:
    std::vector<std::vector<std::wstring>> rows; // the fields asked for, row by row
    std::vector<const wchar_t*> fields;
    std::function<void(CKept&)> atClose;

    void OnCancel() override
    {
        if (atClose)
            atClose(*this);
        rows.clear();
        for (int r = 1; this->Table() && r <= this->Table()->GetRowCount(); ++r) {
            rows.emplace_back();
            for (const wchar_t* field : fields)
                rows.back().emplace_back(this->Table()->GetAsString(field, r).GetString());
        }
        Dialog::OnCancel();
    }
    using Dialog::CheckDuplicateFloors;
};

class ScheduleDialogTest : public ScheduleProject {
protected:
    void SetUp() override
    {
        queue().clear();
        tessarel::win32::messageBoxLog().clear();
        tessarel::ui::sentCommandLines().clear();
        registerGridWindowClass(theModuleExtension().moduleResourceHandle);
    }
    void TearDown() override
    {
        queue().clear();
        ScheduleProject::TearDown();
    }
    static tessarel::script::InputQueue& queue() { return tessarel::script::InputQueue::instance(); }

    // Opens the dialog on the script; the script must fit and be used up.
    template <class Dialog>
    void run(Dialog& dialog, const Texts& lines)
    {
        for (const std::wstring& line : lines)
            queue().push(line);
        {
            CModuleResourceScope resources;
            dialog.DoModal();
        }
        EXPECT_FALSE(queue().failure().has_value()) << (queue().failure() ? queue().failure()->reason : "");
        EXPECT_TRUE(queue().empty());
    }
    static Texts boxes()
    {
        Texts shown;
        for (const auto& box : tessarel::win32::messageBoxLog())
            shown.push_back(box.text);
        return shown;
    }
    static Texts commandLines()
    {
        Texts sent;
        for (const auto& line : tessarel::ui::sentCommandLines())
            sent.push_back(line.text);
        return sent;
    }
    static bool waitCursorShown() { return GetCursor() == LoadCursorW(nullptr, IDC_WAIT); }
    // A schedule file of the kind holding the rows given, cell by cell.
    using Cells = std::vector<std::pair<const wchar_t*, std::wstring>>;
    template <class Dialog, class Table>
    void writeSchedule(const std::vector<Cells>& rows)
    {
        Table table;
        for (const Cells& cells : rows) {
            const int r = table.InsertRow(0);
            for (const auto& [field, value] : cells)
                table.SetAsString(field, r, value.c_str());
        }
        Dialog dialog;
        ASSERT_EQ(dialog.SaveTableFile(&table), 1);
    }
    std::wstring id(int value) const { return std::to_wstring(value); }
    std::filesystem::path projectFolder() const { return folder / "project"; }
    std::string fileText(const std::string& name) const
    {
        std::ifstream in(projectFolder() / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

} // namespace schedule_dialog_test
