/*
 * Adapts the common label panel to a single picked rebar entity. SetYWBZDataSet and
 * SaveYWBZDataSet hand over to the base class, and the overrides supply what is particular to this
 * panel: which rows are hidden, how the model object is found, which objects belong to the
 * component and which one moves to another component. They rely on the m_objId, m_nComId and
 * m_nComType members.
 */
#include "beam/panels/DlgYWBZ.h"

#include "beam/panels/LabelPanelTemplates.h"
#include "cad/AcDbHostApplicationServices.h"
#include "mfc/CDataExchange.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/GjParam.h"
#include "suite/ui/SL_UIFunction.h"

namespace {
using Info = CSysComParamsSetTable::CFieldInfo;
} // namespace

IMPLEMENT_DYNAMIC(CDlgYWBZ, CDlgComLabelBase)

BEGIN_MESSAGE_MAP(CDlgYWBZ, CDlgComLabelBase)
ON_NOTIFY(VGN_CELLFOCUSED, CDlgYWBZ::IDC_GRID, &CDlgYWBZ::OnGridCellFocused)
ON_NOTIFY(VGN_EDITCHECK, CDlgYWBZ::IDC_GRID, &CDlgYWBZ::OnGridEditCheck)
ON_NOTIFY(VGN_EDITFINISHED, CDlgYWBZ::IDC_GRID, &CDlgYWBZ::OnGridEditFinished)
END_MESSAGE_MAP()

CDlgYWBZ::CDlgYWBZ(CWnd* parent) : CDlgComLabelBase(IDD, parent, L"构件名称")
{
    RegisterLabelPanelTemplates();
}

CDlgYWBZ::~CDlgYWBZ()
{
    // Done in this destructor's body because m_grid is a member of this class and still exists
    // here; it is gone by the time the base destructor runs.
    ReleaseDataSet();
}

void CDlgYWBZ::DoDataExchange(CDataExchange* dx)
{
    CDlgComLabelBase::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID, m_grid);
}

void CDlgYWBZ::SetYWBZDataSet(const AcDbObjectId& objId, int comId, NDataModelDataSet* set)
{
    FillDataSet(objId, comId, set);
}

int CDlgYWBZ::SaveYWBZDataSet()
{
    return SaveDataSet();
}

void CDlgYWBZ::AdjustRows(NDataModelDataSet& set, int nameRow, bool /*listWritten*/)
{
    set.SetAsInteger(L"comtype", nameRow, m_nComType);
    // Rows with these names are only flagged as hidden. They stay in the set with their values, so
    // row numbers don't shift.
    const wchar_t* const hidden[] = {GjParam::Ban::strTqd, GjParam::LiangParam::strqtgj, L"bhc1",
                                     L"bhc2", GjParam::BanJin::strzwz, GjParam::BanJin::strywz};
    for (int row = 1; row <= set.GetRowCount(); ++row) {
        const CString name = set.GetAsString(Info::parmname, row);
        for (const wchar_t* parm : hidden)
            if (name == parm)
                set.SetAsString(Info::Hide, row, L"1");
    }
}

bool CDlgYWBZ::IsValueReadOnly(const CString& /*parmName*/, int /*vectorMode*/) const
{
    return false;
}

void CDlgYWBZ::BeforeValidate(const NDataModelDataSet& set, int row)
{
    SL_UIFunction::UpdataGJ(m_arrComId, set.GetAsInteger(L"UpdateMode", row));
}

CGjOp* CDlgYWBZ::ModelOp(int localId) const
{
    CGjOp* op = nullptr;
    // The result of the lookup decides, not the pointer, so callers get null for a component that
    // can't be found.
    return CRegistOpSingle::GetMeByComId(localId, op) ? op : nullptr;
}

void CDlgYWBZ::CollectComponentObjects(AcDbObjectIdArray& ids) const
{
    AcArray<int> types;
    types.append(m_nComType);
    AcDbObjectIdArray all;
    // Gathers the objects of the component type in the working database, then keeps those whose
    // component id is the current one. Matches are appended, and entries already in the array
    // stay.
    SLPubFun::GetObjsOfComtype(acdbHostApplicationServices()->workingDatabase(), types, all);
    for (int i = 0; i < all.length(); ++i)
        if (SLPubFun::GetComIdFromObjId(all[i]) == m_nComId)
            ids.append(all[i]);
}

void CDlgYWBZ::MoveObjectTo(CGjOp& /*op*/, int localId, AcDbObjectIdArray& ids) const
{
    // Only the picked entity is given the new component id; other objects of the old component
    // keep theirs. It is appended to the array so that the caller knows which object changed.
    SLPubFun::SetComIdToObjId(m_objId, localId);
    ids.append(m_objId);
}
