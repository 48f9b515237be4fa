#include "ops/KcContainOp.h"

#include "common/NotBuilt.h"

CKcContainOp* CKcContainOp::Instance() { TESSAREL_NOT_BUILT(); }
void CKcContainOp::Release() { TESSAREL_NOT_BUILT(); }
