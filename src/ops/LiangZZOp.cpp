#include "ops/LiangZZOp.h"

#include "common/NotBuilt.h"

CLiangZZOp* CLiangZZOp::Instance() { TESSAREL_NOT_BUILT(); }
void CLiangZZOp::Release() { TESSAREL_NOT_BUILT(); }
int CLiangZZOp::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CLiangZZOp::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CLiangZZOp::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }
int CLiangZZOp::GetComId(AcDbObjectId, int&) { TESSAREL_NOT_BUILT(); }
int CLiangZZOp::SetComId(AcDbObjectId, int) { TESSAREL_NOT_BUILT(); }
int CLiangZZOp::UpdateByGjFlex(AcDbObjectId, const AcGePoint2d&, double, int) { TESSAREL_NOT_BUILT(); }
int CLiangZZOp::SetUseDefaultBG(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CLiangZZOp::UpDateFromDbImp(const AcDbObjectIdArray&, int) { TESSAREL_NOT_BUILT(); }
int CLiangZZOp::MirrorEntImp(AcDbObjectId, const AcGeMatrix3d&) { TESSAREL_NOT_BUILT(); }
