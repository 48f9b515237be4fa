#include "ops/KcContainOp.h"

#include "common/NotBuilt.h"

CKcContainOp* CKcContainOp::Instance() { TESSAREL_NOT_BUILT(); }
void CKcContainOp::Release() { TESSAREL_NOT_BUILT(); }
int CKcContainOp::IsMyEnt(AcDbObjectId) { TESSAREL_NOT_BUILT(); }
int CKcContainOp::IsMyComType(int) { TESSAREL_NOT_BUILT(); }
int CKcContainOp::GetSelFilter(resbuf*&) { TESSAREL_NOT_BUILT(); }
