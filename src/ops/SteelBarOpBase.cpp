#include "ops/SteelBarOpBase.h"

#include "common/NotBuilt.h"

int CSteelBarOpBase::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase::GetBoundary(AcDbObjectId, AcGePoint3dArray&, AcGeDoubleArray&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase::SetUseDefaultBG(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase::UpDateFromDbImp(AcDbObjectId, int) { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase::UpdateAttachImp(const AcDbObjectIdArray&, const AcDbObjectIdArray&) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_DiaoJin* CSteelBarOpBase_DiaoJin::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_DiaoJin::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_DiaoJin::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_DiaoJin::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_DiaoJin::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_DiaoJin::UpDateFromDbImp(AcDbObjectId, int) { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_DiaoJin::UpdateAttachImp(const AcDbObjectIdArray&, const AcDbObjectIdArray&) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_ZJGJ* CSteelBarOpBase_ZJGJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_ZJGJ::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_ZJGJ::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_ZJGJ::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_ZJGJ::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_ZJGJ::ValideOperateImp(const AcDbObjectIdArray&, AcDbObjectIdArray&) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_DiJin* CSteelBarOpBase_DiJin::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_DiJin::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_DiJin::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_DiJin::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_DiJin::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_MJ* CSteelBarOpBase_MJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_MJ::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_MJ::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_MJ::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_MJ::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_KBFJ* CSteelBarOpBase_KBFJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_KBFJ::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_KBFJ::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_KBFJ::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_KBFJ::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_KBFJ::UpDateFromDbImp(const AcDbObjectIdArray&, int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_KBFJ::UpDateGeoFromRelativeImp(const AcDbObjectIdArray&, int, const AcDbObjectIdArray&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_KBFJ::GetTipInfoImp(AcDbObjectId, CString&, CString&, CString&, CString&) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_SCSX* CSteelBarOpBase_SCSX::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_SCSX::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_SCSX::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_SCSX::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_SCSX::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_WDJ* CSteelBarOpBase_WDJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_WDJ::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_WDJ::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_WDJ::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_WDJ::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_ZZJ* CSteelBarOpBase_ZZJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_ZZJ::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_ZZJ::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_ZZJ::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_ZZJ::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_ZZJ::UpDateFromDbImp(const AcDbObjectIdArray&, int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_ZZJ::UpDateGeoFromRelativeImp(const AcDbObjectIdArray&, int, const AcDbObjectIdArray&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_ZZJ::GetTipInfoImp(AcDbObjectId, CString&, CString&, CString&, CString&) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_LCBD* CSteelBarOpBase_LCBD::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_LCBD::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_LCBD::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_LCBD::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_LCBD::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_LCBD::UpDateFromDbImp(AcDbObjectId, int) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_CJ* CSteelBarOpBase_CJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_CJ::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_CJ::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_CJ::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_CJ::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_CJ::GetBoundary(AcDbObjectId, AcGePoint3dArray&, AcGeDoubleArray&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_CJ::UpDateFromDbImp(AcDbObjectId, int) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_FSJ* CSteelBarOpBase_FSJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_FSJ::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FSJ::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FSJ::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FSJ::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FSJ::GetBoundary(AcDbObjectId, AcGePoint3dArray&, AcGeDoubleArray&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FSJ::UpDateFromDbImp(AcDbObjectId, int) { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_FSJ::UpdateAttachImp(const AcDbObjectIdArray&, const AcDbObjectIdArray&) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_FBDJ* CSteelBarOpBase_FBDJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_FBDJ::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBDJ::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBDJ::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBDJ::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_FBMJ* CSteelBarOpBase_FBMJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_FBMJ::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBMJ::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBMJ::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBMJ::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_FBZCJ* CSteelBarOpBase_FBZCJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_FBZCJ::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBZCJ::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBZCJ::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBZCJ::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_FBKBFJ* CSteelBarOpBase_FBKBFJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_FBKBFJ::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBKBFJ::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBKBFJ::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBKBFJ::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBKBFJ::UpDateFromDbImp(const AcDbObjectIdArray&, int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBKBFJ::GetTipInfoImp(AcDbObjectId, CString&, CString&, CString&, CString&) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_FBCJ* CSteelBarOpBase_FBCJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_FBCJ::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBCJ::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBCJ::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBCJ::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBCJ::GetBoundary(AcDbObjectId, AcGePoint3dArray&, AcGeDoubleArray&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBCJ::UpDateFromDbImp(AcDbObjectId, int) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_FBFSJ* CSteelBarOpBase_FBFSJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_FBFSJ::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBFSJ::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBFSJ::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBFSJ::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBFSJ::GetBoundary(AcDbObjectId, AcGePoint3dArray&, AcGeDoubleArray&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBFSJ::UpDateFromDbImp(AcDbObjectId, int) { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_FBFSJ::UpdateAttachImp(const AcDbObjectIdArray&, const AcDbObjectIdArray&) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_UXFBJ* CSteelBarOpBase_UXFBJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_UXFBJ::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_UXFBJ::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_UXFBJ::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_UXFBJ::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_UXFBJ::GetBoundary(AcDbObjectId, AcGePoint3dArray&, AcGeDoubleArray&) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_FBZZJ* CSteelBarOpBase_FBZZJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_FBZZJ::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBZZJ::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBZZJ::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBZZJ::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBZZJ::UpDateFromDbImp(const AcDbObjectIdArray&, int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBZZJ::UpDateGeoFromRelativeImp(const AcDbObjectIdArray&, int, const AcDbObjectIdArray&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBZZJ::GetTipInfoImp(AcDbObjectId, CString&, CString&, CString&, CString&) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_FBLCBD* CSteelBarOpBase_FBLCBD::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_FBLCBD::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBLCBD::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBLCBD::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBLCBD::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_FBLCBD::UpDateFromDbImp(AcDbObjectId, int) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_BJArea* CSteelBarOpBase_BJArea::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_BJArea::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_BJArea::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_BJArea::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_BJArea::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_QTJJOld* CSteelBarOpBase_QTJJOld::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_QTJJOld::Release() { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_QTJJOld::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_QTJJOld::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_QTJJOld::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_QTJJOld::UpDateFromDbImp(const AcDbObjectIdArray&, int) { TESSAREL_NOT_BUILT(); }
int CSteelBarOpBase_QTJJOld::UpDateFromDbImp(AcDbObjectId, int) { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_QTJJOld::UpdateAttachImp(const AcDbObjectIdArray&, const AcDbObjectIdArray&) { TESSAREL_NOT_BUILT(); }
