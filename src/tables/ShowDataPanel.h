#pragma once
// What the member data panels share: a borderless panel of one show-data grid that floats on the
// drawing with its content at an anchor, cut down to what lies inside the drawing window. The
// panel owns the set it shows. Typed characters go to the grid, key releases are swallowed and
// Tab steps on to the next rebar position of the support object.
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcUiDialog.h"
#include "tables/GridCtrlForShowData.h"

class CGridHeaderSection;
class NDataModelDataSet;
struct NMHDR;

class CShowDataPanel : public CAcUiDialog {
    DECLARE_DYNAMIC(CShowDataPanel)

public:
    enum { IDD = 200, IDC_GRID = 1139 };

    ~CShowDataPanel() override;

    void HidePanel();
    BOOL PreTranslateMessage(MSG* message) override;

    CGridCtrlForShowData& Grid() { return m_grid; }

    AcDbObjectId m_zzId;

protected:
    CShowDataPanel();

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Unbinds and deletes the set shown.
    void DeleteShownSet();

    // Shows the set, deleting the one shown before (unless it is the same). A set of one row in
    // a two-column layout shows only its value, headed by the row's name; the cursor goes to the
    // value column, on its row when it has one, else on the first.
    void ShowSet(NDataModelDataSet* set);
    // The step of ShowSet before the set is bound.
    virtual void PrepareSet(NDataModelDataSet* set);
    // Moves the content onto the anchor and cuts the panel to the drawing window; hidden when
    // nothing lies inside.
    void PlaceAt(const AcGePoint3d& anchor);
    bool IsOutsideAt(const AcGePoint3d& anchor) const;
    // Whether the cursor is over the panel.
    bool IsCursorInside() const;
    // Tab: the next rebar position after the anchor shown and placed (the anchor moves there);
    // 0 either way.
    LRESULT StepToNextPos(AcGePoint3d& anchor);
    // Shows the set of the next position, m_zzId already its support object.
    virtual void ShowNextSet(NDataModelDataSet* set) = 0;
    // The message of the next step the panel's Tab sends itself.
    virtual LRESULT OnTab() = 0;

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg LRESULT OnChar(WPARAM character, LPARAM flags);
    afx_msg void OnGridCellFocused(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

    // The edit notifications' answers and the message of a refused value.
    static constexpr LRESULT kAcceptEdit = 0;
    static constexpr LRESULT kRefuseEdit = 2;
    static constexpr UINT kWarning = 48;
    static constexpr const wchar_t* kInvalidValue = L"输入格式不对，具体格式察看平法表格中的帮助!";

    CGridCtrlForShowData m_grid;

private:
    int m_nGridTop = 0;    // grid window top minus panel window top
    int m_nGridLeft = 0;   // grid window left minus panel window left
    int m_nLeftMargin = 0; // panel window left to the first shown column
    int m_nContentWidth = 0;
    int m_nContentHeight = 0;
    CGridHeaderSection* m_pValueSection = nullptr;
    CString m_strValueCaption;
};
