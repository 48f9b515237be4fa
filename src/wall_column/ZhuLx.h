#pragma once
// Column types and what applying one does to a column: the type kept by the column library, a
// colour by type, and "#" marks on the bars of its stored parameters that the type makes
// corner or side bars.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

class CStringArray;
class NDataModelDataSet;

enum ZhuLx_T : int {
    ZhuLx_ZhongZhu = 0, // middle column
    ZhuLx_JiaoZhu = 1,  // corner column
    ZhuLx_BianZhuB = 2, // edge column on its B side
    ZhuLx_BianZhuH = 3, // edge column on its H side
};

// SetZhuLxOfId for every id, all processed even after a failure; 1 when every one gave 1.
int SetZhuLxOfIds(const AcArray<AcDbObjectId>& ids, int type);
// The type, the colour and the marks, each step run whatever the others gave; 1 when all did.
int SetZhuLxOfId(const AcDbObjectId& id, int type);
// Colour index 256 (by layer) for a middle column or an unknown type, 3 for a corner column,
// 231 for an edge column; 0 when the column cannot be opened for write.
int SetZhuLxColor(const AcDbObjectId& id, int type);
// Marks the type's bars among the column's stored parameters and writes them back; 1 also when
// the column keeps no valid parameters, 0 when they cannot be read or written.
int MarkZhuSideParms(const AcDbObjectId& id, int type);
// Puts "#" in front of the (left-trimmed) non-empty values of the parameters to mark that hold
// none yet, and takes every "#" out of those to unmark; names compare without regard to case.
int MarkParmValues(NDataModelDataSet* dataSet, const CStringArray& marked, const CStringArray& unmarked);
// KvPole::SetManualSzZhuLx for every id; 1 when every one gave 1.
int SetManualZhuLxOfIds(const AcArray<AcDbObjectId>& ids, int manual);
