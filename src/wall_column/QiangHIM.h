#pragma once
// The prompts, selections and picks of the wall commands. Each answers an interaction status
// (RTNORM when accepted) except DrawLianLiang, which answers 1 or 0.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

class AcGePoint3d;
class AcGeVector3d;

class CQiangHIM {
public:
    static CQiangHIM* Instance();

    virtual ~CQiangHIM() = default;

    // Coupling beams of the current component drawn with the jig; 1 with the beams after the
    // user ended the drawing, 0 when cancelled or the component cannot be drawn.
    int DrawLianLiang(AcArray<AcDbObjectId>& ids);
    int SelectDwh(AcArray<AcDbObjectId>& ids);
    // Shear walls (303, 302, 308), and masonry walls (305, 304).
    int SelectJLQ(AcArray<AcDbObjectId>& ids);
    int SelectQTQ(AcArray<AcDbObjectId>& ids);
    // One point; the direction is (1, 0, 0) on RTNORM.
    int GetInsertPoint(AcGePoint3d& pt, AcGeVector3d& dir);
    int SelectZhu(AcArray<AcDbObjectId>& ids);

private:
    CQiangHIM() = default;
};
