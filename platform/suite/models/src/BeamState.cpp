/*
 * Copies a beam piece's axis and end data into a plain value and writes it back, so that a piece
 * can be changed or turned without handling each property on its own. read and write work on a
 * piece the caller has already opened, and write needs it open for write. Haunch records are not
 * part of the state and travel through their own two functions.
 */
#include "BeamState.h"

#include <memory>
#include <utility>

#include "suite/base/KvCommon.h"
#include "suite/entities/EntBG.h"
#include "suite/models/LiangExport.h"

namespace tessarel::suite::models {

void topElevationsOf(const CKvAcLiang& beam, double& start, double& end)
{
    // A record's kind names its class, as filing makes the record of a kind: no cast needed.
    const OdBGData* data = beam.GetBGData();
    if (data && data->GetKind() == OdBGData::kLine) {
        const auto* line = static_cast<const OdBGLine*>(data);
        start = line->GetStartDingBG();
        end = line->GetEndDingBG();
    } else {
        start = end = beam.GetDingBG();
    }
}

bool slopedOrZ(double startBG, double endBG, bool zStart, bool zEnd)
{
    return kvcommon::CompareDbl(startBG, endBG) != 0 || zStart || zEnd;
}

BeamState BeamState::read(const CKvAcLiang& beam)
{
    BeamState state;
    state.axis = beam.GetBorder();
    topElevationsOf(beam, state.start.bg, state.end.bg);
    int flags;
    beam.GetXTinfo(flags, state.start.cantileverHeight, state.start.cantileverLength, state.end.cantileverHeight,
                   state.end.cantileverLength);
    state.start.cantilever = flags & CLiangExport::kXTHead;
    state.end.cantilever = flags & CLiangExport::kXTTail;
    state.start.zFlag = beam.GetLiangType() & CLiangExport::kZStart;
    state.end.zFlag = beam.GetLiangType() & CLiangExport::kZEnd;
    return state;
}

void BeamState::write(CKvAcLiang& beam) const
{
    beam.Resign(axis.GetPointBegin(), axis.GetPointEnd(), axis.GetBulge());
    // The piece gets a line record whatever kind it had, and its single top elevation follows the
    // start.
    beam.SetBGData(std::make_unique<OdBGLine>(start.bg, end.bg));
    beam.SetDingBG(start.bg);
    int flags = (start.cantilever ? CLiangExport::kXTHead : 0) | (end.cantilever ? CLiangExport::kXTTail : 0);
    // An end without a cantilever is written with zero sizes, so old values left in the state do
    // not reach the piece.
    beam.SetXTinfo(flags, start.cantilever ? start.cantileverHeight : 0.0,
                   start.cantilever ? start.cantileverLength : 0.0, end.cantilever ? end.cantileverHeight : 0.0,
                   end.cantilever ? end.cantileverLength : 0.0);
    // Only the two sloped-span flags are replaced; other type flags, such as the arch flag, stay.
    int type = beam.GetLiangType() & ~(CLiangExport::kZStart | CLiangExport::kZEnd);
    beam.SetLiangType(type | (start.zFlag ? CLiangExport::kZStart : 0) | (end.zFlag ? CLiangExport::kZEnd : 0));
}

BeamState BeamState::reversed() const
{
    BeamState r = *this;
    r.axis.Reverse();
    // Each end's data moves as a whole with its end of the axis: elevations 3000 to 3300 become
    // 3300 to 3000.
    std::swap(r.start, r.end);
    return r;
}

std::vector<CJiaYeCommByZhu> haunchesOf(const CKvAcLiang& beam)
{
    KvArray<CJiaYeCommByZhu*> copies;
    beam.GetJYRecord(copies);
    std::vector<CJiaYeCommByZhu> records;
    for (INT_PTR i = 0; i < copies.GetSize(); ++i) {
        records.push_back(*copies[i]);
        // The beam hands out copies that the caller owns, so each is freed once its value is in
        // the vector.
        delete copies[i];
    }
    return records;
}

void setHaunches(CKvAcLiang& beam, const std::vector<CJiaYeCommByZhu>& records)
{
    KvArray<CJiaYeCommByZhu*> pointers;
    // The array takes non-const pointers. They point into the caller's vector, which keeps
    // ownership.
    for (const auto& r : records)
        pointers.Add(const_cast<CJiaYeCommByZhu*>(&r));
    beam.SetJYRecord(pointers);
}

} // namespace tessarel::suite::models
