#pragma once
// The short-leg shear-wall check "短肢墙检查" (dialog 289): the criteria to run over the concrete
// walls of the drawing, whose findings go to the result panel (dialog 290).
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcUiDialog.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/ui/ParmControlComboBox.h"

// One wall a criterion flagged.
struct CheckDZQ_Info {
    int nErrorMode = 0; // the criterion, 1 to 3
    int nComId = -1;    // the panel takes the component from the first wall
    AcArray<AcDbObjectId> arrIds;
    CString strText;
};

class CDialog_CheckDZQ : public CAcUiDialog {
public:
    enum { IDD = 289 };
    enum {
        IDC_CHECK_RATIO = 212, // leg length to thickness at most the ratio
        IDC_CHECK_THIN = 213,  // thin walls of a ratio above 4 up to 8
        IDC_CHECK_SHORT = 214, // centre line at most 0.4 m
        IDC_START = 205,
        IDC_COMBO_RATIO = 253,
    };

    explicit CDialog_CheckDZQ(CWnd* parent = nullptr);
    ~CDialog_CheckDZQ() override;
    CDialog_CheckDZQ(const CDialog_CheckDZQ&) = delete;
    CDialog_CheckDZQ& operator=(const CDialog_CheckDZQ&) = delete;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    // Runs the criteria whose boxes are on, shows the result panel with the findings and closes.
    void OnStartCheck();
    void FindLegRatioWalls(AcArray<AcDbObjectId>& ids);
    void FindThinLegWalls(AcArray<AcDbObjectId>& ids);
    void FindShortLegWalls(AcArray<AcDbObjectId>& ids);
    // One finding per record, in order.
    void AddFindings(int criterion, const std::vector<SLPubFun::ErrorInfo>& records);

    const CArray<CheckDZQ_Info*, CheckDZQ_Info*>& GetFindings() const { return m_arrInfo; }

    CParmControlComboBox m_cbRatio;
    int m_nRatio = 4;

protected:
    DECLARE_MESSAGE_MAP()

private:
    CArray<CheckDZQ_Info*, CheckDZQ_Info*> m_arrInfo;
};
