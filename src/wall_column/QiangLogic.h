#pragma once
// The wall model work.
#include "cad/AcArray.h"
#include "cad/AcGePoint3dArray.h"

class AcDbCurve;

class AcDbObjectId;
class CGeBorder;

class CQiangLogic {
public:
    static CQiangLogic* Instance();

    virtual ~CQiangLogic() = default;

    // Support kind of a member by its component type: 0 column, 1 constructional column, 2 wall,
    // -1 anything else.
    int GetZZKind(AcDbObjectId id);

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
