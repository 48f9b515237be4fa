#include "calc/GJ_BanJinInit.h"

#include "common/NotBuilt.h"

int CGJ_BanJinInit::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& /*id*/, CGJ_EntParm* /*parm*/,
                             CComputeData* /*computeData*/)
{
    TESSAREL_NOT_BUILT();
}

int CGJ_BanKBFJInit::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& /*id*/, CGJ_EntParm* /*parm*/,
                              CComputeData* /*computeData*/)
{
    TESSAREL_NOT_BUILT();
}

int CGJ_ChengJinIint::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& /*id*/, CGJ_EntParm* /*parm*/,
                               CComputeData* /*computeData*/)
{
    TESSAREL_NOT_BUILT();
}

int CGJ_ChengJin_FBIint::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& /*id*/, CGJ_EntParm* /*parm*/,
                                  CComputeData* /*computeData*/)
{
    TESSAREL_NOT_BUILT();
}

int CGJ_FSJInint::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& /*id*/, CGJ_EntParm* /*parm*/,
                           CComputeData* /*computeData*/)
{
    TESSAREL_NOT_BUILT();
}
