#pragma once
// An object opened for the length of a scope (closed when the scope ends), for this library's
// own short reads and writes.
#include "cad/AcDbObject.h"

namespace tessarel::arxbase {

template <class T>
class OpenedObject {
public:
    OpenedObject(AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false)
    {
        AcDbObject* object = nullptr;
        status_ = acdbOpenAcDbObject(object, id, mode, openErased, T::desc());
        if (status_ == Acad::eOk)
            object_ = static_cast<T*>(object);
    }
    // Takes over an object the caller opened.
    explicit OpenedObject(T* opened) : object_(opened), status_(opened ? Acad::eOk : Acad::eNullObjectPointer) {}
    ~OpenedObject()
    {
        if (object_)
            object_->close();
    }
    OpenedObject(const OpenedObject&) = delete;
    OpenedObject& operator=(const OpenedObject&) = delete;

    explicit operator bool() const { return object_ != nullptr; }
    T* operator->() const { return object_; }
    T* get() const { return object_; }
    Acad::ErrorStatus status() const { return status_; }

private:
    T* object_ = nullptr;
    Acad::ErrorStatus status_;
};

} // namespace tessarel::arxbase
