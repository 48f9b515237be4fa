#pragma once
// Scope guards of the suite around the editor, and the layer record.
#include <memory>

#include "cad/AcadErrorStatus.h"
#include "suite/project/GjLayerParam.h" // KvCls::cad::LayerParam_T, declared with the rebar layer record

class AcAxDocLock;
class AcDbDatabase;

namespace KvCls::cad {

// Holds the lock of the current document (or of the document showing db) for its scope.
class CDocLock {
public:
    CDocLock();
    explicit CDocLock(AcDbDatabase* db);
    ~CDocLock();
    CDocLock(const CDocLock&) = delete;
    CDocLock& operator=(const CDocLock&) = delete;
    // eOk while locked; eNotApplicable without a document.
    Acad::ErrorStatus lockStatus() const;

private:
    std::unique_ptr<AcAxDocLock> lock_;
};

// While it lives, a right click ends the running input as Enter does (the prompt answers RTNONE).
// The scripted editor has no right button: a right click is written as an Enter line, so no
// input ever ends by a right click of its own and HasClickRightBt answers 0.
class CRightBtForComplete {
public:
    CRightBtForComplete();
    ~CRightBtForComplete();
    CRightBtForComplete(const CRightBtForComplete&) = delete;
    CRightBtForComplete& operator=(const CRightBtForComplete&) = delete;
    // 1 when the last input ended with a right click, else 0.
    int HasClickRightBt() const;
    static int ActiveCount();
};

} // namespace KvCls::cad
