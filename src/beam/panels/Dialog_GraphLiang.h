#pragma once
// The section-type dialog (dialog 223 "截面类型"): the section drawing of a section code, with
// the parameter values of that section shown in its diagram view.
#include "cad/AcUiDialog.h"
#include "suite/ui/OwnDrawVector.h"

class NDataModelDataSet;

class CDialog_GraphLiang : public CAdUiDialog {
    DECLARE_DYNAMIC(CDialog_GraphLiang)

public:
    enum { IDD = 223, IDC_VIEW = 200 };

    explicit CDialog_GraphLiang(CWnd* parent = nullptr);

    // The section code to show and the parameter set (rows "VectorID", "parmname",
    // "parmvalue"); the set stays the caller's and takes the view's values on OK.
    void SetVectorData(int vectorId, NDataModelDataSet* parms);

    CVectorViewParm_Parms m_view;
    int m_nVectorID = 0;
    NDataModelDataSet* m_pDataSet = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};
