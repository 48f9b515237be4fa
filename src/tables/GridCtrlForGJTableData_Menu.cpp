// The context menu of a schedule grid and the commands it forwards to the schedule dialog.
#include "tables/GridCtrlForGJTableData.h"

#include "mfc/CMenu.h"
#include "mfc/DialogResources.h"
#include "common/ModuleExtensionRecord.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "win32/Cursor.h"
#include "win32/Window.h"

#include <exception>

BEGIN_MESSAGE_MAP(CGridCtrlForGJTableData, CGridCtrlForDataSet)
ON_WM_RBUTTONDOWN()
ON_COMMAND(ID_TABLE_ADDMEMBER, &CGridCtrlForGJTableData::OnAddMember)
ON_COMMAND(ID_TABLE_ADDFLOOR, &CGridCtrlForGJTableData::OnAddFloor)
ON_COMMAND(ID_TABLE_DELETE, &CGridCtrlForGJTableData::OnDelete)
ON_COMMAND(ID_TABLE_COPY, &CGridCtrlForGJTableData::OnCopy)
ON_COMMAND(ID_TABLE_EXTRACT, &CGridCtrlForGJTableData::OnExtract)
ON_COMMAND(ID_TABLE_APPLY, &CGridCtrlForGJTableData::OnApply)
ON_COMMAND(ID_TABLE_CLEAR, &CGridCtrlForGJTableData::OnClear)
END_MESSAGE_MAP()

namespace {

// Menu 217 of the module's resources.
void registerTableMenu()
{
    using tessarel::mfc::MenuItemTemplate;
    const HINSTANCE module = theModuleExtension().moduleResourceHandle;
    if (tessarel::mfc::findMenuTemplate(IDR_MENU_TABLE, module))
        return;
    MenuItemTemplate popup;
    popup.text = L"柱表弹出菜单";
    popup.popup = {
        {ID_TABLE_ADDMEMBER, L"增加柱(&Z)", 0, {}}, {ID_TABLE_ADDFLOOR, L"增加楼层(&F)", 0, {}},
        {ID_TABLE_DELETE, L"删除(&D)", 0, {}},      {ID_TABLE_COPY, L"复制(&C)", 0, {}},
        {ID_TABLE_EXTRACT, L"提取柱属性(&P)", 0, {}}, {ID_TABLE_APPLY, L"应用柱表(&A)", 0, {}},
        {ID_TABLE_CLEAR, L"清空列表(&Q)", 0, {}},
    };
    tessarel::mfc::registerMenuTemplate(module, tessarel::mfc::MenuTemplate{IDR_MENU_TABLE, {popup}});
}

} // namespace

void CGridCtrlForGJTableData::TrackTableMenu(const std::map<UINT, CString>& renamed)
{
    NDataModelDataSet* set = GetDataSet();
    if (!set)
        return;
    registerTableMenu();
    CMenu menu;
    if (!menu.LoadMenu(IDR_MENU_TABLE))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup) {
        for (const auto& [command, text] : renamed)
            popup->ModifyMenu(command, MF_BYCOMMAND | MF_STRING, command, text);
        const UINT state = set->GetRowCount() == 0 ? MF_GRAYED : MF_ENABLED;
        for (UINT command : {ID_TABLE_ADDFLOOR, ID_TABLE_DELETE, ID_TABLE_COPY, ID_TABLE_APPLY, ID_TABLE_CLEAR})
            popup->EnableMenuItem(command, MF_BYCOMMAND | state);
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
        POINT at{};
        ::GetCursorPos(&at);
        popup->TrackPopupMenu(TPM_LEFTBUTTON, at.x, at.y, this);
    }
    menu.DestroyMenu();
}

void CGridCtrlForGJTableData::OnRButtonDown(UINT flags, CPoint point)
{
    TrackTableMenu(m_kind.menuTexts);
    CGridCtrlForDataSet::OnRButtonDown(flags, point);
}

void CGridCtrlForGJTableData::ForwardToParent(UINT message) const
{
    ::SendMessageW(::GetParent(m_hWnd), message, 0, 0);
}

void CGridCtrlForGJTableData::OnAddMember()
{
    if (GetDataSet() && GetDataSet()->GetRowCount() > 0)
        MakeGridRowCurrent(0);
    try {
        ForwardToParent(WM_TABLE_ADDMEMBER);
    } catch (const std::exception&) {
        // The dialog's failure leaves the grid as a person sees it after the command.
    }
    if (GetDataSet() && GetDataSet()->GetRowCount() > 0)
        MakeGridRowCurrent(0);
}

void CGridCtrlForGJTableData::OnAddFloor() { ForwardToParent(WM_TABLE_ADDFLOOR); }
void CGridCtrlForGJTableData::OnDelete() { ForwardToParent(WM_TABLE_DELETE); }
void CGridCtrlForGJTableData::OnCopy() { ForwardToParent(WM_TABLE_COPY); }
void CGridCtrlForGJTableData::OnExtract() { ForwardToParent(WM_TABLE_EXTRACT); }
void CGridCtrlForGJTableData::OnApply() { ForwardToParent(WM_TABLE_APPLY); }
void CGridCtrlForGJTableData::OnClear() { ForwardToParent(WM_TABLE_CLEAR); }
