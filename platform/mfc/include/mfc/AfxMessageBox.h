#pragma once
// The MFC message box: shown and answered by the platform's one message-box rule (the script).
#include "win32/MessageBox.h"

// The caption is the application's; it is recorded empty here, as no caller reads it.
int AfxMessageBox(LPCTSTR text, UINT flags = MB_OK, UINT helpId = 0);
