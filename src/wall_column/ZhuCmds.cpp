#include "wall_column/ZhuCmds.h"

#include "common/NotBuilt.h"

CZhuCmds* CZhuCmds::m_pInstance = nullptr;

CZhuCmds* CZhuCmds::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CZhuCmds;
    return m_pInstance;
}

void CZhuCmds::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

int CZhuCmds::ZhuLxSz() { TESSAREL_NOT_BUILT(); }
int CZhuCmds::AJZhuLx() { TESSAREL_NOT_BUILT(); }
