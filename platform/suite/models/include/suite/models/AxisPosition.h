#pragma once
// The axis-grid model's placing of members: the grid of the axis lines, and the position of a
// member in it as the text of the grid lines it lies between.
//
// Rule of our own (the suite's is its own): an axis line running along Y is a numbered line
// ("1", "2", ... by X), one running along X a lettered line ("A", "B", ... "Z", "AA", ... by Y);
// slanted lines are left out. A member is placed by its axis ends (a line member) or the middle
// of its extents (anything else): in each direction the last line at or before its lowest coordinate
// and the first at or after its highest, within 1; "1-2" for two lines, "1" for one. The text
// is the numbered part, "/", the lettered part ("1-2/A-B").
#include <memory>
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "mfc/CArray.h"
#include "mfc/Arrays.h"
#include "mfc/CString.h"

class AcDbDatabase;

// The name of a grid line by the rule above: the index-th numbered line ("1", "2", ...) or
// lettered line ("A", ... "Z", "AA", ...), counted from 0 in ascending order.
CString AxisLineName(bool numbered, int index);

class CAxisPosition {
public:
    // The lines a member lies between: first and last numbered line, first and last lettered
    // line, each from 0; -1 where there is none.
    struct PosInfo {
        int i1 = -1;
        int i2 = -1;
        int i3 = -1;
        int i4 = -1;
    };

    static CAxisPosition* Instance();
    static void Release();

    // Rebuilds the grid from the axis lines of the working drawing (CAxisExport), or from the
    // given lines; answers the number of lines in the grid.
    int RegetAllAxis();
    int RegetAllAxis(AcDbDatabase* db, const AcDbObjectIdArray& axisLines);

    // The position inside the grid; empty (info untouched) when the member lies beyond the
    // grid in a direction or cannot be read.
    CString GetGJAxisPos(const AcDbObjectId& id, PosInfo& info) const;
    CString GetGJAxisPos(const AcDbObjectId& id) const;
    // The nearest numbered and lettered line to the member's middle ("1/A"); empty without a
    // grid or for a member that cannot be read.
    CString GetObjAxisPos(const AcDbObjectId& id) const;

    // The middle of the grid (between its outermost lines of each direction): 1 with it; 0,
    // mid untouched, when a direction has no line.
    int CalMidPt(AcGePoint3d& mid) const;
    // The position that spans the given ones (those with all four lines set), with its text:
    // 1 when one at least was set; 0, info and text untouched, otherwise. The texts are not read.
    int CombinePos(const CArray<PosInfo>& infos, const CStringArray& texts, PosInfo& info, CString& text) const;

private:
    std::vector<double> m_xs; // numbered lines, ascending
    std::vector<double> m_ys; // lettered lines, ascending
};
