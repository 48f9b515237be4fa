// Elevations, sections, type flags and cantilever ends of beam pieces.
#include "suite/models/LiangExport.h"

#include <cmath>

#include "cad/AcDbObjectAccess.h"
#include "BeamState.h"
#include "OpenedBeam.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcLiang.h"

using tessarel::suite::models::Opened;
using tessarel::suite::models::slopedOrZ;
using tessarel::suite::models::topElevationsOf;

namespace {

using Beam = Opened<CKvAcLiang>;

// Shared body of the four cantilever setters: sets or clears one end and leaves the other as it
// was. Answers 0 when the piece cannot be opened for write.
int changeXT(AcDbObjectId id, int bit, bool set, double endHeight, double length)
{
    Beam beam(id, AcDb::kForWrite);
    if (!beam)
        return 0;
    int flags;
    double sH, sL, eH, eL;
    beam->GetXTinfo(flags, sH, sL, eH, eL);
    // The bit picks which end's values the references stand for. All four values are written back
    // together, so the other end must be read first and passed through unchanged.
    double& h = bit == CLiangExport::kXTHead ? sH : eH;
    double& l = bit == CLiangExport::kXTHead ? sL : eL;
    // With both ends set the flags are 3; clearing the head bit leaves 2, the tail alone.
    flags = set ? flags | bit : flags & ~bit;
    h = set ? endHeight : 0.0;
    l = set ? length : 0.0;
    beam->SetXTinfo(flags, sH, sL, eH, eL);
    return 1;
}

} // namespace

int CLiangExport::GetComId(AcDbObjectId id)
{
    // Read as a read open would give the piece, without opening it: the component id is all that
    // is read, and the support commands ask it of every piece several times.
    const AcDbObject* beam = nullptr;
    if (tessarel::cad::ObjectAccess::readable(id, CKvAcLiang::desc(), beam) != Acad::eOk)
        return -1;
    return static_cast<const CKvAcLiang*>(beam)->GetComId();
}

int CLiangExport::GetBG(AcDbObjectId id, double& start, double& end)
{
    Beam beam(id, AcDb::kForRead);
    if (!beam)
        return 0;
    topElevationsOf(*beam.get(), start, end);
    return 1;
}

int CLiangExport::GetLiangBGType(AcDbObjectId id, int& kind, double& start, double& end)
{
    Beam beam(id, AcDb::kForRead);
    if (!beam)
        return 0;
    const OdBGData* data = beam->GetBGData();
    // Only the kind tells of a per-vertex record. The elevations still come from topElevationsOf,
    // which reads two separate ends from a line record alone, so for kind 1 both outputs are the
    // piece's single top elevation.
    kind = data && data->GetKind() == OdBGData::kLineJD ? 1 : 0;
    topElevationsOf(*beam.get(), start, end);
    return 1;
}

int CLiangExport::GetDingBG(AcDbObjectId id, double& start, double& end)
{
    // GetBG already answers top elevations, so the two calls give the same result.
    return GetBG(id, start, end);
}

int CLiangExport::SetBG(AcDbObjectId id, double start, double end)
{
    Beam beam(id, AcDb::kForWrite);
    if (!beam)
        return 0;
    // Replaces the elevation record whatever its kind, so elevations per vertex are lost. The
    // single top elevation is set to the start as well, because it is what topElevationsOf falls
    // back on when there is no line record.
    beam->SetBGData(std::make_unique<OdBGLine>(start, end));
    beam->SetDingBG(start);
    return 1;
}

double CLiangExport::GetWidth(AcDbObjectId id)
{
    Beam beam(id, AcDb::kForRead);
    return beam ? beam->GetWidth() : 0.0;
}

double CLiangExport::GetHeight(AcDbObjectId id)
{
    Beam beam(id, AcDb::kForRead);
    return beam ? beam->GetHeight() : 0.0;
}

double CLiangExport::GetLiangLength(AcDbObjectId id)
{
    Beam beam(id, AcDb::kForRead);
    return beam ? beam->GetBorder().GetLength() : 0.0;
}

int CLiangExport::GetLiangType(AcDbObjectId id)
{
    Beam beam(id, AcDb::kForRead);
    return beam ? beam->GetLiangType() : 0;
}

double CLiangExport::GetGG(AcDbObjectId id)
{
    Beam beam(id, AcDb::kForRead);
    // The flag decides, not the stored height: a piece without the arch flag answers 0 whatever
    // height it holds.
    return beam && (beam->GetLiangType() & kArch) ? beam->GetGongGao() : 0.0;
}

int CLiangExport::RemoveLiangType(AcDbObjectId id, int flags)
{
    Beam beam(id, AcDb::kForWrite);
    if (!beam)
        return 0;
    // Clears the given bits and keeps the rest: type 0x24 without kZStart (0x20) leaves 4, the
    // arch flag.
    beam->SetLiangType(beam->GetLiangType() & ~flags);
    return 1;
}

// Ids that cannot be opened as beams are skipped, and the answer is 1 as soon as one piece was
// changed, so success does not mean that every piece was.
int CLiangExport::SetJM(const AcDbObjectIdArray& ids, double width, double height, int differs)
{
    int done = 0;
    for (int i = 0; i < ids.length(); ++i) {
        Beam beam(ids[i], AcDb::kForWrite);
        if (!beam)
            continue;
        beam->SetWidth(width);
        beam->SetHeight(height);
        beam->SetBJM(differs ? 1 : 0);
        ++done;
    }
    return done > 0;
}

int CLiangExport::GetXTInfo(AcDbObjectId id, int& kind, double& headValue, double& headEndHeight,
                            double& tailValue, double& tailEndHeight)
{
    Beam beam(id, AcDb::kForRead);
    if (!beam)
        return -1;
    // The piece gives height before length at each end, while this method's parameters have the
    // length first, hence the crossed order. When the id is no beam the outputs are left
    // untouched.
    beam->GetXTinfo(kind, headEndHeight, headValue, tailEndHeight, tailValue);
    return kind;
}

// Takes the end height before the length, the reverse of the order in which GetXTInfo hands them
// out.
int CLiangExport::SetLeftXT(AcDbObjectId id, double endHeight, double length)
{
    return changeXT(id, kXTHead, true, endHeight, length);
}

int CLiangExport::SetRightXT(AcDbObjectId id, double endHeight, double length)
{
    return changeXT(id, kXTTail, true, endHeight, length);
}

int CLiangExport::UnLeftXT(AcDbObjectId id)
{
    return changeXT(id, kXTHead, false, 0.0, 0.0);
}

int CLiangExport::UnRightXT(AcDbObjectId id)
{
    return changeXT(id, kXTTail, false, 0.0, 0.0);
}

// Stops at the first sloped or flagged piece. Ids that are no beams are passed over, so an empty
// list or one without beams answers 0.
int CLiangExport::HaveZLiang(const AcDbObjectIdArray& ids)
{
    for (int i = 0; i < ids.length(); ++i) {
        Beam beam(ids[i], AcDb::kForRead);
        if (!beam)
            continue;
        double s, e;
        topElevationsOf(*beam.get(), s, e);
        const int type = beam->GetLiangType();
        if (slopedOrZ(s, e, (type & kZStart) != 0, (type & kZEnd) != 0))
            return 1;
    }
    return 0;
}

int CLiangExport::IsLZLiang(AcDbObjectId id)
{
    // An id that is no beam has type 0 here and so answers 0, the same as a beam without the flag.
    return (GetLiangType(id) & kZStart) ? 1 : 0;
}

int CLiangExport::IsRZLiang(AcDbObjectId id)
{
    return (GetLiangType(id) & kZEnd) ? 1 : 0;
}

int CLiangExport::SetZLiang(AcDbObjectId id, double startBG, double endBG, int startFlag, int endFlag)
{
    // SetBG opens the piece for write itself, so it has to finish before the piece is opened here;
    // an object already open for write cannot be opened again.
    if (!SetBG(id, startBG, endBG))
        return 0;
    Beam beam(id, AcDb::kForWrite);
    // Both flags are cleared first, so a zero argument removes a flag set earlier. Type 0x24 with
    // only endFlag given becomes 0x44: the arch flag stays, kZStart goes and kZEnd comes in.
    int type = beam->GetLiangType() & ~(kZStart | kZEnd);
    beam->SetLiangType(type | (startFlag ? kZStart : 0) | (endFlag ? kZEnd : 0));
    return 1;
}

int CLiangExport::SetSuitQiang_QL(AcDbObjectId beamId, AcDbObjectId wallId)
{
    Beam beam(beamId, AcDb::kForWrite);
    if (!beam)
        return 0;
    beam->SetAttach(wallId);
    return 1;
}
