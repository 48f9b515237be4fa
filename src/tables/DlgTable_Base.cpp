// The schedule dialogs' shared opening, file, layout, row commands and closing.
#include "tables/DlgTable_Base.h"

#include <optional>
#include <set>
#include <unordered_map>

#include "common/CommonLogic_Floor.h"
#include "mfc/CWaitCursor.h"
#include "suite/base/IniDocument.h"
#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/project/CConnectManager.h"
#include "suite/ui/CGridFaceManager.h"
#include "suite/ui/SL_UIFunction.h"
#include "suite/ui/UIFunction.h"
#include "tables/DialogRowLayout.h"
#include "tables/ScheduleDialogTemplates.h"
#include "tables/TableFileBackup.h"
#include "win32/DiagnosticLog.h"
#include "win32/MessageBox.h"
#include "win32/Utf8.h"

// Buttons and WM_TABLE_ messages lead to the same commands: the OnMenu handlers only forward to
// the button handlers, so a change to a command belongs in the latter.
BEGIN_MESSAGE_MAP(CDlgTable_Base, CAcUiDialog)
ON_BN_CLICKED(CDlgTable_Base::IDC_ADD_MEMBER, &CDlgTable_Base::OnAddMember)
ON_BN_CLICKED(CDlgTable_Base::IDC_ADD_FLOOR, &CDlgTable_Base::OnAddFloor)
ON_BN_CLICKED(CDlgTable_Base::IDC_DELETE, &CDlgTable_Base::OnDeleteRows)
ON_BN_CLICKED(CDlgTable_Base::IDC_COPY, &CDlgTable_Base::OnCopyRows)
ON_BN_CLICKED(CDlgTable_Base::IDC_EXTRACT, &CDlgTable_Base::OnExtract)
ON_BN_CLICKED(CDlgTable_Base::IDC_APPLY, &CDlgTable_Base::OnApply)
ON_BN_CLICKED(CDlgTable_Base::IDC_CLEAR, &CDlgTable_Base::OnClearTable)
ON_MESSAGE(WM_TABLE_ADDMEMBER, &CDlgTable_Base::OnMenuAddMember)
ON_MESSAGE(WM_TABLE_ADDFLOOR, &CDlgTable_Base::OnMenuAddFloor)
ON_MESSAGE(WM_TABLE_DELETE, &CDlgTable_Base::OnMenuDelete)
ON_MESSAGE(WM_TABLE_COPY, &CDlgTable_Base::OnMenuCopy)
ON_MESSAGE(WM_TABLE_EXTRACT, &CDlgTable_Base::OnMenuExtract)
ON_MESSAGE(WM_TABLE_APPLY, &CDlgTable_Base::OnMenuApply)
ON_MESSAGE(WM_TABLE_CLEAR, &CDlgTable_Base::OnMenuClear)
ON_NOTIFY(static_cast<UINT>(-181), CDlgTable_Base::IDC_GRID, &CDlgTable_Base::OnGridScrolled)
ON_WM_SIZE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CDlgTable_Base::CDlgTable_Base(UINT templateId, const Kind& kind, int& openMaximised, CWnd* parent)
    : CAcUiDialog(templateId, parent), m_kind(kind), m_openMaximised(openMaximised)
{
    RegisterScheduleDialogTemplates();
    // Without a project there is no folder: nothing is read or written outside a project.
    const CString folder = CConnectManager::Instance()->GetFileDir(0);
    if (!folder.IsEmpty())
        m_strFilePath = tessarel::ini::joinPath(folder.GetString(), kind.fileName).c_str();
}

// OnDestroy deletes the table and sets the pointer to null, which makes this delete do nothing. It
// frees the table only if OnDestroy did not run.
CDlgTable_Base::~CDlgTable_Base()
{
    delete m_pTable;
}

void CDlgTable_Base::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    // Ties the grid object to its window. This happens during the base OnInitDialog, so the grid
    // must not be used before that call.
    DDX_Control(dx, IDC_GRID, Grid());
    DDX_Check(dx, IDC_OVERWRITE, m_bOverwrite);
}

BOOL CDlgTable_Base::OnInitDialog()
{
    // Held in an optional so that the wait cursor can be ended before the function returns.
    std::optional<CWaitCursor> wait(std::in_place);
    CAcUiDialog::OnInitDialog();
    if (m_kind.caption) {
        SetWindowText(m_kind.caption);
        for (auto [id, text] : {std::pair{IDC_ADD_MEMBER, m_kind.addMember}, std::pair{IDC_EXTRACT, m_kind.extract},
                                std::pair{IDC_APPLY, m_kind.apply}})
            if (CWnd* control = GetDlgItem(id))
                control->SetWindowText(text);
    }
    LoadTableFile();
    Grid().LoadGridSet(CGridFaceManager::Instance()->GetGridFace(m_kind.gridFace));
    BindTable();
    // The order of the ids is the order on screen. This group runs from the left edge rightwards;
    // the next one starts at the right edge, so IDCANCEL is outermost there and the counter, added
    // last, is innermost.
    for (UINT id : {IDC_ADD_MEMBER, IDC_ADD_FLOOR, IDC_DELETE, IDC_COPY, IDC_EXTRACT, IDC_APPLY, IDC_OVERWRITE})
        m_arrLeft.Add(id);
    for (UINT id : {static_cast<UINT>(IDCANCEL), static_cast<UINT>(IDOK), static_cast<UINT>(IDC_CLEAR)})
        m_arrRight.Add(id);
    if (m_kind.hasCounter)
        m_arrRight.Add(IDC_COUNTER);
    // Must follow the filling of both id lists and precede ShowWindow: maximising sends WM_SIZE,
    // and OnSize lays out the controls only once this is set. Without maximising no such message
    // is sent, so the layout is called directly.
    m_bInitialised = 1;
    if (m_openMaximised) {
        ShowWindow(SW_MAXIMIZE);
    } else {
        LayoutControls();
    }
    UpdateButtonStates();
    wait.reset();
    if (CWnd* counter = GetDlgItem(IDC_COUNTER))
        counter->SetWindowText(L"");
    return TRUE;
}

void CDlgTable_Base::LoadTableFile()
{
    CString text;
    // Empty text counts as a new, empty schedule. Only text that is there but does not load sets
    // m_bUnreadableFile.
    CGridFaceManager::Instance()->File2CString(text, m_strFilePath);
    m_pTable = NewTable();
    m_bUnreadableFile = false;
    if (!text.IsEmpty() && !m_pTable->LoadDataSetXMLBuf(text, 0)) {
        // Closing must not replace a schedule that merely failed to load by an empty one.
        m_bUnreadableFile = true;
        // Drops whatever rows the failed load may have left behind.
        m_pTable->Reset();
        tessarel::diag::write("schedule file " + tessarel::toUtf8(m_strFilePath.GetString()) +
                              " does not load; it is left as it is");
    }
}

void CDlgTable_Base::BindTable()
{
    CGridCtrlForGJTableData& grid = Grid();
    grid.SetDataSet(m_pTable);
    grid.SetRowHeight(20);
}

bool CDlgTable_Base::WriteTableText(const CString& text)
{
    return kvcommon::SaveFileContent(m_strFilePath, text);
}

int CDlgTable_Base::SaveTableFile(NDataModelDataSet* table)
{
    if (!table || m_strFilePath.IsEmpty())
        return 0;
    CString text;
    table->SaveDataSetXMLBuf(text);
    return WriteTableText(text) ? 1 : 0;
}

// Returns 0 both without a project and after a failed write, but only the failed write is
// reported.
int CDlgTable_Base::SaveOrTell(NDataModelDataSet* table)
{
    // Without a project there is no schedule file to write.
    if (m_strFilePath.IsEmpty())
        return 0;
    const int saved = SaveTableFile(table);
    if (!saved)
        UIFunction::KVMessageBox(L"保存失败!", L"", 0);
    return saved;
}

// The base OnOK is not called, so saving leaves the dialog open.
void CDlgTable_Base::OnOK()
{
    if (!m_pTable)
        return;
    // An explicit save replaces the unreadable schedule; its text is kept beside it.
    if (m_bUnreadableFile && !KeepTableFileAsBak(m_strFilePath)) {
        UIFunction::KVMessageBox(L"保存失败!", L"", 0);
        return;
    }
    // The mark is lifted only after a successful write. If the write fails it stays, and OnDestroy
    // then leaves the file alone.
    if (SaveOrTell(m_pTable))
        m_bUnreadableFile = false;
}

void CDlgTable_Base::OnDestroy()
{
    if (m_pTable) {
        // The grid points to the table, so it is detached before the table is deleted. Saving has
        // to come before the delete as well.
        Grid().SetDataSet(nullptr);
        if (!m_bUnreadableFile)
            SaveOrTell(m_pTable);
        delete m_pTable;
        m_pTable = nullptr;
    }
    CAcUiDialog::OnDestroy();
}

void CDlgTable_Base::LayoutControls()
{
    using namespace tessarel::tables;
    const CRect bounds = DialogBounds(*this);
    // With bounds.bottom = 600 the buttons end at 588 and the grid at 550, which leaves the strip
    // between for the button rows. The top of -1 passed below selects alignment by the bottom
    // edge.
    const int baseline = bounds.bottom - 12;
    PlaceControlRow(*this, m_arrLeft, bounds.left + 15, 1, -1, baseline);
    PlaceControlRow(*this, m_arrRight, bounds.right - 15, -1, -1, baseline);
    StretchGrid(*this, Grid(), bounds);
}

void CDlgTable_Base::OnSize(UINT type, int cx, int cy)
{
    CAcUiDialog::OnSize(type, cx, cy);
    // WM_SIZE can arrive while the window is still being created, before the controls and id lists
    // are ready.
    if (m_bInitialised) {
        // The state the next opening takes is the one the window is in, not a toggle: a plain
        // resize must not make the next opening maximised.
        m_openMaximised = type == SIZE_MAXIMIZED ? 1 : 0;
        LayoutControls();
    }
}

void CDlgTable_Base::UpdateRowCounter()
{
    if (!m_kind.hasCounter || !m_pTable)
        return;
    const int rows = m_pTable->GetRowCount();
    CString text;
    // The grid's row counts from 0: row 4 of 12 is shown as 5 of 12. An empty table shows 0 of 0
    // instead of a first row that does not exist.
    if (rows > 0)
        text.Format(L"第%d行/共%d行", Grid().GetRow() + 1, rows);
    else
        text.Format(L"第%d行/共%d行", 0, 0);
    if (CWnd* counter = GetDlgItem(IDC_COUNTER))
        counter->SetWindowText(text);
    Grid().Repaint();
}

void CDlgTable_Base::OnGridScrolled(NMHDR* /*header*/, LRESULT* /*result*/)
{
    UpdateRowCounter();
}

void CDlgTable_Base::UpdateButtonStates()
{
    // Adding a member, extracting and clearing are not in the list below, so an empty or absent
    // table never disables the commands that can fill it.
    const BOOL rows = m_pTable && m_pTable->GetRowCount() > 0;
    for (int id : {IDC_ADD_FLOOR, IDC_COPY, IDC_DELETE, IDC_APPLY, IDC_OVERWRITE})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(rows);
}

void CDlgTable_Base::OnAddMember()
{
    if (!m_pTable)
        return;
    Grid().AddMember();
    // The first member turns an empty table into one with rows, which enables the row buttons.
    UpdateButtonStates();
    UpdateRowCounter();
}

void CDlgTable_Base::OnAddFloor()
{
    if (!m_pTable)
        return;
    Grid().AddFloorRow();
    UpdateRowCounter();
}

void CDlgTable_Base::OnDeleteRows()
{
    if (!m_pTable)
        return;
    Grid().DeleteCurrent();
    UpdateButtonStates();
    UpdateRowCounter();
}

void CDlgTable_Base::OnCopyRows()
{
    if (!m_pTable)
        return;
    Grid().CopyCurrent();
    UpdateRowCounter();
}

void CDlgTable_Base::OnClearTable()
{
    if (!m_pTable || UIFunction::KVMessageBox(L"是否确定要清空整张表格？", L"", 4) != IDYES)
        return;
    // Only the table in memory is emptied; the file keeps its rows until the next save, by OnOK or
    // on closing.
    m_pTable->Reset();
    Grid().SetRowCount(0);
    UpdateButtonStates();
    UpdateRowCounter();
}

CDlgTable_Base::FloorFigures CDlgTable_Base::FiguresOf(int floorId)
{
    FloorFigures figures;
    CommonLogic::GetFloorInfo(floorId, figures.showId, figures.elevation, figures.height, figures.storeys);
    return figures;
}

int CDlgTable_Base::AppendExtractedRow(int floorId, FloorFigures& figures)
{
    const int row = m_pTable->InsertRow(0);
    figures = FiguresOf(floorId);
    // Marks the row as a floor row. CheckDuplicateFloors and OnApply take head rows as the start
    // of a member and do not read floor data from them.
    Grid().SetHeadFlag(row, 0);
    return row;
}

void CDlgTable_Base::OnExtract()
{
    if (!m_pTable)
        return;
    if (m_pTable->GetRowCount() > 0 && UIFunction::KVMessageBox(m_kind.clearQuestion, L"", 4) != IDYES)
        return;
    // If nothing was extracted, the grid keeps its binding and only the buttons, counter and
    // display are refreshed.
    if (ExtractRows()) {
        // Regrouping may change the rows, so the grid is bound and its row count set only
        // afterwards.
        RegroupRows(m_pTable);
        CGridCtrlForGJTableData& grid = Grid();
        grid.SetDataSet(m_pTable);
        grid.SetRowCount(m_pTable->GetRowCount());
        if (m_pTable->GetRowCount() > 0)
            grid.SetCursor(CGridCell{0, 0}, TRUE, TRUE);
    }
    UpdateButtonStates();
    UpdateRowCounter();
    Grid().Repaint();
}

int CDlgTable_Base::CheckDuplicateFloors()
{
    if (!m_pTable)
        return 1;
    // Each member's floors as a set: rows out of order, or a floor changed by an edit, must not
    // let one member apply twice on one floor.
    std::set<int> floors;
    for (int r = 1; r <= m_pTable->GetRowCount(); ++r) {
        // A head row opens the next member, so its floors start from an empty set: two members may
        // share floor 3, but one member listing 3, 4, 3 is refused at the second 3.
        if (Grid().IsHeadRow(r)) {
            floors.clear();
            continue;
        }
        const int floor = m_pTable->GetAsInteger(m_kind.floorField, r);
        if (!floors.insert(floor).second) {
            UIFunction::KVMessageBox(L"构件" + m_pTable->GetAsString(m_kind.nameField, r) + L"出现重复楼层", L"", 0);
            return 0;
        }
    }
    return 1;
}

void CDlgTable_Base::OnApply()
{
    if (!m_pTable)
        return;
    std::optional<CWaitCursor> wait(std::in_place);
    // Brings the overwrite check box into m_bOverwrite before any row is converted.
    UpdateData(TRUE);
    if (!CheckDuplicateFloors())
        return;
    CString errors = L"错误信息：";
    int partial = 0;
    // Rows collected by an earlier apply must not be applied again.
    ClearApplyRows();
    for (int r = 1; r <= m_pTable->GetRowCount(); ++r) {
        if (Grid().IsHeadRow(r))
            continue;
        CString message;
        // A failed row does not stop the loop, so the message gathers the errors of all rows in
        // one run.
        if (ConvertRow(r, message) == 0) {
            errors += message;
            partial = 1;
        }
    }
    // A second test for repeated floors, made after the conversion; it stops the whole apply,
    // whatever the kind.
    if (CString member; FirstRepeatedFloor(member)) {
        UIFunction::KVMessageBox(L"构件" + member + L"出现重复楼层", L"", 0);
        return;
    }
    auto offerErrors = [&errors] {
        if (UIFunction::KVMessageBox(L"部分应用失败！是否要显示具体错误信息？", L"", 4) == IDYES)
            UIFunction::KVMessageBox(errors, L"", 0);
    };
    // For an all-or-nothing kind one failed row is enough to stop before the worker runs. Other
    // kinds go on and report the failed rows afterwards.
    if (m_kind.allOrNothing && partial) {
        wait.reset();
        offerErrors();
        return;
    }
    CUIntArray ids;
    const int applied = RunApplyWorker(ids);
    wait.reset();
    // A failed worker takes precedence: the row errors are then not offered, even if some rows had
    // failed too.
    if (!applied)
        UIFunction::KVMessageBox(L"应用失败，请确认错误后再重试！", L"", 0);
    else if (!partial)
        UIFunction::KVMessageBox(L"应用成功！", L"", 0);
    else
        offerErrors();
    // Sent after a failed worker run too, but not after the early returns above.
    SL_UIFunction::sendCmdLine(L"REFRESHCOMTYPE2", 1);
}

int CDlgTable_Base::ReadChecked(std::initializer_list<CheckedRead> reads, int row, CString& message)
{
    // Reads in the order given and stops at the first field that fails its check. Values read
    // before it stay written, so a caller must not use them after a return of 0.
    for (const CheckedRead& read : reads)
        if (!Grid().GetCheckedValue(read.field, row, *read.value)) {
            message = Grid().GetLastCheckMessage();
            return 0;
        }
    return 1;
}

LRESULT CDlgTable_Base::OnMenuAddMember(WPARAM, LPARAM) { OnAddMember(); return 0; }
LRESULT CDlgTable_Base::OnMenuAddFloor(WPARAM, LPARAM) { OnAddFloor(); return 0; }
LRESULT CDlgTable_Base::OnMenuDelete(WPARAM, LPARAM) { OnDeleteRows(); return 0; }
LRESULT CDlgTable_Base::OnMenuCopy(WPARAM, LPARAM) { OnCopyRows(); return 0; }
LRESULT CDlgTable_Base::OnMenuExtract(WPARAM, LPARAM) { OnExtract(); return 0; }
LRESULT CDlgTable_Base::OnMenuApply(WPARAM, LPARAM) { OnApply(); return 0; }
LRESULT CDlgTable_Base::OnMenuClear(WPARAM, LPARAM) { OnClearTable(); return 0; }
