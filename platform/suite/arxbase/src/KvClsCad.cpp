#include "suite/arxbase/KvClsCad.h"

#include "cad/AcAxDocLock.h"

namespace KvCls::cad {

namespace {
int activeRightButtonGuards = 0;
}

CDocLock::CDocLock() : lock_(std::make_unique<AcAxDocLock>()) {}
CDocLock::CDocLock(AcDbDatabase* db) : lock_(std::make_unique<AcAxDocLock>(db)) {}
CDocLock::~CDocLock() = default;
Acad::ErrorStatus CDocLock::lockStatus() const { return lock_->lockStatus(); }

CRightBtForComplete::CRightBtForComplete() { ++activeRightButtonGuards; }
CRightBtForComplete::~CRightBtForComplete() { --activeRightButtonGuards; }
int CRightBtForComplete::HasClickRightBt() const { return 0; }
int CRightBtForComplete::ActiveCount() { return activeRightButtonGuards; }

} // namespace KvCls::cad
