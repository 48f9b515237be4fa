#include "calc/GJ_MtjcInit.h"

#include "common/NotBuilt.h"

int CGJ_MtjcInit::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& /*id*/, CGJ_EntParm* /*parm*/,
                           CComputeData* /*computeData*/)
{
    TESSAREL_NOT_BUILT();
}

int CGJ_STJSJInit::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& /*id*/, CGJ_EntParm* /*parm*/,
                            CComputeData* /*computeData*/)
{
    TESSAREL_NOT_BUILT();
}
