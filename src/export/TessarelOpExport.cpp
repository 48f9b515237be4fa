#include "export/TessarelOpExport.h"

#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "common/NotBuilt.h"
#include "suite/geometry/GeBorder.h"

int CTessarelOpExport::GetLKInforation(AcDbObjectId& /*liangId*/, AcArray<AcGePoint3d>& /*points*/,
                                       AcArray<double>& /*bulges*/, int& /*headXT*/, int& /*tailXT*/, int& /*isJCL*/)
{
    TESSAREL_NOT_BUILT();
}

int CTessarelOpExport::AnalyseQTJJZZ(CGeBorder /*border*/, const AcArray<AcDbObjectId>& /*zhuIds*/,
                                     const AcArray<AcDbObjectId>& /*qiangIds*/, CArray<CQTJJZZ, CQTJJZZ&>& /*ends*/)
{
    TESSAREL_NOT_BUILT();
}
