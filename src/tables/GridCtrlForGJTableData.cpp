/*
 * Turns edits and display requests on schedule cells into reads and writes of the bound data set,
 * following the record that describes the schedule kind. An edit is adjusted and checked in
 * stages, any of which can drop it, before it is stored. Displayed text passes through one shared
 * step for both cells and editor. New member names come from a cache of used numbers, which is
 * rebuilt when the name field's stamp, the bound set or the prefix changes. Data-set rows count
 * from 1 and grid rows from 0, so the code converts between them wherever the two meet.
 */
#include "tables/GridCtrlForGJTableData.h"

#include "mfc/Arrays.h"
#include "suite/base/BgLimitOpr.h"
#include "suite/base/KvRegOpr.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"
#include "suite/project/CAccessProject_FloorTable.h"
#include "suite/ui/UIFunction.h"
#include "win32/Crt.h"

#include <cwctype>
#include <set>

IMPLEMENT_DYNCREATE(CGridCtrlForGJTableData, CGridCtrlForDataSet)

namespace {

const ScheduleGridKind kPlainKind{.nameField = CKvZhuTable::ZHUNAME};

} // namespace

CGridCtrlForGJTableData::CGridCtrlForGJTableData() : CGridCtrlForGJTableData(kPlainKind) {}

// Only a reference to kind is kept, so it must outlive the grid. The prefix and defaults are
// copied, which lets them be replaced for one grid without touching the shared record. The floor
// set fetched here belongs to the grid and is deleted in the destructor.
CGridCtrlForGJTableData::CGridCtrlForGJTableData(const ScheduleGridKind& kind)
    : m_kind(kind), m_headField(CKvScheduleFields::ISJZBZ), m_nameField(kind.nameField), m_namePrefix(kind.namePrefix),
      m_defaults(kind.defaultValues.begin(), kind.defaultValues.end())
{
    CAccessProject_FloorTable floorTable;
    m_floors = floorTable.GetSortDataSet();
}

CGridCtrlForGJTableData::~CGridCtrlForGJTableData()
{
    delete m_floors;
}

int CGridCtrlForGJTableData::IsHeadRow(int row) const
{
    // Without a set, or for a row outside 1 to the row count, the answer is 0, so callers may pass
    // the 0 that CurrentRow gives for an empty table.
    const NDataModelDataSet* set = GetDataSet();
    if (!set || row <= 0 || row > set->GetRowCount())
        return 0;
    return set->GetAsInteger(m_headField, row) != 0 ? 1 : 0;
}

void CGridCtrlForGJTableData::SetHeadFlag(int row, int flag)
{
    NDataModelDataSet* set = GetDataSet();
    if (set && row > 0 && row <= set->GetRowCount())
        set->SetAsInteger(m_headField, row, flag);
}

CString CGridCtrlForGJTableData::GetMemberName(int row) const
{
    return GetDataSet() ? GetDataSet()->GetAsString(m_nameField, row) : CString();
}

namespace {

int numberAfterPrefix(const CString& pattern, const CString& name, int& number)
{
    CStringArray parts;
    if (!CKvRegOpr::getValue(pattern, name, parts) || parts.GetSize() < 1)
        return 0;
    number = _wtoi(parts[0]);
    return 1;
}

} // namespace

CString CGridCtrlForGJTableData::MemberNumberPattern() const
{
    // The prefix comes from an INI file a person edits: it is matched as written, so "K(" or
    // "L*" name members like any other prefix.
    CString pattern;
    for (int i = 0; i < m_namePrefix.GetLength(); ++i) {
        wchar_t c = m_namePrefix[i];
        // Only ASCII punctuation is escaped, so "K(" becomes "K\(". A backslash before a letter or
        // digit could give it a special meaning, as in "\d", so those are added unchanged, as are
        // non-ASCII characters.
        if (c < 0x80 && !std::iswalnum(c))
            pattern += L'\\';
        pattern += c;
    }
    return pattern + L"([1-9]\\d*)";
}

int CGridCtrlForGJTableData::ParseMemberNumber(const CString& name, int& number) const
{
    return numberAfterPrefix(MemberNumberPattern(), name, number);
}

bool CGridCtrlForGJTableData::MemberNumbersCurrent() const
{
    const NDataModelDataSet* set = GetDataSet();
    // The stamp reveals changed names, but another table, name field or prefix would also make the
    // numbers wrong, so all four must match.
    return set && m_memberNumbers.set == set && m_memberNumbers.nameField == m_nameField &&
           m_memberNumbers.prefix == m_namePrefix &&
           m_memberNumbers.stamp == set->GetFieldStamp(set->GetColNum(m_nameField));
}

CString CGridCtrlForGJTableData::NextMemberName() const
{
    // The first number from 1 that no row's name carries.
    const NDataModelDataSet* set = GetDataSet();
    if (!set) {
        m_memberNumbers = MemberNumbers{};
    } else if (!MemberNumbersCurrent()) {
        MemberNumbers kept;
        kept.set = set;
        kept.nameField = m_nameField;
        kept.prefix = m_namePrefix;
        const CString pattern = MemberNumberPattern();
        const int nameCol = set->GetColNum(m_nameField);
        kept.stamp = set->GetFieldStamp(nameCol);
        // A member's floor rows repeat its name, which adds no number, so a name equal to the
        // row before is not parsed again.
        CString previous;
        for (int row = 1; row <= set->GetRowCount(); ++row) {
            const CString name = set->GetAsString(nameCol, row);
            if (row > 1 && name == previous)
                continue;
            previous = name;
            int number = 0;
            // The plain prefix comparison comes first, so names that begin differently never reach
            // the pattern match.
            if (name.Left(m_namePrefix.GetLength()) == m_namePrefix && numberAfterPrefix(pattern, name, number))
                kept.numbers.insert(number);
        }
        // Gaps are filled before the sequence grows: with DJ1, DJ2 and DJ4 in use, firstFree moves
        // from 1 to 3 and the next name is DJ3.
        while (kept.numbers.count(kept.firstFree))
            ++kept.firstFree;
        m_memberNumbers = std::move(kept);
    }
    CString name;
    name.Format(L"%s%d", m_namePrefix.GetString(), m_memberNumbers.set ? m_memberNumbers.firstFree : 1);
    return name;
}

// wereCurrent has to be determined before the rows are added, because adding them may change the
// stamp. When it is false, clearing the set pointer makes the next NextMemberName rebuild the
// numbers. Otherwise the new number is inserted and the stamp renewed, which avoids another pass
// over the rows.
void CGridCtrlForGJTableData::NoteAddedMemberName(const CString& name, bool wereCurrent)
{
    const NDataModelDataSet* set = GetDataSet();
    if (!wereCurrent || !set) {
        m_memberNumbers.set = nullptr;
        return;
    }
    int number = 0;
    if (ParseMemberNumber(name, number)) {
        m_memberNumbers.numbers.insert(number);
        while (m_memberNumbers.numbers.count(m_memberNumbers.firstFree))
            ++m_memberNumbers.firstFree;
    }
    m_memberNumbers.stamp = set->GetFieldStamp(set->GetColNum(m_nameField));
}

int CGridCtrlForGJTableData::GetFieldValue(const CString& field, int row, CString& value, int strip) const
{
    value = GetDataSet() ? GetDataSet()->GetAsString(field, row) : CString();
    int follows = 0;
    // This is decided before stripping, which would remove the brackets it looks for. In a floor
    // row "[100]" and an empty text give 1 and "100" gives 0; a head row gives 0 whatever its
    // text.
    if (!IsHeadRow(row))
        follows = value.IsEmpty() || (value[0] == L'[' && value[value.GetLength() - 1] == L']') ? 1 : 0;
    if (strip) {
        value.TrimLeft(L'[');
        value.TrimRight(L']');
    }
    return follows;
}

int CGridCtrlForGJTableData::SetFieldValue(const CString& field, int row, const CString& value, int bracket)
{
    NDataModelDataSet* set = GetDataSet();
    if (!set)
        return 0;
    // An empty value gets no brackets, since GetFieldValue already treats an empty floor-row text
    // as following the head row.
    return set->SetAsString(field, row, bracket && !value.IsEmpty() ? L"[" + value + L"]" : value);
}

int CGridCtrlForGJTableData::CurrentRow() const
{
    const NDataModelDataSet* set = GetDataSet();
    if (!set || set->GetRowCount() == 0)
        return 0;
    // The grid's cursor row counts from 0, hence the 1 added. The result is clamped to the
    // existing rows, so a cursor before the first row gives 1 and one past the end gives the last
    // row.
    int row = GetRow() + 1;
    return row < 1 ? 1 : (row > set->GetRowCount() ? set->GetRowCount() : row);
}

void CGridCtrlForGJTableData::MakeGridRowCurrent(int gridRow)
{
    int col = GetCol() < 0 ? 0 : GetCol();
    // This calls the library's SetCursor directly and so bypasses the override below, which is why
    // the edit permission is refreshed by hand on the next line. A negative column, meaning no
    // current one, becomes 0.
    CVirtualGridCtrl::SetCursor(CGridCell{col, gridRow}, TRUE, TRUE);
    SetAllowEdit(IsCellEditable(CGridCell{GetCol(), GetRow()}));
}

CString CGridCtrlForGJTableData::CaptionOf(CGridCell cell) const
{
    CGridColumn* column = GetColumn(cell.c);
    return column ? column->GetCaption() : CString();
}

bool CGridCtrlForGJTableData::IsField(const CString& caption, const wchar_t* field)
{
    return caption.CompareNoCase(field) == 0;
}

int CGridCtrlForGJTableData::FloorNumberOf(const CString& floorText)
{
    // For a range the last floor counts: "3~5" gives 5 and "4" gives 4. A part that does not start
    // with a digit, such as "-1", gives 0.
    int tilde = floorText.ReverseFind(L'~');
    CString part = tilde < 0 ? floorText : floorText.Mid(tilde + 1);
    if (part.IsEmpty() || !std::iswdigit(part[0]))
        return 0;
    return _wtoi(part);
}

bool CGridCtrlForGJTableData::IsOneOf(const CString& caption, const std::vector<const wchar_t*>& fields)
{
    for (const wchar_t* field : fields)
        if (IsField(caption, field))
            return true;
    return false;
}

void CGridCtrlForGJTableData::SetInputMode()
{
    CGridCtrlForDataSet::SetInputMode();
    if (m_kind.codeField)
        SetCodeListInput(m_kind.codeField, m_kind.codeList);
}

void CGridCtrlForGJTableData::SetCursor(CGridCell cell, BOOL select, BOOL show)
{
    CGridCtrlForDataSet::SetCursor(cell, select, show);
    // The position is read back from the grid, not taken from the argument, so the permission
    // matches the cell where the base call left the cursor.
    SetAllowEdit(IsCellEditable(CGridCell{GetCol(), GetRow()}));
}

CString CGridCtrlForGJTableData::GetEditText(CGridCell cell) const
{
    // The editor's text leaves the pick list alone; GetCellText passes true and may set it.
    return ShownText(cell, CGridCtrlForDataSet::GetEditText(cell), false);
}

void CGridCtrlForGJTableData::EditButtonPress(CGridCell cell)
{
    CGridCtrlForDataSet::EditButtonPress(cell);
}

void CGridCtrlForGJTableData::SetEditText(CGridCell cell, CString& text)
{
    CellEdit edit;
    // The order matters: BeginEdit fills edit and may rewrite text, PrepareEdit works on that
    // result, and only then is the value stored. A false from either stage leaves the data set
    // unwritten.
    if (BeginEdit(cell, text, edit) && PrepareEdit(edit, text))
        StoreCheckedEdit(cell, text, edit.caption, edit.row, edit.old);
}

bool CGridCtrlForGJTableData::BeginEdit(CGridCell cell, CString& text, CellEdit& edit)
{
    NDataModelDataSet* set = GetDataSet();
    if (!set)
        return false;
    // Column captions serve as field names, so the caption found here is used for the data-set
    // read and for the kind's field lists.
    edit.caption = CaptionOf(cell);
    edit.row = cell.r + 1;
    edit.old = set->GetAsString(edit.caption, edit.row);
    if (!KeepsNameEdit(edit.caption, edit.row, text, edit.old))
        return false;
    if (m_kind.codeField && IsField(edit.caption, m_kind.codeField))
        text = GetListValue(text);
    if (IsOneOf(edit.caption, m_kind.upperFields))
        text.MakeUpper();
    // The check is called through a member pointer, so a kind that lists elevationFields must also
    // set elevationCheck. For other fields the pointer is not used.
    if (IsOneOf(edit.caption, m_kind.elevationFields) && !(CBgLimitOpr::GetInstance().*m_kind.elevationCheck)(text)) {
        UIFunction::KVMessageBox(CBgLimitOpr::GetInstance().GetHintMsg(), L"", 0);
        return false;
    }
    return true;
}

bool CGridCtrlForGJTableData::PrepareEdit(const CellEdit&, CString&)
{
    return true;
}

void CGridCtrlForGJTableData::BalanceAndFormatElevation(const CellEdit& edit, CString& text) const
{
    BalanceBrackets(text);
    // Brackets are balanced first, so the rule sees the completed text. A text that fails it is
    // not converted, because _wtof would turn unreadable input into 0; a valid 1.5 becomes
    // "1.500".
    if (IsOneOf(edit.caption, m_kind.elevationFields) && IsValueValid(edit.caption, edit.row, text))
        text = ElevationText(_wtof(text));
}

CString CGridCtrlForGJTableData::GetCellText(CGridCell cell) const
{
    return ShownText(cell, CGridCtrlForDataSet::GetCellText(cell), true);
}

void CGridCtrlForGJTableData::CellClick(CGridCell cell)
{
    CGridCtrlForDataSet::CellClick(cell);
    SetAllowEdit(IsCellEditable(cell));
}
