#include "cad/AcUiDialog.h"

IMPLEMENT_DYNAMIC(CAdUiBaseDialog, CDialog)
IMPLEMENT_DYNAMIC(CAdUiDialog, CAdUiBaseDialog)
IMPLEMENT_DYNAMIC(CAcUiDialog, CAdUiDialog)

void InitAcUiDLL() {}

CAdUiBaseDialog::CAdUiBaseDialog(UINT templateId, CWnd* parent, HINSTANCE dialogResource)
    : CDialog(templateId, parent)
{
    m_hTemplateInstance = dialogResource;
}

CAdUiDialog::CAdUiDialog(UINT templateId, CWnd* parent, HINSTANCE dialogResource)
    : CAdUiBaseDialog(templateId, parent, dialogResource)
{
}

CAcUiDialog::CAcUiDialog(UINT templateId, CWnd* parent, HINSTANCE dialogResource)
    : CAdUiDialog(templateId, parent, dialogResource)
{
}

void CAcUiDialog::BeginEditorCommand()
{
    tessarel::cad::editorCommandCalls().push_back({this, true, FALSE});
    // Nested calls: only the outermost pair hides and shows.
    if (m_nEditorCommandDepth++ > 0)
        return;
    m_bShownBeforeEditor = GetSafeHwnd() && (GetStyle() & WS_VISIBLE);
    if (m_bShownBeforeEditor)
        ShowWindow(SW_HIDE);
}

void CAcUiDialog::CompleteEditorCommand(BOOL restoreDialog)
{
    tessarel::cad::editorCommandCalls().push_back({this, false, restoreDialog});
    if (m_nEditorCommandDepth == 0 || --m_nEditorCommandDepth > 0)
        return;
    if (restoreDialog && m_bShownBeforeEditor && GetSafeHwnd())
        ShowWindow(SW_SHOW);
}

namespace tessarel::cad {

std::vector<EditorCommandCall>& editorCommandCalls()
{
    static std::vector<EditorCommandCall> calls;
    return calls;
}

} // namespace tessarel::cad
