/*
 * Sets up three slab entities, two on CKvAcBan and one on CKvAcDotPolyEnt, with the tables of what
 * each files beyond its base.
 */
#include "suite/entities/KvAcSlabKinds.h"

using namespace tessarel::suite::entities;

TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcQBan, CKvAcBan, KVACQBAN, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcGBan, CKvAcBan, KVACGBAN, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcTiBan, CKvAcDotPolyEnt, KVACTIBAN, 1)

TESSAREL_KVENT_EMPTY_TABLE(CKvAcTiBan)

const FieldTable<CKvAcQBan>& CKvAcQBan::fieldTable()
{
    static const FieldTable<CKvAcQBan> table = {field(L"gg", &CKvAcQBan::m_gg, FieldRole::Length)};
    return table;
}

const FieldTable<CKvAcGBan>& CKvAcGBan::fieldTable()
{
    static const FieldTable<CKvAcGBan> table = {
        field(L"regular", &CKvAcGBan::m_regular),
        field(L"ggSelf", &CKvAcGBan::m_ggSelf, FieldRole::Length),
    };
    return table;
}

// Sets the flag and the thickness together, so one is not left beside an old value of the other.
// Neither is range-checked.
void CKvAcGBan::SetGGSelf(int regular, double thickness)
{
    assertWriteEnabled();
    m_regular = regular;
    m_ggSelf = thickness;
}
