#pragma once
// The beam haunch dialog (233 "梁加腋"): the kind, form, layout and size of haunches for the beams
// picked before it opened; OK builds them, "删除" deletes haunches instead. It remembers its
// values from one opening to the next while the module stays loaded.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcUiDialog.h"
#include "mfc/CString.h"

class CDlgJiaYeCom : public CAcUiDialog {
public:
    enum { IDD = 233 };
    enum {
        IDC_RADIO_SHUXIANG = 306, // vertical; first of the type radios
        IDC_RADIO_SHUIPING = 307, // horizontal
        IDC_CHECK_TWOSIDE = 319,
        IDC_RADIO_KUASTART = 308, // first of the form radios
        IDC_RADIO_KUAEND = 237,
        IDC_RADIO_KUABOTH = 238,
        IDC_RADIO_WHOLE = 239, // first of the layout radios
        IDC_RADIO_BYKUA = 240,
        IDC_RADIO_MULTIKUA = 241,
        IDC_EDIT_YC = 303,
        IDC_COMBO_YK = 312, // width of a vertical haunch
        IDC_EDIT_YK = 304,  // width of a horizontal haunch
        IDC_COMBO_YG = 313, // height of a horizontal haunch
        IDC_EDIT_YG = 305,  // height of a vertical haunch
        IDC_EDIT_JYGJ = 309,
        IDC_STATIC_JYGJ = 310,
        IDC_BTN_DELETE = 214,
        IDC_BTN_MODIFY = 213,
    };

    explicit CDlgJiaYeCom(CWnd* parent = nullptr);
    ~CDlgJiaYeCom() override;

    // Takes the beams and the pick point; with exactly one beam loads its haunch.
    void InitByLiang(const AcArray<AcDbObjectId>& ids, const AcGePoint3d& pt);
    // One pick of a beam of the dialog's kind: the selection's status, with the beam and the click
    // on RTNORM.
    int SelectOneLiang(AcDbObjectId& beam, AcGePoint3d& pt);
    // The type of the beam's first haunch: 0 vertical, 1 horizontal (either side), -1 for none or
    // a beam that cannot be read.
    int GetLiangJiaYeType(AcDbObjectId beam);

    // Drops the values the openings share; the module's unload calls it.
    static void ReleaseShared();

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnRadioShuXiang();
    void OnRadioShuiPing();
    void OnBtnModify();
    void OnBtnDelete();
    void OnKillFocusJYGJ();
    void OnChangeJYGJ();

    int m_nRadioForm = 2;
    int m_nRadioLayout = 0;
    int m_bSingleLiang = 1;
    int m_bHasJiaYe = 0;
    int m_bKJLMode = 1;
    AcArray<AcDbObjectId> m_arrLiangIds;
    AcGePoint3d m_ptClick;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void ShowItem(int id, bool show);
    // The number in a control's text; a text that is no number reads as 0.
    double ItemNumber(int id) const;

    // What the controls exchange, taken from the shared values at opening and given back by OK
    // only, so that Cancel changes nothing.
    int m_nJYType = 0;
    CString m_strYC;
    CString m_strJYGJ;
};
