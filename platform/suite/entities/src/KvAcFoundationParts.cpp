#include "suite/entities/KvAcFoundationParts.h"

using namespace tessarel::suite::entities;

TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcSTJSJ, CKvAcDotPolyEnt, KVACSTJSJ, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcDkw, CKvAcAreaEnt, KVACDKW, 1)

TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcWQWBX, CKvAcAreaEnt, KVACWQWBX, 1)

TESSAREL_KVENT_EMPTY_TABLE(CKvAcDkw)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcWQWBX)

const FieldTable<CKvAcSTJSJ::SingleJSJ>& CKvAcSTJSJ::SingleJSJ::fieldTable()
{
    static const FieldTable<SingleJSJ> table = {
        field(L"depth", &SingleJSJ::depth),
        field(L"mjHandle", &SingleJSJ::mjHandle),
    };
    return table;
}

const FieldTable<CKvAcSTJSJ>& CKvAcSTJSJ::fieldTable()
{
    static const FieldTable<CKvAcSTJSJ> table = {field(L"pits", &CKvAcSTJSJ::m_pits)};
    return table;
}

double CKvAcSTJSJ::GetDepthAt(int index) const
{
    return index >= 0 && index < GetSingleJSJNum() ? m_pits[index].depth : 0.0;
}

CString CKvAcSTJSJ::GetMjHdlAt(int index) const
{
    return index >= 0 && index < GetSingleJSJNum() ? m_pits[index].mjHandle : CString();
}

void CKvAcSTJSJ::AppendSingleJSJ(double depth, const CString& mjHandle)
{
    assertWriteEnabled();
    m_pits.push_back({depth, mjHandle});
}
