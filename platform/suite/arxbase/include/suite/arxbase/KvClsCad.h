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
// The scripted editor has no right button: a right click is written as an Enter line, so an
// entity pick since the watcher started that took an empty line counts as the right button.
class CRightBtForComplete {
public:
    CRightBtForComplete();
    ~CRightBtForComplete();
    CRightBtForComplete(const CRightBtForComplete&) = delete;
    CRightBtForComplete& operator=(const CRightBtForComplete&) = delete;
    // 1 when the last entity pick, made while this watcher lives, ended with a right click.
    int HasClickRightBt() const;
    static int ActiveCount();

private:
    unsigned picksAtStart_;
};

} // namespace KvCls::cad
