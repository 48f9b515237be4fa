// The wall, column and geometry entry points of the exported interface.
#include "export/TessarelOpExport.h"

#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "common/NotBuilt.h"
#include "suite/geometry/GeBorder.h"

NDataModelDataSet* CTessarelOpExport::GetZhuGjInfoDataSet(const AcDbObjectId& /*zhuId*/) { TESSAREL_NOT_BUILT(); }

NDataModelDataSet* CTessarelOpExport::GetQiangGjInfoDataSet(const AcDbObjectId& /*qiangId*/) { TESSAREL_NOT_BUILT(); }

int CTessarelOpExport::AnalyseQTJJZZ(CGeBorder /*border*/, const AcArray<AcDbObjectId>& /*zhuIds*/,
                                     const AcArray<AcDbObjectId>& /*qiangIds*/, CArray<CQTJJZZ, CQTJJZZ&>& /*ends*/)
{
    TESSAREL_NOT_BUILT();
}

int CTessarelOpExport::GetHW(const AcArray<AcDbObjectId>& /*slabIds*/, const AcArray<AcDbObjectId>& /*slabIds2*/,
                             CGeBorder /*border*/, const AcDbObjectId& /*liangId*/)
{
    TESSAREL_NOT_BUILT();
}

int CTessarelOpExport::GetDistPtCentToBorder(AcGePoint3d /*pt*/, const AcDbPolyline* /*outline*/, double& /*dist*/)
{
    TESSAREL_NOT_BUILT();
}
