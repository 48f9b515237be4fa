/*
 * Turns the members and records of a drawing document into live objects in a database. The calls
 * run in a fixed order: begin keeps the header and the document's classes, each record is built in
 * rising handle order, and end uses the kept header to set the roots. A JSON record is unpacked by
 * object and passed to build, which lets the registered class read the values or keeps them in a
 * proxy, then attaches the result under its handle. Ids may be handed out before their objects
 * exist, so a record can point at a later one. Faults found here are thrown as LoadError, and
 * nothing already built is undone.
 */
#include "filer/DrawingDocumentLoad.h"

#include <climits>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbDictionary.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbGroup.h"
#include "cad/AcDbObject.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/FiledValueJson.h"
#include "cad/ValueTape.h"
#include "cad/ValueTapeFiler.h"
#include "db/AcDbStub.h"
#include "rx/ClassRegistry.h"
#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

using nlohmann::json;

namespace tessarel::cad {

namespace {

bool isEntityClass(const AcRxClass* cls)
{
    return cls && AcDbEntity::desc() && cls->isDerivedFrom(AcDbEntity::desc());
}

// A whole number of the document that must fit an int (a larger one, or a fraction, is no value
// the writer gives); the fallback when it is missing.
int intField(const json& object, const char* key, int fallback, Acad::ErrorStatus status, const std::string& what)
{
    auto it = object.find(key);
    if (it == object.end())
        return fallback;
    // The unsigned case is tested apart because a huge value would wrap when read as signed:
    // 18446744073709551615 would become -1 and pass the range test.
    const bool fits = it->is_number_integer() &&
                      (it->is_number_unsigned() ? it->get<std::uint64_t>() <= INT_MAX
                                                : it->get<std::int64_t>() >= INT_MIN && it->get<std::int64_t>() <= INT_MAX);
    if (!fits)
        throw LoadError{status, what};
    return static_cast<int>(it->get<std::int64_t>());
}

// Zero is let through as a valid handle, so each caller decides whether it may stand there: build
// takes it as no owner, while end refuses it for a root.
std::uint64_t handleField(const json& object, const char* key)
{
    auto it = object.find(key);
    std::uint64_t h = 0;
    if (it == object.end() || !it->is_string() || !handleFromHex(it->get_ref<const std::string&>(), h))
        throw LoadError{Acad::eDwgNotRecoverable, std::string("missing or bad handle \"") + key + "\""};
    return h;
}

// Missing text and text of another type both come back empty; object refuses an empty class name,
// while begin accepts empty class details.
std::wstring textField(const json& object, const char* key)
{
    auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return {};
    return fromUtf8(it->get_ref<const std::string&>());
}

AcDbObject* makeProxy(const FiledClassInfo& info, FiledValues values, const ValueListFiler::IdResolver& resolve)
{
    if (info.isEntity) {
        auto* proxy = new AcDbProxyEntity;
        // The entity's common properties come first in its values: read them to show the proxy
        // on its layer and in its colour. What follows is kept as it is.
        ValueListFiler base(values, AcDb::kFileFiler, resolve);
        // The qualified call reads only the entity part, whatever the proxy's own override does.
        // It must come before setOriginal, which is given the values by move.
        proxy->AcDbEntity::dwgInFields(&base);
        proxy->setOriginal(info, std::move(values));
        return proxy;
    }
    auto* proxy = new AcDbProxyObject;
    proxy->setOriginal(info, std::move(values));
    return proxy;
}

} // namespace

DocumentLoad::DocumentLoad(AcDbDatabase* db)
    : db_(db), resolve_([db](AcDbHandle handle) {
          // Passing true makes an id for a handle not yet in the database, so references to
          // records still to come resolve at once and are filled when those are attached.
          AcDbObjectId id;
          db->getAcDbObjectId(id, true, handle);
          return id;
      })
{
}

void DocumentLoad::begin(const json& document)
{
    if (!document.is_object() || document.value("format", std::string()) != kDrawingFormatName)
        throw LoadError{Acad::eDwgNotRecoverable, "not a drawing file"};
    // A missing version falls back to 0, which differs from kDrawingFormatVersion and is refused
    // like any other wrong one.
    if (intField(document, "formatVersion", 0, Acad::eInvalidDwgVersion, "unknown drawing file version") !=
        kDrawingFormatVersion)
        throw LoadError{Acad::eInvalidDwgVersion, "unknown drawing file version"};
    auto header = document.find("header");
    if (header == document.end() || !header->is_object())
        throw LoadError{Acad::eDwgNotRecoverable, "header or objects missing"};
    // Kept for end, since the roots it names can only be found once the objects are built.
    header_ = *header;
    if (auto it = document.find("classes"); it != document.end() && it->is_array()) {
        for (const json& c : *it) {
            FiledClassInfo info;
            info.name = textField(c, "name");
            info.parentName = textField(c, "parent");
            info.dxfName = textField(c, "dxfName");
            info.appName = textField(c, "appName");
            info.proxyFlags = intField(c, "proxyFlags", 0, Acad::eDwgNotRecoverable,
                                       "class " + toUtf8(info.name) + ": bad proxy flags");
            info.isEntity = c.value("entity", false);
            classes_[info.name] = info;
        }
    }
}

void DocumentLoad::object(const json& record)
{
    if (!record.is_object())
        throw LoadError{Acad::eDwgNotRecoverable, "an object record is not an object"};
    ObjectRecord r;
    r.handle = handleField(record, "handle");
    r.owner = handleField(record, "owner");
    checkOrder(r.handle);
    r.className = textField(record, "class");
    auto valuesIt = record.find("values");
    if (r.className.empty() || valuesIt == record.end() || !valuesIt->is_array())
        throw LoadError{Acad::eDwgNotRecoverable, "object " + handleToHex(r.handle) + " incomplete"};
    r.values.reserve(valuesIt->size());
    for (const json& item : *valuesIt) {
        FiledValue v;
        if (!filedValueFromJson(item, v))
            throw LoadError{Acad::eDwgNotRecoverable, "object " + handleToHex(r.handle) + " holds an unreadable value"};
        r.values.push_back(std::move(v));
    }
    const AcDbObjectId id = build(r);
    if (record.value("erased", false))
        ObjectAccess::setErased(id, true);
}

void DocumentLoad::checkOrder(std::uint64_t handle)
{
    // As previous_ starts at 0 and must strictly rise, this refuses duplicates too: after handle
    // 1A, both 1A and 19 fail.
    if (handle == 0 || handle <= previous_)
        throw LoadError{Acad::eDwgNotRecoverable, "handles out of order"};
    previous_ = handle;
}

AcRxClass* DocumentLoad::classNamed(const std::wstring& name)
{
    // Read before the look-up, which may register the platform's own classes first.
    const std::uint64_t stamp = rxDictionaryChanges();
    if (stamp != classesStamp_) {
        classesByName_.clear();
        classesStamp_ = stamp;
        // lastName_ points at a key inside the map just cleared, so it must be dropped along with
        // it.
        lastName_ = nullptr;
    }
    if (lastName_ && *lastName_ == name)
        return lastClass_;
    // A name with no class is stored as null, so an unknown class is also looked up once, not for
    // each of its objects.
    auto [known, fresh] = classesByName_.try_emplace(name, nullptr);
    if (fresh)
        known->second = lookUpClass(name.c_str(), nullptr);
    // A look-up that registered classes changed the dictionary: the next one looks again.
    if (rxDictionaryChanges() == classesStamp_) {
        // The address of a key in an unordered_map survives rehashing, so this pointer holds until
        // the map is cleared.
        lastName_ = &known->first;
        lastClass_ = known->second;
    }
    return known->second;
}

AcDbObjectId DocumentLoad::ownerOf(std::uint64_t handle)
{
    if (handle == 0)
        return AcDbObjectId();
    // Zero has already returned, so the initial lastOwner_ of 0 can't match a real handle before
    // an id has been resolved.
    if (handle != lastOwner_) {
        lastOwnerId_ = resolve_(AcDbHandle(handle));
        lastOwner_ = handle;
    }
    return lastOwnerId_;
}

AcDbObjectId DocumentLoad::build(ObjectRecord& record)
{
    const std::wstring& className = record.className;
    AcRxClass* cls = classNamed(className);
    // The class as the document names it, needed only when the object is kept as a proxy.
    auto infoOf = [&] {
        auto known = classes_.find(className);
        return known != classes_.end() ? known->second : FiledClassInfo{className, {}, {}, {}, 0, false};
    };
    AcDbObject* object = nullptr;
    // A class that is registered but has no constructor can't be made here, so its objects become
    // proxies as well.
    if (cls && cls->constructor()) {
        AcRxObject* made = cls->create();
        object = AcDbObject::cast(made);
        if (!object) {
            delete made;
            throw LoadError{Acad::eDwgNotRecoverable, "class " + toUtf8(className) + " is no object class"};
        }
        const bool onTape = record.tape.data() != nullptr;
        Acad::ErrorStatus es = Acad::eOk;
        auto readFrom = [&](ValueListFiler& filer) {
            es = object->dwgInFields(&filer);
            // A value list was moved into the filer and is always taken back, so its storage can
            // serve the next record. Values on a tape are turned into a list only when a proxy has
            // to keep them.
            if (!onTape || es == Acad::eMakeMeProxy)
                record.values = filer.takeValues();
        };
        if (onTape) {
            ValueTapeFiler filer(record.tape, record.tapeCount, AcDb::kFileFiler, resolve_);
            readFrom(filer);
        } else {
            ValueListFiler filer(std::move(record.values), AcDb::kFileFiler, resolve_);
            readFrom(filer);
        }
        if (es == Acad::eMakeMeProxy) {
            delete object;
            FiledClassInfo info = infoOf();
            // The document may not list the class or may not mark it as an entity; the registered
            // class settles it, so the right kind of proxy is made.
            info.isEntity = info.isEntity || isEntityClass(cls);
            object = makeProxy(info, std::move(record.values), resolve_);
            // Leaves the moved-from list in a known empty state for a caller that uses the record
            // again.
            record.values.clear();
        } else if (es != Acad::eOk) {
            delete object;
            throw LoadError{Acad::eDwgObjectImproperlyRead, "object " + handleToHex(record.handle) + " failed to read itself"};
        }
    } else {
        diag::trace("drawing file: class " + toUtf8(className) + " unknown, kept as a proxy");
        if (record.tape.data())
            record.values = valuesOnTape(record.tape, record.tapeCount);
        object = makeProxy(infoOf(), std::move(record.values), resolve_);
        record.values.clear();
    }
    AcDbObjectId id;
    if (Acad::ErrorStatus es = ObjectAccess::attachObject(db_, object, AcDbHandle(record.handle), id); es != Acad::eOk) {
        // The object still belongs to this function until it is attached, so a failure has to free
        // it here.
        delete object;
        throw LoadError{Acad::eDwgNotRecoverable, "object " + handleToHex(record.handle) + " not attached"};
    }
    ObjectAccess::setOwner(object, ownerOf(record.owner));
    if (const auto* dictionary = AcDbDictionary::cast(object))
        dictionaries_.push_back(dictionary);
    return id;
}

void DocumentLoad::end()
{
    // A dictionary is read before the groups it owns, so a group learns its key once all are in.
    for (const AcDbDictionary* dictionary : dictionaries_)
        for (const auto& [key, entryId] : dictionary->entries())
            if (auto* group = entryId.stub() ? AcDbGroup::cast(entryId.stub()->object) : nullptr)
                ObjectAccess::setGroupName(group, key.c_str());

    auto root = [&](const char* key) {
        std::uint64_t h = handleField(header_, key);
        AcDbObjectId id;
        // Finding the id is not enough: a mere reference to the handle creates one, so the object
        // itself must be there too.
        if (h == 0 || db_->getAcDbObjectId(id, false, AcDbHandle(h)) != Acad::eOk || !id.stub()->object)
            throw LoadError{Acad::eDwgNotRecoverable, std::string("root object \"") + key + "\" missing"};
        return id;
    };
    ObjectAccess::RootIds roots;
    roots.blockTable = root("blockTable");
    roots.layerTable = root("layerTable");
    roots.linetypeTable = root("linetypeTable");
    roots.regAppTable = root("regAppTable");
    roots.namedObjects = root("namedObjects");
    ObjectAccess::setRootIds(db_, roots);
    std::uint64_t seed = handleField(header_, "handseed");
    // The seed is only ever raised. If the header says 2F and the database already stands at 40,
    // it stays at 40, so new handles don't run into ones in use.
    if (seed > db_->handseed().value())
        ObjectAccess::setHandseed(db_, AcDbHandle(seed));
    // A zero handle, or one the database doesn't know, leaves the current layer as it was instead
    // of failing the load.
    if (std::uint64_t clayer = handleField(header_, "clayer"); clayer != 0) {
        AcDbObjectId id;
        if (db_->getAcDbObjectId(id, false, AcDbHandle(clayer)) == Acad::eOk)
            db_->setClayer(id);
    }
}

} // namespace tessarel::cad
