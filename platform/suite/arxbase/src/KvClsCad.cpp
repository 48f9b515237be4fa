#include "suite/arxbase/KvClsCad.h"

#include "cad/AcAxDocLock.h"
#include "cad/AcedInput.h"

namespace KvCls::cad {

namespace {
int activeRightButtonGuards = 0;
}

CDocLock::CDocLock() : lock_(std::make_unique<AcAxDocLock>()) {}
CDocLock::CDocLock(AcDbDatabase* db) : lock_(std::make_unique<AcAxDocLock>(db)) {}
CDocLock::~CDocLock() = default;
Acad::ErrorStatus CDocLock::lockStatus() const { return lock_->lockStatus(); }

CRightBtForComplete::CRightBtForComplete() : picksAtStart_(tessarel::cad::entSelCount()) { ++activeRightButtonGuards; }
CRightBtForComplete::~CRightBtForComplete() { --activeRightButtonGuards; }
int CRightBtForComplete::HasClickRightBt() const
{
    return tessarel::cad::entSelCount() != picksAtStart_ && tessarel::cad::lastEntSelWasEnter();
}
int CRightBtForComplete::ActiveCount() { return activeRightButtonGuards; }

} // namespace KvCls::cad
