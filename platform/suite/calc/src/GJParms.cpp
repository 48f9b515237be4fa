/*
 * Frees the objects that three parameter classes hold by raw pointer, and fills a CMtjcBjm.
 */
#include "suite/calc/GJParms.h"

CGJ_LiangZZParm::~CGJ_LiangZZParm()
{
    // The array stores bare pointers, so each element needs its own delete.
    for (INT_PTR i = 0; i < m_aKuaData.GetSize(); ++i)
        delete m_aKuaData[i];
}

CGJ_BanKBFJParm::~CGJ_BanKBFJParm()
{
    for (INT_PTR i = 0; i < m_aExtendPolys.GetSize(); ++i)
        delete m_aExtendPolys[i];
}

CGJ_MkqParm::~CGJ_MkqParm() { delete m_pSpecialHole; }

void CMtjcBjm::Set(const AcDbHandle& handle, int kind, int side, double size)
{
    m_handle = handle;
    m_nKind = kind;
    m_nSide = side;
    m_dSize = size;
}
