/*
 * Decides purely by entity class what belongs to the container operation, takes its selection
 * filter from that same class, and turns down every component type it is asked about.
 */
#include "ops/KcContainOp.h"

#include "common/OperationKeys.h"
#include "ops/OpLifecycle.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcSteelBarEnt.h"

TESSAREL_OP_LIFECYCLE(CKcContainOp, EOp_KcContain)

int CKcContainOp::IsMyEnt(AcDbObjectId id) { return KvFun::ent::IsKindOf(id, GetMyEntClass()); }

const AcRxClass* CKcContainOp::GetMyEntClass() { return CKvAcKcEntContainer::desc(); }

int CKcContainOp::IsMyComType(int) { return 0; }

int CKcContainOp::GetSelFilter(resbuf*& filter) { return CKvAcKcEntContainer::GetFilterForKcEntContainer(filter); }
