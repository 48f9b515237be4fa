// Slab inputs over edges, arcs, centres and corners, and the slab-edge pick.
#include "slab/BanHIM.h"

#include "common/NotBuilt.h"
#include "suite/geometry/GeBorder.h"

int CBanHIM::SelectBanEdges(int /*kind*/, AcDbObjectIdArray& /*picked*/, AcDbObjectIdArray& /*copies*/)
{
    TESSAREL_NOT_BUILT();
}

int CBanHIM::GetBanAndParallelEdge(int /*kind*/, const CString& /*prompt*/, AcArray<AcDbObjectId>& /*slabs*/,
                                   AcGePoint3d& /*point*/, CGeBorder& /*edge*/)
{
    TESSAREL_NOT_BUILT();
}

int CBanHIM::GetBanAndArcEdge(int /*kind*/, const CString& /*prompt*/, AcArray<AcDbObjectId>& /*slabs*/,
                              AcGePoint3d& /*point*/, AcGePoint3d& /*centre*/, double& /*radius*/, CGeBorder& /*edge*/)
{
    TESSAREL_NOT_BUILT();
}

int CBanHIM::GetBanCenterRadius(int /*kind*/, const CString& /*prompt*/, AcArray<AcDbObjectId>& /*slabs*/,
                                AcGePoint3d& /*point*/, AcGePoint3d& /*centre*/, double& /*radius*/)
{
    TESSAREL_NOT_BUILT();
}

int CBanHIM::GetCornerFSJInput(int /*kind*/, CGeBorder& /*line*/, AcDbObjectId& /*slab*/, int& /*count*/,
                               double& /*angle*/)
{
    TESSAREL_NOT_BUILT();
}
