#pragma once
// The in-place label editor (dialog 239): an edit over the first of its labels, which writes the
// edited text into every listed label on Enter or a right click.
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "mfc/CArray.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

class CDlgDZZBZSZ : public CDialog {
    DECLARE_DYNAMIC(CDlgDZZBZSZ)

public:
    enum { IDD = 239, IDC_TEXT = 320 };

    // One rebar label to edit.
    struct DZZBZInfo {
        AcDbObjectId objId;         // the rebar entity that carries the label
        CString labelKey;           // the key of the label on that entity
        CString labelText;          // the label's current text
        AcGePoint3d pt{0, 0, 0};    // the label's point in world coordinates
    };

    explicit CDlgDZZBZSZ(CWnd* parent = nullptr);

    CArray<DZZBZInfo, DZZBZInfo&> m_arrInfo;

protected:
    BOOL OnInitDialog() override;
    // Enter: writes the text into the labels.
    void OnOK() override;
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Writes the edited text into every label; ends the dialog when every entity took it, else
    // reports the ones that could not be opened and stays open.
    void ApplyText();
};
