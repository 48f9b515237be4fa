#pragma once
// Coordinates of the drawing window and the program's windows. The stand-in shows one fixed plan
// view (see the fake screen of the editor): world, UCS and display coordinates are the same, and
// 1600 x 1000 pixels show the drawing from (0, 0) to (1600, 1000), pixel y growing downwards.
#include "cad/AdsDefs.h"
#include "mfc/CRect.h"
#include "win32/Messages.h"
#include "win32/WinTypes.h"

// from/to: RTSHORT 0 world, 1 UCS, 2 display, 3 paper-space display, or RTENAME an entity's own
// system; all are the world system here. RTERROR for another code.
int acedTrans(const ads_point point, const resbuf* from, const resbuf* to, int displacement, ads_point result);

// windowNumber: a viewport number (CVPORT) or -1/0 for the current one; every viewport shows the
// same view. False for a null point.
bool acedCoordFromWorldToPixel(int windowNumber, const ads_point world, CPoint& pixel);
bool acedCoordFromPixelToWorld(const CPoint& pixel, ads_point world);
bool acedCoordFromPixelToWorld(int windowNumber, CPoint pixel, ads_point world);

class CWnd;

// The program's main window and the drawing window (a child of it), made on first use.
HWND adsw_acadMainWnd();
HWND adsw_acadDocWnd();
// The MFC objects of those windows.
CWnd* acedGetAcadFrame();
CWnd* acedGetAcadDwgView();

// Filters of the window messages the program's pump takes, before the program handles them.
typedef bool (*AcedFilterWinMsgFn)(MSG* message);
bool acedRegisterFilterWinMsg(AcedFilterWinMsgFn filter);
bool acedRemoveFilterWinMsg(AcedFilterWinMsgFn filter);
