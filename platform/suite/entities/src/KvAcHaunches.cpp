/*
 * Registers four haunch entity classes and names the fields each one stores. CKvAcJieYe keeps a
 * height, CKvAcJiaYe_QQ the handles of two walls, and the other two one handle-like member called
 * ban. The outlines come from the base classes.
 */
#include "suite/entities/KvAcHaunches.h"

using namespace tessarel::suite::entities;

TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcJieYe, CKvAcDotPolyEnt, KVACJIEYE, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcJiaYe_QQ, CKvAcDotPolyEnt, KVACJIAYE_QQ, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcJiaYe_QB, CKvAcMultiLineEnt, KVACJIAYE_QB, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcJiaYe_LB, CKvAcMultiLineEnt, KVACJIAYE_LB, 1)

const FieldTable<CKvAcJieYe>& CKvAcJieYe::fieldTable()
{
    static const FieldTable<CKvAcJieYe> table = {field(L"height", &CKvAcJieYe::m_height, FieldRole::Length)};
    return table;
}

const FieldTable<CKvAcJiaYe_QQ>& CKvAcJiaYe_QQ::fieldTable()
{
    static const FieldTable<CKvAcJiaYe_QQ> table = {
        field(L"wall1", &CKvAcJiaYe_QQ::m_wall1),
        field(L"wall2", &CKvAcJiaYe_QQ::m_wall2),
    };
    return table;
}

// Replaces both handles at once, in the order given. Nothing checks here that the walls exist or
// differ.
void CKvAcJiaYe_QQ::SetWallHandles(const AcDbHandle& wall1, const AcDbHandle& wall2)
{
    // Write access is asserted before the first change, so that undo can record the old state.
    assertWriteEnabled();
    m_wall1 = wall1;
    m_wall2 = wall2;
}

const FieldTable<CKvAcJiaYe_QB>& CKvAcJiaYe_QB::fieldTable()
{
    static const FieldTable<CKvAcJiaYe_QB> table = {field(L"ban", &CKvAcJiaYe_QB::m_ban)};
    return table;
}

const FieldTable<CKvAcJiaYe_LB>& CKvAcJiaYe_LB::fieldTable()
{
    static const FieldTable<CKvAcJiaYe_LB> table = {field(L"ban", &CKvAcJiaYe_LB::m_ban)};
    return table;
}
