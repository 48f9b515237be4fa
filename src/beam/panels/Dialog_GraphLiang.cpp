/*
 * Shows the drawing of one section code in a diagram view, together with the parameter values held
 * for that code. SetVectorData has to come before the dialog opens, because OnInitDialog reads
 * both the code and the data set. On OK the same set is handed to the view to collect the values.
 */
#include "beam/panels/Dialog_GraphLiang.h"

#include "beam/panels/LabelPanelTemplates.h"
#include "mfc/CDataExchange.h"
#include "mfc/CMemFile.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/project/CProject_ManageVectorGraph.h"

IMPLEMENT_DYNAMIC(CDialog_GraphLiang, CAdUiDialog)

CDialog_GraphLiang::CDialog_GraphLiang(CWnd* parent) : CAdUiDialog(IDD, parent)
{
    RegisterLabelPanelTemplates();
}

void CDialog_GraphLiang::SetVectorData(int vectorId, NDataModelDataSet* parms)
{
    m_nVectorID = vectorId;
    m_pDataSet = parms;
}

void CDialog_GraphLiang::DoDataExchange(CDataExchange* dx)
{
    CAdUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_VIEW, m_view);
}

BOOL CDialog_GraphLiang::OnInitDialog()
{
    // The base call runs the data exchange that attaches m_view to its control, so the view can be
    // loaded only after it.
    CAdUiDialog::OnInitDialog();
    CString id;
    id.Format(L"%d", m_nVectorID);
    CMemFile drawing;
    if (CProject_ManageVectorGraph::GetGJVectorData(m_nVectorID, drawing) && drawing.GetLength() > 0) {
        m_view.ResetDocument();
        m_view.LoadFile(drawing);
        m_view.ZoomAll();
        m_view.Invalidate();
        m_view.SetValue(id);
    }
    if (m_pDataSet) {
        m_pDataSet->ResetFilter();
        m_pDataSet->SetFilter(L"VectorID", L"=", id);
        m_pDataSet->DoFilter();
        // Rows count from 1, and the filter above leaves those whose VectorID matches the code.
        for (int row = 1; row <= m_pDataSet->GetRowCount(); ++row)
            m_view.SetParmValue(m_pDataSet->GetAsString(L"parmname", row), m_pDataSet->GetAsString(L"parmvalue", row));
    }
    return TRUE;
}

void CDialog_GraphLiang::OnOK()
{
    m_view.GetVectorDataSet(m_pDataSet);
    CAdUiDialog::OnOK();
}
