/*
 * Adapts the shared label panel to beams. Grid notifications go to the base handlers, which call
 * back into the hooks here for the read-only test, the model operation and the entities to
 * rebuild. The object behind the panel is a support object, so a move changes the component of the
 * beams found through it, while a plain value change rebuilds the beams that use the component.
 */
#include "beam/panels/DlgJZBZ.h"

#include "beam/logic/LiangLogic.h"
#include "beam/panels/LabelPanelTemplates.h"
#include "cad/AcAxDocLock.h"
#include "mfc/CDataExchange.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangExport.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/GjParam.h"
#include "suite/ui/KVUI_Context.h"

namespace {
using Info = CSysComParamsSetTable::CFieldInfo;
constexpr int kBeamOpKey = 27;
} // namespace

IMPLEMENT_DYNAMIC(CDlgJZBZ, CDlgComLabelBase)

BEGIN_MESSAGE_MAP(CDlgJZBZ, CDlgComLabelBase)
ON_NOTIFY(VGN_CELLFOCUSED, CDlgJZBZ::IDC_GRID, &CDlgJZBZ::OnGridCellFocused)
ON_NOTIFY(VGN_EDITCHECK, CDlgJZBZ::IDC_GRID, &CDlgJZBZ::OnGridEditCheck)
ON_NOTIFY(VGN_EDITFINISHED, CDlgJZBZ::IDC_GRID, &CDlgJZBZ::OnGridEditFinished)
ON_NOTIFY(VGN_EDITBUTTON, CDlgJZBZ::IDC_GRID, &CDlgJZBZ::OnGridEditButton)
END_MESSAGE_MAP()

CDlgJZBZ::CDlgJZBZ(CWnd* parent) : CDlgComLabelBase(IDD, parent, L"粱名称")
{
    RegisterLabelPanelTemplates();
}

CDlgJZBZ::~CDlgJZBZ()
{
    // This has to happen here: m_grid is destroyed before the base destructor runs, and by then
    // Grid() could no longer reach this class's override.
    ReleaseDataSet();
}

void CDlgJZBZ::DoDataExchange(CDataExchange* dx)
{
    CDlgComLabelBase::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID, m_grid);
}

void CDlgJZBZ::SetJZBZDataSet(const AcDbObjectId& objId, int comId, NDataModelDataSet* set)
{
    FillDataSet(objId, comId, set);
}

int CDlgJZBZ::SaveJZBZDataSet()
{
    return SaveDataSet();
}

void CDlgJZBZ::AdjustRows(NDataModelDataSet& set, int /*nameRow*/, bool listWritten)
{
    m_grid.SetInputBUJIYI(CComParmsSet_ParmName::componenttype);
    // The name row is registered with the grid only if its list text was written.
    if (listWritten)
        m_grid.SetInputBUJIYI(m_strNameLabel);
    // Set rows run from 1 to the row count; a Hide value of 0 makes the section row visible.
    for (int row = 1; row <= set.GetRowCount(); ++row)
        if (set.GetAsString(Info::parmname, row) == GjParam::LiangParam::strjm)
            set.SetAsString(Info::Hide, row, L"0");
}

// The section follows the component's section drawing outside vector mode.
bool CDlgJZBZ::IsValueReadOnly(const CString& parmName, int vectorMode) const
{
    return !vectorMode && parmName == GjParam::LiangParam::strjm;
}

CGjOp* CDlgJZBZ::ModelOp(int /*localId*/) const
{
    CGjOp* op = nullptr;
    // A failed lookup gives null, and SaveDataSet then skips the rebuild but still finishes the
    // apply.
    return CRegistOpSingle::GetMe(kBeamOpKey, op) ? op : nullptr;
}

void CDlgJZBZ::CollectComponentObjects(AcDbObjectIdArray& ids) const
{
    AcDbObjectIdArray all;
    SLPubFun::GetObjsOfKey(kBeamOpKey, all);
    // Filters the beam objects by m_nComId, so beams of other components are not rebuilt.
    for (int i = 0; i < all.length(); ++i)
        if (CLiangExport::GetComId(all[i]) == m_nComId)
            ids.append(all[i]);
}

void CDlgJZBZ::MoveObjectTo(CGjOp& op, int localId, AcDbObjectIdArray& ids) const
{
    // ids is both the list of beams to reassign and the answer to the caller, which rebuilds the
    // same beams.
    CLiangLogic::Instance()->GetLiang(m_objId, ids);
    for (int i = 0; i < ids.length(); ++i)
        op.SetComId(ids[i], localId);
}

// Enter applies from the panel's own message handling, outside any command: the model calls
// need the document lock a command would hold.
void CDlgJZBZ::OnOK()
{
    {
        // The inner block ends the lock before the base's OK runs.
        AcAxDocLock lock;
        SaveJZBZDataSet();
    }
    CDlgComLabelBase::OnOK();
}

void CDlgJZBZ::OnGridEditButton(NMHDR*, LRESULT* result)
{
    *result = 0;
    // In-cell editing ends before the service works on the grid, and the repaint then shows what
    // it changed.
    m_grid.SetEditing(FALSE);
    CKVUI_Context::Instance()->GetGridEditButtonPess(m_nComId, m_nComType, &m_grid);
    m_grid.Repaint();
}
