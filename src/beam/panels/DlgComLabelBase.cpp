/*
 * Carries one component's label set through filling, editing and applying. FillDataSet binds the
 * set to the grid, OnGridEditCheck validates an edit, OnGridEditFinished passes it to the
 * components service or switches component, and SaveDataSet applies the result to the drawing. A
 * rename changes m_strComName but leaves m_nComId on the component being left, and the apply
 * depends on that difference. The bound set belongs to the panel, and each path that deletes it
 * unbinds it from the grid first.
 */
#include "beam/panels/DlgComLabelBase.h"

#include "cad/AcAxDocLock.h"
#include "cad/AcTransactionManager.h"
#include "cad/AcedCommandLine.h"
#include "common/CurTransactionManager.h"
#include "mfc/CDataExchange.h"
#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/SubCallBack.h"
#include "suite/project/CAccessProject_ComponentsTable.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CGJ_UIControl.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/ui/CGridFaceManager.h"
#include "suite/ui/GridCtrl_ParmsValue.h"
#include "suite/ui/KVUI_Context.h"
#include "suite/ui/SL_UIFunction.h"
#include "suite/ui/UIFunction.h"
#include "suite/ui/VirtualGridCtrl.h"

namespace {

using Info = CSysComParamsSetTable::CFieldInfo;
constexpr const wchar_t* kCheckReg = L"checkreg";
constexpr const wchar_t* kWrongInput = L"输入格式不对!";

void repaint()
{
    // Queued transaction graphics are flushed first so that the display update includes them.
    if (AcTransactionManager* transactions = GetCurTransactionManager())
        transactions->flushGraphics();
    acedUpdateDisplay();
}

} // namespace

IMPLEMENT_DYNAMIC(CDlgComLabelBase, CAcUiDialog)

BEGIN_MESSAGE_MAP(CDlgComLabelBase, CAcUiDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDlgComLabelBase::OnKeepFocus)
ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CDlgComLabelBase::CDlgComLabelBase(UINT templateId, CWnd* parent, const wchar_t* nameLabel)
    : CAcUiDialog(templateId, parent), m_strNameLabel(nameLabel)
{
}

CDlgComLabelBase::~CDlgComLabelBase() = default;

void CDlgComLabelBase::ReleaseDataSet()
{
    CGridCtrl_ParmsValue& grid = Grid();
    NDataModelDataSet* set = grid.GetDataSet(0);
    grid.SetDataSet(nullptr);
    delete set;
}

int CDlgComLabelBase::FindComIdByName(const CString& name) const
{
    // Stops at the shorter of the two parallel arrays, so a name without an id is not matched.
    for (INT_PTR i = 0; i < m_arrComName.GetSize() && i < m_arrComId.GetSize(); ++i)
        if (m_arrComName[i] == name)
            return static_cast<int>(m_arrComId[i]);
    return -1;
}

BOOL CDlgComLabelBase::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CGridCtrl_ParmsValue& grid = Grid();
    grid.LoadGridSet(CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::ParmValue120_70));
    if (CGridColumn* caption = grid.GetColumn(0))
        caption->SetWidth(70);
    if (CGridColumn* value = grid.GetColumn(1))
        value->SetWidth(120);
    return TRUE;
}

LRESULT CDlgComLabelBase::OnKeepFocus(WPARAM, LPARAM)
{
    return TRUE;
}

void CDlgComLabelBase::OnShowWindow(BOOL show, UINT status)
{
    CAcUiDialog::OnShowWindow(show, status);
}

// Takes ownership of the set. The name row is inserted and the component list rebuilt from the
// current floor and the component's type; the set is bound to the grid last, after AdjustRows has
// made the panel's own changes.
void CDlgComLabelBase::FillDataSet(const AcDbObjectId& objId, int comId, NDataModelDataSet* set)
{
    if (!set)
        return;
    CGridCtrl_ParmsValue& grid = Grid();
    NDataModelDataSet* previous = grid.GetDataSet(0);
    grid.SetDataSet(nullptr);
    // A set left bound by an apply that did not run is the panel's; it goes with the new one.
    if (previous != set)
        delete previous;
    m_nComId = comId;
    m_objId = objId;
    m_bNameEdit = 0;

    CSLComponentManager* components = CSLComponentManager::Instance();
    const int nameRow = set->InsertRow(0);
    set->SetAsInteger(Info::ParmID, nameRow, 1);
    set->SetAsString(Info::parmdisplayname, nameRow, m_strNameLabel);
    set->SetAsString(Info::parmname, nameRow, m_strNameLabel);
    m_strComName = components->GetComName(comId);
    set->SetAsString(Info::parmvalue, nameRow, m_strComName);
    set->SetAsString(Info::InputMode, nameRow, L"3");
    m_nFloorId = components->GetCurFloorID();
    m_nComType = components->GetComType(comId);

    m_arrComId.RemoveAll();
    m_arrComName.RemoveAll();
    CAccessProject_ComponentsTable table;
    AcArray<int> ids;
    AcArray<CString> names;
    table.GetComsListData(m_nFloorId, m_nComType, ids, names);
    for (int i = 0; i < ids.length() && i < names.length(); ++i) {
        m_arrComId.Add(static_cast<UINT>(ids[i]));
        m_arrComName.Add(names[i]);
    }
    CString listText;
    table.GetComsListData(m_nFloorId, m_nComType, listText);
    const bool listWritten = set->SetAsString(ListField(), nameRow, listText) != 0;
    AdjustRows(*set, nameRow, listWritten);
    grid.SetDataSet(set);
}

// Decides on each focus change whether the cell can be edited. Captions in column 0 cannot; for a
// value the derived panel answers by parameter name. vectorMode starts at 1, so it stays on if the
// check leaves it untouched.
void CDlgComLabelBase::OnGridCellFocused(NMHDR* header, LRESULT* result)
{
    const auto* cell = reinterpret_cast<NMVGRIDCELL*>(header);
    *result = 0;
    int vectorMode = 1;
    CComponentsContainer::CheckVectorMode(m_nComId, vectorMode);
    UpdateData(TRUE);
    CGridCtrl_ParmsValue& grid = Grid();
    const NDataModelDataSet* set = grid.GetDataSet(0);
    // Grid rows count from 0 and set rows from 1, so grid row 0 reads set row 1.
    const CString parmName = set ? set->GetAsString(Info::parmname, cell->nRow + 1) : CString();
    if (cell->nCol == 0)
        grid.SetAllowEdit(FALSE);
    else
        grid.SetAllowEdit(IsValueReadOnly(parmName, vectorMode) ? FALSE : TRUE);
}

void CDlgComLabelBase::RefuseEdit(const CString& currentValue)
{
    CGridCtrl_ParmsValue& grid = Grid();
    grid.SetFocusedEditText(currentValue);
    UIFunction::KVMessageBox(kWrongInput, L"", 48);
    grid.SetFocus();
}

// The result starts at 2 and becomes 0 only where the edit is accepted, so each early return
// leaves it unaccepted. An accepted name is stored in m_strComName, where OnGridEditFinished picks
// it up.
void CDlgComLabelBase::OnGridEditCheck(NMHDR* header, LRESULT* result)
{
    AcAxDocLock lock;
    auto* cell = reinterpret_cast<NMVGRIDCELL*>(header);
    *result = 2;
    CGridCtrl_ParmsValue& grid = Grid();
    const NDataModelDataSet* set = grid.GetDataSet(0);
    if (!set)
        return;
    const int row = cell->nRow + 1;
    const CString parmName = set->GetAsString(Info::parmname, row);
    const CString rule = set->GetAsString(kCheckReg, row);
    const CString current = set->GetAsString(Info::parmvalue, row);
    // The name row is recognised by its parameter name rather than its position.
    m_bNameEdit = parmName == m_strNameLabel ? 1 : 0;
    BeforeValidate(*set, row);

    if (m_bNameEdit) {
        CString text = cell->strText;
        text.Trim();
        if (text == current)
            return;
        if (text.IsEmpty()) {
            RefuseEdit(current);
            m_bNameEdit = 0;
            return;
        }
        // A name already listed means moving the object to that component, so the user must
        // confirm; answering no keeps m_strComName as it was.
        if (FindComIdByName(text) != -1) {
            CString question;
            question.Format(L"构件[%s]已经存在,是否修改当前构件名称为[%s]", text.GetString(), text.GetString());
            if (SL_UIFunction::KVMessageBox(question, L"", 4) == IDNO) {
                grid.SetFocus();
                m_bNameEdit = 0;
                return;
            }
        }
        m_strComName = text;
        *result = 0;
        return;
    }

    // Only this copy is upper-cased for the rule: c8 is checked as C8, while the cell keeps c8.
    CString upper = cell->strText;
    upper.MakeUpper();
    if (SL_UIFunction::CheckRegex_RegName(upper, rule)) {
        *result = 0;
        return;
    }
    RefuseEdit(current);
}

// Resolves m_strComName to a component and takes one of three paths: a name edit to a listed
// component loads that component's set, an unlisted name creates a copy, and otherwise the edit
// goes to the listed component. After a rename, value edits therefore reach the component whose
// name is shown, not m_nComId.
void CDlgComLabelBase::OnGridEditFinished(NMHDR*, LRESULT* result)
{
    *result = 0;
    CGridCtrl_ParmsValue& grid = Grid();
    const int listedId = FindComIdByName(m_strComName);
    if (m_bNameEdit && listedId != -1) {
        NDataModelDataSet* chosen = CKVUI_Context::Instance()->GetComponentJZBZ_UI(listedId);
        if (!chosen)
            return;
        NDataModelDataSet* old = grid.GetDataSet(0);
        grid.SetDataSet(nullptr);
        delete old;
        // The panel shows the chosen component, while m_nComId keeps the one the object is
        // leaving: the apply tells the two apart.
        const int leaving = m_nComId;
        FillDataSet(m_objId, listedId, chosen);
        m_nComId = leaving;
        return;
    }
    if (listedId == -1) {
        CAccessProject_ComponentsTable table;
        // Copies the row of the component being left under the new name. m_nComId is not changed
        // to the copy's id, so the apply can still see that the object has to move.
        const int copy = table.CopyRow(m_nComId, m_nComType, m_nFloorId, m_strComName);
        if (copy < 0)
            return;
        // Adding the copy to both arrays lets the next edit find it by name instead of copying
        // again.
        m_arrComId.Add(static_cast<UINT>(copy));
        m_arrComName.Add(m_strComName);
        grid.FinishEditing();
        CKVUI_Context::Instance()->GridFinishEdit(copy, m_nComType, &grid);
        return;
    }
    grid.FinishEditing();
    CKVUI_Context::Instance()->GridFinishEdit(listedId, m_nComType, &grid);
}

// Returns 0 with the set still bound when a precondition fails. Ids below 101 mean nothing is
// pending, which covers both the initial -1 and the 0 left by a finished apply.
int CDlgComLabelBase::SaveDataSet()
{
    if (m_nComId < 101)
        return 0;
    // The type is read again because the component may have changed since the fill; a type that is
    // not positive or differs from the stored one stops the apply.
    const int typeNow = CSLComponentManager::Instance()->GetComType(m_nComId);
    if (typeNow <= 0 || typeNow != m_nComType)
        return 0;
    CGridCtrl_ParmsValue& grid = Grid();
    NDataModelDataSet* set = grid.GetDataSet(0);
    if (!set)
        return 0;

    // Goes in as the component being left. A different value after the call means the object now
    // belongs to another component, and the branches below depend on that.
    int localId = m_nComId;
    CGJ_UIControl::Instance()->SetLiangJZBZ_DataSet(localId, m_nFloorId, m_nComType, m_strComName, set);
    SubCallBack::SubUIControl::SelUI_ComponentFn selected = nullptr;
    if (SubCallBack::SubUIControl::GetSelUI_Component(selected) && selected)
        selected(m_nComType, m_nComId, 0);

    // With the id unchanged, the component's objects are all rebuilt, since they share its values.
    // With a new id, the panel's object is moved first and the entities that MoveObjectTo answers
    // are rebuilt.
    if (CGjOp* op = ModelOp(localId)) {
        AcDbObjectIdArray ids;
        if (localId == m_nComId)
            CollectComponentObjects(ids);
        else
            MoveObjectTo(*op, localId, ids);
        op->UpDateFromDb(ids, 3);
    }

    // After a move the command receives the id that was left: going from 105 to 108, it carries
    // 105. Without a move, a repaint is enough.
    if (localId != m_nComId) {
        const CString line = CString(L"REFRESHJZBZ ") + kvcommon::CStr(m_nComId);
        SL_UIFunction::sendCmdLine(line, 1);
    } else {
        repaint();
    }
    // Clearing the grid and m_nComId together makes a second call return 0 at the first check.
    grid.SetDataSet(nullptr);
    delete set;
    m_nComId = 0;
    return 1;
}
