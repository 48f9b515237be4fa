#pragma once
// What the edits of a support object's spans read of it first.
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGePoint3dArray.h"

namespace LiangLogicKua {

struct KuaLine {
    AcGePoint3d begin;
    AcGePoint3d end;
    double bulge = 0.0;
};

// The span's line; 0 when the support object cannot be read, and after the message
// "界面更新失败!" when it has no such span.
int ReadKuaLine(AcDbObjectId zzId, int kua, KuaLine& line);

// The number of spans; 0 when the support object cannot be read.
int ReadKuaCount(AcDbObjectId zzId, int& count);

// The support points; 0 when the support object cannot be read.
int ReadZZPoints(AcDbObjectId zzId, AcGePoint3dArray& pts);

} // namespace LiangLogicKua
