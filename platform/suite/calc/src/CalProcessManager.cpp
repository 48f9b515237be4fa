/*
 * Writes the given text to stderr as a UTF-8 line through one shared instance, flushing after each
 * line.
 */
#include "suite/calc/CalProcessManager.h"

#include <cstdio>

#include "mfc/CString.h"
#include "win32/Utf8.h"

CCalProcessManager* CCalProcessManager::Instance()
{
    static CCalProcessManager instance;
    return &instance;
}

void CCalProcessManager::Process_ShowPosDlg(const CString& text)
{
    std::fprintf(stderr, "%s\n", tessarel::toUtf8(text.GetString()).c_str());
    std::fflush(stderr);
}
