/*
 * Registers the three window classes that the module's dialogs refer to by name. The public
 * function picks instance, style, cursor and background for each class, and a helper skips names
 * already known and throws when a registration fails.
 */
#include "shell/WindowClasses.h"

#include "common/ModuleExtensionRecord.h"
#include "mfc/AfxModule.h"
#include "mfc/CException.h"
#include "shell/ModuleInstance.h"
#include "win32/Cursor.h"

namespace {

// Win32 takes a system colour index plus one in place of a brush handle. The added one keeps index
// 0 from becoming a null brush; COLOR_MENU, index 4, becomes 5.
HBRUSH systemColorBrush(int color)
{
    return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(color + 1));
}

void registerClass(HINSTANCE instance, LPCWSTR name, UINT style, HCURSOR cursor, HBRUSH background)
{
    // Looking the class up first makes a repeated call harmless, since registering the same name
    // twice under one instance fails.
    WNDCLASSW existing{};
    if (GetClassInfoW(instance, name, &existing))
        return;
    WNDCLASSW wndClass{};
    wndClass.style = style;
    wndClass.lpfnWndProc = &DefWindowProcW;
    wndClass.hInstance = instance;
    wndClass.hCursor = cursor;
    wndClass.hbrBackground = background;
    wndClass.lpszClassName = name;
    if (!AfxRegisterClass(&wndClass))
        AfxThrowResourceException();
}

} // namespace

void RegisterTessarelWindowClasses()
{
    const UINT gridStyle = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    registerClass(moduleInstance(), L"CGridCtrl", gridStyle, LoadCursorW(nullptr, IDC_ARROW), systemColorBrush(COLOR_MENU));
    registerClass(moduleInstance(), L"CVectorView", gridStyle, LoadCursorW(nullptr, IDC_ARROW), systemColorBrush(COLOR_MENU));
    // The tip class goes under the instance MFC reports, while the two above go under the module's
    // own handle.
    HINSTANCE application = AfxGetInstanceHandle();
    registerClass(application, L"ZTitleTip", CS_SAVEBITS, LoadCursorW(application, IDC_ARROW),
                  systemColorBrush(COLOR_INFOBK));
}
