#include "ops/LiangZZOp.h"

#include "common/NotBuilt.h"

CLiangZZOp* CLiangZZOp::Instance() { TESSAREL_NOT_BUILT(); }
void CLiangZZOp::Release() { TESSAREL_NOT_BUILT(); }
