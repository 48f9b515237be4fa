#include "cad/AcDbDictionary.h"

#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cad/AcDbFiler.h"
#include "cad/AcDbGroup.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AdsRb.h"
#include "db/AcDbStub.h"
#include "db/DbInternal.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbDictionary, AcDbObject, 0, 0, 0, DICTIONARY, ACAD)

namespace tessarel::cad {
// An upper-cased key's entries in order: the first in place, any later ones (an erased entry's
// key set again, or keys read so from a file) after it.
struct KeyEntries {
    std::size_t first;
    std::vector<std::size_t> more;
};
struct DictionaryNameIndex : std::unordered_map<std::wstring, KeyEntries> {
    void add(std::wstring key, std::size_t position)
    {
        if (auto [at, added] = try_emplace(std::move(key), KeyEntries{position, {}}); !added)
            at->second.more.push_back(position);
    }
};
} // namespace tessarel::cad

namespace {
void tellName(AcDbObject* object, const wchar_t* name)
{
    if (auto* group = AcDbGroup::cast(object))
        tessarel::cad::ObjectAccess::setGroupName(group, name); // a group knows its key
}
void tellName(AcDbObjectId id, const wchar_t* name)
{
    if (id.stub())
        tellName(id.stub()->object, name);
}
} // namespace

AcDbDictionary::AcDbDictionary() = default;
AcDbDictionary::~AcDbDictionary() = default;

void AcDbDictionary::entriesChanged()
{
    if (byName_)
        byName_->clear();
}

namespace {
// The key a name is indexed under: every character upper-cased. ASCII letters upper-case alike
// in the locales the host runs in, so only other characters ask the locale; most names are
// ASCII (group names are a prefix and a handle). Written in one pass over the name.
void foldName(const wchar_t* name, std::wstring& folded)
{
    const std::size_t length = std::wcslen(name);
    folded.resize(length);
    wchar_t* out = folded.data();
    for (std::size_t i = 0; i < length; ++i) {
        const wchar_t c = name[i];
        if (static_cast<std::uint32_t>(c) < 0x80)
            out[i] = c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - (L'a' - L'A')) : c;
        else
            out[i] = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    }
}

// Most dictionaries (an entity's own) hold a few entries: comparing them in order answers as
// the index would, without building it or case-mapping the key into a new string.
constexpr std::size_t kFew = 8;

using Entries = std::vector<AcDbDictionary::Entry>;
using NameIndex = tessarel::cad::DictionaryNameIndex;

// Where a key stands among the entries: its first entry, erased or not, and its first live one
// (-1 for none).
struct KeyPlace {
    int first = -1;
    int live = -1;
};

// The index of the entries, built when empty.
NameIndex& builtIndex(const Entries& entries, std::unique_ptr<NameIndex>& index)
{
    if (!index)
        index = std::make_unique<NameIndex>();
    NameIndex& byName = *index;
    if (byName.empty() && !entries.empty()) {
        std::wstring key;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            foldName(entries[i].first.c_str(), key);
            byName.add(key, i);
        }
    }
    return byName;
}

KeyPlace placeOf(const Entries& entries, const tessarel::cad::KeyEntries& positions)
{
    KeyPlace place;
    place.first = static_cast<int>(positions.first);
    if (!entries[positions.first].second.isErased()) {
        place.live = place.first;
        return place;
    }
    for (std::size_t i : positions.more)
        if (!entries[i].second.isErased()) {
            place.live = static_cast<int>(i);
            break;
        }
    return place;
}

KeyPlace placeIndexed(const Entries& entries, std::unique_ptr<NameIndex>& index, const std::wstring& folded)
{
    const NameIndex& byName = builtIndex(entries, index);
    auto found = byName.find(folded);
    return found == byName.end() ? KeyPlace{} : placeOf(entries, found->second);
}

int indexedAt(const Entries& entries, std::unique_ptr<NameIndex>& index, const std::wstring& folded, bool includeErased)
{
    const KeyPlace place = placeIndexed(entries, index, folded);
    return includeErased ? place.first : place.live;
}

KeyPlace placeInFew(const Entries& entries, const ACHAR* key)
{
    KeyPlace place;
    for (std::size_t i = 0; i < entries.size() && place.live < 0; ++i) {
        // A key asked as it was set matches without case mapping: records are asked so.
        const ACHAR* held = entries[i].first.c_str();
        if (std::wcscmp(held, key) != 0 && !tessarel::cad::sameSymbolName(held, key))
            continue;
        if (place.first < 0)
            place.first = static_cast<int>(i);
        if (!entries[i].second.isErased())
            place.live = static_cast<int>(i);
    }
    return place;
}
} // namespace

int AcDbDictionary::indexOf(const ACHAR* key, bool includeErased) const
{
    if (!key)
        return -1;
    if (entries_.size() <= kFew) {
        const KeyPlace place = placeInFew(entries_, key);
        return includeErased ? place.first : place.live;
    }
    // A look-up folds into a kept buffer: no string is made per question.
    thread_local std::wstring folded;
    foldName(key, folded);
    return indexedAt(entries_, byName_, folded, includeErased);
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* key, AcDbObject*& entry, AcDb::OpenMode mode) const
{
    AcDbObjectId id;
    Acad::ErrorStatus es = getAt(key, id);
    return es == Acad::eOk ? acdbOpenAcDbObject(entry, id, mode) : es;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* key, AcDbObjectId& entryId) const
{
    assertReadEnabled();
    return idAt(key, entryId);
}

Acad::ErrorStatus AcDbDictionary::idAt(const ACHAR* key, AcDbObjectId& entryId) const
{
    int i = indexOf(key, false);
    if (i < 0)
        return Acad::eKeyNotFound;
    entryId = entries_[static_cast<std::size_t>(i)].second;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId entryId, ACHAR*& key) const
{
    assertReadEnabled();
    for (const Entry& e : entries_)
        if (e.second == entryId) {
            acutNewString(e.first.c_str(), key);
            return Acad::eOk;
        }
    return Acad::eKeyNotFound;
}

bool AcDbDictionary::has(const ACHAR* key) const { return indexOf(key, false) >= 0; }

bool AcDbDictionary::has(AcDbObjectId entryId) const
{
    for (const Entry& e : entries_)
        if (e.second == entryId && !entryId.isErased())
            return true;
    return false;
}

int AcDbDictionary::numEntries() const
{
    int n = 0;
    for (const Entry& e : entries_)
        n += e.second.isErased() ? 0 : 1;
    return n;
}

Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR* key, AcDbObject* newValue, AcDbObjectId& retObjId)
{
    return put(key, newValue, retObjId, true);
}

Acad::ErrorStatus AcDbDictionary::setAtIfFree(const ACHAR* key, AcDbObject* newValue, AcDbObjectId& retObjId)
{
    return put(key, newValue, retObjId, false);
}

Acad::ErrorStatus AcDbDictionary::put(const ACHAR* key, AcDbObject* newValue, AcDbObjectId& retObjId, bool replaceLive)
{
    if (!key || !*key)
        return Acad::eInvalidKey;
    if (!newValue)
        return Acad::eNullObjectPointer;
    if (!database())
        return Acad::eNotInDatabase;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    bool isNew = newValue->database() == nullptr;
    if (!isNew && newValue->database() != database())
        return Acad::eWrongDatabase;
    // A large dictionary's index is asked with the key folded once; a new key is indexed by the
    // same look-up, at the place its entry takes below, and taken out again if the set fails.
    std::wstring folded;
    const bool indexed = entries_.size() > kFew;
    KeyPlace place;
    bool keyIndexed = false;
    NameIndex::iterator indexedAt;
    if (indexed) {
        foldName(key, folded);
        NameIndex& byName = builtIndex(entries_, byName_);
        auto [at, added] = byName.try_emplace(std::move(folded), tessarel::cad::KeyEntries{entries_.size(), {}});
        if (added) {
            keyIndexed = true;
            indexedAt = at;
        } else {
            place = placeOf(entries_, at->second);
        }
    } else {
        place = placeInFew(entries_, key);
    }
    if (!replaceLive && place.live >= 0)
        return Acad::eDuplicateKey;
    if (isNew) {
        Acad::ErrorStatus es = tessarel::cad::addToDatabase(database(), newValue, objectId(), retObjId);
        if (es != Acad::eOk) {
            if (keyIndexed)
                byName_->erase(indexedAt);
            return es;
        }
    } else {
        retObjId = newValue->objectId();
        tessarel::cad::ObjectAccess::setOwner(newValue, objectId());
    }
    if (const int old = place.first; old >= 0) {
        AcDbObjectId replaced = entries_[static_cast<std::size_t>(old)].second;
        entries_.erase(entries_.begin() + old);
        entriesChanged();
        AcDbObject* previous = nullptr;
        if (replaced != retObjId && acdbOpenAcDbObject(previous, replaced, AcDb::kForWrite) == Acad::eOk) {
            previous->erase();
            previous->close();
        }
    }
    entries_.emplace_back(key, retObjId);
    // An append extends the index in place; only removals and renames rebuild it.
    if (!keyIndexed && byName_ && !byName_->empty()) {
        if (!indexed)
            foldName(key, folded);
        byName_->add(std::move(folded), entries_.size() - 1);
    }
    tellName(newValue, key); // the object set, new or not
    if (isNew)
        tessarel::cad::announceAppended(newValue);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key)
{
    AcDbObjectId id;
    return remove(key, id);
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key, AcDbObjectId& returnId)
{
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    int i = indexOf(key, false);
    if (i < 0)
        return Acad::eKeyNotFound;
    returnId = entries_[static_cast<std::size_t>(i)].second;
    entries_.erase(entries_.begin() + i);
    entriesChanged();
    if (AcDbStub* stub = returnId.stub(); stub && stub->object)
        tessarel::cad::ObjectAccess::setOwner(stub->object, AcDbObjectId());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId objId)
{
    for (const Entry& e : entries_)
        if (e.second == objId) {
            const tessarel::cad::DictionaryKey key = e.first;
            return remove(key.c_str());
        }
    return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbDictionary::setName(const ACHAR* oldName, const ACHAR* newName)
{
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    if (!newName || !*newName)
        return Acad::eInvalidKey;
    int i = indexOf(oldName, false);
    if (i < 0)
        return Acad::eKeyNotFound;
    int other = indexOf(newName, true);
    if (other >= 0 && other != i)
        return Acad::eDuplicateKey;
    entries_[static_cast<std::size_t>(i)].first = newName;
    entriesChanged();
    tellName(entries_[static_cast<std::size_t>(i)].second, newName);
    return Acad::eOk;
}

AcDbDictionaryIterator* AcDbDictionary::newIterator() const
{
    assertReadEnabled();
    return new AcDbDictionaryIterator(entries_);
}

void AcDbDictionary::setTreatElementsAsHard(bool doIt)
{
    assertWriteEnabled();
    treatAsHard_ = doIt;
}

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeBool(treatAsHard_);
    filer->writeInt32(static_cast<std::int32_t>(entries_.size()));
    // Keys are filed through a kept buffer: no string is made per entry.
    thread_local std::wstring key;
    for (const Entry& e : entries_) {
        key.assign(e.first.view());
        filer->writeString(key);
        filer->writeHardOwnershipId(e.second);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk)
        return es;
    std::int32_t count = 0;
    filer->readBool(&treatAsHard_);
    filer->readInt32(&count);
    entries_.clear();
    entriesChanged();
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        std::wstring key;
        AcDbHardOwnershipId id;
        filer->readString(key);
        filer->readHardOwnershipId(&id);
        entries_.emplace_back(key, id);
        entriesChanged();
        tellName(id, key.c_str());
    }
    return filer->filerStatus();
}

AcDbDictionaryIterator::AcDbDictionaryIterator(std::vector<AcDbDictionary::Entry> entries)
    : entries_(std::move(entries))
{
    skipErased();
}

AcDbDictionaryIterator::~AcDbDictionaryIterator() = default;

void AcDbDictionaryIterator::skipErased()
{
    while (index_ < entries_.size() && entries_[index_].second.isErased())
        ++index_;
}

const ACHAR* AcDbDictionaryIterator::name() const { return done() ? nullptr : entries_[index_].first.c_str(); }

Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& object, AcDb::OpenMode mode)
{
    if (done())
        return Acad::eInvalidIndex;
    return acdbOpenAcDbObject(object, entries_[index_].second, mode);
}

AcDbObjectId AcDbDictionaryIterator::objectId() const { return done() ? AcDbObjectId() : entries_[index_].second; }

bool AcDbDictionaryIterator::done() const { return index_ >= entries_.size(); }

bool AcDbDictionaryIterator::next()
{
    if (done())
        return false;
    ++index_;
    skipErased();
    return !done();
}

bool AcDbDictionaryIterator::setPosition(AcDbObjectId id)
{
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].second == id) {
            index_ = i;
            return true;
        }
    return false;
}
