#pragma once
// What the five member-schedule dialogs share: the schedule file, the grid bound to it, the row
// commands of the buttons and of the grid's menu, extract, apply and the bottom-line layout.
// Each kind gives its table, its grid, its texts and the conversion of its rows.
#include <initializer_list>

#include "cad/AcUiDialog.h"
#include "mfc/Arrays.h"
#include "mfc/MessageMap.h"
#include "tables/GridCtrlForGJTableData.h"

class NDataModelDataSet;

class CDlgTable_Base : public CAcUiDialog {
public:
    enum {
        IDC_ADD_MEMBER = 212,
        IDC_ADD_FLOOR = 213,
        IDC_DELETE = 214,
        IDC_COPY = 215,
        IDC_APPLY = 257,
        IDC_EXTRACT = 259,
        IDC_OVERWRITE = 261,
        IDC_GRID = 262,
        IDC_CLEAR = 263,
        IDC_BEAM_KIND = 277,
        IDC_COUNTER = 282,
    };
    // How a schedule kind differs from the others.
    struct Kind {
        const wchar_t* fileName;     // in the project's schedule folder, with its leading '\'
        const wchar_t* caption;      // null: the template's texts stay
        const wchar_t* addMember;
        const wchar_t* extract;
        const wchar_t* apply;
        const wchar_t* clearQuestion; // asked before an extract over rows
        const wchar_t* nameField;
        const wchar_t* floorField;    // the field the duplicate check compares
        bool allOrNothing;            // one invalid row drops the whole apply
        bool hasCounter;
        const wchar_t* gridFace;      // the grid's layout (CGridFaceManager)
    };

    ~CDlgTable_Base() override;

    // Writes the table whole to the schedule file; 1 when the file was written.
    virtual int SaveTableFile(NDataModelDataSet* table);
    const CString& TableFilePath() const { return m_strFilePath; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Save only: the dialog stays open.
    void OnOK() override;

    void LayoutControls();
    void UpdateRowCounter();
    void UpdateButtonStates();
    // 0, after the message naming the member, when a member holds one floor twice.
    int CheckDuplicateFloors();

    NDataModelDataSet* Table() const { return m_pTable; }
    int m_bOverwrite = 1;

protected:
    CDlgTable_Base(UINT templateId, const Kind& kind, int& openMaximised, CWnd* parent);

    virtual CGridCtrlForGJTableData& Grid() = 0;
    virtual NDataModelDataSet* NewTable() const = 0;
    virtual void RegroupRows(NDataModelDataSet* table) = 0;
    // The extract worker's rows written into the emptied table (AppendExtractedRow for each);
    // 0, with the table untouched, when the worker failed.
    virtual int ExtractRows() = 0;
    // Forgets the worker rows of an earlier apply.
    virtual void ClearApplyRows() = 0;
    // One floor row into worker rows: 1 converted, 0 refused with the message why.
    virtual int ConvertRow(int row, CString& message) = 0;
    // True, with the member's name, when two converted rows of one member name one floor: a row
    // naming a range of floors may overlap another row of its member.
    virtual bool FirstRepeatedFloor(CString& /*member*/) const { return false; }
    // The validated reads of a row in order; 0 at the first refused, with the grid's message.
    struct CheckedRead {
        const wchar_t* field;
        CString* value;
    };
    int ReadChecked(std::initializer_list<CheckedRead> reads, int row, CString& message);
    virtual int RunApplyWorker(CUIntArray& ids) = 0;
    // The raw writer of the file text; the beam dialog stores its kind first.
    virtual bool WriteTableText(const CString& text);
    virtual void BindTable();
    virtual void LoadTableFile();

    // A new floor row for a worker row of that floor, with the floor's figures: S show id, E
    // surface elevation (m), H storey height (mm), N storey count.
    struct FloorFigures {
        double showId = 0.0;
        double elevation = 0.0;
        double height = 0.0;
        int storeys = 1;
    };
    int AppendExtractedRow(int floorId, FloorFigures& figures);
    static FloorFigures FiguresOf(int floorId);

    afx_msg void OnAddMember();
    afx_msg void OnAddFloor();
    afx_msg void OnDeleteRows();
    afx_msg void OnCopyRows();
    afx_msg void OnClearTable();
    afx_msg void OnExtract();
    afx_msg void OnApply();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnGridScrolled(NMHDR* header, LRESULT* result);
    LRESULT OnMenuAddMember(WPARAM, LPARAM);
    LRESULT OnMenuAddFloor(WPARAM, LPARAM);
    LRESULT OnMenuDelete(WPARAM, LPARAM);
    LRESULT OnMenuCopy(WPARAM, LPARAM);
    LRESULT OnMenuExtract(WPARAM, LPARAM);
    LRESULT OnMenuApply(WPARAM, LPARAM);
    LRESULT OnMenuClear(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    const Kind& m_kind;
    int& m_openMaximised;
    CUIntArray m_arrLeft;
    CUIntArray m_arrRight;
    int m_bInitialised = 0;
    NDataModelDataSet* m_pTable = nullptr;
    CString m_strFilePath;
    // The file held text that did not load: closing leaves it as it is.
    bool m_bUnreadableFile = false;

private:
    int SaveOrTell(NDataModelDataSet* table);
};
