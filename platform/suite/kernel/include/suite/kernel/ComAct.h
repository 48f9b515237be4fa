#pragma once
// Member actions of the kernel: widths, insert points, slope, support labels, group handles.
#include <map>
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbHandle.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"
#include "mfc/CString.h"

class AcDbDatabase;

namespace ComAct {

// The show style of the beam supports for a layer control mode (the second number of the layer
// information): mode 1 shows spans with their labels (3), mode 2 the labels alone (16), any
// other the spans alone (35). A guess of the stand-in: the suite fixes the table.
int GetLiangZZShowStyle(int controlMode);
// Gives every support object of db (null: the working database) the show style of its
// component's layer control mode; answers how many changed.
int ChangeLiangZZShowStyle(AcDbDatabase* db = nullptr);
// A line member's width and the part of it left of its axis: 1; 0 with width 0 (and the left
// width untouched) for anything else.
int GetWidth(AcDbObjectId id, double& width, double& leftWidth);
int GetWidth(AcDbObjectId id, double& width);
// The member's insert point (a point member's, a line member's axis middle); the origin when
// the object is no suite entity.
AcGePoint3d GetInsertPt(AcDbObjectId id);
// The member's X direction: a point member's (bars included) own, a line member's at the begin
// of its first axis border; the zero vector for anything else.
AcGeVector3d GetVectorX(AcDbObjectId id);
// Nonzero for a sloped member (its elevation record is sloped).
int IsLean(AcDbObjectId id);
// Nonzero when one of the members is a spiral slab or raft slab. A guess of the stand-in: the
// suite's slab keeps the mark as a four-point (warped) top in its elevation record
// (OdBGArea::IsLx), which the floor builder gives a slab described as spiral.
int HasLx(const AcDbObjectIdArray& ids);
// Whether the member is a wall finish of the dado kind, or of the skirting kind.
int IsQiangQun(AcDbObjectId id);
int IsTiJiao(AcDbObjectId id);
// Refreshes the centralised labels of the support objects (each refreshed with the flag and
// redrawn); answers how many were refreshed. The mode is the label setting the caller read
// (-1 none) and is passed to nothing else here.
int RefreshJZBZ(int mode, const AcDbObjectIdArray& supports, int flag);
// The same for the support objects of db whose component id is listed.
int RefreshJZBZOfComId(AcDbDatabase* db, const AcArray<int>& comIds);
// The component lists RefreshJZBZOfComId was called with, in call order (tests read it).
const std::vector<AcArray<int>>& RefreshJZBZOfComIdCalls();
// Stores the handle of the member's group on the member (its extended data); 1 when stored.
int SetGroupHandle(AcDbObjectId id, const AcDbHandle& group);
// The stored group handle: 1 with it; 0 and handle untouched when none was stored.
int GetGroupHandle(AcDbObjectId id, AcDbHandle& group);
// The layer the members of the component are drawn on: the project's layer of its component
// type, else the default (also for an unknown component).
CString GetComLayer(int comId, const CString& defaultLayer);

// The construction segments (CKvAcSGD) of db that contain each member: a member lies in a
// segment when the middle of its extents is inside the segment's outline. Candidates come from
// the drawing's R-tree. A member in at least one segment gets a new list in segments (owned by
// the caller), the segments in drawing order; answers the number of members listed.
int GetGjSGD(AcDbDatabase* db, const AcDbObjectIdArray& members,
             std::map<AcDbObjectId, AcDbObjectIdArray*>& segments);
// Puts segments in their order: by component id, then handle (the stand-in's order; the
// suite's is its own).
void SortBySgdOrder(AcDbObjectIdArray& segments);
// The beams a support object carries: the other beam members of its group, in group order
// (beams emptied first); answers their number.
int GetLiangsInZZ(AcDbObjectId support, AcDbObjectIdArray& beams);

} // namespace ComAct
