#include "cad/AcedInput.h"
#include "suite/kernel/SLPubFun.h"

namespace SLPubFun {

int ShowTextEditor(const AcGePoint3d&, const CString& text, CString& newText, const CString&)
{
    ACHAR typed[kAcedGetStringMax] = {};
    if (acedGetString(1, L"", typed) != RTNORM)
        return 0;
    newText = *typed ? CString(typed) : text;
    return 1;
}

} // namespace SLPubFun
