/*
 * Hosts the suite's stirrup editor on a copy of the caller's layout. OnInitDialog loads the
 * editor, and OnOK puts the result into m_data and m_bModified, which the caller reads after
 * DoModal returns IDOK.
 */
#include "tools/DlgSelfGanJin.h"

#include "cad/AcDbPolyline.h"
#include "mfc/CDataExchange.h"
#include "tools/ToolDialogTemplates.h"
#include "suite/entities/CreateEntityPubFun.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"

#include <cwchar>
#include <memory>

CDlgSelfGanJin::CDlgSelfGanJin(int comId, int comType, const CMemoryData& data, CWnd* parent)
    : CAcUiDialog(IDD, parent), m_nComId(comId), m_nComType(comType), m_data(data)
{
    RegisterToolDialogTemplates();
}

void CDlgSelfGanJin::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_EDITOR, m_ctrl);
}

BOOL CDlgSelfGanJin::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    std::unique_ptr<AcDbPolyline> outline(CreateEntityPubFun::GetSectionPolyLine(m_nComId));
    // Without a section outline the dialog still opens, but the editor is given no column.
    if (!outline)
        return TRUE;
    CString cover;
    CComponentsContainer::GetComAttribute(m_nComId, CComParmsSet_ParmName::Global_ParmType, L"bhc", cover);
    m_ctrl.SetPillarType(m_nComType);
    // A column without a saved layout is set up from its component id alone.
    if (!m_data.IsEmpty())
        m_ctrl.SetPillarDetailData(outline.get(), std::wcstod(cover.GetString(), nullptr), m_data);
    else
        m_ctrl.SetPillarDetailData(m_nComId);
    return TRUE;
}

void CDlgSelfGanJin::OnOK()
{
    // Read while the editor window still exists; the base OnOK ends the dialog.
    m_ctrl.GetSaveData(m_data);
    m_bModified = m_ctrl.IsDataModified();
    CAcUiDialog::OnOK();
}
