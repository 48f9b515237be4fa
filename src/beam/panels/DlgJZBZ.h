#pragma once
// The centralized-label panel (dialog 218 "集中标注设置"): the label values of the beam component
// of a clicked support object's centralized label. Its object is the support object, whose beams
// are the ones that change component.
#include "beam/panels/DlgComLabelBase.h"
#include "suite/ui/GridCtrl_ParmLiang.h"

class CDlgJZBZ : public CDlgComLabelBase {
    DECLARE_DYNAMIC(CDlgJZBZ)

public:
    enum { IDD = 218, IDC_GRID = 1141 };

    explicit CDlgJZBZ(CWnd* parent = nullptr);
    ~CDlgJZBZ() override;

    // Shows the component's label set (taken over) for the support object; a null set changes
    // nothing.
    void SetJZBZDataSet(const AcDbObjectId& objId, int comId, NDataModelDataSet* set);
    // Applies the pending edit to the drawing: 1 when applied, 0 when nothing was pending or the
    // component no longer fits.
    int SaveJZBZDataSet();

    CGridCtrl_ParmLiang m_grid;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // Enter: the apply step, then the base's OK.
    void OnOK() override;
    void OnGridEditButton(NMHDR* header, LRESULT* result);

    CGridCtrl_ParmsValue& Grid() override { return m_grid; }
    const wchar_t* ListField() const override { return L"listdata"; }
    void AdjustRows(NDataModelDataSet& set, int nameRow, bool listWritten) override;
    bool IsValueReadOnly(const CString& parmName, int vectorMode) const override;
    CGjOp* ModelOp(int localId) const override;
    void CollectComponentObjects(AcDbObjectIdArray& ids) const override;
    void MoveObjectTo(CGjOp& op, int localId, AcDbObjectIdArray& ids) const override;
    DECLARE_MESSAGE_MAP()
};
