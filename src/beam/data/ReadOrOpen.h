#pragma once
// A read of an object that calls nothing meanwhile that opens or writes objects: the object as
// an open for read would give it, read in place without the open and its close. Where that open
// would fail, the guard opens it as before, so the failure is answered (and traced) as the open
// answers it; the guard then holds what it opened until its scope ends.
#include "cad/AcDbObjectAccess.h"
#include "common/KvAcDbOpenAction.h"

template <class T, class Source>
const T* ReadOrOpen(AcDbObjectId id, TKvAcDbOpenAcTion<T>& open, const Source& sourceFile, int sourceLine)
{
    const AcDbObject* object = nullptr;
    if (tessarel::cad::ObjectAccess::readable(id, T::desc(), object) == Acad::eOk)
        return static_cast<const T*>(object);
    T* opened = nullptr;
    return open.Open(opened, id, AcDb::kForRead, false, sourceFile, sourceLine) == Acad::eOk ? opened : nullptr;
}
