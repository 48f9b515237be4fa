#pragma once
// Everything of the stand-in Win32 API, for code that includes the whole API as Windows code does.
#include "win32/Crt.h"
#include "win32/Cursor.h"
#include "win32/Gdi.h"
#include "win32/MessageBox.h"
#include "win32/MessageFilter.h"
#include "win32/Messages.h"
#include "win32/Modules.h"
#include "win32/Sleep.h"
#include "win32/StringTable.h"
#include "win32/Window.h"
#include "win32/WindowClass.h"
#include "win32/WinTypes.h"
