#include "suite/arxbase/KvDrag.h"

#include "suite/arxbase/KvFunCad.h"

int CKvDrag::DbObjDragGen(const AcDbObjectIdArray& /*ids*/, const AcGePoint3d& base, AcGePoint3d& target,
                          const CString& prompt)
{
    return KvFun::cad::KvAcedGetPoint(base, prompt, target);
}
