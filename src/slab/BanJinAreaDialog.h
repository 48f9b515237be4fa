#pragma once
// What the settings dialogs of slab and raft-slab rebar areas share: lists of the components of
// one rebar kind on the current floor each, the bar angle, and the button that opens the
// component definition. Each entry's value text is stored at OK.
#include <memory>
#include <vector>

#include "cad/AcUiDialog.h"
#include "suite/ui/ParmControlComboBox.h"
#include "suite/ui/ParmControlEdit.h"

class CBanJinAreaDialog : public CAcUiDialog {
public:
    enum {
        IDC_BTN_DEFINE = 212, // "进入属性定义"
        IDC_EDIT_ANGLE = 247, // "布筋角度"
    };
    // One list: its control and the rebar kind whose components it offers.
    struct ListOf {
        UINT controlId;
        int kind;
    };

    // Fills one list with the blank entry and the kind's components on the current floor; the
    // selection stays where it was while the list still holds it, else goes to the blank entry.
    // The selection is stored as the entry's text.
    void FillComboOfKind(CParmControlComboBox& combo, int kind, CString& entryText);
    void FillCombos();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnBtnDefine();

    // Both dialogs list the bottom, top and cross bars first, in X and then in Y.
    int GetDJX() const { return GetEntry(0); }
    int GetDJY() const { return GetEntry(1); }
    int GetMJX() const { return GetEntry(2); }
    int GetMJY() const { return GetEntry(3); }
    int GetKBFJX() const { return GetEntry(4); }
    int GetKBFJY() const { return GetEntry(5); }
    int GetAngle() const { return GetAngleValue(); }

protected:
    // definitionType: the component type the definition opens on.
    CBanJinAreaDialog(UINT templateId, CWnd* parent, std::vector<ListOf> lists, int definitionType);

    // The component id of list i (in the order given), -1 for the blank entry.
    int GetEntry(size_t i) const;
    // Whole degrees, truncated toward zero.
    int GetAngleValue() const;

    DECLARE_MESSAGE_MAP()

private:
    std::vector<ListOf> m_lists;
    std::vector<std::unique_ptr<CParmControlComboBox>> m_combos;
    std::vector<CString> m_entries;
    CParmControlEdit m_angle;
    CString m_angleText;
    int m_definitionType;
};

// Dialog 210, "板筋区域配筋设置": bottom, top, cross-slab negative and temperature bars in X and Y,
// double-layer two-way bars, the chair and the angle.
class CDlgBjSetting : public CBanJinAreaDialog {
public:
    enum { IDD = 210 };
    enum {
        IDC_DJ_X = 238, IDC_DJ_Y = 239, IDC_MJ_X = 240, IDC_MJ_Y = 241, IDC_KBFJ_X = 242,
        IDC_KBFJ_Y = 243, IDC_WDJ_X = 244, IDC_WDJ_Y = 245, IDC_SCSX = 246, IDC_CJ = 275,
    };
    explicit CDlgBjSetting(CWnd* parent = nullptr);

    int GetWDJX() const { return GetEntry(6); }
    int GetWDJY() const { return GetEntry(7); }
    int GetSCSX() const { return GetEntry(8); }
    int GetCJ() const { return GetEntry(9); }
};

// Dialog 220, "筏板筋区域配筋设置": raft-slab bottom, top, cross and middle-layer bars in X and Y,
// the chair and the angle.
class CDlgFBanJinAreaGen : public CBanJinAreaDialog {
public:
    enum { IDD = 220 };
    enum {
        IDC_DJ_X = 267, IDC_DJ_Y = 268, IDC_MJ_X = 269, IDC_MJ_Y = 270, IDC_KBFJ_X = 271,
        IDC_KBFJ_Y = 272, IDC_ZCJ_X = 273, IDC_ZCJ_Y = 274, IDC_CJ = 275,
    };
    explicit CDlgFBanJinAreaGen(CWnd* parent = nullptr);

    int GetZCJX() const { return GetEntry(6); }
    int GetZCJY() const { return GetEntry(7); }
    int GetCJ() const { return GetEntry(8); }
};
