#pragma once
// The slab and raft-slab model work: slab bar entities, the links between bars and their slabs,
// slab grouping and geometry, and the straight and arc-edge bar builders.
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGePoint3dArray.h"
#include "cad/AcGeVector3d.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"

class AcDbDatabase;
class AcDbEntity;
class AcDbPolyline;
class CGeArea;
class CGeBorder;
class CDlgBjSetting;
class CDlgFBanJinAreaGen;

class CBanLogic {
public:
    static CBanLogic* Instance();
    // Deletes the one object; the module never calls it (it lives until the process ends).
    static void Release();

    virtual ~CBanLogic() = default;

    // Slab bar entities.
    int CreateBanJin(const AcDbPolyline& outline, int comId, AcGePoint3d& begin, AcGePoint3d& end, double bulge,
                     AcDbObjectId& newId);
    // As CreateBanJin in an outline whose bound is made already: the outline cleaned of needless
    // vertices, not a point.
    int CreateBanJinInBound(const AcDbPolyline& bound, int comId, AcGePoint3d& begin, AcGePoint3d& end,
                            double bulge, AcDbObjectId& newId);
    int CreateBanJinCircle(const AcDbPolyline& outline, int comId, const AcGePoint3d& centre, double radius,
                           AcDbObjectId& newId);
    AcGePoint3d GetDefaultBanJinPos(int kind, const AcGePoint3d& a, const AcGePoint3d& b);

    // Links between bars and their slabs (object data by model name, slot access).
    int GetIdArr(AcDbObjectId id, AcDbObjectIdArray& ids, const CString& modelName, int slot);
    int SetIdArr(AcDbObjectId id, const AcDbObjectIdArray& ids, const CString& modelName, int slot);
    int AddIdToArr(AcDbObjectId id, AcDbObjectId added, const CString& modelName, int slot);
    // The ids appended in their order, as one call of the single form each would leave them.
    int AddIdsToArr(AcDbObjectId id, const AcDbObjectIdArray& added, const CString& modelName, int slot);
    int RemoveIdsFromArr(AcDbObjectId id, const AcDbObjectIdArray& removed, const CString& modelName, int slot);
    int KeepValidEntities(AcDbObjectId id, AcDbObjectIdArray& ids);
    int GetBanOnBanJin(AcDbObjectId barId, AcDbObjectIdArray& slabIds);
    int SetBanOnBanJin(AcDbObjectId barId, const AcDbObjectIdArray& slabIds);
    int GetBanJinOnBan(AcDbObjectId slabId, AcDbObjectIdArray& barIds);
    int AddBanJinToBan(AcDbObjectId slabId, AcDbObjectId barId);
    int AddBanJinsToBan(AcDbObjectId slabId, const AcDbObjectIdArray& barIds);
    void AddBanJinToBans(const AcDbObjectIdArray& slabIds, AcDbObjectId barId);

    // Re-attachment of bars to the slabs they lie on.
    int UpdateAttachBanJin(AcDbObjectId id, const AcArray<AcDbObjectId>& hostIds);
    int UpdateAttachFSJ(AcDbObjectId id, const AcArray<AcDbObjectId>& hostIds);
    int UpdateAttachCJ(AcDbObjectId id);
    void UpdateAttachAllBanJin(AcDbDatabase* db, int raft);

    // Slab geometry and grouping.
    int GroupBanByPlane(int kind, AcDbObjectIdArray slabIds, CArray<AcDbObjectIdArray>& groups);
    int GroupBanByBG(int kind, AcDbObjectIdArray slabIds, CArray<AcDbObjectIdArray>& groups);
    int IsSamePlane(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, const AcGePoint3d& q1,
                    const AcGePoint3d& q2, const AcGePoint3d& q3);
    void IntersectWithLine(AcDbObjectId memberId, const AcDbEntity* line, AcGePoint3dArray& points);
    int GetRectByAngle(AcDbObjectId memberId, double angle, AcGePoint3dArray& corners);
    AcGePoint3d GetNeighbourPoint(const AcGePoint3dArray& points, const AcGePoint3d& pt, int next);
    void GetObjsOfComtype(int comType, AcDbObjectIdArray& ids);

    // Straight bars, and bars along an arc edge.
    int BuildSLGJ(int comId, AcDbObjectId hostId, AcGePoint3d& pt, int ptGiven, AcGeVector3d& dir,
                  AcDbObjectId& newId);
    // BuildSLGJ along each direction in turn, the host read and its bar bound made once for all.
    void BuildSLGJ_EachDir(int comId, AcDbObjectId hostId, AcGePoint3d& pt, int ptGiven,
                           std::vector<AcGeVector3d>& dirs, std::vector<AcDbObjectId>& newIds);
    int BuildSLGJ_MultiBan(int comId, AcArray<AcDbObjectId> slabIds, AcGePoint3d& pt, int ptGiven,
                           AcGeVector3d& dir, AcDbObjectId& newId, int showMessage);
    int BuildArcSLGJ(AcDbObjectId slabId, AcGePoint3d& pt, int ptGiven, CGeBorder edge, AcDbObjectId& newId);
    int BuildArcSLGJ_MultiBan(AcArray<AcDbObjectId>& slabIds, AcGePoint3d& pt, int ptGiven, CGeBorder edge,
                              AcDbObjectId& newId);

    // Radial bars: the radial record "FSJinOfGjModel" and flag of a bar drawn free (mode 0) or
    // along an arc edge (mode 1), and the radial-bar entity at a corner.
    int SetFSJXData(AcDbObjectId barId, int mode, const AcGePoint3d& centre, double radius,
                    const AcGePoint3d& edgePoint);
    // The load's status; outputs the record lacks stay as the caller set them.
    int GetFSJXData(AcDbObjectId barId, int& mode, AcGePoint3d& centre, double& radius, AcGePoint3d& edgePoint);
    void SetFSJ(AcDbObjectId barId, int flag);
    // Nonzero when the host is a slab the slab operation takes (0 for a raft slab, bar made).
    int CreateCornerFSJ(const CGeBorder& border, int count, AcDbObjectId hostId, double angle, AcDbObjectId& newId);

    // Chairs, one per slab over its outline; U-shaped raft edge bars.
    int CreateCJBy(int comId, AcDbObjectId hostId, const AcGePoint3d& pt, AcDbObjectId& newId);
    int CreateFBCJBy(int comId, AcDbObjectId hostId, const AcGePoint3d& pt, AcDbObjectId& newId);
    int CreateCJ(AcDbObjectId hostId, const AcGePoint3d& pt, AcDbObjectId& newId);
    int CreateFBCJ(AcDbObjectId hostId, const AcGePoint3d& pt, AcDbObjectId& newId);
    int CreateCJOnBans(const AcArray<AcDbObjectId>& hostIds, AcArray<AcDbObjectId>& newIds);
    int CreateFBCJOnBans(const AcArray<AcDbObjectId>& hostIds, AcArray<AcDbObjectId>& newIds);
    int GetInnerPoint(const CGeArea& area, AcGePoint3d& pt);
    int CreateUXFBJ(const CGeBorder& border, AcDbObjectId& newId);

    // Rebar areas: the area entity over the slabs (raft slabs) under the outline, with the bars
    // and the chair of the settings; 1 when the area was made, whatever bars followed.
    int CreateBanJinArea(AcDbObjectId outlineId, CDlgBjSetting& settings, AcArray<AcDbObjectId>& newIds);
    int CreateFBanJinArea(AcDbObjectId outlineId, CDlgFBanJinAreaGen& settings, AcArray<AcDbObjectId>& newIds);

    // Combining: pairs of the selected bars merge in order, each absorbed bar erased and
    // dropped from the list; the result message is shown, and the first bar left goes to kept
    // when anything merged. Merging one pair: 1 (the caller erases the second), else 0 and the
    // cause (1 to 6, 0 another).
    int CombineBanJin(AcDbObjectIdArray& selected, AcDbObjectIdArray& kept);
    int CombineTwoBanJin(AcDbObjectId first, AcDbObjectId second, int& cause);
    // Copying: a clone of each bar, then per drop a new bar in the member of the kind found at
    // each clone's shifted middle; 1 when every clone found one.
    void CloneBanJin(const AcDbObjectIdArray& bars, AcDbObjectIdArray& clones);
    int CopyBanJin(int kind, const AcDbObjectIdArray& clones, const AcGeVector3d& offset, AcDbObjectIdArray& newIds);

    // Zone views: every slab (raft slab) coloured by how the bars of the kind lie on it along
    // the direction (1 X, 2 Y, 3 both); the bars of the list whose region repeats the slab's;
    // the layer colour back on every object of the key.
    int CheckBanJinZone(int comType, int dirc);
    void KeepBanJinOnBan(AcDbObjectId slabId, AcDbObjectIdArray& bars);
    void RestoreBanColor(int key);

    int UpdateZZSteelWidth(const AcArray<AcDbObjectId>& ids, int flags);
    int UpdateZZSteelWidthBy(const AcArray<AcDbObjectId>& ids, int flags, const AcArray<AcDbObjectId>& relatedIds);
    int UpdateKBFJWidth(const AcArray<AcDbObjectId>& ids, int flags);
    int UpdateKBFJWidthBy(const AcArray<AcDbObjectId>& ids, int flags, const AcArray<AcDbObjectId>& relatedIds);
    // The carrying member of a support bar (of a cross-slab bar's end) among the member borders:
    // 1 with its border copied into found, else 0.
    int FindZZSteelSupport(AcDbObjectId barId, const AcGePoint3d& pt, const CGeBorder& axis,
                           const CArray<CGeBorder>& members, CGeBorder& found);
    int FindKBFJSupport(AcDbObjectId barId, const AcGePoint3d& pt, const CGeBorder& edge,
                        const CArray<CGeBorder>& members, CGeBorder& found);
    // The move from pt onto the member's near face (code 1), centre line (2) or far face (other)
    // along dir: 1 with offset set, else 0 with offset untouched.
    int GetZZAxisOffset(AcDbObjectId memberId, const AcGePoint3d& pt, const AcGeVector3d& dir, int code,
                        AcGeVector3d& offset);
    // A slab bar's chord, turned a quarter turn about its middle when turn is set: 1, else 0.
    int GetBanJinLineBorder(AcDbObjectId barId, int turn, CGeBorder& border);

    // Support bars and floor-board bands with the current component along a drawn polyline (no
    // equal test) or on picked walls, beams and slab edges (equal bars dropped): RTERROR without
    // a current component, else RTNORM.
    int BuildZZJAlongPline(AcDbObjectId polyline);
    int BuildLCBDAlongPline(AcDbObjectId polyline);
    int BuildZZJOnWalls(AcArray<AcDbObjectId>& entities);
    int BuildZZJOnBeams(AcArray<AcDbObjectId>& entities);
    int BuildZZJOnEdges(AcArray<AcDbObjectId>& entities);
    int BuildLCBDOnEdges(AcArray<AcDbObjectId>& entities);

private:
    CBanLogic() = default;
    // The common steps of the arc-edge builders over an outline; slabs are the bar's hosts, cut
    // as entities unless cutOutline is set.
    int BuildZZJOn(AcArray<AcDbObjectId>& entities, int dropEqual);
    int BuildLCBDOn(AcArray<AcDbObjectId>& entities, int dropEqual);
    // The member borders of the width refresh: beams first, then walls, half width as tag 1.
    void GetMemberBorders(const AcArray<AcDbObjectId>& memberIds, const AcArray<int>& beamTypes,
                          CArray<CGeBorder>& borders);
    int FindSupport(AcDbObjectId barId, int slabType, int raftType, const AcGePoint3d& pt, const CGeBorder& along,
                    const CArray<CGeBorder>& members, CGeBorder& found);
    int BuildArcSLGJ_Outline(const AcDbPolyline& outline, const AcDbObjectIdArray& slabs, int cutOutline,
                             AcGePoint3d& pt, int ptGiven, CGeBorder edge, AcDbObjectId& newId);
    static CBanLogic* m_pInstance;
};
