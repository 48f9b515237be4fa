#include "beam/data/ChangeRelativeImp.h"

#include "cad/AcDbObjectId.h"
#include "common/NotBuilt.h"

ChangeRelativeImp* ChangeRelativeImp::Instance()
{
    static ChangeRelativeImp* theInstance = new ChangeRelativeImp;
    return theInstance;
}

int ChangeRelativeImp::ChangeRelative(AcDbObjectId /*zzId*/, int /*kuaIndex*/, const CString& /*fieldName*/,
                                      const CString& /*value*/, int /*mode*/)
{
    TESSAREL_NOT_BUILT();
}

int ChangeRelativeImp::ChangeRelative(AcDbObjectId /*zzId*/, int /*kuaIndex*/, CParms& /*parms*/, int /*mode*/)
{
    TESSAREL_NOT_BUILT();
}
