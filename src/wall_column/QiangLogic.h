#pragma once
// The wall model work.
#include "cad/AcArray.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGePoint3dArray.h"

class AcDbCurve;

class AcDbObjectId;
class CGeBorder;
class CQTJJZZ;
template <class TYPE, class ARG_TYPE>
class CArray;

class CQiangLogic {
public:
    static CQiangLogic* Instance();

    virtual ~CQiangLogic() = default;

    // Support kind of a member by its component type: 0 column, 1 constructional column, 2 wall,
    // -1 anything else.
    int GetZZKind(AcDbObjectId id);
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
    static CQiangLogic* m_pInstance;
};

// Sorts the points, and the ids beside them, by their parameter on the curve. 0 when a point
// does not lie on it; both lists are then left as they were.
int SortPointsAlongCurve(AcGePoint3dArray& pts, AcArray<AcDbObjectId>& ids, const AcDbCurve& curve);
