/*
 * Registers six finish entity classes with their base classes and field tables. Five have an empty
 * table and add no stored data; CKvAcLiangDerocate keeps the handle of a beam and a copy of that
 * beam's axis as two points and a bulge. SetLiang writes all of these together and GetLiangbrd
 * rebuilds the axis from them.
 */
#include "suite/entities/KvAcFinishes.h"

using namespace tessarel::suite::entities;

TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcPoleDerocate, CKvAcOneLineEnt, KVACPOLEDEROCATE, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcBwc, CKvAcOneLineEnt, KVACBWC, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcLiangDerocate, CKvAcOneLineEnt, KVACLIANGDEROCATE, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcCeiling, CKvAcAreaEnt, KVACCEILING, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcRoof, CKvAcAreaEnt, KVACROOF, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcBaseRoom, CKvAcAreaEnt, KVACBASEROOM, 1)

TESSAREL_KVENT_EMPTY_TABLE(CKvAcPoleDerocate)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcBwc)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcCeiling)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcRoof)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcBaseRoom)

const FieldTable<CKvAcLiangDerocate>& CKvAcLiangDerocate::fieldTable()
{
    static const FieldTable<CKvAcLiangDerocate> table = {
        field(L"liang", &CKvAcLiangDerocate::m_liang),
        field(L"axisBegin", &CKvAcLiangDerocate::m_axisBegin),
        field(L"axisEnd", &CKvAcLiangDerocate::m_axisEnd),
        field(L"axisBulge", &CKvAcLiangDerocate::m_axisBulge, FieldRole::Bulge),
    };
    return table;
}

CGeBorder CKvAcLiangDerocate::GetLiangbrd() const { return CGeBorder(m_axisBegin, m_axisEnd, m_axisBulge); }

// The axis is copied, so a later change to the beam does not reach this entity until SetLiang is
// called again.
void CKvAcLiangDerocate::SetLiang(const AcDbHandle& beam, const CGeBorder& axis)
{
    assertWriteEnabled();
    m_liang = beam;
    m_axisBegin = axis.GetPointBegin();
    m_axisEnd = axis.GetPointEnd();
    m_axisBulge = axis.GetBulge();
}

// A null line has no left side, so callers must be ready for a zero vector.
AcGeVector3d FinishVectorOut(const CGeBorder& line)
{
    if (line.IsNull())
        return AcGeVector3d(0, 0, 0);
    return line.GetLeftVector();
}
