#pragma once
// Cross-floor members: a beam drawn in a cross-floor container (CKvAcKcEntContainer) belongs to
// the container's floor, whose levels differ from those of the drawing it is drawn in.
class AcDbObjectId;

namespace KcPubFun {

// True for a beam attached to a cross-floor container: this stand-in's guess of how the suite
// marks the container's sub-beams.
bool IsKcSubLiang(const AcDbObjectId& id);
// The height of the run's floor above the member's own floor (mm, from the floors' base
// elevations) into offset; 0 and offset 0 when either floor is unknown. The member's lowest and
// highest elevation are what the suite's rule reads besides; this stand-in does not need them.
int GetKckjGDC(int floorId, int memberFloorId, double lowest, double highest, double& offset);

} // namespace KcPubFun
