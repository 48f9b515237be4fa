#include "suite/calc/KvEntParm.h"

#include <cwchar>

namespace {
bool named(const wchar_t* className, const wchar_t* own)
{
    return className && std::wcscmp(className, own) == 0;
}
} // namespace

bool CKvEntParm::IsKindOf(const wchar_t* className) const { return named(className, desc()); }

bool CKvFaceLineParm::IsKindOf(const wchar_t* className) const
{
    return named(className, desc()) || CKvEntParm::IsKindOf(className);
}

void CKvFaceLineParm::SetLine(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge)
{
    m_begin = begin;
    m_end = end;
    m_bulge = bulge;
}

bool CWallDerocateParm::IsKindOf(const wchar_t* className) const
{
    return named(className, desc()) || CKvFaceLineParm::IsKindOf(className);
}

bool CBwcParm::IsKindOf(const wchar_t* className) const
{
    return named(className, desc()) || CKvFaceLineParm::IsKindOf(className);
}

CCalParmJoined::CCalParmJoined(const CKvEntParm* parm) { m_parms.Add(parm); }

void CCalParmJoined::SetUnionArray(const KvArray<const CKvEntParm*>& parms) { m_parms.Copy(parms); }

void CCalParmJoined::GetUnionArray(KvArray<const CKvEntParm*>& parms) const { parms.Copy(m_parms); }
