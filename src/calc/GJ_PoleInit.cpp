#include "calc/GJ_PoleInit.h"

#include "common/NotBuilt.h"

int CGJ_PoleInit::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& /*id*/, CGJ_EntParm* /*parm*/,
                           CComputeData* /*computeData*/)
{
    TESSAREL_NOT_BUILT();
}

int CGJ_WallInit::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& /*id*/, CGJ_EntParm* /*parm*/,
                           CComputeData* /*computeData*/)
{
    TESSAREL_NOT_BUILT();
}

int CGJ_QTJJInit::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& /*id*/, CGJ_EntParm* /*parm*/,
                           CComputeData* /*computeData*/)
{
    TESSAREL_NOT_BUILT();
}

int CGJ_MkqInit::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& /*id*/, CGJ_EntParm* /*parm*/,
                          CComputeData* /*computeData*/)
{
    TESSAREL_NOT_BUILT();
}

int CGJ_DwhInit::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& /*id*/, CGJ_EntParm* /*parm*/,
                          CComputeData* /*computeData*/)
{
    TESSAREL_NOT_BUILT();
}
