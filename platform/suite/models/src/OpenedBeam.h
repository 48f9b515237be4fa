#pragma once
// A piece opened for the length of a scope; closed (changes kept) when the scope ends.
#include "cad/AcDbObject.h"

namespace tessarel::suite::models {

template <class T> class Opened {
public:
    Opened(AcDbObjectId id, AcDb::OpenMode mode)
    {
        // A read asks the open for the class, so an object of another is never opened. A write
        // keeps the open and close of any object: its close tells the reactors of a change.
        if (mode == AcDb::kForRead) {
            AcDbObject* object = nullptr;
            if (acdbOpenAcDbObject(object, id, mode, false, T::desc()) == Acad::eOk)
                m_object = static_cast<T*>(object);
            return;
        }
        AcDbObject* object = nullptr;
        if (acdbOpenAcDbObject(object, id, mode) != Acad::eOk)
            return;
        m_object = T::cast(object);
        if (!m_object)
            object->close();
    }
    ~Opened() { close(); }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;

    explicit operator bool() const { return m_object != nullptr; }
    T* operator->() const { return m_object; }
    T* get() const { return m_object; }
    void close()
    {
        if (m_object)
            m_object->close();
        m_object = nullptr;
    }

private:
    T* m_object = nullptr;
};

} // namespace tessarel::suite::models
