// The axis positions of the members and the construction segments: built with the rebar-side
// calculation data.
#include "calc/CalParmPreparer.h"

#include "common/NotBuilt.h"

void CCalParmPreparer::BuildAxisPos(int /*floorId*/, AcDbDatabase* /*db*/, CExtraCalInfo& /*extra*/,
                                    const AcArray<AcDbObjectId>& /*ids*/)
{
    TESSAREL_NOT_BUILT();
}

void CCalParmPreparer::BuildAxisPosJoined(KvArray<CCalParmJoined*>& /*items*/) const { TESSAREL_NOT_BUILT(); }

int CCalParmPreparer::GetAxisInfoFromExData(const AcDbObjectId& /*id*/, int& /*i1*/, int& /*i2*/, int& /*i3*/,
                                            int& /*i4*/, CString& /*text*/) const
{
    TESSAREL_NOT_BUILT();
}

void CCalParmPreparer::SetSgdInfo_SL(AcDbDatabase* /*db*/) { TESSAREL_NOT_BUILT(); }
