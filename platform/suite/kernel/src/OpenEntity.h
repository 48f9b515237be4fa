#pragma once
// An object of class T (or derived) opened for the length of a scope; null when the id does not
// open or opens as another class.
#include "cad/AcDbObject.h"

namespace tessarel::suite::kernel {

template <class T>
class OpenEntity {
public:
    OpenEntity(AcDbObjectId id, AcDb::OpenMode mode)
    {
        if (acdbOpenObject(m_object, id, mode) != Acad::eOk)
            m_object = nullptr;
    }
    ~OpenEntity()
    {
        if (m_object)
            m_object->close();
    }
    OpenEntity(const OpenEntity&) = delete;
    OpenEntity& operator=(const OpenEntity&) = delete;

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};

} // namespace tessarel::suite::kernel
