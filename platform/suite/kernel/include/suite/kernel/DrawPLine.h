#pragma once
// The suite's drawn input: the user gives points on the command line and the drawing gets the
// polyline they make. DoLxDraw / DoDrawRec take the points (1 when enough were given; Esc or too
// few points answer 0 and add nothing); GetZxId / GetId add the polyline to the working drawing
// and give its id (0 when nothing was drawn or the drawing does not take it). Prompts: "\n 请输入
// 起点:", then "\n 请输入下一点:" until Enter; a rectangle "\n 请输入第一个角点:" and
// "\n 请输入对角点:". The prompts are the stand-in's guess: the suite shows its own.
#include <vector>

#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"

// An open polyline of two points or more. The mode and flags are kept for the caller; with
// self-intersection refused, a point whose segment would cross the line drawn so far is not
// taken and asked again.
class CDrawPLine {
public:
    CDrawPLine(int mode, int flags);
    void SetCanInterSelf(int can) { m_canInterSelf = can != 0; }
    int DoLxDraw();
    // append nonzero adds the polyline; 0 answers the id of one added before (none: 0).
    int GetZxId(AcDbObjectId& id, int append = 1);

protected:
    // Fewest points the outline needs.
    explicit CDrawPLine(unsigned minPoints);
    std::vector<AcGePoint3d> m_points;

private:
    unsigned m_minPoints = 2;
    bool m_canInterSelf = true;
    AcDbObjectId m_id;
};

// An outline of three points or more; the caller closes it.
class CDrawZx : public CDrawPLine {
public:
    CDrawZx();
};

// A closed axis-aligned rectangle from two corners.
class CDrawRec {
public:
    int DoDrawRec();
    int GetId(AcDbObjectId& id);

private:
    AcGePoint3d m_first, m_second;
    bool m_drawn = false;
};
