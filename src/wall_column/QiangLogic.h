#pragma once
// The wall model work.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGePoint3dArray.h"

class AcDbCurve;

class AcGeVector3d;
class CGeBorder;
class CString;
class CQTJJZZ;
template <class TYPE, class ARG_TYPE>
class CArray;

class CQiangLogic {
public:
    // One picked masonry wall with its elevation span.
    struct BG_Obj {
        double lower = 0.0;
        double upper = 0.0;
        AcDbObjectId id;
    };
    // An elevation span shared by several masonry walls.
    struct BGRange {
        double lower = 0.0;
        double upper = 0.0;
        AcArray<AcDbObjectId> ids;
    };

    static CQiangLogic* Instance();

    virtual ~CQiangLogic() = default;

    // Placement of masonry-wall reinforcement. At a point and at columns the piece's course is
    // formed and nothing is created; along masonry walls a piece is created at every support they
    // meet, and new pieces that repeat existing ones are erased again. All answer RTNORM.
    int CreateQTJJ_Pt(int comId, const AcGePoint3d& pt, const AcGeVector3d& dir);
    int CreateQTJJ_Zhu(const AcArray<AcDbObjectId>& zhuIds);
    int CreateQTJJ_Cross(const AcArray<AcDbObjectId>& qiangIds, AcArray<AcDbObjectId>& newIds);
    // The pieces of the masonry walls of one elevation span at the columns and concrete walls.
    int CreateQTJJOfRange(const AcArray<AcDbObjectId>& qiangIds, const AcArray<AcDbObjectId>& zhuIds,
                          const AcArray<AcDbObjectId>& tqiangIds, AcArray<AcDbObjectId>& newIds);
    // How far the two neighbouring ends reach into the clear span between them ("S_qsrcd" at
    // columns and concrete walls, "S_gsrcd" at constructional columns, neither beyond the span),
    // and whether the two reaches meet. Answers 1.
    int CalcSRCD(CGeBorder line, const CString& qsrcd, const CString& gsrcd, CQTJJZZ& first, CQTJJZZ& second,
                 int& met);
    // One piece of the current drawing; 1 when appended.
    int CreateQTJJEnt(int comId, int kind, const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                      double width, double left, double right, const CString& wallHdl, AcDbObjectId& newId);
    // Two pieces on one level and one wall, running the same way or the opposite way.
    int IsSameQTJJ(AcDbObjectId first, AcDbObjectId second);
    // The concrete walls and the columns of the current drawing.
    int GetTQiangIds(AcArray<AcDbObjectId>& ids);
    int GetZhuIds(AcArray<AcDbObjectId>& ids);
    // Groups the walls by equal elevation spans, in the order of each span's first wall.
    void GroupByBGRange(const AcArray<BG_Obj>& objs, AcArray<BGRange>& ranges);
    // The span equal to the wall's; -1 when none is.
    int FindBGRange(const AcArray<BGRange>& ranges, const BG_Obj& obj);

    // Coupling beams of the current component over openings, one per segment of each opening's
    // centre outline; concealed beams along the joined centre lines of shear walls. Both answer
    // RTNORM; a segment shorter than 1 or a beam the drawing refuses is left out.
    int CreateLianLiangOnDwh(const AcArray<AcDbObjectId>& dwhIds, AcArray<AcDbObjectId>& newIds);
    int CreateAnLiang(const AcArray<AcDbObjectId>& qiangIds, AcArray<AcDbObjectId>& newIds);
    // The section of a beam component: width (left as given for the section kinds without one),
    // height, and the part of the width left of the axis. 0 at the first attribute or outline
    // that is missing, the values written so far kept.
    int GetLiangSection(int comId, double& width, double& height, double& leftWidth);
    // One beam of the component in the current drawing; 1 when appended.
    int CreateLianLiangEnt(int comId, const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                           AcDbObjectId& newId);
    int CreateAnLiangEnt(int comId, const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                         double wallWidth, AcDbObjectId& newId);

    // Support kind of a member by its component type: 0 column, 1 constructional column, 2 wall,
    // -1 anything else.
    int GetZZKind(AcDbObjectId id);
    static int ZZKindOfComType(int comType);
    // The ends of one masonry-wall line, in order along it: the columns and concrete walls that
    // support it at an overlapping elevation (supports closer than 100 counted once), with a
    // free end at either end of the line that no support reaches. Appended to ends; 1 when a
    // support was found.
    int AnalyseQTJJZZ(CGeBorder line, const AcArray<AcDbObjectId>& zhuIds, const AcArray<AcDbObjectId>& qiangIds,
                      CArray<CQTJJZZ, CQTJJZZ&>& ends);
    // Where the support meets the line: the line's end inside the support's outline, else the
    // crossing with a wall's centre line or the point nearest a column's insert point. 0 when
    // both ends lie inside or nothing meets.
    int GetZZPointOnLine(CGeBorder line, AcDbObjectId id, AcGePoint3d& pt);
    // The first end's exit from its support's outline and the second end's entry into its own,
    // along the line; a free end keeps its points. 0 when a support's outline does not cross it.
    int SetZZCrossPoints(CGeBorder line, CQTJJZZ& first, CQTJJZZ& second);

    // Binds the given masonry-wall reinforcement pieces whose wall handle is empty or names no
    // masonry wall to the walls inside their bound.
    void AdaptQTJJWall(const AcArray<AcDbObjectId>& qtjjIds);
    // Shares the walls among a group of pieces: both sorted by length, paired in order; pieces
    // beyond the last wall take the shortest one.
    int MatchQTJJWall(const AcArray<AcDbObjectId>& qtjjIds, const AcArray<AcDbObjectId>& wallIds);
    // Keeps the piece's wall when it runs along the piece within half its width; otherwise moves
    // the piece to the first fitting masonry wall among the candidates.
    void AttachQTJJWall(AcDbObjectId qtjjId, const AcArray<AcDbObjectId>& wallIds);

private:
    CQiangLogic() = default;
};

// Sorts the points, and the ids beside them, by their parameter on the curve. 0 when a point
// does not lie on it; both lists are then left as they were.
int SortPointsAlongCurve(AcGePoint3dArray& pts, AcArray<AcDbObjectId>& ids, const AcDbCurve& curve);
