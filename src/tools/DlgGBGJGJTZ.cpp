/*
 * Edits one rebar data set in a grid and writes it to each selected member. The opener sets the
 * member ids, the component id and, for walls, the read and write routines before DoModal;
 * OnInitDialog then derives the component type, which picks the column or wall path from there on.
 * The first member's data fills m_pDataSet, the grid handlers change it and have the suite
 * recalculate it together with m_SelfGanJin, and OnOK and OnApply store the result through
 * SaveToMembers. While the follow flag is set, cell editing is off and members are saved with
 * valid 0.
 */
#include "tools/DlgGBGJGJTZ.h"

#include "common/ModuleExtensionRecord.h"
#include "mfc/CDataExchange.h"
#include "tools/DlgSelfGanJin.h"
#include "tools/ToolDialogTemplates.h"
#include "suite/dataset/CKvSpecialDataSet.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/kernel/KvCommonUIInterface.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/GjParam.h"
#include "suite/ui/KVReg_GJVectorInfo.h"
#include "suite/ui/KVUI_Context.h"
#include "suite/ui/UIFunction.h"
#include "suite/ui/VirtualGridCtrl.h"
#include "wall_column/QiangGraphiGJDataOp.h"
#include "wall_column/ZhuGraphiGJDataOp.h"

#include <cwchar>
#include <memory>

namespace {

using Field = CSysComParamsSetTable::CFieldInfo;

const wchar_t* const kGridLayout =
    L"<GridSet FixedCount=\"1\" FixedColor=\"ffffff\"><GridHeaderFace>"
    L"<Section Caption=\"设置名称\" Width=\"144\" Column=\"parmdisplayname\" Alignment=\"left\" WordWrap=\"1\"/>"
    L"<Section Caption=\"设置值\" Width=\"110\" Column=\"parmvalue\" Alignment=\"left\" WordWrap=\"1\"/>"
    L"</GridHeaderFace></GridSet>";

// The stirrup rows a custom layout fixes unless the column's section vector allows editing them.
const wchar_t* const kStirrupRows[] = {L"qbzj", L"jj", L"bzbj", L"hzbj", L"kj", L"kjzh"};

const wchar_t* const kSaveFailed = L"保存数据到实体失败！";

// These rows hold a whole list of bars as XML, so FillDisplayTexts parses only them. Case is
// ignored here, while OnCellFocused compares the stirrup row names exactly.
bool isOtherBarsKey(const CString& name)
{
    for (const wchar_t* key : {GjParam::LiangParam::strqtgj, GjParam::Mcd::strDkjj, GjParam::BanDong::strBdjqj,
                               L"sxjqj", L"jyzjj"})
        if (name.CompareNoCase(key) == 0)
            return true;
    return false;
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgGBGJGJTZ, CAcUiDialog)
ON_BN_CLICKED(CDlgGBGJGJTZ::IDC_SELECT, &CDlgGBGJGJTZ::OnSelect)
ON_BN_CLICKED(CDlgGBGJGJTZ::IDC_FOLLOW, &CDlgGBGJGJTZ::OnFollow)
ON_BN_CLICKED(CDlgGBGJGJTZ::IDC_ARRANGE, &CDlgGBGJGJTZ::OnArrange)
ON_BN_CLICKED(CDlgGBGJGJTZ::IDC_APPLY, &CDlgGBGJGJTZ::OnApply)
ON_NOTIFY(VGN_CELLFOCUSED, CDlgGBGJGJTZ::IDC_GRID, &CDlgGBGJGJTZ::OnCellFocused)
ON_NOTIFY(VGN_EDITBUTTON, CDlgGBGJGJTZ::IDC_GRID, &CDlgGBGJGJTZ::OnEditButton)
ON_NOTIFY(VGN_EDITFINISHED, CDlgGBGJGJTZ::IDC_GRID, &CDlgGBGJGJTZ::OnEditFinished)
END_MESSAGE_MAP()

CDlgGBGJGJTZ::CDlgGBGJGJTZ(CWnd* parent) : CAcUiDialog(IDD, parent)
{
    RegisterToolDialogTemplates();
}

CDlgGBGJGJTZ::~CDlgGBGJGJTZ() { delete m_pDataSet; }

// The hundreds digit of the type code gives the member kind: 1203 / 100 % 10 is 2, a column, and
// 305 gives 3, a wall. The initial type 0 is neither, so OnInitDialog fetches the type before it
// loads anything.
bool CDlgGBGJGJTZ::IsColumn() const { return m_nComType / 100 % 10 == 2; }
bool CDlgGBGJGJTZ::IsWall() const { return m_nComType / 100 % 10 == 3; }

CString CDlgGBGJGJTZ::GetDefaultOtherBar(const CString& parmName, CString& code)
{
    struct Default {
        const wchar_t* name;
        const wchar_t* code;
        const wchar_t* text;
    };
    static const Default defaults[] = {
        {L"sxjqj", L"2001", L"B12@200"}, {L"jyzjj", L"3220", L"A8@200"}, {L"qtgj", L"4201", L"A8@100/200"}};
    for (const Default& d : defaults) {
        if (parmName.CompareNoCase(d.name) == 0) {
            code = d.code;
            return d.text;
        }
    }
    code.Empty();
    return CString();
}

void CDlgGBGJGJTZ::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Check(dx, IDC_FOLLOW, m_bFollow);
}

// The attribute is text; an empty one gives a cover of 0.
double CDlgGBGJGJTZ::Cover() const
{
    CString cover;
    CComponentsContainer::GetComAttribute(m_nComId, CComParmsSet_ParmName::Global_ParmType, L"bhc", cover);
    return std::wcstod(cover.GetString(), nullptr);
}

int CDlgGBGJGJTZ::LoadMemberData(const AcDbObjectId& id, NDataModelDataSet*& dataSet, int& fromComponent)
{
    if (IsColumn()) {
        KvData::CZhuGraphiGJDataOp store;
        if (!store.GetDataFrom(id))
            return 0;
        // The store is local, so the caller gets a clone that it can keep and delete later. A
        // column without a set still counts as loaded and yields null.
        NDataModelDataSet* held = store.GetDataSet();
        dataSet = held ? held->Clone() : nullptr;
        fromComponent = store.IsFromDb();
        int length = 0;
        // The stirrup layout goes straight into m_SelfGanJin instead of an output parameter; an
        // absent or empty one leaves the present layout alone.
        if (const void* stirrups = store.GetSelfGanJin(length); stirrups && length > 0)
            m_SelfGanJin.SetData(stirrups, length);
        return 1;
    }
    if (IsWall() && m_pGetQiangGjData)
        return m_pGetQiangGjData(id, dataSet, &fromComponent);
    return 0;
}

// Members are written in order and the first failure ends the loop, so those before it stay
// written. An empty id list returns 0, which OnOK and OnApply report as a failed save.
int CDlgGBGJGJTZ::SaveToMembers(const AcArray<AcDbObjectId>& ids, NDataModelDataSet* dataSet, int valid)
{
    int result = 0;
    for (int i = 0; i < ids.length(); ++i) {
        result = 0;
        // Columns store m_pDataSet, not the dataSet argument: when following, the callers pass
        // null, yet the column's set is still written, marked by valid 0 and the from-component
        // flag.
        if (IsColumn()) {
            // The column store clones the set it is given; without one nothing is written.
            if (m_pDataSet) {
                KvData::CZhuGraphiGJDataOp store;
                store.SetDataSet(m_pDataSet);
                store.SetValidDataInObj(valid);
                store.SetFromDb(m_bFollow);
                store.SetSelfGanJin(m_SelfGanJin.GetData(), m_SelfGanJin.GetLength());
                result = store.SetDataToObj(ids[i], 1);
            }
        } else if (IsWall() && m_pSetQiangGjData) {
            result = m_pSetQiangGjData(ids[i], dataSet, valid);
        }
        if (!result)
            break;
        // The inverse of the follow flag, set only once the member's own data has been written.
        SLPubFun::SetSelfGanJin(ids[i], m_bFollow ? 0 : 1);
    }
    return result;
}

// An other-bars row keeps its bars as an XML data set inside parmvalue. Their th texts are joined
// into the row's InvalidMsg field as readable text: bars with texts a and b give "a;b;", and a
// list without bars gives an empty text.
void CDlgGBGJGJTZ::FillDisplayTexts()
{
    if (!m_pDataSet)
        return;
    for (int row = 1; row <= m_pDataSet->GetRowCount(); ++row) {
        if (m_pDataSet->GetAsString(Field::InputMode, row) != L"4" ||
            !isOtherBarsKey(m_pDataSet->GetAsString(Field::parmname, row)))
            continue;
        std::unique_ptr<NDataModelDataSet> bars(CKvSpecialDataSet::GetQTGJDataSet());
        bars->LoadDataSetXMLBuf(m_pDataSet->GetAsString(Field::parmvalue, row));
        CString shown;
        for (int bar = 1; bar <= bars->GetRowCount(); ++bar) {
            shown += bars->GetAsString(CKV_QTGJ::th, bar);
            shown += L";";
        }
        m_pDataSet->SetAsString(Field::InvalidMsg, row, shown);
    }
}

// Call this whenever m_pDataSet is replaced, because the grid is handed that very pointer. The
// texts are filled first, so the rows are complete when the grid gets them.
void CDlgGBGJGJTZ::BindDataSet()
{
    FillDisplayTexts();
    m_grid.SetDataSet(m_pDataSet);
    m_grid.SetFixedColor(0xffffff);
    m_grid.SetFixedCount(1);
}

void CDlgGBGJGJTZ::UpdateArrangeButton()
{
    if (CWnd* arrange = GetDlgItem(IDC_ARRANGE)) {
        arrange->ShowWindow(IsColumn() ? SW_SHOW : SW_HIDE);
        arrange->EnableWindow(IsColumn() && m_bFollow == 0);
    }
}

BOOL CDlgGBGJGJTZ::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_grid to its window; the grid layout can
    // only be loaded after that.
    CAcUiDialog::OnInitDialog();
    m_grid.LoadGridSet(kGridLayout);

    m_nComType = CSLComponentManager::Instance()->GetComType(m_nComId);
    const wchar_t* kind = L"";
    if (m_ids.length() > 0)
        kind = IsColumn() ? L"柱" : IsWall() ? L"墙" : L"";
    CString selection;
    selection.Format(L"已选取%d个%s构件", m_ids.length(), kind);
    SetDlgItemText(IDC_SELECTION_TEXT, selection);

    // Without a member, or when the first one cannot be read, the dialog starts in the follow
    // state. The reset after a failed load discards whatever the reader left in the flag.
    int fromComponent = 1;
    if (m_ids.length() > 0 && !LoadMemberData(m_ids[0], m_pDataSet, fromComponent))
        fromComponent = 1;
    BindDataSet();

    m_bFollow = fromComponent;
    UpdateArrangeButton();
    UpdateData(FALSE);
    return TRUE;
}

// When following, a null set and valid 0 go out in place of the grid's set. The dialog closes only
// if every member was written; otherwise it stays open with the edits in the grid.
void CDlgGBGJGJTZ::OnOK()
{
    UpdateData(TRUE);
    if (SaveToMembers(m_ids, m_bFollow ? nullptr : m_pDataSet, m_bFollow ? 0 : 1)) {
        CAcUiDialog::OnOK();
        return;
    }
    UIFunction::KVMessageBox(kSaveFailed, L"", 0);
}

void CDlgGBGJGJTZ::OnApply()
{
    UpdateData(TRUE);
    if (SaveToMembers(m_ids, m_bFollow ? nullptr : m_pDataSet, m_bFollow ? 0 : 1))
        UIFunction::KVMessageBox(L"数据修改成功！", L"", 0);
    else
        UIFunction::KVMessageBox(kSaveFailed, L"", 0);
}

// Ends the dialog with 230 instead of IDOK, so the opener can tell a request to select from a
// save. Nothing is stored on this path.
void CDlgGBGJGJTZ::OnSelect() { EndDialog(IDC_SELECT); }

void CDlgGBGJGJTZ::OnFollow()
{
    UpdateData(TRUE);
    // Ticking the box replaces the edited values with the component's own; clearing it keeps the
    // shown values as the start for editing. The grid lets go of the set before it is deleted, and
    // the pointer is nulled so that a loader that delivers nothing leaves no dangling one.
    if (m_bFollow) {
        m_grid.SetDataSet(nullptr);
        delete m_pDataSet;
        m_pDataSet = nullptr;
        if (IsColumn())
            KvData::CZhuGraphiGJDataOp::GetDataDefaultFrom(m_pDataSet, m_nComId);
        else if (IsWall())
            KvData::CQiangGraphiGJDataOp::GetDataFrom(m_pDataSet, m_nComId);
        BindDataSet();
    }
    UpdateArrangeButton();
}

void CDlgGBGJGJTZ::OnCellFocused(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* cell = reinterpret_cast<NMVGRIDCELL*>(header);
    UpdateData(TRUE);
    m_grid.Repaint();
    // Set anew on each focus change, so a lock placed on a stirrup row below does not carry over
    // to the next row.
    m_grid.SetAllowEdit(m_bFollow == 0);
    if (!IsColumn() || m_bFollow || !m_pDataSet)
        return;
    CString vector;
    if (!CComponentsContainer::GetComAttribute(m_nComId, CComParmsSet_ParmName::GJ_ParmType,
                                               CComParmsSet_ParmName::VectorID_Gj, vector))
        return;
    const int vectorId = static_cast<int>(std::wcstol(vector.GetString(), nullptr, 10));
    const int mode = CKVReg_GJVectorInfo::GetZhu_VectorGJMode(vectorId);
    const int autoUpdate = CKVUI_Context::Instance()->CheckPillarGJIsAutoUpdate(m_nComId, vectorId);
    // Stirrup rows are locked when automatic update is 0 or the layout was changed in this dialog,
    // but not in vector mode 1. With mode 0 and automatic update 1, for instance, they stay open
    // until OnArrange sets m_bSelfGJChanged.
    if ((autoUpdate == 0 || m_bSelfGJChanged == 1) && mode != 1) {
        const CString name = m_pDataSet->GetAsString(Field::parmname, cell->nRow + 1);
        for (const wchar_t* fixed : kStirrupRows)
            if (name == fixed)
                m_grid.SetAllowEdit(FALSE);
    }
}

void CDlgGBGJGJTZ::OnEditButton(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_grid.CancelEdit();
    const auto* cell = reinterpret_cast<NMVGRIDCELL*>(header);
    // nRow is one less than the set's row number: cell row 0 is data set row 1.
    const int row = cell->nRow + 1;
    if (!m_pDataSet || !m_pDataSet->IsRowValid(row))
        return;
    const CString displayName = m_pDataSet->GetAsString(Field::parmdisplayname, row);
    const CString name = m_pDataSet->GetAsString(Field::parmname, row);
    CString value = m_pDataSet->GetAsString(Field::parmvalue, row);
    CString shown = m_pDataSet->GetAsString(Field::InvalidMsg, row);
    CString code;
    const CString defaultText = GetDefaultOtherBar(name, code);
    // The stored value and its display text are written back together, so the two keep matching.
    // UpdatePillar below runs even when no new value came back.
    if (CKvCommonUIInterface::GetQtgj(defaultText, value, m_nComType, nullptr, 0, displayName, code, shown)) {
        m_pDataSet->SetAsString(Field::parmvalue, row, value);
        m_pDataSet->SetAsString(Field::InvalidMsg, row, shown);
    }
    CCustomSteelUpdate::UpdatePillar(m_nComId, Cover(), m_pDataSet, m_SelfGanJin);
    m_grid.Repaint();
}

void CDlgGBGJGJTZ::OnEditFinished(NMHDR* header, LRESULT* result)
{
    *result = 0;
    if (m_nComId < 1 || CKVUI_Context::Instance()->GridFinishEdit(m_nComType, &m_grid) < 1 || !m_pDataSet)
        return;
    const double cover = Cover();
    const auto* cell = reinterpret_cast<NMVGRIDCELL*>(header);
    const CString edited = m_pDataSet->GetAsString(Field::parmname, cell->nRow + 1);
    const CString value = m_pDataSet->GetAsString(Field::parmvalue, cell->nRow + 1);
    bool recalculated = false;
    for (int row = 1; row <= m_pDataSet->GetRowCount(); ++row) {
        // With kjzh at 自定义, an edit is recalculated from the changed parameter: editing jj calls
        // ReCalPillarGJByParam and skips UpdatePillar. An edit of qbzj takes the UpdatePillar
        // route even then.
        if (m_pDataSet->GetAsString(Field::parmname, row) != L"kjzh" ||
            m_pDataSet->GetAsString(Field::parmvalue, row) != L"自定义" || edited == L"qbzj")
            continue;
        CCustomSteelUpdate::ReCalPillarGJByParam(m_nComId, edited, value, m_pDataSet, m_SelfGanJin);
        recalculated = true;
    }
    if (!recalculated)
        CCustomSteelUpdate::UpdatePillar(m_nComId, cover, m_pDataSet, m_SelfGanJin);
}

void CDlgGBGJGJTZ::OnArrange()
{
    // The layout dialog works on its own copy, so cancelling it leaves m_SelfGanJin as it was.
    CDlgSelfGanJin layout(m_nComId, m_nComType, m_SelfGanJin, this);
    if (layout.DoModal() != IDOK)
        return;
    m_SelfGanJin = layout.m_data;
    if (!layout.m_bModified)
        return;
    // From here on OnCellFocused treats the stirrup rows as set by the layout. The parameters are
    // then derived from it again, with the general reset used only when the rectangular one does
    // not succeed.
    m_bSelfGJChanged = 1;
    if (!CCustomSteelUpdate::ResetRectPillarGJParam(m_nComId, m_pDataSet, m_SelfGanJin))
        CCustomSteelUpdate::ResetPillarGJParam(m_SelfGanJin, m_pDataSet);
    m_grid.Repaint();
}
