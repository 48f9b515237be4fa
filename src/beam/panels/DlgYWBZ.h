#pragma once
// The in-situ label panel (dialog 237 "原位标注设置"): the label values of the rebar component of a
// rebar entity picked by the slab commands. Its object is that entity, the only one that changes
// component.
#include "beam/panels/DlgComLabelBase.h"
#include "suite/ui/GridCtrl_ParmBanJin.h"

class CDlgYWBZ : public CDlgComLabelBase {
    DECLARE_DYNAMIC(CDlgYWBZ)

public:
    enum { IDD = 237, IDC_GRID = 317 };

    explicit CDlgYWBZ(CWnd* parent = nullptr);
    ~CDlgYWBZ() override;

    // Shows the component's label set (taken over) for the rebar entity; a null set changes
    // nothing.
    void SetYWBZDataSet(const AcDbObjectId& objId, int comId, NDataModelDataSet* set);
    // Applies the pending edit to the drawing: 1 when applied, 0 when nothing was pending or the
    // component no longer fits.
    int SaveYWBZDataSet();

    CGridCtrl_ParmBanJin m_grid;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    CGridCtrl_ParmsValue& Grid() override { return m_grid; }
    const wchar_t* ListField() const override { return L"parmvalue_base"; }
    void AdjustRows(NDataModelDataSet& set, int nameRow, bool listWritten) override;
    bool IsValueReadOnly(const CString& parmName, int vectorMode) const override;
    void BeforeValidate(const NDataModelDataSet& set, int row) override;
    CGjOp* ModelOp(int localId) const override;
    void CollectComponentObjects(AcDbObjectIdArray& ids) const override;
    void MoveObjectTo(CGjOp& op, int localId, AcDbObjectIdArray& ids) const override;
    DECLARE_MESSAGE_MAP()
};
