/*
 * Hands the text and flags to the platform's showMessageBox; the third argument has no effect.
 */
#include "mfc/AfxMessageBox.h"

int AfxMessageBox(LPCTSTR text, UINT flags, UINT)
{
    return tessarel::win32::showMessageBox("AfxMessageBox", text, L"", flags);
}
