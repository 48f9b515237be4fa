#pragma once
// A project with floors 1 to 4 (levels 0, 3000, 6000, 9000 mm, 3000 high) and a column
// schedule grid over a CKvZhuTable, driven directly or inside a headless dialog that answers the
// grid's messages 1134 to 1140 as the schedule dialog does.
#include <atomic>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "mfc/AfxModule.h"
#include "mfc/CDialog.h"
#include "mfc/CMenu.h"
#include "mfc/DialogResources.h"
#include "suite/dataset/ScheduleTables.h"
#include "suite/project/ProjectDb.h"
#include "suite/ui/VirtualGridCtrl.h"
#include "tables/GridCtrlForZhuTable.h"
#include "win32/MessageBox.h"
#include "win32/ScriptQueue.h"

namespace schedule_test {

constexpr UINT kDialog = 30700;
constexpr UINT kGrid = 1000;

// The dialog template with the grid, and the grid's window class as the module registers it.
void registerTestDialog();

// The schedule dialog's part the grid talks to: it binds the table and answers the commands.
class CScheduleGridDialog : public CDialog {
public:
    CScheduleGridDialog(CGridCtrlForGJTableData& grid, NDataModelDataSet& table)
        : CDialog(kDialog), m_scheduleGrid(grid), m_scheduleTable(table)
    {
    }
    std::vector<UINT> received;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_scheduleGrid.SetDataSet(&m_scheduleTable);
        GotoDlgCtrl(&m_scheduleGrid);
        return FALSE;
    }
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kGrid, m_scheduleGrid); }

protected:
    LRESULT OnAddMember(WPARAM, LPARAM) { received.push_back(1134); return m_scheduleGrid.AddMember(); }
    LRESULT OnAddFloor(WPARAM, LPARAM) { received.push_back(1135); return m_scheduleGrid.AddFloorRow(); }
    LRESULT OnDelete(WPARAM, LPARAM) { received.push_back(1136); return m_scheduleGrid.DeleteCurrent(); }
    LRESULT OnCopy(WPARAM, LPARAM) { received.push_back(1137); return m_scheduleGrid.CopyCurrent(); }
    LRESULT OnOther(WPARAM, LPARAM) { received.push_back(0); return 0; }
    DECLARE_MESSAGE_MAP()

private:
    CGridCtrlForGJTableData& m_scheduleGrid;
    NDataModelDataSet& m_scheduleTable;
};

// The dialog of one schedule kind, with its own grid.
template <class Grid>
class CKindScheduleDialog : public CScheduleGridDialog {
public:
    explicit CKindScheduleDialog(NDataModelDataSet& table) : CScheduleGridDialog(m_grid, table) {}
    Grid m_grid;
};
using CScheduleTestDialog = CKindScheduleDialog<CGridCtrlForZhuTable>;

// A project and a grid of one schedule kind over its table.
template <class Table, class Grid>
class ScheduleGridOf : public ::testing::Test {
protected:
    explicit ScheduleGridOf(const wchar_t* nameField) : nameField(nameField) {}

    void SetUp() override
    {
        queue().clear();
        tessarel::win32::messageBoxLog().clear();
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("tessarel-schedule-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        project = &tessarel::suite::createProject(folder);
    }
    void TearDown() override
    {
        grid.reset();
        tessarel::suite::closeProject();
        std::filesystem::remove_all(folder);
        queue().clear();
    }
    static tessarel::script::InputQueue& queue() { return tessarel::script::InputQueue::instance(); }
    static const std::vector<tessarel::win32::MessageBoxRecord>& boxes() { return tessarel::win32::messageBoxLog(); }

    int addFloor(const wchar_t* name, int order, int level, int height = 3000, int storeys = 1)
    {
        tessarel::suite::FloorRecord floor;
        floor.name = name;
        floor.order = order;
        floor.showId = order;
        floor.baseElevation = level;
        floor.storeyHeight = height;
        floor.storeyCount = storeys;
        return project->addFloor(floor);
    }
    void addFourFloors()
    {
        for (int i = 1; i <= 4; ++i)
            floorIds.push_back(addFloor(std::to_wstring(i).c_str(), i, 3000 * (i - 1)));
    }
    // The grid, made after the floors (it takes the floor set once) and bound to the table.
    Grid& bind()
    {
        grid = std::make_unique<Grid>();
        grid->SetDataSet(&table);
        return *grid;
    }
    // A member row as the schedule file holds it: head row when floorText is empty.
    int row(const wchar_t* name, const wchar_t* floorText = L"", double showId = -10000)
    {
        int r = table.InsertRow(0);
        bool head = *floorText == 0;
        table.SetAsInteger(CKvScheduleFields::ISJZBZ, r, head ? 1 : 0);
        table.SetAsString(nameField, r, name);
        table.SetAsString(CKvScheduleFields::LCBH, r, floorText);
        table.SetAsDouble(CKvScheduleFields::FLOORSHOWID, r, showId);
        table.SetAsString(CKvScheduleFields::FloorID, r, head ? L"-10000" : L"0");
        return r;
    }
    // A member's head row and its rows on the floors given, each floor named by its number.
    void member(const wchar_t* name, std::initializer_list<int> floors)
    {
        row(name);
        for (int floor : floors)
            row(name, std::to_wstring(floor).c_str(), floor);
    }
    CString at(const wchar_t* field, int r) const { return table.GetAsString(field, r); }
    // A field of a row and its text; why, when given, says what the text shows.
    struct CellText {
        const wchar_t* field;
        const wchar_t* text;
        const char* why = "";
    };
    void setCells(int r, std::initializer_list<CellText> cells)
    {
        for (const CellText& c : cells)
            table.SetAsString(c.field, r, c.text);
    }
    // Each of the cells of row r holds its text.
    void expectCells(int r, std::initializer_list<CellText> cells) const
    {
        for (const CellText& c : cells)
            EXPECT_EQ(at(c.field, r), CString(c.text)) << CString(c.field) << " " << c.why;
    }
    // A text typed into a field of a row and the text the cell holds after.
    struct CellEdit {
        const wchar_t* field;
        const wchar_t* typed;
        const wchar_t* held;
        const char* why = "";
    };
    // Types the edits into row r in turn, each cell checked after its edit.
    void expectEdits(int r, std::initializer_list<CellEdit> edits)
    {
        for (const CellEdit& e : edits) {
            type(e.field, r, e.typed);
            EXPECT_EQ(at(e.field, r), CString(e.held)) << CString(e.field) << " " << e.why;
        }
    }
    std::vector<std::wstring> column(const wchar_t* field) const
    {
        std::vector<std::wstring> values;
        for (int r = 1; r <= table.GetRowCount(); ++r)
            values.emplace_back(table.GetAsString(field, r).GetString());
        return values;
    }
    int col(const wchar_t* field) const { return table.GetColNum(field); }
    CGridCell cell(const wchar_t* field, int r) const { return CGridCell{col(field), r - 1}; }
    // Makes a data-set row the grid's current row.
    void current(int r) { grid->SetCursor(CGridCell{0, r - 1}, TRUE, TRUE); }
    // Types a text into a cell as the grid library commits an edit.
    void type(const wchar_t* field, int r, const wchar_t* text)
    {
        CString typed = text;
        grid->SetEditText(cell(field, r), typed);
    }

    std::filesystem::path folder;
    tessarel::suite::ProjectDb* project = nullptr;
    std::vector<int> floorIds;
    const wchar_t* nameField;
    Table table;
    std::unique_ptr<Grid> grid;
};

class ScheduleGrid : public ScheduleGridOf<CKvZhuTable, CGridCtrlForZhuTable> {
protected:
    ScheduleGrid() : ScheduleGridOf(CKvZhuTable::ZHUNAME) {}
};

// The grid of a schedule kind in its dialog: the test dialog's template and the menu log.
template <class Fixture>
class InDialog : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        registerTestDialog();
        tessarel::mfc::trackedMenuLog().clear();
    }
    void TearDown() override
    {
        tessarel::mfc::clearDialogTemplates(nullptr);
        Fixture::TearDown();
    }
    void expectScriptRan() const
    {
        const auto& failure = Fixture::queue().failure();
        EXPECT_FALSE(failure.has_value()) << (failure ? failure->reason : "");
    }
};


} // namespace schedule_test
