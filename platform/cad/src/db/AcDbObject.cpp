/*
 * Runs the life of a database object: opening and closing, erasing, reactors, extended data and
 * copying. An object is open for one writer or for several readers, tracked by writer_ and
 * readers_, with notify opens counted apart in notifiers_. An open by id finds the object, then
 * ObjectAccess::open takes the access, and closeOpen() gives it back and tells reactors of a
 * modification. Erased state and the object pointer live in the stub, which ids reach without the
 * object. An object without a stub is in no database, and for it upgrading, downgrading, closing
 * and cancelling simply succeed.
 */
#include "cad/AcDbObject.h"

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <string>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbDictionary.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AcDbObjectReactor.h"
#include "cad/AcDbSymbolTable.h"
#include "cad/AcrxAbort.h"
#include "cad/AdsRb.h"
#include "cad/ValueListFiler.h"
#include "db/AcDbStub.h"
#include "db/DatabaseState.h"
#include "db/DbInternal.h"
#include "db/ObjectContents.h"
#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

using tessarel::cad::ObjectEvent;

// The four filing members of AcDbObject are defined with the filers (src/filer), not here.
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbObject, AcRxObject)

AcDbObject::AcDbObject() = default;

AcDbObject::~AcDbObject()
{
    if (stub_) {
        // Only the database deletes its objects; a stray delete leaves the id without an object.
        tessarel::diag::write("AcDbObject: " + tessarel::cad::describe(this) +
                              " deleted while in a database; its id no longer opens");
        // The stub stays behind for ids that still refer to it, so it must not keep a pointer to
        // the freed object.
        stub_->object = nullptr;
        stub_->erased = true;
        tessarel::cad::symbolsChanged();
    }
    // The object owns its extended data chain.
    acutRelRb(xdata_);
}

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId ownerId)
{
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    owner_ = ownerId;
    return Acad::eOk;
}

void AcDbObject::getAcDbHandle(AcDbHandle& handle) const { handle = this->handle(); }

bool AcDbObject::isUndoing() const { return stub_ && stub_->database && stub_->database->isUndoing(); }

void AcDbObject::abortNotOpen(const wchar_t* mode) const
{
    // describe() gives UTF-8 while the abort message is wide text, hence the conversion.
    acrx_abort(L"%ls is not open for %ls", tessarel::fromUtf8(tessarel::cad::describe(this)).c_str(), mode);
}

void AcDbObject::assertNotifyEnabled() const
{
    // A write open also satisfies this check, so a writer needs no separate notify open.
    if (!isNotifyEnabled() && !isWriteEnabled())
        acrx_abort(L"%ls is not open for notify", tessarel::fromUtf8(tessarel::cad::describe(this)).c_str());
}

Acad::ErrorStatus AcDbObject::upgradeOpen()
{
    if (!stub_)
        return Acad::eOk;
    // The writer is tested before the readers because an object open for write normally has a
    // reader count of 0, and would otherwise answer eNotOpenForRead.
    if (writer_)
        return Acad::eWasOpenForWrite;
    if (readers_ == 0)
        return Acad::eNotOpenForRead;
    if (readers_ > 1)
        return Acad::eHadMultipleReaders;
    // The caller's own read is given up first, because openForWrite() refuses an object with any
    // reader. If the write open fails, the read is put back, so the caller still holds what it
    // had.
    readers_ = 0;
    Acad::ErrorStatus es = tessarel::cad::ObjectAccess::open(this, AcDb::kForWrite);
    if (es != Acad::eOk)
        readers_ = 1;
    return es;
}

Acad::ErrorStatus AcDbObject::downgradeOpen()
{
    if (!stub_)
        return Acad::eOk;
    if (!writer_)
        return Acad::eNotOpenForWrite;
    readers_ = 1; // read access stays while the close notifications run
    // Worked out before the flags are cleared below. Creation and erasing have notices of their
    // own, and a positive ownModifiedNotices_ means the object is already inside its modified
    // notification.
    bool notifyModified = !newInThisOpen_ && !erasedInThisOpen_ && ownModifiedNotices_ == 0;
    writer_ = false;
    newInThisOpen_ = erasedInThisOpen_ = false;
    if (tessarel::diag::verbose())
        tessarel::cad::traceStep("downgradeOpen ", this);
    if (notifyModified)
        tessarel::cad::notify<ObjectEvent::Modified>(this);
    return Acad::eOk;
}

// The guess of this stand-in for a close without an open: an object in no database is left as it
// is (its creator deletes it), a closed database object answers eInvalidOpenState.
Acad::ErrorStatus AcDbObject::closeOpen()
{
    if (!stub_)
        return Acad::eOk;
    if (writer_) {
        // Appending and erasing notified already; any other write open tells of the modification.
        bool notifyModified = !newInThisOpen_ && !erasedInThisOpen_;
        // Write access ends before any reactor is called, and the flags are cleared only after
        // notifyModified was taken from them.
        writer_ = false;
        newInThisOpen_ = erasedInThisOpen_ = false;
        if (tessarel::diag::verbose())
            tessarel::cad::traceStep("close write ", this);
        if (ownModifiedNotices_ > 0) {
            // A reactor upgraded the object inside its own modified notification: the close
            // gives back the read the notification holds, and tells no one again.
            ++readers_;
            return Acad::eOk;
        }
        if (notifyModified) {
            // Reactors are told while the object can still be read, as the CAD program tells
            // them: a reader may open it, a writer may not.
            tessarel::cad::ObjectAccess::notifyModified(this);
        }
        return Acad::eOk;
    }
    // Reads are given back before notify opens. With two readers and one notifier, the first two
    // closes release the readers, the third the notifier, and a fourth answers eInvalidOpenState.
    if (readers_ > 0) {
        --readers_;
        if (tessarel::diag::verbose())
            tessarel::cad::traceStep("close read ", this);
        return Acad::eOk;
    }
    if (notifiers_ > 0) {
        --notifiers_;
        return Acad::eOk;
    }
    return Acad::eInvalidOpenState;
}

// Ends a write open without the modified notifications; transient reactors hear cancelled. The
// changes made in the open stay: the stand-in keeps no copy to roll back to (its guess: callers
// cancel when they decide not to change the object, before changing it).
Acad::ErrorStatus AcDbObject::cancel()
{
    if (!stub_)
        return Acad::eOk;
    // Only a write open has something to cancel; other opens are simply closed.
    if (!writer_)
        return close();
    // Reactors are called after write access has ended, so one of them may open the object again.
    writer_ = false;
    newInThisOpen_ = erasedInThisOpen_ = false;
    if (tessarel::diag::verbose())
        tessarel::cad::traceStep("cancel ", this);
    // A copy: a reactor may remove itself when told.
    const std::vector<AcDbObjectReactor*> told = tessarel::cad::ObjectAccess::transientReactors(this);
    for (AcDbObjectReactor* r : told)
        r->cancelled(this);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::erase(bool erasing)
{
    if (!stub_)
        return Acad::eNotInDatabase;
    if (!writer_)
        return Acad::eNotOpenForWrite;
    // Asking for the state the object already has is an error and notifies no one.
    if (stub_->erased == erasing)
        return erasing ? Acad::eWasErased : Acad::eWasNotErased;
    // The flag is set before the notification, so reactors that look at the id see the new state.
    // Passing false brings the object back by the same path.
    stub_->erased = erasing;
    // Only symbol table records affect lookups by name, so other objects skip this.
    if (isKindOf(AcDbSymbolTableRecord::desc()))
        tessarel::cad::symbolsChanged();
    // Makes the later close or downgrade leave out the modified notification, since the erased one
    // is sent here.
    erasedInThisOpen_ = true;
    if (tessarel::diag::verbose())
        tessarel::cad::traceStep(erasing ? "erase " : "unerase ", this);
    tessarel::cad::notify<ObjectEvent::Erased>(this, erasing);
    return Acad::eOk;
}

AcDbObject::Reactors& AcDbObject::reactors() const
{
    // The lists are created on first use, so objects without reactors carry only an empty pointer.
    if (!reactors_)
        reactors_ = std::make_unique<Reactors>();
    return *reactors_;
}

const AcDbObjectIdArray AcDbObject::kNoReactorIds;

void AcDbObject::addReactor(AcDbObjectReactor* reactor) const
{
    if (!reactor)
        return;
    std::vector<AcDbObjectReactor*>& transient = reactors().transient;
    // A reactor is listed once, however often it is added. The object keeps the bare pointer and
    // does not own it, so a reactor must be removed before it is destroyed.
    if (std::find(transient.begin(), transient.end(), reactor) == transient.end()) {
        transient.push_back(reactor);
        tessarel::cad::reactorListsChanged();
    }
}

void AcDbObject::removeReactor(AcDbObjectReactor* reactor) const
{
    if (!reactors_)
        return;
    std::vector<AcDbObjectReactor*>& transient = reactors_->transient;
    // A reactor that is not in the list leaves it unchanged.
    transient.erase(std::remove(transient.begin(), transient.end(), reactor), transient.end());
    tessarel::cad::reactorListsChanged();
}

void AcDbObject::addPersistentReactor(AcDbObjectId reactorId)
{
    assertWriteEnabled();
    // The tests come before reactors(), so a null or repeated id does not create the lists.
    if (!reactorId.isNull() && !persistentReactorIds().contains(reactorId))
        reactors().persistent.append(reactorId);
}

Acad::ErrorStatus AcDbObject::removePersistentReactor(AcDbObjectId reactorId)
{
    assertWriteEnabled();
    // An id that is not linked is no error, and no lists are created just to remove from them.
    if (reactors_)
        reactors_->persistent.remove(reactorId);
    return Acad::eOk;
}

bool AcDbObject::hasPersistentReactor(AcDbObjectId reactorId) const
{
    return persistentReactorIds().contains(reactorId);
}

Acad::ErrorStatus AcDbObject::createExtensionDictionary()
{
    if (!stub_)
        return Acad::eNotInDatabase;
    if (!writer_)
        return Acad::eNotOpenForWrite;
    // An object has at most one extension dictionary; a second request fails and keeps the first.
    if (extensionDictionary_.isValid())
        return Acad::eAlreadyInDb;
    auto* dictionary = new AcDbDictionary;
    AcDbObjectId id;
    Acad::ErrorStatus es = tessarel::cad::addToDatabase(stub_->database, dictionary, objectId(), id);
    // Until it has been added, the dictionary belongs to this method, which must delete it on
    // failure.
    if (es != Acad::eOk) {
        delete dictionary;
        return es;
    }
    // The new dictionary comes back open, so it is closed here; callers reach it afterwards
    // through the id.
    dictionary->close();
    extensionDictionary_ = id;
    return Acad::eOk;
}

// Extended data ----------------------------------------------------------------------------------

namespace {

bool sameName(const ACHAR* a, const ACHAR* b)
{
    // A null name matches nothing, not even another null.
    if (!a || !b)
        return false;
    for (; *a && *b; ++a, ++b)
        if (std::towupper(static_cast<wint_t>(*a)) != std::towupper(static_cast<wint_t>(*b)))
            return false;
    // The loop stops at the first terminator, so names match only if both end there: "ACA" against
    // "ACAD" compares the terminator with D and fails.
    return *a == *b;
}

// The chain cut into application groups (each a copy starting with its 1001 item).
std::vector<resbuf*> splitGroups(const resbuf* chain)
{
    // A chain of types 1001, 1000, 1001, 1070 gives two groups of two items each. The caller owns
    // the copies.
    std::vector<resbuf*> groups;
    resbuf* tail = nullptr;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        // Items ahead of the first 1001 belong to no application and are dropped. This also
        // guarantees that tail is set when an item is linked to it below.
        if (rb->restype != 1001 && groups.empty())
            continue;
        resbuf* item = acutNewRb(rb->restype);
        item->resval = rb->resval;
        // The plain assignment copied the source's pointers. They are cleared before the setters
        // run, so the copy gets its own buffer and the source's is left alone.
        if (tessarel::cad::rbHoldsString(rb->restype)) {
            item->resval.rstring = nullptr;
            tessarel::cad::setRbString(item, rb->resval.rstring);
        } else if (tessarel::cad::rbHoldsBinary(rb->restype)) {
            item->resval.rbinary = {0, nullptr};
            tessarel::cad::setRbBinary(item, rb->resval.rbinary.buf, rb->resval.rbinary.clen);
        }
        if (rb->restype == 1001) {
            groups.push_back(item);
        } else {
            tail->rbnext = item;
        }
        tail = item;
    }
    return groups;
}

// Links the groups into one chain without copying, so ownership passes to the chain. Null slots,
// left by removed groups, are skipped, and no groups at all give null.
resbuf* joinGroups(const std::vector<resbuf*>& groups)
{
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (resbuf* g : groups) {
        if (!g)
            continue;
        if (tail)
            tail->rbnext = g;
        else
            head = g;
        // Walks to the last item of the group, where the next group is attached.
        for (tail = g; tail->rbnext; tail = tail->rbnext) {
        }
    }
    return head;
}

} // namespace

resbuf* AcDbObject::xData(const ACHAR* regappName) const
{
    // No name asks for the whole chain. In both cases the caller gets a copy of its own to
    // release.
    if (!regappName)
        return tessarel::cad::copyRbChain(xdata_);
    std::vector<resbuf*> groups = splitGroups(xdata_);
    resbuf* found = nullptr;
    for (resbuf*& g : groups) {
        if (!found && sameName(g->resval.rstring, regappName)) {
            found = g;
            // Emptying the slot keeps the found group out of the release loop below.
            g = nullptr;
        }
    }
    for (resbuf* g : groups)
        acutRelRb(g);
    return found;
}

Acad::ErrorStatus AcDbObject::setXData(const resbuf* xdata)
{
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    // The chain must open with an application name, so the groups cut from it cover every item.
    if (!xdata || xdata->restype != 1001 || !xdata->resval.rstring)
        return Acad::eInvalidInput;
    std::vector<resbuf*> incoming = splitGroups(xdata);
    if (AcDbDatabase* db = database()) {
        bool registered = true;
        // All names are checked before the stored data is touched: one unregistered application
        // refuses the whole call. An object in no database has no table to check against and skips
        // this.
        for (resbuf* g : incoming)
            registered = registered && !tessarel::cad::findRecord(db->regAppTableId(), g->resval.rstring).isNull();
        if (!registered) {
            for (resbuf* g : incoming)
                acutRelRb(g);
            return Acad::eRegappIdNotFound;
        }
    }
    // Changes are made on a copy of the stored groups; the old chain stays whole until the new one
    // is ready to replace it.
    std::vector<resbuf*> current = splitGroups(xdata_);
    for (resbuf* g : incoming) {
        // Slots emptied by an earlier removal in this call are null and have to be passed over.
        auto same = std::find_if(current.begin(), current.end(),
                                 [g](resbuf* c) { return c && sameName(c->resval.rstring, g->resval.rstring); });
        // A group consisting of its 1001 item alone asks for that application's data to be
        // removed. With A and B stored, passing a bare A and a filled C leaves B and C.
        bool removeOnly = g->rbnext == nullptr;
        if (same != current.end()) {
            acutRelRb(*same);
            *same = removeOnly ? nullptr : g;
        } else if (!removeOnly) {
            current.push_back(g);
        }
        // A group with data now belongs to current; a bare one was only a request and is released
        // here.
        if (removeOnly)
            acutRelRb(g);
    }
    acutRelRb(xdata_);
    xdata_ = joinGroups(current);
    xdataChanged_ = true;
    return Acad::eOk;
}

// Copies ----------------------------------------------------------------------------------------

AcRxObject* AcDbObject::clone() const
{
    AcRxObject* copy = AcRxObject::clone();
    // The copy is nobody's: the extension dictionary stays with the original.
    if (auto* object = AcDbObject::cast(copy))
        object->extensionDictionary_.setNull();
    return copy;
}

Acad::ErrorStatus AcDbObject::copyFrom(const AcRxObject* other)
{
    const AcDbObject* source = AcDbObject::cast(other);
    // The classes must be identical, not merely related, because one object's filed fields are
    // read back by the other in the same order.
    if (!source || source->isA() != isA())
        return Acad::eNotThatKindOfClass;
    // The contents travel through a filer: the source writes its fields and this object reads
    // them, so what is copied is what the class files.
    return tessarel::cad::ObjectAccess::copyFiledPart(
        this, source, [](const AcDbObject* from, AcDbDwgFiler* filer) { return from->dwgOutFields(filer); },
        [](AcDbObject* to, AcDbDwgFiler* filer) { return to->dwgInFields(filer); });
}

// Opening ---------------------------------------------------------------------------------------

// Here, beside the opens that call it, so that a read, the most frequent open, is made in place.
Acad::ErrorStatus tessarel::cad::ObjectAccess::open(AcDbObject* object, AcDb::OpenMode mode)
{
    switch (mode) {
    case AcDb::kForRead:
        if (object->writer_)
            return Acad::eWasOpenForWrite;
        // Any number of readers may share the object, and each needs its own close.
        ++object->readers_;
        if (tessarel::diag::verbose())
            traceStep("open read ", object);
        return Acad::eOk;
    case AcDb::kForWrite:
        return openForWrite(object);
    case AcDb::kForNotify:
        // A notify open is granted beside readers or a writer; it is only counted.
        ++object->notifiers_;
        return Acad::eOk;
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus tessarel::cad::ObjectAccess::openForWrite(AcDbObject* object)
{
    // One writer and no reader beside it: readers see a stable object.
    if (object->writer_)
        return Acad::eWasOpenForWrite;
    // Even the caller's own read blocks the write open, which is why upgradeOpen() drops it first.
    if (object->readers_ > 0)
        return Acad::eWasOpenForRead;
    object->writer_ = true;
    // Both flags describe the current write open only, so they start false each time.
    object->newInThisOpen_ = object->erasedInThisOpen_ = false;
    // Recorded before reactors are called and before the caller gets the object, so that undo sees
    // it as it was before this open's changes.
    if (UndoGroup* group = claimingGroup(object->stub_))
        recordWriteOpen(*group, object);
    if (tessarel::diag::verbose())
        traceStep("open write ", object);
    notify<ObjectEvent::OpenedForModify>(object);
    return Acad::eOk;
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased)
{
    // A null class means that no particular class is required.
    return acdbOpenAcDbObject(obj, id, mode, openErased, nullptr);
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                     const AcRxClass* cls)
{
    // The result goes to a local first, so on failure the caller's pointer keeps its old value.
    AcDbObject* object = nullptr;
    Acad::ErrorStatus es = tessarel::cad::objectToOpen(id, openErased, cls, object);
    // Access is taken only after the lookup has accepted the id, so a refused id changes no open
    // counts.
    if (es == Acad::eOk)
        es = tessarel::cad::ObjectAccess::open(object, mode);
    if (es == Acad::eOk)
        obj = object;
    return es;
}
