/*
 * Registers three foundation entity classes and keeps the list of pits of CKvAcSTJSJ. Pits are
 * appended either as a depth with a handle or as a full record with outline, bottom and slopes,
 * and are read back by index from zero. Both kinds share one SingleJSJ record, whose unused
 * members stay empty or zero.
 */
#include "suite/entities/KvAcFoundationParts.h"

using namespace tessarel::suite::entities;

// Version 2 adds each single pit's outline, bottom and slopes.
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcSTJSJ, CKvAcDotPolyEnt, KVACSTJSJ, 2)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcDkw, CKvAcAreaEnt, KVACDKW, 1)

TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcWQWBX, CKvAcAreaEnt, KVACWQWBX, 1)

TESSAREL_KVENT_EMPTY_TABLE(CKvAcDkw)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcWQWBX)

const FieldTable<CKvAcSTJSJ::SingleJSJ>& CKvAcSTJSJ::SingleJSJ::fieldTable()
{
    static const FieldTable<SingleJSJ> table = {
        field(L"depth", &SingleJSJ::depth),
        field(L"mjHandle", &SingleJSJ::mjHandle),
        addedIn(2, field(L"outline", &SingleJSJ::outline)),
        addedIn(2, field(L"bottom", &SingleJSJ::bottom)),
        addedIn(2, field(L"pitches", &SingleJSJ::pitches)),
    };
    return table;
}

const FieldTable<CKvAcSTJSJ>& CKvAcSTJSJ::fieldTable()
{
    static const FieldTable<CKvAcSTJSJ> table = {field(L"pits", &CKvAcSTJSJ::m_pits)};
    return table;
}

// An index out of range gives 0.0, the same answer as for a pit appended from a CKvSingleJSJData,
// which stores no depth.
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
    // The values go by position: depth, handle, outline, bottom, slopes. Reordering the members of
    // SingleJSJ would break this.
    m_pits.push_back({depth, mjHandle, {}, 0.0, {}});
}

void CKvAcSTJSJ::AppendSingleJSJ(const CKvSingleJSJData& pit)
{
    assertWriteEnabled();
    SingleJSJ single{0.0, pit.m_mjHandle, pit.m_outline, pit.m_bottom, {}};
    for (int i = 0; i < pit.m_pitches.length(); ++i)
        single.pitches.push_back(pit.m_pitches[i]);
    m_pits.push_back(single);
}

// On a bad index data is left untouched, so check the result before using it.
int CKvAcSTJSJ::GetSingleJSJDataAt(int index, CKvSingleJSJData& data) const
{
    if (index < 0 || index >= GetSingleJSJNum())
        return 0;
    const SingleJSJ& single = m_pits[index];
    data.m_outline = single.outline;
    data.m_mjHandle = single.mjHandle;
    data.m_bottom = single.bottom;
    // Emptying the array first keeps slopes of an earlier call out of a reused data object.
    data.m_pitches.setLogicalLength(0);
    for (double slope : single.pitches)
        data.m_pitches.append(slope);
    return 1;
}
