#pragma once
// The suite's drag of drawing objects from a base point. The scripted editor shows no drag: the
// target is the next point answer, with a rubber band from the base; the objects stay where
// they are (the caller builds what the drop means).
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "mfc/CString.h"

class CKvDrag {
public:
    // RTNORM with the target for a point; any other answer (Enter, Esc, a keyword) ends the drag
    // and is returned, target untouched.
    static int DbObjDragGen(const AcDbObjectIdArray& ids, const AcGePoint3d& base, AcGePoint3d& target,
                            const CString& prompt = L"\n 请输入目标点:");
};
