#pragma once
// The base of every database object. An object belongs to its database once added (the database
// deletes it); callers hold its id and open it for the length of a use:
//  - many readers at once; one writer, and no reader while it is written: a second writer and a
//    reader while written get eWasOpenForWrite, a writer while read gets eWasOpenForRead;
//  - an erased object opens only when the open asks for erased objects (else eWasErased);
//  - closing a write open tells the object's transient reactors, then its persistent reactors
//    (opened for notify), then the database's reactors, that it was modified.
#include <memory>
#include <vector>

#include "cad/AcDb.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcRxClass.h"
#include "cad/AdsDefs.h"
#include "win32/DiagnosticLog.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbObjectReactor;
class AcDbStub;

namespace tessarel::cad {
struct ObjectAccess;
inline bool takeReadInPlace(AcDbObject* object);
}

class AcDbObject : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbObject);

    AcDbObject();
    ~AcDbObject() override;
    AcDbObject(const AcDbObject&) = delete;
    AcDbObject& operator=(const AcDbObject&) = delete;

    // Inline, as the open-state questions below: every open, close, filing and notification asks
    // them.
    AcDbObjectId objectId() const { return AcDbObjectId(stub_); }
    AcDbObjectId ownerId() const { return owner_; }
    virtual Acad::ErrorStatus setOwnerId(AcDbObjectId ownerId);
    // The database the object belongs to; null before it is added to one.
    AcDbDatabase* database() const { return stub_ ? stub_->database : nullptr; }
    void getAcDbHandle(AcDbHandle& handle) const;
    AcDbHandle handle() const { return stub_ ? stub_->handle : AcDbHandle(); }

    // Open state. close() ends the caller's open: a write open first, then a read, then a notify.
    // A write close sends the modified notifications; cancel() ends a write open without them (and
    // keeps the changes). An object in no database answers eOk and stays as it is: its creator
    // deletes it.
    Acad::ErrorStatus upgradeOpen();
    Acad::ErrorStatus downgradeOpen();
    // Inline for the close of a read, the most frequent close, when no trace is written.
    Acad::ErrorStatus close()
    {
        if (stub_ && !writer_ && readers_ > 0 && !tessarel::diag::verbose()) {
            --readers_;
            return Acad::eOk;
        }
        return closeOpen();
    }
    Acad::ErrorStatus cancel();
    // An object in no database is its creator's: readable and writable without an open.
    bool isReadEnabled() const { return !stub_ || readers_ > 0 || writer_ || notifiers_ > 0; }
    bool isWriteEnabled() const { return !stub_ || writer_; }
    bool isNotifyEnabled() const { return notifiers_ > 0; }
    // True while an undo restores this object.
    bool isUndoing() const;
    bool isErased() const { return stub_ && stub_->erased; }
    bool isNewObject() const { return newInThisOpen_; }
    // Throw tessarel::cad::AbortError (after logging) when the object is not open that way.
    void assertReadEnabled() const
    {
        if (!isReadEnabled())
            abortNotOpen(L"read");
    }
    void assertWriteEnabled(bool = true, bool = true)
    {
        if (!isWriteEnabled())
            abortNotOpen(L"write");
    }
    void assertNotifyEnabled() const;

    // Erases (true) or un-erases (false) the object; it must be open for write (un-erase: opened
    // with openErased). Tells the object's reactors erased(object, erasing) and the database's
    // objectErased(db, object, erasing) at once.
    Acad::ErrorStatus erase(bool erasing = true);

    // Transient reactors: held by pointer, not filed, told of every change while attached.
    void addReactor(AcDbObjectReactor* reactor) const;
    void removeReactor(AcDbObjectReactor* reactor) const;
    // Persistent reactors: ids of database objects that are opened for notify and told.
    virtual void addPersistentReactor(AcDbObjectId reactorId);
    virtual Acad::ErrorStatus removePersistentReactor(AcDbObjectId reactorId);
    bool hasPersistentReactor(AcDbObjectId reactorId) const;
    const AcDbObjectIdArray& persistentReactorIds() const
    {
        return reactors_ ? reactors_->persistent : kNoReactorIds;
    }

    // The extension dictionary: a dictionary owned by this object, made on demand.
    Acad::ErrorStatus createExtensionDictionary();
    AcDbObjectId extensionDictionary() const { return extensionDictionary_; }

    // Extended data: a chain of groups, each a 1001 item naming a registered application
    // followed by that application's items. xData answers a copy (the caller frees it with
    // acutRelRb) of one application's group, or of all when regappName is null; null when none.
    // setXData replaces the groups of the applications the chain names; a group of only its 1001
    // item removes that application's data. An application not registered in the database gives
    // eRegappIdNotFound (an object in no database is not checked).
    virtual resbuf* xData(const ACHAR* regappName = nullptr) const;
    virtual Acad::ErrorStatus setXData(const resbuf* xdata);
    // The stored chain itself, to read without a copy; null when there is none.
    const resbuf* xDataChain() const { return xdata_; }

    // Filing. The base versions (the object's handle, owner, reactors, extension dictionary and
    // extended data) are defined with the filers, in the drawing-file code, not here.
    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
    virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
    virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;

    // A copy without id or owner: same class, contents copied through DWG filing with a copy filer.
    AcRxObject* clone() const override;
    Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

    // Notifications received as a persistent reactor of another object.
    virtual void cancelled(const AcDbObject* /*object*/) {}
    virtual void copied(const AcDbObject* /*object*/, const AcDbObject* /*newObject*/) {}
    virtual void erased(const AcDbObject* /*object*/, bool /*erasing*/ = true) {}
    virtual void goodbye(const AcDbObject* /*object*/) {}
    virtual void openedForModify(const AcDbObject* /*object*/) {}
    virtual void modified(const AcDbObject* /*object*/) {}
    virtual void modifiedXData(const AcDbObject* /*object*/) {}
    virtual void modifyUndone(const AcDbObject* /*object*/) {}
    virtual void unappended(const AcDbObject* /*object*/) {}
    virtual void reappended(const AcDbObject* /*object*/) {}
    virtual void objectClosed(AcDbObjectId /*id*/) {}

private:
    friend struct tessarel::cad::ObjectAccess;
    friend bool tessarel::cad::takeReadInPlace(AcDbObject* object);
    friend class AcDbDatabase;

    AcDbStub* stub_ = nullptr;
    AcDbObjectId owner_;
    int readers_ = 0;
    int notifiers_ = 0;
    int ownModifiedNotices_ = 0; // depth of its own modified notification (it holds a read meanwhile)
    bool writer_ = false;
    bool newInThisOpen_ = false;   // appended during the current write open
    bool erasedInThisOpen_ = false; // erase state changed during the current write open
    bool xdataChanged_ = false;
    AcDbObjectId extensionDictionary_;
    resbuf* xdata_ = nullptr;
    // Held apart, made on the first reactor and kept: few objects have reactors, and every
    // object of a drawing would carry both lists inline.
    struct Reactors {
        AcDbObjectIdArray persistent;
        std::vector<AcDbObjectReactor*> transient;
    };
    Reactors& reactors() const;
    Acad::ErrorStatus closeOpen();
    [[noreturn, gnu::cold]] void abortNotOpen(const wchar_t* mode) const;
    static const AcDbObjectIdArray kNoReactorIds;
    mutable std::unique_ptr<Reactors> reactors_;
};

namespace tessarel::cad {

// The object an open of id finds (of class cls when given): the checks every open makes before
// the mode's own. Inline: every open of the module and every read without one comes through here,
// the stub found in place, and an object of the very class asked for needs no walk up its parents.
inline Acad::ErrorStatus objectToOpen(AcDbObjectId id, bool openErased, const AcRxClass* cls, AcDbObject*& object)
{
    AcDbStub* stub = stubOfTicket(static_cast<std::uint64_t>(id.asOldId()));
    if (!stub)
        return Acad::eNullObjectId;
    object = stub->object;
    if (!object)
        return Acad::eInvalidInput;
    if (stub->erased && !openErased)
        return Acad::eWasErased;
    if (cls) {
        const AcRxClass* objectClass = object->isA();
        if (objectClass != cls && !(objectClass && objectClass->isDerivedFrom(cls)))
            return Acad::eNotThatKindOfClass;
    }
    return Acad::eOk;
}

// The read open of an object found, made in place; false, with nothing done, when the object is
// written or the open is to be traced: the whole open then answers.
inline bool takeReadInPlace(AcDbObject* object)
{
    if (object->writer_ || diag::verbose())
        return false;
    ++object->readers_;
    return true;
}

} // namespace tessarel::cad

// Opens the object behind id. Errors: eNullObjectId for a null id, eInvalidInput for an id without
// an object (made for a handle not read yet), eWasErased for an erased object unless openErased, and the open
// state errors above. obj is set only on success.
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
// As acdbOpenAcDbObject, and the object must be of class cls or derived from it (else
// eNotThatKindOfClass, and the object stays closed).
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                     const AcRxClass* cls);

template <class T>
Acad::ErrorStatus acdbOpenObject(T*& obj, AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead,
                                 bool openErased = false)
{
    // A read, the most frequent typed open, is made in place.
    if (mode == AcDb::kForRead) {
        AcDbObject* found = nullptr;
        if (Acad::ErrorStatus es = tessarel::cad::objectToOpen(id, openErased, T::desc(), found); es != Acad::eOk)
            return es;
        if (tessarel::cad::takeReadInPlace(found)) {
            obj = static_cast<T*>(found);
            return Acad::eOk;
        }
    }
    AcDbObject* opened = nullptr;
    Acad::ErrorStatus es = acdbOpenAcDbObject(opened, id, mode, openErased, T::desc());
    if (es == Acad::eOk)
        obj = static_cast<T*>(opened);
    return es;
}
