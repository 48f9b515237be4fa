#include "suite/kernel/GenCommandManager.h"

namespace {
CGenCommandManager* theManager = nullptr;
}

CGenCommandManager* CGenCommandManager::Instance()
{
    if (!theManager)
        theManager = new CGenCommandManager;
    return theManager;
}

void CGenCommandManager::Release()
{
    delete theManager;
    theManager = nullptr;
}

bool CGenCommandManager::Exists()
{
    return theManager != nullptr;
}
