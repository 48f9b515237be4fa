#include "beam/commands/LiangCmds.h"

#include "suite/project/CSLComponentManager.h"

// Instance lives with the command handlers (shell/TessarelCommands.cpp).

int CLiangCmds::HasCurComponent()
{
    return CSLComponentManager::Instance()->GetCurComID() != -1;
}

void CLiangCmds::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

