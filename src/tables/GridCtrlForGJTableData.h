#pragma once
// The common base of the schedule grids. A schedule is a table of members: one head row per
// member (head flag 1, floor id and show id -10000, empty floor text) with the member's default
// values, followed by one floor row per floor or floor range. A floor-row value in square
// brackets, or an empty one, follows the head row. Data-set rows count from 1, grid rows from 0.
#include "suite/ui/GridCtrlForDataSet.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>

class NDataModelDataSet;

// The messages the grid's context menu sends to the schedule dialog.
#define WM_TABLE_ADDMEMBER (WM_USER + 110) // 1134
#define WM_TABLE_ADDFLOOR (WM_USER + 111)
#define WM_TABLE_DELETE (WM_USER + 112)
#define WM_TABLE_COPY (WM_USER + 113)
#define WM_TABLE_EXTRACT (WM_USER + 114)
#define WM_TABLE_APPLY (WM_USER + 115)
#define WM_TABLE_CLEAR (WM_USER + 116) // 1140

// The commands of the schedule grids' popup menu (menu 217).
enum TableMenuCommand : UINT {
    ID_TABLE_ADDMEMBER = 212,
    ID_TABLE_ADDFLOOR = 213,
    ID_TABLE_DELETE = 214,
    ID_TABLE_COPY = 215,
    ID_TABLE_APPLY = 257,
    ID_TABLE_EXTRACT = 259,
    ID_TABLE_CLEAR = 263,
};
constexpr UINT IDR_MENU_TABLE = 217;

class CBgLimitOpr;

// What a schedule kind's grid names of its own. The grid's shared steps serve every kind from
// it; a kind overrides a step only for what is its alone.
struct ScheduleGridKind {
    const wchar_t* nameField = nullptr;
    // The default of the name prefix, and the characters a value of "\TableDefData.ini" takes.
    const wchar_t* namePrefix = L"GJ";
    int valueSize = 31;
    // A new member's fields with their defaults, in the order GetDefault numbers them.
    std::vector<const wchar_t*> defaultKeys{};
    std::vector<const wchar_t*> defaultValues{};
    // A new floor row's fields that follow its head row (in brackets), and those it copies as
    // they are.
    std::vector<const wchar_t*> followingFields{};
    std::vector<const wchar_t*> copiedFields{};
    // The elevations a new floor row takes from its floor: the bottom at the floor's level, the
    // top over all its storeys; nullptr where the kind has none. With copyTakesOneStorey a
    // copied floor row takes one storey of its floor, else it keeps its source's.
    const wchar_t* bottomField = nullptr;
    const wchar_t* topField = nullptr;
    bool copyTakesOneStorey = false;
    // The fields a head row does not edit, and of those the ones it shows empty; the fields a
    // floor row does not edit. The floor text is never edited; a floor row shows no name.
    std::vector<const wchar_t*> headLocked{};
    std::vector<const wchar_t*> headHidden{};
    std::vector<const wchar_t*> floorLocked{};
    // A head row shows "<name>默认值" in its bottom elevation.
    bool labelsDefaults = false;
    // A column holding a code, picked in a floor row by name from "name\code;" pairs.
    const wchar_t* codeField = nullptr;
    const wchar_t* codeList = nullptr;
    // The fields whose edits are upper-cased (bar notations), and the elevations an edit is
    // checked by elevationCheck for.
    std::vector<const wchar_t*> upperFields{};
    std::vector<const wchar_t*> elevationFields{};
    int (CBgLimitOpr::*elevationCheck)(const CString&) = nullptr;
    // The kind's own texts of the context menu (command, text).
    std::map<UINT, CString> menuTexts{};
};

class CGridCtrlForGJTableData : public CGridCtrlForDataSet {
    DECLARE_DYNCREATE(CGridCtrlForGJTableData)

public:
    CGridCtrlForGJTableData();
    explicit CGridCtrlForGJTableData(const ScheduleGridKind& kind);
    ~CGridCtrlForGJTableData() override;

    int IsHeadRow(int row) const;
    void SetHeadFlag(int row, int flag);
    CString GetMemberName(int row) const;
    CString NextMemberName() const;
    int ParseMemberNumber(const CString& name, int& number) const;
    // The field's text; with strip, without its leading "[" and trailing "]". 1 when the row is a
    // floor row whose text follows the head row (empty, or in brackets).
    int GetFieldValue(const CString& field, int row, CString& value, int strip) const;
    // Writes "[value]" when bracket is set and the value is not empty, else the value.
    int SetFieldValue(const CString& field, int row, const CString& value, int bracket);
    // The value without brackets, checked against its rule; 0 leaves the check message.
    int GetCheckedValue(const CString& field, int row, CString& value);
    CString GetLastCheckMessage() const { return m_checkMessage; }
    // Refuses a value the rule of its field passed but its conversion cannot read: 0, with the
    // check message of the field.
    int RefuseValue(const CString& field, int row, const CString& value);

    // Overrides of the grid library.
    void SetInputMode() override;
    void SetCursor(CGridCell cell, BOOL select, BOOL show) override;
    CString GetEditText(CGridCell cell) const override;
    void EditButtonPress(CGridCell cell) override;
    void SetEditText(CGridCell cell, CString& text) override;
    CString GetCellText(CGridCell cell) const override;
    void GetCellColors(CGridCell cell, COLORREF& textColor, COLORREF& backColor) const override;
    void CellClick(CGridCell cell) override;
    // Binds the set after ordering its rows by member (natural name order) and floor show id.
    void SetDataSet(NDataModelDataSet* set) override;

    // The row commands: the new row or -1; DeleteCurrent 1 or 0; CopyCurrent 1 or -1.
    virtual int AddMember();
    virtual int AddFloorRow();
    virtual int DeleteCurrent();
    virtual int CopyCurrent();
    virtual void InitFloorRow(int newRow, int headRow, int floorIndex);
    virtual void InitCopiedFloorRow(int newRow, int sourceRow, int floorIndex);
    virtual int IsCellEditable(CGridCell cell) const;
    virtual int IsValueValid(const CString& field, int row, const CString& value) const;
    virtual int PropagateEdit(const CString& field, int row, const CString& value);
    virtual int IsMemberNameUnique(const CString& name, int row) const;
    virtual void GetMemberRange(int row, int& first, int& last) const;
    virtual int FindFloorToInsert(int row, int last, int& floorIndex, int& insertRow) const;
    virtual int FollowsHead(const CString& field, int row, const CString& value) const;
    virtual void SetFollowingValue(const CString& field, int row, const CString& value);

    // The floor number of a floor text: the leading integer after the last "~"; 0 when none.
    static int FloorNumberOf(const CString& floorText);

    // A default of new members, numbered as the kind's default keys.
    const CString& GetDefault(int index) const { return m_defaults[static_cast<size_t>(index)]; }

protected:
    // The cell an edit commits to: its field, its data-set row and its value before the edit.
    struct CellEdit {
        CString caption;
        int row = 0;
        CString old;
    };
    // The start of every commit: false when no table is bound, for a refused name edit (the
    // text is the old name again) and for an elevation its check refuses (after the hint).
    // Picks a code column's code and upper-cases the kind's bar fields.
    bool BeginEdit(CGridCell cell, CString& text, CellEdit& edit);
    // The kind's own step of a commit, between its start and the checked store; false drops it.
    virtual bool PrepareEdit(const CellEdit& edit, CString& text);
    // Balances the brackets and writes a valid elevation with three decimals.
    void BalanceAndFormatElevation(const CellEdit& edit, CString& text) const;
    static bool IsOneOf(const CString& caption, const std::vector<const wchar_t*>& fields);

    // The current data-set row (from 1); 0 when the table is empty.
    int CurrentRow() const;
    // Makes a grid row current, keeping the cursor's column.
    void MakeGridRowCurrent(int gridRow);
    // The caption of a cell's column; empty when there is none.
    CString CaptionOf(CGridCell cell) const;
    static bool IsField(const CString& caption, const wchar_t* field);

    // The shared steps of the per-kind grids.
    // Puts a head row over each member's rows of a table of floor rows, members named in nameField.
    static void RegroupTableRows(NDataModelDataSet* table, const wchar_t* nameField);
    // Last step of a commit: stores a valid text and propagates it, or restores old and warns.
    void StoreCheckedEdit(CGridCell cell, CString& text, const CString& caption, int row, const CString& old);
    // The popup menu 217, its items renamed (command, text), greyed on an empty table.
    void TrackTableMenu(const std::map<UINT, CString>& renamed);
    // Whether a new floor row may stand on a floor of the floor set (after the kind's message
    // when not).
    virtual bool TakesFloorRow(int floorIndex) const;
    // The steps of the row commands: the floor for a new floor row of the current member (0
    // after the top-reached message), and the insertion and filling of that row.
    int FindFloorForNewRow(int& headRow, int& floorIndex, int& insertRow);
    int InsertFloorRow(int insertRow, int headRow, int floorIndex);
    // Floor id, show id and floor text of a floor of the floor set, into a row.
    void WriteFloorFields(int row, int floorIndex);
    // Reads the name prefix and the defaults of new members from a section of "\TableDefData.ini".
    void ReadKindDefaults(const wchar_t* section);
    // A new floor row's fields that follow its head row: the head's values, in brackets.
    void FollowHeadFields(int newRow, int headRow, const std::vector<const wchar_t*>& fields);
    // A copied floor row's elevations: its floor's level and one storey above it.
    void WriteOneStoreyElevations(int row, int floorIndex, const wchar_t* bottomField, const wchar_t* topField);
    // A floor's level and storey height in metres, and its number of storeys.
    void GetFloorFigures(int floorIndex, double& level, double& storey, int& storeys) const;
    static CString ElevationText(double metres); // "%.3f"
    // Adds the rules of a help table of the suite, a field keeping its first rule; false when
    // the table gives no data set.
    bool AddHelpTableRules(int helpType);
    // Whether an edit of the cell may go on: false for a name edit in a floor row and for a
    // name another member has (then text is old again).
    bool KeepsNameEdit(const CString& caption, int row, CString& text, const CString& old) const;
    // A text with "]" but no "[" gets "[" in front; one with "[" but no "]" gets "]".
    static void BalanceBrackets(CString& text);
    // A cell's text as the kind shows it: its hidden head-row fields empty, or labelled with the
    // defaults; no name in a floor row; a code column's code by its name (setsList sets the
    // list the editor picks from).
    CString ShownText(CGridCell cell, const CString& libraryText, bool setsList) const;
    // The editor of a code column: plain in a head row, in a floor row a pick list of the names
    // of listText ("name\code;" pairs).
    void SetCodeListInput(const wchar_t* field, const wchar_t* listText);
    // The name the grid's list gives a stored code: the first with that code, else the last
    // name; the code itself when the list is empty. With listText, an empty list is set first.
    CString NameOfCode(const CString& code, const wchar_t* listText) const;
    int CheckedValue(const CString& field, int row, CString& value, const CString& shownName);
    // Reads the section's keys of "\TableDefData.ini" into values (defaults where missing),
    // in buffers of bufferSize characters.
    static void ReadTableDefaults(const wchar_t* section, const wchar_t* const* keys, const wchar_t* const* defaults,
                                  CString* values, int count, int bufferSize);
    // Writes one key of "\TableDefData.ini".
    static void WriteTableDefault(const wchar_t* section, const wchar_t* key, const CString& value);

    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnAddMember();
    afx_msg void OnAddFloor();
    afx_msg void OnDelete();
    afx_msg void OnCopy();
    afx_msg void OnExtract();
    afx_msg void OnApply();
    afx_msg void OnClear();
    DECLARE_MESSAGE_MAP()

    const ScheduleGridKind& m_kind;
    CString m_headField;
    CString m_nameField;
    CString m_namePrefix;
    std::vector<CString> m_defaults;
    NDataModelDataSet* m_floors = nullptr;
    std::map<CString, CString> m_rules;
    CString m_checkMessage;

private:
    // The head row of a new member, named and current; the row or -1.
    int AddHeadRow();
    void ForwardToParent(UINT message) const;
    // The pattern of a member name: the prefix, matched literally, and a number from 1.
    CString MemberNumberPattern() const;
    // Whether the kept member numbers still describe the bound set's names.
    bool MemberNumbersCurrent() const;
    // After the rows a command added under name: keeps the numbers current when they were.
    void NoteAddedMemberName(const CString& name, bool wereCurrent);

    // The numbers the member names carry, kept while the names stay as they were (the name
    // field's stamp), so that naming a member reads no row; the commands that add members
    // keep them up to date.
    struct MemberNumbers {
        const NDataModelDataSet* set = nullptr;
        std::uint64_t stamp = 0;
        CString nameField;
        CString prefix;
        std::set<int> numbers;
        int firstFree = 1;
    };
    mutable MemberNumbers m_memberNumbers;
};
