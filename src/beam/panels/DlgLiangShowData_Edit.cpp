// Edits typed in the beam data panel: the rule check with the tie bars shown at once, and the
// accepted value written into the span under the anchor with its dependent fields.
#include "beam/panels/DlgLiangShowData.h"

#include "beam/data/ChangeRelativeImp.h"
#include "beam/data/LiangPFKeys.h"
#include "beam/logic/LiangLogic.h"
#include "cad/AcAxDocLock.h"
#include "cad/AcTransactionManager.h"
#include "cad/AcedCommandLine.h"
#include "common/CurTransactionManager.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CProjectFloorOpr.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/GjParam.h"
#include "suite/ui/KVUI_Context.h"
#include "suite/ui/UIFunction.h"
#include "win32/Crt.h"

namespace {

constexpr const wchar_t* kSource = L"DlgLiangShowData_Edit";

const wchar_t* const kName = CSysComParamsSetTable::CFieldInfo::parmname;
const wchar_t* const kValue = CSysComParamsSetTable::CFieldInfo::parmvalue;

// The fields the side tie bars follow.
bool DrivesTieBars(const CString& name)
{
    return name == GjParam::LiangParam::strcmyj || name == GjParam::LiangParam::strjm ||
           name == GjParam::LiangParam::strkj;
}

// The width part of a section text: what stands before its first "*"; empty without one.
CString SectionWidth(const CString& jm)
{
    // The test is above zero, so "300*600" gives "300", while "*600" and a text without a star
    // both give an empty width. ShowTieBars then falls back to the component's own width
    // attribute.
    const int star = jm.Find(L'*');
    return star > 0 ? jm.Left(star) : CString();
}

CString AttributeOf(int comId, const wchar_t* name)
{
    CString value;
    CComponentsContainer::GetComAttribute(comId, name, value);
    return value;
}

void RepaintDrawing()
{
    // Queued graphics are flushed before the display update, so that the changed span is on screen
    // at once. Without a transaction manager only the update runs.
    if (AcTransactionManager* transactions = GetCurTransactionManager())
        transactions->flushGraphics();
    acedUpdateDisplay();
}

} // namespace

CString CDlgLiangShowData::GetParmValue(const CString& name) const
{
    const NDataModelDataSet* set = m_grid.GetDataSet(0);
    if (!set)
        return CString();
    // Data set rows count from one. The first row of that name decides, whereas SetParmValue
    // writes to each row that carries it.
    for (int row = 1; row <= set->GetRowCount(); ++row)
        if (set->GetAsString(kName, row) == name)
            return set->GetAsString(kValue, row);
    return CString();
}

void CDlgLiangShowData::SetParmValue(const CString& name, const CString& value)
{
    NDataModelDataSet* set = m_grid.GetDataSet(0);
    if (!set)
        return;
    for (int row = 1; row <= set->GetRowCount(); ++row)
        if (set->GetAsString(kName, row) == name)
            set->SetAsString(kValue, row, value);
}

bool CDlgLiangShowData::IsValueValid(int comId, const CString& name, const CString& value)
{
    CLiangLogic* logic = CLiangLogic::Instance();
    if (logic->CheckReg(comId, name, value))
        return true;
    // The second try is for the tie-bar field alone: "(ABC)" has five characters, so Mid(1, 3)
    // hands "ABC" to the same rule. The length test keeps the count from going negative on a
    // single character.
    return name == LiangPFKey::cmlj && IsAutoValue(value) && value.GetLength() >= 2 &&
           logic->CheckReg(comId, name, value.Mid(1, value.GetLength() - 2));
}

// Works out a preview during the edit check, before the typed text is taken as stored. The field
// being edited therefore comes from the typed text and the other two from the panel's rows. Only
// the data set behind the grid changes here; the span is written in OnGridEditFinished.
void CDlgLiangShowData::ShowTieBars(int comId, const CString& name, const CString& typed)
{
    CString kj = name == GjParam::LiangParam::strkj ? typed : GetParmValue(GjParam::LiangParam::strkj);
    const CString cmyj = name == GjParam::LiangParam::strcmyj ? typed : GetParmValue(GjParam::LiangParam::strcmyj);
    CString width = SectionWidth(name == GjParam::LiangParam::strjm ? typed : GetParmValue(GjParam::LiangParam::strjm));
    // An empty side-bar row means that the span has no value of its own, so the component's
    // attribute stands in. The width gets the same fallback below, but cmyj gets none.
    if (kj.IsEmpty())
        kj = AttributeOf(comId, GjParam::LiangParam::strkj);
    const CString ljpz = AttributeOf(comId, GjParam::LiangParam::strljpz);
    if (width.IsEmpty())
        width = AttributeOf(comId, CComParmsSet_ParmName::Width);
    CString bars;
    CKVUI_Context::Instance()->CreateLiangCMLJ(kj, ljpz, width, bars);
    // Without a cmyj value no tie bars are shown, whatever was computed above.
    if (cmyj.IsEmpty())
        bars.Empty();
    SetParmValue(LiangPFKey::cmlj, bars);
    m_grid.Invalidate();
}

void CDlgLiangShowData::RefuseValue(CString& text, int row)
{
    NDataModelDataSet* set = m_grid.GetDataSet(0);
    // The old value is read back from the data set and put into both the notification text and the
    // open editor before the message appears. Focus goes back to the grid last, because the
    // message box takes it away.
    const CString stored = set ? set->GetAsString(kValue, row) : CString();
    text = stored;
    m_grid.SetFocusedEditText(stored);
    UIFunction::KVMessageBox(kInvalidValue, L"", kWarning);
    m_grid.SetFocus();
}

int CDlgLiangShowData::GetAnchorKua() const
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, m_zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return -1;
    int kua = -1;
    return zz->GetClickedKua(m_ptAnchor, kua) ? kua : -1;
}

// Runs while the editor still holds the text. An invalid support object refuses the edit; a
// missing data set or component lets it through unchecked, and OnGridEditFinished then stores
// nothing for it.
void CDlgLiangShowData::OnGridEditCheck(NMHDR* header, LRESULT* result)
{
    AcAxDocLock lock;
    *result = kAcceptEdit;
    auto* cell = reinterpret_cast<NMVGRIDCELL*>(header);
    if (!m_zzId.isValid()) {
        *result = kRefuseEdit;
        return;
    }
    int comId = -1;
    NDataModelDataSet* set = m_grid.GetDataSet(0);
    if (!set || !CLiangLogic::Instance()->GetLiangZZComID(m_zzId, comId))
        return;
    // The grid counts rows from zero and the data set from one, so nRow 0 is row 1.
    const int row = cell->nRow + 1;
    const CString name = set->GetAsString(kName, row);
    // Upper-cased in place, so that the rule check, the tie-bar preview and the notification all
    // work with the same text.
    cell->strText.MakeUpper();
    if (!IsValueValid(comId, name, cell->strText)) {
        RefuseValue(cell->strText, row);
        *result = kRefuseEdit;
        return;
    }
    if (DrivesTieBars(name))
        ShowTieBars(comId, name, cell->strText);
}

// Takes the value from the data set, not from the notification, and checks it again before
// anything is written. The elevation is converted only after that check, since the rule applies to
// the text as shown in metres.
void CDlgLiangShowData::OnGridEditFinished(NMHDR* header, LRESULT* result)
{
    AcAxDocLock lock;
    *result = kAcceptEdit;
    const auto* cell = reinterpret_cast<const NMVGRIDCELL*>(header);
    int comId = -1;
    NDataModelDataSet* set = m_grid.GetDataSet(0);
    if (!set || !m_zzId.isValid() || !CLiangLogic::Instance()->GetLiangZZComID(m_zzId, comId))
        return;
    const int row = cell->nRow + 1;
    const CString name = set->GetAsString(kName, row);
    CString value = set->GetAsString(kValue, row);
    value.MakeUpper();
    if (!IsValueValid(comId, name, value)) {
        UIFunction::KVMessageBox(kInvalidValue, L"", kWarning);
        *result = kRefuseEdit;
        return;
    }
    if (name == LiangPFKey::bg) {
        // The span keeps millimetres relative to the floor.
        double mm = _wtof(value.GetString()) * 1000.0;
        // Reverses what AdjustBGRow did for display. In project mode with a floor base of 2900, a
        // typed 3.000 becomes 3000 - 2900 = 100. An emptied cell takes the component default as it
        // is, with no base subtracted.
        if (value.IsEmpty())
            mm = m_dDefaultBG;
        else if (m_nBGMode == 1)
            mm -= CProjectFloorOpr::GetFloorLDMBG(CSLComponentManager::Instance()->GetFloorId(comId));
        value = kvcommon::SimpleStr(mm, 3);
    }

    // The command is completed below even when no span lies under the anchor, so that the begin
    // and complete calls stay paired.
    BeginEditorCommand();
    const int kua = GetAnchorKua();
    if (kua != -1) {
        // The label is set first, then the fields that depend on it. The tie bars are read back
        // from the span only after both, so the row ends up with the stored value instead of the
        // preview made by ShowTieBars.
        CLiangLogic::Instance()->SetLabel(m_zzId, kua, name, value);
        ChangeRelativeImp::Instance()->ChangeRelative(m_zzId, kua, name, value, 1);
        if (DrivesTieBars(name)) {
            CString cmlj;
            GetZZKuaValue(m_zzId, kua, LiangPFKey::cmlj, cmlj);
            SetParmValue(LiangPFKey::cmlj, cmlj);
            m_grid.SetDataSet(set);
        }
        RepaintDrawing();
    }
    CompleteEditorCommand(TRUE);
}
