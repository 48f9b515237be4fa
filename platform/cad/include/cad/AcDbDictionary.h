#pragma once
// A dictionary of database objects by name (keys compare without regard to case), in the order
// entries were set. A dictionary owns its entries: an object set into it is added to the
// database with the dictionary as owner. Erased entries are hidden until un-erased.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cad/AcDbObject.h"
#include "cad/DictionaryKey.h"

class AcDbDictionaryIterator;
namespace tessarel::cad {
struct DictionaryNameIndex;
}

class AcDbDictionary : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbDictionary);
    AcDbDictionary();
    ~AcDbDictionary() override;

    Acad::ErrorStatus getAt(const ACHAR* key, AcDbObject*& entry, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getAt(const ACHAR* key, AcDbObjectId& entryId) const;
    // The same for a reader that reaches the dictionary without an open (ObjectAccess::readable):
    // the suite's record readers, which read records by the thousand.
    Acad::ErrorStatus idAt(const ACHAR* key, AcDbObjectId& entryId) const;
    // The key of an entry; a copy allocated with new[] (free with acutDelString).
    Acad::ErrorStatus nameAt(AcDbObjectId entryId, ACHAR*& key) const;
    bool has(const ACHAR* key) const;
    bool has(AcDbObjectId entryId) const;
    int numEntries() const;

    // Sets the entry; the dictionary must be open for write and in a database. An object in no
    // database is added to the dictionary's (and stays open for write: the caller closes it); the
    // object a replaced key held is erased.
    Acad::ErrorStatus setAt(const ACHAR* key, AcDbObject* newValue, AcDbObjectId& retObjId);
    // As setAt, but a key a live entry holds is refused (eDuplicateKey, nothing changed): what
    // has() then setAt() do, with the key looked up once.
    Acad::ErrorStatus setAtIfFree(const ACHAR* key, AcDbObject* newValue, AcDbObjectId& retObjId);
    // Takes the entry out (the object stays, ownerless); eKeyNotFound when there is none.
    Acad::ErrorStatus remove(const ACHAR* key);
    Acad::ErrorStatus remove(const ACHAR* key, AcDbObjectId& returnId);
    Acad::ErrorStatus remove(AcDbObjectId objId);
    Acad::ErrorStatus setName(const ACHAR* oldName, const ACHAR* newName);

    // The caller deletes the iterator.
    AcDbDictionaryIterator* newIterator() const;

    // Whether the entries count as hard references (kept by a partial save); no other effect here.
    bool isTreatElementsAsHard() const { return treatAsHard_; }
    void setTreatElementsAsHard(bool doIt);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

    using Entry = std::pair<tessarel::cad::DictionaryKey, AcDbObjectId>;
    // Every entry in order, erased ones included.
    const std::vector<Entry>& entries() const { return entries_; }

private:
    int indexOf(const ACHAR* key, bool includeErased) const;
    Acad::ErrorStatus put(const ACHAR* key, AcDbObject* newValue, AcDbObjectId& retObjId, bool replaceLive);
    void entriesChanged();

    std::vector<Entry> entries_;
    // Entry positions by upper-cased key, rebuilt on the first lookup after a change, so a
    // dictionary of many groups answers a name in constant time. Made for a large dictionary
    // only: most are an entity's own, of an entry or two, and every one would carry it.
    mutable std::unique_ptr<tessarel::cad::DictionaryNameIndex> byName_;
    bool treatAsHard_ = false;
};

// Walks the entries that are not erased, in order. It walks the entries the dictionary had when
// the iterator was made.
class AcDbDictionaryIterator {
public:
    explicit AcDbDictionaryIterator(std::vector<AcDbDictionary::Entry> entries);
    virtual ~AcDbDictionaryIterator();

    const ACHAR* name() const;
    Acad::ErrorStatus getObject(AcDbObject*& object, AcDb::OpenMode mode = AcDb::kForRead);
    AcDbObjectId objectId() const;
    bool done() const;
    bool next();
    bool setPosition(AcDbObjectId id);

private:
    void skipErased();

    std::vector<AcDbDictionary::Entry> entries_;
    std::size_t index_ = 0;
};
