#pragma once
// The typed scoped open: opens an object through the suite's open guard, accepts it only when it
// is of class T or derived from it, and closes whatever it opened when the scope ends (also on
// an exception). The typed pointer lives in the caller's variable.
#include "cad/AcDbObject.h"
#include "cad/AcRxClass.h"
#include "suite/arxbase/KvAcDbOpenAction.h"

template <class T>
class TKvAcDbOpenAcTion {
public:
    TKvAcDbOpenAcTion() = default;
    virtual ~TKvAcDbOpenAcTion() { m_guard.CloseAction(); }
    TKvAcDbOpenAcTion(const TKvAcDbOpenAcTion&) = delete;
    TKvAcDbOpenAcTion& operator=(const TKvAcDbOpenAcTion&) = delete;

    // Closes what is open, then opens id. eOk with object set; the open's own failure or
    // eNotThatKindOfClass with object left as it was (and nothing open). The source is a name
    // (CString) or text that outlives the guard (a literal), as the guard takes it.
    template <class Source>
    Acad::ErrorStatus Open(T*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                           const Source& sourceFile, int sourceLine)
    {
        m_guard.CloseAction();
        AcDbObject* opened = nullptr;
        const Acad::ErrorStatus es = m_guard.OpenObject(opened, id, mode, openErased, sourceFile, sourceLine);
        if (es != Acad::eOk)
            return es;
        const AcRxClass* cls = opened ? opened->isA() : nullptr;
        if (!cls || !cls->isDerivedFrom(T::desc())) {
            m_guard.CloseAction();
            return Acad::eNotThatKindOfClass;
        }
        object = static_cast<T*>(opened);
        return Acad::eOk;
    }

    // Lets go of the object before the scope ends; nothing open: nothing happens.
    void Close() { m_guard.CloseAction(); }

private:
    CKvAcDbOpenAction m_guard;
};
