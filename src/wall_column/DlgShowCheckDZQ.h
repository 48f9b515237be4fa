#pragma once
// The short-leg shear-wall result panel "短肢墙检查" (dialog 290): the findings as a tree of
// criterion, member category, member type, wall and finding, from which the walls are zoomed to
// or given private attributes. The panel manager makes it and keeps it until the module unloads.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcUiDialog.h"

class CStringArray;
struct NMHDR;

class CDlgShowCheckDZQ : public CAcUiDialog {
public:
    enum { IDD = 290 };
    enum { IDC_GRID = 458, IDC_PRIVATEATTR = 212 };

    explicit CDlgShowCheckDZQ(CWnd* parent = nullptr);

    void OnGridItemChanged(NMHDR* header, LRESULT* result);
    // The handle texts of the walls under the tree row.
    void CollectGroupHandles(int row, CStringArray& handles);
    void ZoomToBoundary(const AcArray<AcDbObjectId>& walls);
    void ZoomToLineCentre(const AcDbObjectId& entity);
    void OnSetPrivateAttr();
};
