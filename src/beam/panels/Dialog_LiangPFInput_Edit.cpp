// Edits in the plane-notation grid: the focused span, the check and write of a typed value with
// what follows from it, the propagation after a stored edit, and the other-bars input.
#include "beam/panels/Dialog_LiangPFInput.h"

#include "beam/commands/LiangHIM.h"
#include "beam/data/ChangeRelativeImp.h"
#include "beam/data/LiangPFKeys.h"
#include "beam/logic/LiangLogic.h"
#include "beam/panels/LeftWidthOffset.h"
#include "cad/AcAxDocLock.h"
#include "common/KvAcDbOpenAction.h"
#include "common/ModuleResource.h"
#include "suite/base/BgLimitOpr.h"
#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/UndoGroup.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/ui/KvCommonUIInterface.h"
#include "suite/ui/UIFunction.h"
#include "win32/Crt.h"

namespace {

constexpr const wchar_t* kSource = L"Dialog_LiangPFInput_Edit.cpp";

bool IsField(const CString& field, const wchar_t* name)
{
    return field.CompareNoCase(name) == 0;
}

// A stirrup text ending in a bracketed number (the limb count) loses it: "A8@100(2)" -> "A8@100".
CString StripNumericSuffix(const CString& kj)
{
    // For "A8@100(2)" the bracket is at 6 and the length is 9, so the inner text is the one
    // character "2" and the first 6 characters are returned. A bracket around anything but a
    // number stays, as does text that does not end in a bracket.
    const int open = kj.Find(L'(');
    if (open < 0 || kj.IsEmpty() || kj[kj.GetLength() - 1] != L')')
        return kj;
    const CString inside = kj.Mid(open + 1, kj.GetLength() - open - 2);
    return kvcommon::IsNumeric(inside) ? kj.Left(open) : kj;
}

} // namespace

void CDialog_LiangPFInput::OnGridCellFocused(NMHDR* header, LRESULT* result)
{
    const auto* cell = reinterpret_cast<NMVGRIDCELL*>(header);
    AcAxDocLock lock;
    CLiangHIM* him = CLiangHIM::Instance();
    // The old span is cleared before the new one is marked. When the focus moves within one row
    // both calls hit the same span, and the reverse order would leave it unselected.
    him->SetKuaSelected(m_zzId, m_nSelectedRow, 0);
    him->SetKuaSelected(m_zzId, cell->nRow, 1);
    FlushDrawing();
    m_nSelectedRow = cell->nRow;
    UpdateData(TRUE);
    // A Z-shaped span takes its elevation from its beams; every other cell stays editable.
    const bool fixedBG =
        IsField(FieldOfColumn(cell->nCol), LiangPFKey::bg) && CLiangLogic::Instance()->IsZliangKua(m_zzId, cell->nRow);
    // The setting applies to the whole grid, not to one cell, so each focus change sets it either
    // way. Otherwise one locked cell would leave the following ones locked too.
    m_grid.SetAllowEdit(fixedBG ? FALSE : TRUE);
    *result = 0;
}

// Checks a typed value, writes it to the span and carries out what follows from the field, then
// hands the text back to the grid. All checks come before the first write, so a refusal, reported
// as result 2, leaves the span as it was.
void CDialog_LiangPFInput::OnPlaneNotationEndEdit(NMHDR* header, LRESULT* result)
{
    using namespace LiangPFKey;
    auto* cell = reinterpret_cast<NMVGRIDCELL*>(header);
    AcAxDocLock lock;
    const CString field = FieldOfColumn(cell->nCol);
    const int row = cell->nRow;
    const CString old = RowValue(row, field);
    // This field is filled through the dialog behind its button, in OnGridEditButton, so typed
    // text is not handled here.
    if (IsField(field, qtgj))
        return;
    CString text = cell->strText;
    text.MakeUpper();

    CLiangLogic* logic = CLiangLogic::Instance();
    int valid = logic->CheckReg(m_nComId, field, text);
    // An automatic value that fails the rule as a whole gets a second try without its first and
    // last characters. The text is still stored with them.
    if (!valid && IsField(field, cmlj) && IsAutoValue(text) && text.GetLength() >= 2)
        valid = logic->CheckReg(m_nComId, field, text.Mid(1, text.GetLength() - 2));
    // The offset has no rule of its own, but moves beams: only a number moves them, and by a
    // distance the drawing can hold.
    int offset = 0;
    if (valid && IsField(field, leftwidth) && text != old)
        valid = LeftWidthOffset(text, old, offset);
    if (!valid) {
        m_grid.SetFocusedEditText(old);
        ShowFormatMessage(row, cell->nCol, text);
        *result = 2;
        return;
    }
    // The limit is tested on the metres as typed, before StoredBGText converts them.
    if (IsField(field, bg) && !CBgLimitOpr::GetInstance().CheckstrBgM(text)) {
        UIFunction::KVMessageBox(CBgLimitOpr::GetInstance().GetHintMsg(), L"", 0);
        *result = 2;
        return;
    }

    // Unchanged text writes nothing, so just leaving a cell does not touch the neighbouring spans
    // or move a beam.
    if (text != old) {
        logic->SetLabel(m_zzId, row, field, IsField(field, bg) ? StoredBGText(text) : text);
        if (IsField(field, jm)) {
            double width = 0.0, height = 0.0, endHeight = 0.0;
            logic->SplitJM(text, width, height, endHeight);
            // A new section puts half its width into the leftwidth cell: a width of 300 gives 150.
            if (NDataModelDataSet* set = GridDataSet())
                set->SetAsString(leftwidth, row + 1, kvcommon::SimpleStr(width / 2, 3));
        } else if (IsField(field, leftwidth)) {
            // The distance was worked out during the checks, from the old text that the label
            // write above has since replaced.
            logic->SetLeftOffset(m_zzId, row, offset);
        } else if (IsField(field, sbzzzgj)) {
            FillLeftSupportNeighbour(row, text);
        } else if (IsField(field, sbyzzgj)) {
            FillRightSupportNeighbour(row, text);
        } else if (IsField(field, sbkzgj)) {
            FillMidSpanNeighbour(row, text);
        }
    }
    // The grid gets the upper-case text. For an elevation the cell keeps the typed metres, while
    // the span holds the converted millimetres.
    cell->strText = text;
    *result = 0;
    m_grid.Invalidate();
    FlushDrawing();
}

void CDialog_LiangPFInput::ShowFormatMessage(int kua, int col, const CString& text)
{
    CString message;
    message.Format(L"%d行%d列：%s不符合格式", kua + 1, col, static_cast<LPCTSTR>(text));
    UIFunction::KVMessageBox(message, L"", 48);
}

void CDialog_LiangPFInput::OnGridEditFinished(NMHDR* header, LRESULT* result)
{
    using namespace LiangPFKey;
    const auto* cell = reinterpret_cast<NMVGRIDCELL*>(header);
    *result = 0;
    NDataModelDataSet* set = GridDataSet();
    if (!set)
        return;
    // The propagation writes neighbouring spans like every other handler: under the lock.
    AcAxDocLock lock;
    CDisableUndo noUndo;
    const CString field = FieldOfColumn(cell->nCol);
    const int row = cell->nRow;
    // Changes to these three fields are passed on through ChangeRelative. The value comes from the
    // data set, so the edit must already be stored there when this runs.
    if (IsField(field, cmyj) || IsField(field, jm) || IsField(field, kj))
        ChangeRelativeImp::Instance()->ChangeRelative(m_zzId, row, field, set->GetAsString(field, row + 1), 0);
    // An absent value is an empty one.
    CString tieBars;
    // The tie bars are read back from the span after the propagation, so the cell shows what the
    // support holds now. A row beyond the support's spans is left alone.
    GetZZKuaValue(m_zzId, row, cmlj, tieBars);
    if (row < GetZZKuaCount(m_zzId))
        set->SetAsString(cmlj, row + 1, tieBars);
    m_grid.Invalidate();
    FlushDrawing();
}

void CDialog_LiangPFInput::OnGridEditButton(NMHDR* header, LRESULT* result)
{
    using namespace LiangPFKey;
    const auto* cell = reinterpret_cast<NMVGRIDCELL*>(header);
    AcAxDocLock lock;
    *result = 0;
    m_grid.CancelEdit();
    NDataModelDataSet* set = GridDataSet();
    // SetButtonColumns gives jmlx a button as well; pressing that one only ends the edit here.
    if (!set || !IsField(FieldOfColumn(cell->nCol), qtgj))
        return;
    const int row = cell->nRow;
    CModuleResourceScope resources;
    CString stirrups = RowValue(row, kj);
    // A row without stirrups falls back on the component's own kj attribute, cut at its first
    // bracket. Text from the row goes through StripNumericSuffix instead, which removes a bracket
    // only when it holds a number.
    if (stirrups.IsEmpty()) {
        CComponentsContainer::GetComAttribute(m_nComId, L"kj", stirrups);
        const int open = stirrups.Find(L'(');
        if (open >= 0)
            stirrups = stirrups.Left(open);
    }
    const CString content = RowValue(row, Field::qtgjcontent);
    stirrups = StripNumericSuffix(stirrups);
    CString newBars, newContent;
    if (!CKvCommonUIInterface::Instance()->GetQtgj(stirrups, content, 100, newBars, newContent, nullptr, 1, L"", L""))
        return;
    // The bars and their content belong together, so both go into the data set and onto the span.
    // If the dialog returns false, neither changes.
    set->SetAsString(Field::qtgjcontent, row + 1, newContent);
    set->SetAsString(qtgj, row + 1, newBars);
    WriteKuaLabel(row, Field::qtgjcontent, newContent);
    WriteKuaLabel(row, qtgj, newBars);
    m_grid.Invalidate();
    FlushDrawing();
}

bool CDialog_LiangPFInput::IsHeadCantilever(int kua) const
{
    // Widths of 150 and 150 add up to 300, so there is a support; 0 and 0 make a cantilever. Empty
    // cells read as 0 and count as a cantilever too.
    return _wtof(RowValue(kua, LiangPFKey::a1)) + _wtof(RowValue(kua, LiangPFKey::a2)) <= 0;
}

bool CDialog_LiangPFInput::IsTailCantilever(int kua) const
{
    // The test looks only at the sizes, not at the span's place in the line, so callers combine it
    // with a check for the last row.
    return _wtof(RowValue(kua, LiangPFKey::a3)) + _wtof(RowValue(kua, LiangPFKey::a4)) <= 0;
}

void CDialog_LiangPFInput::FillWhenEmpty(int kua, const CString& field, const CString& text)
{
    NDataModelDataSet* set = GridDataSet();
    // A value already entered in the neighbour is kept, and a row outside the set is ignored.
    if (!set || !set->IsRowValid(kua + 1) || !set->GetAsString(field, kua + 1).IsEmpty())
        return;
    set->SetAsString(field, kua + 1, text);
    WriteKuaLabel(kua, field, text);
}

void CDialog_LiangPFInput::SetRightSupportStyle(int kua, int style)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    // If the support cannot be opened, the style is left unchanged and the caller goes on filling
    // the neighbour.
    if (open.Open(zz, m_zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return;
    if (CKvAcLiangKua* span = zz->GetKua(kua))
        span->SetYZZFJShowStyle(style);
    zz->Invalidate();
}

void CDialog_LiangPFInput::FillLeftSupportNeighbour(int kua, const CString& text)
{
    using namespace LiangPFKey;
    if (kua - 1 < 0)
        return;
    // The support at the left of this span is the right support of the previous one, so the style
    // is set there. FillRightSupportNeighbour sets the other value, 1, on the span itself.
    SetRightSupportStyle(kua - 1, 2);
    // Input in span 1 goes to span 0, into sbkzgj if that is a cantilever and otherwise into
    // sbyzzgj. Input in span 2 goes to sbyzzgj of span 1 in either case.
    FillWhenEmpty(kua - 1, kua - 1 == 0 && IsHeadCantilever(0) ? sbkzgj : sbyzzgj, text);
}

void CDialog_LiangPFInput::FillRightSupportNeighbour(int kua, const CString& text)
{
    using namespace LiangPFKey;
    // Set before the count test, so the last span gets the style even though it has no right
    // neighbour to fill.
    SetRightSupportStyle(kua, 1);
    const NDataModelDataSet* set = GridDataSet();
    const int count = set ? set->GetRowCount() : 0;
    if (kua + 1 >= count)
        return;
    // With 3 rows, input in span 1 goes to span 2: into sbkzgj if that last span is a cantilever,
    // otherwise into sbzzzgj.
    FillWhenEmpty(kua + 1, kua + 1 == count - 1 && IsTailCantilever(kua + 1) ? sbkzgj : sbzzzgj, text);
}

void CDialog_LiangPFInput::FillMidSpanNeighbour(int kua, const CString& text)
{
    using namespace LiangPFKey;
    const NDataModelDataSet* set = GridDataSet();
    const int count = set ? set->GetRowCount() : 0;
    if (count <= 1)
        return;
    // The bars over a cantilever run on into the next span, so a head cantilever fills the left
    // support of span 1.
    if (kua == 0 && IsHeadCantilever(0))
        FillWhenEmpty(1, sbzzzgj, text);
    // The mirror case at the tail: with 4 rows, input in span 3 fills the right support of span 2.
    if (kua == count - 1 && IsTailCantilever(kua) && kua - 1 > 0)
        FillWhenEmpty(kua - 1, sbyzzgj, text);
}
