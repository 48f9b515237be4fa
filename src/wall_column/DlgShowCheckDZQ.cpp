#include "wall_column/DlgShowCheckDZQ.h"

#include "common/DialogTemplateParts.h"
#include "common/ModuleExtensionRecord.h"
#include "common/NotBuilt.h"
#include "suite/ui/VirtualGridCtrl.h"

namespace {

void registerShowCheckDZQTemplate()
{
    using namespace tessarel::module;
    using D = CDlgShowCheckDZQ;
    tessarel::mfc::DialogTemplate dialog;
    dialog.id = D::IDD;
    dialog.caption = L"短肢墙检查";
    dialog.style = WS_CAPTION | WS_SYSMENU;
    dialog.rect = {0, 0, 260, 220};
    tessarel::mfc::ControlTemplate ok = templateButton(IDOK, L"确定", {96, 198, 146, 212}, BS_DEFPUSHBUTTON);
    ok.hidden = true;
    tessarel::mfc::ControlTemplate grid =
        templateControl(tessarel::mfc::ControlKind::Custom, D::IDC_GRID, L"", WS_TABSTOP, {6, 6, 254, 190});
    grid.className = VIRTUAL_GRID_CLASS;
    dialog.controls = {
        grid,
        templateButton(D::IDC_PRIVATEATTR, L"设置私有属性", {6, 198, 76, 212}),
        ok,
        templateButton(IDCANCEL, L"取消", {204, 198, 254, 212}),
    };
    tessarel::mfc::registerDialogTemplate(theModuleExtension().moduleResourceHandle, dialog);
}

} // namespace

CDlgShowCheckDZQ::CDlgShowCheckDZQ(CWnd* parent) : CAcUiDialog(IDD, parent)
{
    registerShowCheckDZQTemplate();
}

void CDlgShowCheckDZQ::OnGridItemChanged(NMHDR* /*header*/, LRESULT* /*result*/)
{
    TESSAREL_NOT_BUILT();
}

void CDlgShowCheckDZQ::CollectGroupHandles(int /*row*/, CStringArray& /*handles*/)
{
    TESSAREL_NOT_BUILT();
}

void CDlgShowCheckDZQ::ZoomToBoundary(const AcArray<AcDbObjectId>& /*walls*/)
{
    TESSAREL_NOT_BUILT();
}

void CDlgShowCheckDZQ::ZoomToLineCentre(const AcDbObjectId& /*entity*/)
{
    TESSAREL_NOT_BUILT();
}

void CDlgShowCheckDZQ::OnSetPrivateAttr()
{
    TESSAREL_NOT_BUILT();
}
