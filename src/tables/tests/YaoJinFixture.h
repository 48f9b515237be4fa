#pragma once
// A scratch project for the side-bar table, the grid's window class as the module registers it,
// the script and what the dialogs showed; and a side-bar dialog that keeps what it held when it
// was left.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "DialogWithBefore.h"
#include "common/ModuleExtensionRecord.h"
#include "common/ModuleResource.h"
#include "common/tests/GridWindow.h"
#include "mfc/AfxModule.h"
#include "mfc/CFileDialog.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/project/ProjectDb.h"
#include "suite/ui/VirtualGridCtrl.h"
#include "tables/Dlg_LiangYaoJin.h"
#include "win32/MessageBox.h"
#include "win32/ScriptQueue.h"
#include "win32/Utf8.h"
#include "win32/Window.h"

namespace yaojin_test {

using Rows = std::vector<std::vector<std::wstring>>;
using Texts = std::vector<std::wstring>;

inline Texts texts(const CStringArray& list)
{
    Texts out;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        out.emplace_back(list[i].GetString());
    return out;
}

// The table as a data set holds it: the field names, then each row's values.
struct TableShown {
    Texts fields;
    Rows rows;
    Texts heights;
    Texts widths;
    Texts captions; // of the grid's columns
};

inline TableShown show(const NDataModelDataSet* table)
{
    TableShown shown;
    for (int col = 0; table && col < table->GetFieldCount(); ++col)
        shown.fields.emplace_back(table->GetFieldName(col).GetString());
    for (int r = 1; table && r <= table->GetRowCount(); ++r) {
        shown.rows.emplace_back();
        for (int col = 0; col < table->GetFieldCount(); ++col)
            shown.rows.back().emplace_back(table->GetAsString(col, r).GetString());
    }
    return shown;
}

// The side-bar dialog that keeps its table, lists and grid columns as they were when it was left;
// `before` runs once it is open, before the script's lines.
class CKeptYaoJin : public CDialogWithBefore<CDlg_LiangYaoJin, CKeptYaoJin> {
public:
    TableShown left;

    void OnCancel() override
    {
        left = show(m_grid.GetDataSet());
        left.heights = texts(m_arrHeightCondition);
        left.widths = texts(m_arrWidthCondition);
        for (int c = 0; c < m_grid.GetColumnCount(); ++c)
            left.captions.emplace_back(m_grid.GetHeader()->GetSection(c)->GetCaption().GetString());
        CDlg_LiangYaoJin::OnCancel();
    }
    using CDlg_LiangYaoJin::OnAddHeight;
    using CDlg_LiangYaoJin::OnModifyHeight;
    using CDlg_LiangYaoJin::OnDeleteHeight;
    using CDlg_LiangYaoJin::OnModifyWidth;
};

class YaoJinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        queue().clear();
        tessarel::win32::messageBoxLog().clear();
        tessarel::mfc::fileDialogLog().clear();
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("tessarel-yaojin-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        tessarel::suite::createProject(folder);
        registerGridWindowClass(theModuleExtension().moduleResourceHandle);
    }
    void TearDown() override
    {
        tessarel::suite::closeProject();
        std::filesystem::remove_all(folder);
        queue().clear();
    }
    static tessarel::script::InputQueue& queue() { return tessarel::script::InputQueue::instance(); }
    static void script(const Texts& lines)
    {
        for (const std::wstring& line : lines)
            queue().push(line);
    }
    // Opens the side-bar dialog as the command does, on the script given; the dialog's script
    // must fit and be used up.
    TableShown run(const Texts& lines, std::function<void(CKeptYaoJin&)> before = {})
    {
        script(lines);
        CKeptYaoJin dialog;
        dialog.before = std::move(before);
        {
            CModuleResourceScope resources;
            dialog.DoModal();
        }
        EXPECT_FALSE(queue().failure().has_value()) << (queue().failure() ? queue().failure()->reason : "");
        EXPECT_TRUE(queue().empty());
        return dialog.left;
    }
    static Texts boxes()
    {
        Texts shown;
        for (const auto& box : tessarel::win32::messageBoxLog())
            shown.push_back(box.text);
        return shown;
    }
    std::filesystem::path tableFile() const { return folder / "YaoJinTable.xml"; }
    std::string fileText(const std::filesystem::path& path) const
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Writes a table file: the fields as the file names them, then rows of values.
    void writeTable(const std::filesystem::path& path, const Texts& fields, const Rows& rows) const
    {
        NDbDataSet set;
        for (const std::wstring& field : fields)
            set.AddField(field.c_str(), NFIELD_TEXT);
        for (const auto& values : rows) {
            const int r = set.InsertRow(0);
            for (size_t c = 0; c < values.size(); ++c)
                set.SetAsString(static_cast<int>(c), r, values[c].c_str());
        }
        CString text;
        set.SaveDataSetXMLBuf(text);
        std::ofstream(path, std::ios::binary) << tessarel::toUtf8(text.GetString());
    }

    std::filesystem::path folder;
};

inline Texts operator+(Texts first, const Texts& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// A button of the side-bar dialog, then the condition dialog's lines for the range
// lower < variable <= upper (variable as its list shows it: 梁高, 梁腹高 or 梁宽).
inline Texts addCondition(int button, const std::wstring& lower, const std::wstring& variable,
                          const std::wstring& upper)
{
    return {L"<press " + std::to_wstring(button) + L">", L"<set 289 " + lower + L">", L"<choose 293 " + variable + L">",
            L"<set 290 " + upper + L">", L"<press IDOK>"};
}

} // namespace yaojin_test
