/*
 * Makes the one CBanLogic on first use; after Release, Instance makes another.
 */
#include "slab/BanLogic.h"

CBanLogic* CBanLogic::m_pInstance = nullptr;

CBanLogic* CBanLogic::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CBanLogic;
    return m_pInstance;
}

void CBanLogic::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}
