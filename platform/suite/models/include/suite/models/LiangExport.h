#pragma once
// The beam model: what the suite's beam module offers other modules over beam pieces
// (CKvAcLiang) by id. Elevations are top elevations in mm, at a piece's start and end.
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3dArray.h"
#include "mfc/CArray.h"
#include "suite/geometry/GeBorder.h"

class AcDbDatabase;
class CString;

class CLiangExport {
public:
    // Beam-type flags kept by the model (CKvAcLiang::GetLiangType).
    enum { kArch = 4, kVarying = 8, kZStart = 0x20, kZEnd = 0x40 };
    // Cantilever bits of GetXTInfo.
    enum { kXTHead = 1, kXTTail = 2 };
    static constexpr const wchar_t* kGroupPrefix = L"VEXA_LIANG_";

    // The piece's component id; -1 when the id is no beam.
    static int GetComId(AcDbObjectId id);

    // Elevations: the piece's own line elevation, or its top elevation at both ends when it has
    // none. Nonzero when the id is a beam.
    static int GetBG(AcDbObjectId id, double& start, double& end);
    static int SetBG(AcDbObjectId id, double start, double end);
    // The piece's elevation kind with its start and end elevations: 0 when the piece gives its
    // elevation at its two ends, 1 when it gives one per vertex. A guess of the stand-in: the
    // kind follows the kind of the piece's elevation record. Nonzero when the id is a beam.
    static int GetLiangBGType(AcDbObjectId id, int& kind, double& start, double& end);
    static int GetDingBG(AcDbObjectId id, double& start, double& end);

    static double GetWidth(AcDbObjectId id);      // 0 when no beam
    static double GetHeight(AcDbObjectId id);     // 0 when no beam
    static double GetLiangLength(AcDbObjectId id); // along the axis, arcs exact; 0 when no beam

    static int GetLiangType(AcDbObjectId id); // flags; 0 when no beam
    // Arch height of an arch beam (its rise above its ends' tops); 0 for any other or no beam.
    static double GetGG(AcDbObjectId id);
    static int RemoveLiangType(AcDbObjectId id, int flags);

    // Records the wall the beam lies in as its host (CKvAcEntity::SetAttach); nonzero when the
    // id is a beam.
    static int SetSuitQiang_QL(AcDbObjectId beamId, AcDbObjectId wallId);

    // Section of every listed piece; differs: 1 when it is not the component's own section.
    static int SetJM(const AcDbObjectIdArray& ids, double width, double height, int differs);

    // Cantilever ends: kind bits (kXTHead at the start, kXTTail at the end), per end its
    // cantilever length and end height. Answers the kind; -1 when the id is no beam.
    static int GetXTInfo(AcDbObjectId id, int& kind, double& headValue, double& headEndHeight,
                         double& tailValue, double& tailEndHeight);
    static int SetLeftXT(AcDbObjectId id, double endHeight, double length);
    static int SetRightXT(AcDbObjectId id, double endHeight, double length);
    static int UnLeftXT(AcDbObjectId id);
    static int UnRightXT(AcDbObjectId id);

    // Sloped pieces: elevations that differ at the two ends, or a sloped-span flag at either.
    static int HaveZLiang(const AcDbObjectIdArray& ids);
    static int IsLZLiang(AcDbObjectId id);
    static int IsRZLiang(AcDbObjectId id);
    static int SetZLiang(AcDbObjectId id, double startBG, double endBG, int startFlag, int endFlag);

    // Breaks the piece at the points (ends do not cut): the piece keeps the first part and new
    // pieces of the same kind take the others, in order from its start. Every piece keeps the
    // component and section; elevations are interpolated by length, cantilever ends and
    // sloped-span flags stay at the outer ends, and every piece gets a copy of all the haunch
    // records (the caller trims them); new pieces join the piece's groups. pieces gets every
    // part, the piece first. Nonzero when it was broken.
    static int BreakLiang(AcDbObjectId id, const AcGePoint3dArray& pts, AcDbObjectIdArray& pieces);
    // The same; pieceAxes gets each piece's axis as the break left it, the piece its attached
    // object, in the order of pieces.
    static int BreakLiang(AcDbObjectId id, const AcGePoint3dArray& pts, AcDbObjectIdArray& pieces,
                          std::vector<CGeBorder>& pieceAxes);
    // Joins, as long as any two can: live pieces of one component and kind, of the same section
    // (LiangSameJM), touching end to end on one track with no fold (JoinLiang mode 3). combined
    // gets the live pieces that stand for the given ones afterwards, in their order; ids no
    // longer live are skipped. Absorbed pieces are erased.
    static int CombineLiang(AcDbObjectIdArray ids, AcDbObjectIdArray& combined);
    // The same; pieceAxes gets each combined piece's axis as the combine left it, the piece its
    // attached object, in the order of combined; empty when one of them is not a beam piece.
    // flat, when given, with the axes: whether HaveZLiang of the combined pieces is 0.
    static int CombineLiang(AcDbObjectIdArray ids, AcDbObjectIdArray& combined, std::vector<CGeBorder>& pieceAxes,
                            bool* flat = nullptr);
    // Joins b into a when they touch end to end on one track: mode bit 1 asks the same section,
    // bit 2 the same direction. a takes the outer ends' geometry, elevations, cantilevers and
    // flags, and b's haunch records merged into its own by column; b is erased. Nonzero with
    // joined = a on success.
    static int JoinLiang(AcDbObjectId a, AcDbObjectId b, int mode, AcDbObjectId& joined);
    static int LiangSameJM(AcDbObjectId a, AcDbObjectId b);
    // Same track: collinear straight pieces, or arcs of one circle.
    static int LiangSameAngle(AcDbObjectId a, AcDbObjectId b);
    // 1 when the elevation profile folds or jumps where the two touch; 0 otherwise (also when
    // they do not touch).
    static int LiangZDian(AcDbObjectId a, AcDbObjectId b);

    // Turns each border's attached piece to run as the border does; flag becomes 1 when any had
    // to be turned. 0 when a border carries no beam.
    static int MatchBorder2Liang(const CArray<CGeBorder, const CGeBorder&>& borders, int& flag);

    // Groups the objects into one beam group: into the given group when it is one, else a new
    // group named by CreateGroupName (group gets it). The objects leave the other beam groups
    // they were in; a group left empty is erased. Nonzero on success.
    static int GroupLiang(const AcDbObjectIdArray& ids, AcDbObjectId& group);
    static int GroupLiang(const AcDbObjectIdArray& ids);
    // A group name not taken in db: the prefix, then the member's handle (and "_<n>" when taken).
    static int CreateGroupName(AcDbDatabase* db, AcDbObjectId member, CString& name);
};
