#include "beam/commands/KeywordPrompt.h"

#include "cad/AcedInput.h"
#include "cad/AdsDefs.h"

bool AskKeyword(const wchar_t* keywords, const wchar_t* prompt, wchar_t& choice)
{
    acedInitGet(0, keywords);
    ACHAR answer[512] = {};
    const int status = acedGetKword(prompt, answer);
    if (status == RTNORM)
        choice = answer[0];
    return status == RTNORM || status == RTNONE;
}
