#include "wall_column/QiangLogic.h"

#include "cad/AcDbObjectId.h"

CQiangLogic* CQiangLogic::m_pInstance = nullptr;

CQiangLogic* CQiangLogic::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CQiangLogic;
    return m_pInstance;
}
