#pragma once
// The virtual grid's window class as the dialog tests register it, with a plain window procedure.
#include "mfc/AfxModule.h"
#include "suite/ui/VirtualGridCtrl.h"

// Registers the grid's window class under the instance (the program's when null); the dialogs of
// the module look for it under the module's instance once the module is linked in.
inline void registerGridWindowClass(HINSTANCE instance = nullptr)
{
    WNDCLASSW gridClass{};
    gridClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        return DefWindowProcW(window, message, wParam, lParam);
    };
    gridClass.lpszClassName = VIRTUAL_GRID_CLASS;
    gridClass.hInstance = instance;
    AfxRegisterClass(&gridClass);
}
