#pragma once
// The short-leg shear-wall result panel "短肢墙检查" (dialog 290): the findings as a tree of
// criterion, member category, member type, wall and finding, from which the walls are zoomed to
// or given private attributes. The panel manager makes it and keeps it until the module unloads.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcUiDialog.h"
#include "mfc/CArray.h"
#include "suite/ui/TreeGridCtrlForDataSet.h"

class CStringArray;
class NDataModelDataSet;
struct CheckDZQ_Info;
struct NMHDR;

class CDlgShowCheckDZQ : public CAcUiDialog {
public:
    enum { IDD = 290 };
    enum { IDC_GRID = 458, IDC_PRIVATEATTR = 212 };

    explicit CDlgShowCheckDZQ(CWnd* parent = nullptr);
    ~CDlgShowCheckDZQ() override;
    CDlgShowCheckDZQ(const CDlgShowCheckDZQ&) = delete;
    CDlgShowCheckDZQ& operator=(const CDlgShowCheckDZQ&) = delete;

    void DoDataExchange(CDataExchange* dx) override;
    // Builds the tree of the findings in a new data set and shows it.
    void FillCheckResult(const CArray<CheckDZQ_Info*, CheckDZQ_Info*>& findings);

    void OnGridItemChanged(NMHDR* header, LRESULT* result);
    // The handle texts of the walls under the tree row.
    void CollectGroupHandles(int row, CStringArray& handles);
    void ZoomToBoundary(const AcArray<AcDbObjectId>& walls);
    void ZoomToLineCentre(const AcDbObjectId& entity);
    void OnSetPrivateAttr();
    // Un-highlights the selection, erases the entities of rows marked for it and drops the data
    // set before the panel hides.
    void OnCancel() override;

    NDataModelDataSet* GetDataSet() const { return m_pDataSet; }
    const AcArray<AcDbObjectId>& GetSelIds() const { return m_arrSelIds; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    CTreeGridCtrl_ParmsValue m_grid;
    NDataModelDataSet* m_pDataSet = nullptr;
    AcArray<AcDbObjectId> m_arrSelIds;
};
