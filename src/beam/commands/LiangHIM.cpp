#include "beam/commands/LiangHIM.h"

CLiangHIM* CLiangHIM::m_pInstance = nullptr;

CLiangHIM* CLiangHIM::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CLiangHIM;
    return m_pInstance;
}

void CLiangHIM::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}
