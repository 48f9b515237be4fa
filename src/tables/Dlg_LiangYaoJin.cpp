// The side-bar table dialog: its controls, opening, layout, rules text and closing.
#include "tables/Dlg_LiangYaoJin.h"

#include "suite/base/IniDocument.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/project/CConnectManager.h"
#include "suite/ui/SL_UIFunction.h"
#include "tables/DialogRowLayout.h"
#include "tables/YaoJinDialogTemplates.h"

BEGIN_MESSAGE_MAP(CDlg_LiangYaoJin, CDialog)
ON_BN_CLICKED(CDlg_LiangYaoJin::IDC_ADD_HEIGHT, &CDlg_LiangYaoJin::OnAddHeight)
ON_BN_CLICKED(CDlg_LiangYaoJin::IDC_MODIFY_HEIGHT, &CDlg_LiangYaoJin::OnModifyHeight)
ON_BN_CLICKED(CDlg_LiangYaoJin::IDC_DELETE_HEIGHT, &CDlg_LiangYaoJin::OnDeleteHeight)
ON_BN_CLICKED(CDlg_LiangYaoJin::IDC_ADD_WIDTH, &CDlg_LiangYaoJin::OnAddWidth)
ON_BN_CLICKED(CDlg_LiangYaoJin::IDC_MODIFY_WIDTH, &CDlg_LiangYaoJin::OnModifyWidth)
ON_BN_CLICKED(CDlg_LiangYaoJin::IDC_DELETE_WIDTH, &CDlg_LiangYaoJin::OnDeleteWidth)
ON_BN_CLICKED(CDlg_LiangYaoJin::IDC_EXPORT, &CDlg_LiangYaoJin::OnExportTable)
ON_BN_CLICKED(CDlg_LiangYaoJin::IDC_IMPORT, &CDlg_LiangYaoJin::OnImportTable)
ON_BN_CLICKED(CDlg_LiangYaoJin::IDC_APPLY, &CDlg_LiangYaoJin::OnApplyTable)
ON_BN_CLICKED(CDlg_LiangYaoJin::IDC_UNDO_APPLY, &CDlg_LiangYaoJin::OnUndoApply)
ON_BN_CLICKED(CDlg_LiangYaoJin::IDC_RULES, &CDlg_LiangYaoJin::OnShowRules)
ON_BN_CLICKED(CDlg_LiangYaoJin::IDC_CONVERT, &CDlg_LiangYaoJin::OnConvertTable)
ON_BN_CLICKED(CDlg_LiangYaoJin::IDC_SAVE, &CDlg_LiangYaoJin::OnSaveTable)
ON_WM_SIZE()
ON_NOTIFY(VGN_EDITCHECK, CDlg_LiangYaoJin::IDC_GRID, &CDlg_LiangYaoJin::OnCellEditEnd)
END_MESSAGE_MAP()

CDlg_LiangYaoJin::CDlg_LiangYaoJin(CWnd* parent) : CDialog(IDD, parent)
{
    RegisterYaoJinDialogTemplates();
    // Without a project there is no folder: the path stays empty, so nothing is read or written
    // outside a project.
    const CString folder = CConnectManager::Instance()->GetFileDir(0);
    if (!folder.IsEmpty())
        m_strFilePath = tessarel::ini::joinPath(folder.GetString(), L"\\YaoJinTable.xml").c_str();
}

// The dialog owns the bound table and frees it here, while m_grid still exists, because members
// are destroyed after this body. OnCancel detaches the table from the grid before deleting it, so
// it isn't reached here a second time.
CDlg_LiangYaoJin::~CDlg_LiangYaoJin()
{
    delete Table();
}

// The grid holds the dialog's only pointer to the table. Code that binds another one must fetch
// the old pointer first and delete it afterwards.
NDataModelDataSet* CDlg_LiangYaoJin::Table() const
{
    return m_grid.GetDataSet(1);
}

void CDlg_LiangYaoJin::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID, m_grid);
}

BOOL CDlg_LiangYaoJin::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_grid, so it comes before any use of the
    // grid.
    CDialog::OnInitDialog();
    for (UINT id : {IDC_ADD_HEIGHT, IDC_MODIFY_HEIGHT, IDC_DELETE_HEIGHT, IDC_LEGEND})
        m_arrTopLeft.Add(id);
    // The right-hand rows are listed from the edge inwards, since LayoutControls places them with
    // step -1.
    for (UINT id : {IDC_DELETE_WIDTH, IDC_MODIFY_WIDTH, IDC_ADD_WIDTH})
        m_arrTopRight.Add(id);
    for (UINT id : {IDC_EXPORT, IDC_IMPORT, IDC_APPLY, IDC_UNDO_APPLY, IDC_RULES, IDC_CONVERT})
        m_arrBottomLeft.Add(id);
    for (UINT id : {static_cast<UINT>(IDCANCEL), static_cast<UINT>(IDC_SAVE)})
        m_arrBottomRight.Add(id);
    // WM_SIZE can arrive while the window is still being created. OnSize lays nothing out until
    // this flag says the id lists are filled.
    m_bLayoutReady = 1;
    LayoutControls();
    // Loading also refills both condition lists, so lists and grid agree from here on.
    BindTable(LoadYaoJinTable(m_strFilePath));
    m_grid.SetAllowEdit(1);
    return TRUE;
}

// Takes the table over without freeing the one bound before; that is left to the caller.
void CDlg_LiangYaoJin::BindTable(NDataModelDataSet* table)
{
    m_grid.BindDataSet(table);
    m_grid.SetFixedCount(1);
    // The corner column shows the width conditions; like any fixed column it is not edited.
    if (CGridColumn* corner = m_grid.GetColumn(0))
        corner->SetReadOnly(TRUE);
    m_grid.Repaint();
}

// With bounds of 800 by 600 from 0,0, the left rows start at x 20 and the right rows at 790, while
// the top rows use y 32 and the bottom rows 578.
void CDlg_LiangYaoJin::LayoutControls()
{
    using namespace tessarel::tables;
    const CRect bounds = DialogBounds(*this);
    PlaceControlRow(*this, m_arrTopLeft, bounds.left + 20, 1, bounds.top + 32, 0);
    PlaceControlRow(*this, m_arrTopRight, bounds.right - 10, -1, bounds.top + 32, 0);
    PlaceControlRow(*this, m_arrBottomLeft, bounds.left + 20, 1, -1, bounds.bottom - 22);
    PlaceControlRow(*this, m_arrBottomRight, bounds.right - 10, -1, -1, bounds.bottom - 22);
    StretchGrid(*this, m_grid, bounds);
}

void CDlg_LiangYaoJin::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (m_bLayoutReady)
        LayoutControls();
}

void CDlg_LiangYaoJin::OnShowRules()
{
    CString text = L"应用规则说明:\r\n\r\n";
    text += L"1 : 执行应用腰筋表操作时，会将原来通过腰筋表生成的所有腰筋进行清空处理,\r\n";
    text += L"    再根据设置生成相应的腰筋\r\n\r\n";
    text += L"2 : 执行撤销应用操作时，将所有由腰筋表生成的腰筋进行清空处理。\r\n";
    SL_UIFunction::KVMessageBox(text, L"腰筋应用规则说明", 32);
}

void CDlg_LiangYaoJin::OnConvertTable()
{
    // The hidden button has no work.
}

// The base OnOK is not called, so the dialog stays open after saving, whether or not the save
// succeeds.
void CDlg_LiangYaoJin::OnOK()
{
    OnSaveTable();
}

// The pointer is fetched before the grid lets go of it, and deleted only after that, so the grid
// never refers to a freed table. Unsaved edits are dropped without a question.
void CDlg_LiangYaoJin::OnCancel()
{
    NDataModelDataSet* table = Table();
    m_grid.SetDataSet(nullptr);
    delete table;
    CDialog::OnCancel();
}
