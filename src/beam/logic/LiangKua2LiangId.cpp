#include "beam/logic/LiangKua2LiangId.h"

#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangLogic_Regroup.h"

CLiangKua2LiangId::CLiangKua2LiangId(AcDbObjectId groupMember, AcDbObjectId zzId, int kua)
    : m_groupMember(groupMember)
{
    m_broken = CLiangLogic::Instance()->BreakLiangOnKua(zzId, kua, m_toCombine, m_inKua);
}

// Every copy with the flag set combines; a later one finds the pieces joined and changes nothing.
CLiangKua2LiangId::~CLiangKua2LiangId()
{
    if (m_broken)
        LiangLogicRegroup::CombineAndRegroup(m_groupMember, m_toCombine);
}

int CLiangKua2LiangId::GetLiangIdsInKua(AcDbObjectIdArray& out)
{
    if (!m_broken)
        return 0;
    out = m_inKua;
    return 1;
}

int CLiangKua2LiangId::GetLiangIdsToCombine(AcDbObjectIdArray& out)
{
    if (!m_broken)
        return 0;
    out = m_toCombine;
    return 1;
}
