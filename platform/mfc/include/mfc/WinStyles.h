#pragma once
// Window styles, show commands, control styles and notification codes of the Win32 controls that
// the headless MFC windows model. Values are those of Windows, so code that ORs them together or
// stores them keeps its meaning.
#include "win32/Messages.h"
#include "win32/Window.h"

#define WS_MINIMIZE 0x20000000
#define WS_DISABLED 0x08000000
#define WS_CLIPSIBLINGS 0x04000000
#define WS_CLIPCHILDREN 0x02000000
#define WS_MAXIMIZE 0x01000000
#define WS_CAPTION 0x00C00000
#define WS_BORDER 0x00800000
#define WS_VSCROLL 0x00200000
#define WS_HSCROLL 0x00100000
#define WS_SYSMENU 0x00080000
#define WS_THICKFRAME 0x00040000
#define WS_GROUP 0x00020000
#define WS_TABSTOP 0x00010000

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9

#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080

// Buttons.
#define BS_PUSHBUTTON 0x0000
#define BS_DEFPUSHBUTTON 0x0001
#define BS_CHECKBOX 0x0002
#define BS_AUTOCHECKBOX 0x0003
#define BS_RADIOBUTTON 0x0004
#define BS_3STATE 0x0005
#define BS_AUTO3STATE 0x0006
#define BS_GROUPBOX 0x0007
#define BS_AUTORADIOBUTTON 0x0009
#define BS_TYPEMASK 0x000F
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_INDETERMINATE 0x0002
#define BN_CLICKED 0

// Statics.
#define SS_BITMAP 0x000E

// Edits.
#define ES_LEFT 0x0000
#define ES_MULTILINE 0x0004
#define ES_UPPERCASE 0x0008
#define ES_AUTOHSCROLL 0x0080
#define ES_READONLY 0x0800
#define ES_NUMBER 0x2000
#define EN_UPDATE 0x0400

// Combo and list boxes.
#define CBS_SIMPLE 0x0001
#define CBS_DROPDOWN 0x0002
#define CBS_DROPDOWNLIST 0x0003
#define CBS_TYPEMASK 0x0003
#define CBS_SORT 0x0100
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)
#define CBN_SELENDOK 9
#define LBS_SORT 0x0002
#define LB_ERR (-1)
#define LBN_SELCHANGE 1

// Tab and tree notifications (WM_NOTIFY).
#define TCN_SELCHANGING (static_cast<UINT>(-552))
#define TVN_SELCHANGEDW (static_cast<UINT>(-451))
#define TVN_SELCHANGED TVN_SELCHANGEDW

#define DS_MODALFRAME 0x80L
#define DS_CENTER 0x0800L

// Messages the standard controls answer themselves.
#define WM_GETTEXTLENGTH 0x000E
#define EM_GETSEL 0x00B0
#define EM_REPLACESEL 0x00C2
#define EM_LIMITTEXT 0x00C5
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_CLICK 0x00F5
