// Drawing files: a database saved as one JSON document. The document holds a header (format,
// version, handle seed, the root objects and the current layer), the classes its objects belong
// to, and every object in handle order as its class, handle, owner and the values its
// dwgOutFields wrote. Reading builds the objects back through dwgInFields into a scratch database
// and takes its contents over only when the whole file has been read.
#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbDictionary.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbGroup.h"
#include "cad/AcDbObject.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AcDbProxyObject.h"
#include "cad/DrawingFileNames.h"
#include "cad/ValueListFiler.h"
#include "db/AcDbStub.h"
#include "db/DatabaseState.h"
#include "cad/FiledValueJson.h"
#include "filer/ReadingScope.h"
#include "filer/TakeContents.h"
#include "win32/DiagnosticLog.h"
#include "win32/FileWrite.h"
#include "win32/Utf8.h"

namespace fs = std::filesystem;
using nlohmann::json;
using tessarel::cad::DatabaseState;
using tessarel::cad::FiledClassInfo;
using tessarel::cad::FiledValue;
using tessarel::cad::FiledValues;
using tessarel::cad::ObjectAccess;

namespace {

constexpr const char* kFormatName = "tessarel-drawing";
constexpr int kFormatVersion = 1;

void report(const std::string& text)
{
    tessarel::diag::write("drawing file: " + text);
}

fs::path pathOf(const ACHAR* fileName)
{
    return fs::path(tessarel::toUtf8(fileName));
}

std::string hexOf(const AcDbObjectId& id)
{
    return tessarel::cad::handleToHex(id.isNull() ? 0 : id.handle().value());
}

bool isEntityClass(const AcRxClass* cls)
{
    return cls && AcDbEntity::desc() && cls->isDerivedFrom(AcDbEntity::desc());
}

FiledClassInfo classInfoOf(const AcDbObject* object)
{
    if (const auto* proxy = AcDbProxyObject::cast(object))
        return proxy->originalClass();
    if (const auto* proxy = AcDbProxyEntity::cast(object))
        return proxy->originalClass();
    const AcRxClass* cls = object->isA();
    FiledClassInfo info;
    info.name = cls->name();
    info.parentName = cls->parentName();
    info.dxfName = cls->dxfName();
    info.appName = cls->appName();
    info.proxyFlags = cls->proxyFlags();
    info.isEntity = isEntityClass(cls);
    return info;
}

std::wstring classNameOf(const AcDbObject* object)
{
    if (AcDbProxyObject::cast(object) || AcDbProxyEntity::cast(object))
        return classInfoOf(object).name;
    return object->isA()->name();
}

json classToJson(const FiledClassInfo& info)
{
    return {{"name", tessarel::toUtf8(info.name)},     {"parent", tessarel::toUtf8(info.parentName)},
            {"dxfName", tessarel::toUtf8(info.dxfName)}, {"appName", tessarel::toUtf8(info.appName)},
            {"proxyFlags", info.proxyFlags},           {"entity", info.isEntity}};
}

// An object to be filed, open for read for as long as it is filed.
class ReadAccess {
public:
    explicit ReadAccess(AcDbObjectId id)
    {
        if (acdbOpenAcDbObject(opened_, id, AcDb::kForRead, true) == Acad::eOk) {
            object_ = opened_;
        } else if (AcDbStub* stub = id.stub(); stub && stub->object && stub->object->isReadEnabled()) {
            object_ = stub->object; // open for write by its caller: filed as it stands
        }
    }
    ~ReadAccess()
    {
        if (opened_)
            opened_->close();
    }
    ReadAccess(const ReadAccess&) = delete;
    ReadAccess& operator=(const ReadAccess&) = delete;
    AcDbObject* object() const { return object_; }

private:
    AcDbObject* opened_ = nullptr;
    AcDbObject* object_ = nullptr;
};

// Writes the document object by object, each filed just before it is written, so that no second
// copy of the drawing is held. One line for each class and each object, so that a drawing reads
// (and compares) object by object.
Acad::ErrorStatus writeDocument(AcDbDatabase* db, std::ostream& out)
{
    DatabaseState& state = ObjectAccess::state(db);
    std::vector<std::pair<std::uint64_t, AcDbStub*>> stubs;
    for (auto& [handle, stub] : state.stubs) {
        if (stub->object)
            stubs.emplace_back(handle, stub.get());
    }
    std::sort(stubs.begin(), stubs.end());

    // The classes come first in the file: known from the objects themselves, without filing them.
    std::map<std::wstring, FiledClassInfo> classes;
    for (auto& [handle, stub] : stubs) {
        std::wstring name = classNameOf(stub->object);
        if (!classes.count(name))
            classes.emplace(std::move(name), classInfoOf(stub->object));
    }
    ObjectAccess::RootIds roots = ObjectAccess::rootIds(db);
    const json header = {{"dwgVersion", static_cast<int>(AcDb::kDHL_CURRENT)},
                         {"handseed", tessarel::cad::handleToHex(db->handseed().value())},
                         {"blockTable", hexOf(roots.blockTable)},
                         {"layerTable", hexOf(roots.layerTable)},
                         {"linetypeTable", hexOf(roots.linetypeTable)},
                         {"regAppTable", hexOf(roots.regAppTable)},
                         {"namedObjects", hexOf(roots.namedObjects)},
                         {"clayer", hexOf(db->clayer())}};
    out << "{\n " << json("format").dump() << ": " << json(kFormatName).dump() << ",\n";
    out << " " << json("formatVersion").dump() << ": " << json(kFormatVersion).dump() << ",\n";
    out << " " << json("header").dump() << ": " << header.dump() << ",\n";
    out << " " << json("classes").dump() << ": [";
    bool first = true;
    for (auto& [name, info] : classes) {
        out << (first ? "\n  " : ",\n  ") << classToJson(info).dump();
        first = false;
    }
    out << (classes.empty() ? "" : "\n ") << "],\n";
    out << " " << json("objects").dump() << ": [";
    first = true;
    std::map<std::wstring, std::string> quotedNames;
    std::string line;
    for (auto& [handle, stub] : stubs) {
        AcDbObjectId id(stub);
        ReadAccess access(id);
        AcDbObject* object = access.object();
        if (!object) {
            report("object " + tessarel::cad::handleToHex(handle) + " cannot be opened to be saved");
            return Acad::eWasOpenForWrite;
        }
        tessarel::cad::ValueListFiler filer(AcDb::kFileFiler);
        Acad::ErrorStatus es = object->dwgOutFields(&filer);
        if (es == Acad::eOk)
            es = filer.filerStatus();
        if (es != Acad::eOk) {
            report("object " + tessarel::cad::handleToHex(handle) + " failed to file itself");
            return es;
        }
        // The record as record.dump() would give it (keys in order), written straight to text.
        const std::wstring className = classNameOf(object);
        auto quoted = quotedNames.find(className);
        if (quoted == quotedNames.end())
            quoted = quotedNames.emplace(className, json(tessarel::toUtf8(className)).dump()).first;
        line.assign("{\"class\":");
        line += quoted->second;
        if (stub->erased)
            line += ",\"erased\":true";
        line += ",\"handle\":\"";
        line += tessarel::cad::handleToHex(handle);
        line += "\",\"owner\":\"";
        line += hexOf(object->ownerId());
        line += "\",\"values\":[";
        bool firstValue = true;
        for (const FiledValue& v : filer.values()) {
            if (!firstValue)
                line += ',';
            tessarel::cad::appendFiledValueJson(v, line);
            firstValue = false;
        }
        line += "]}";
        out << (first ? "\n  " : ",\n  ") << line;
        first = false;
    }
    out << (stubs.empty() ? "" : "\n ") << "]\n}\n";
    return Acad::eOk;
}


// ------------------------------------------------------------------- reading

struct LoadError {
    Acad::ErrorStatus status;
    std::string reason;
};

// A whole number of the document that must fit an int (a larger one, or a fraction, is no value
// the writer gives); the fallback when it is missing.
int intField(const json& object, const char* key, int fallback, Acad::ErrorStatus status, const std::string& what)
{
    auto it = object.find(key);
    if (it == object.end())
        return fallback;
    const bool fits = it->is_number_integer() &&
                      (it->is_number_unsigned() ? it->get<std::uint64_t>() <= INT_MAX
                                                : it->get<std::int64_t>() >= INT_MIN && it->get<std::int64_t>() <= INT_MAX);
    if (!fits)
        throw LoadError{status, what};
    return static_cast<int>(it->get<std::int64_t>());
}

std::uint64_t handleField(const json& object, const char* key)
{
    auto it = object.find(key);
    std::uint64_t h = 0;
    if (it == object.end() || !it->is_string() || !tessarel::cad::handleFromHex(it->get_ref<const std::string&>(), h))
        throw LoadError{Acad::eDwgNotRecoverable, std::string("missing or bad handle \"") + key + "\""};
    return h;
}

std::wstring textField(const json& object, const char* key)
{
    auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return {};
    return tessarel::fromUtf8(it->get_ref<const std::string&>());
}

AcDbObject* makeProxy(const FiledClassInfo& info, FiledValues values,
                      const tessarel::cad::ValueListFiler::IdResolver& resolve)
{
    if (info.isEntity) {
        auto* proxy = new AcDbProxyEntity;
        // The entity's common properties come first in its values: read them to show the proxy
        // on its layer and in its colour. What follows is kept as it is.
        tessarel::cad::ValueListFiler base(values, AcDb::kFileFiler, resolve);
        proxy->AcDbEntity::dwgInFields(&base);
        proxy->setOriginal(info, std::move(values));
        return proxy;
    }
    auto* proxy = new AcDbProxyObject;
    proxy->setOriginal(info, std::move(values));
    return proxy;
}

// The objects of the document, built into db (an empty scratch database) one record at a time:
// first the document's other members (format, version, header, classes), then each object as it
// is read, then the header's roots.
class DocumentLoad {
public:
    explicit DocumentLoad(AcDbDatabase* db)
        : db_(db), resolve_([db](AcDbHandle handle) {
              AcDbObjectId id;
              db->getAcDbObjectId(id, true, handle);
              return id;
          })
    {
    }

    void begin(const json& document)
    {
        if (!document.is_object() || document.value("format", std::string()) != kFormatName)
            throw LoadError{Acad::eDwgNotRecoverable, "not a drawing file"};
        if (intField(document, "formatVersion", 0, Acad::eInvalidDwgVersion, "unknown drawing file version") !=
            kFormatVersion)
            throw LoadError{Acad::eInvalidDwgVersion, "unknown drawing file version"};
        auto header = document.find("header");
        if (header == document.end() || !header->is_object())
            throw LoadError{Acad::eDwgNotRecoverable, "header or objects missing"};
        header_ = *header;
        if (auto it = document.find("classes"); it != document.end() && it->is_array()) {
            for (const json& c : *it) {
                FiledClassInfo info;
                info.name = textField(c, "name");
                info.parentName = textField(c, "parent");
                info.dxfName = textField(c, "dxfName");
                info.appName = textField(c, "appName");
                info.proxyFlags = intField(c, "proxyFlags", 0, Acad::eDwgNotRecoverable,
                                           "class " + tessarel::toUtf8(info.name) + ": bad proxy flags");
                info.isEntity = c.value("entity", false);
                classes_[info.name] = info;
            }
        }
    }

    void object(const json& record)
    {
    if (!record.is_object())
        throw LoadError{Acad::eDwgNotRecoverable, "an object record is not an object"};
    std::uint64_t handle = handleField(record, "handle");
    std::uint64_t owner = handleField(record, "owner");
    if (handle == 0 || handle <= previous_)
        throw LoadError{Acad::eDwgNotRecoverable, "handles out of order"};
    previous_ = handle;
    std::wstring className = textField(record, "class");
    auto valuesIt = record.find("values");
    if (className.empty() || valuesIt == record.end() || !valuesIt->is_array())
        throw LoadError{Acad::eDwgNotRecoverable, "object " + tessarel::cad::handleToHex(handle) + " incomplete"};
    FiledValues values;
    values.reserve(valuesIt->size());
    for (const json& item : *valuesIt) {
        FiledValue v;
        if (!tessarel::cad::filedValueFromJson(item, v))
            throw LoadError{Acad::eDwgNotRecoverable,
                            "object " + tessarel::cad::handleToHex(handle) + " holds an unreadable value"};
        values.push_back(std::move(v));
    }

    AcRxClass* slot = nullptr;
    AcRxClass* cls = tessarel::cad::lookUpClass(className.c_str(), &slot);
    // The class as the document names it, needed only when the object is kept as a proxy.
    auto infoOf = [&] {
        auto known = classes_.find(className);
        return known != classes_.end() ? known->second : FiledClassInfo{className, {}, {}, {}, 0, false};
    };
    AcDbObject* object = nullptr;
    if (cls && cls->constructor()) {
        AcRxObject* made = cls->create();
        object = AcDbObject::cast(made);
        if (!object) {
            delete made;
            throw LoadError{Acad::eDwgNotRecoverable, "class " + tessarel::toUtf8(className) + " is no object class"};
        }
        tessarel::cad::ValueListFiler filer(values, AcDb::kFileFiler, resolve_);
        Acad::ErrorStatus es = object->dwgInFields(&filer);
        if (es == Acad::eMakeMeProxy) {
            delete object;
            FiledClassInfo info = infoOf();
            info.isEntity = info.isEntity || isEntityClass(cls);
            object = makeProxy(info, std::move(values), resolve_);
        } else if (es != Acad::eOk) {
            delete object;
            throw LoadError{Acad::eDwgObjectImproperlyRead,
                            "object " + tessarel::cad::handleToHex(handle) + " failed to read itself"};
        }
    } else {
        tessarel::diag::trace("drawing file: class " + tessarel::toUtf8(className) + " unknown, kept as a proxy");
        object = makeProxy(infoOf(), std::move(values), resolve_);
    }
    AcDbObjectId id;
    if (Acad::ErrorStatus es = ObjectAccess::attachObject(db_, object, AcDbHandle(handle), id); es != Acad::eOk) {
        delete object;
        throw LoadError{Acad::eDwgNotRecoverable, "object " + tessarel::cad::handleToHex(handle) + " not attached"};
    }
    ObjectAccess::setOwner(object, owner ? resolve_(AcDbHandle(owner)) : AcDbObjectId());
    if (record.value("erased", false))
        ObjectAccess::setErased(id, true);
    if (const auto* dictionary = AcDbDictionary::cast(object))
        dictionaries_.push_back(dictionary);
    }

    void end()
    {
    // A dictionary is read before the groups it owns, so a group learns its key once all are in.
    for (const AcDbDictionary* dictionary : dictionaries_)
        for (const auto& [key, entryId] : dictionary->entries())
            if (auto* group = entryId.stub() ? AcDbGroup::cast(entryId.stub()->object) : nullptr)
                ObjectAccess::setGroupName(group, key.c_str());

    auto root = [&](const char* key) {
        std::uint64_t h = handleField(header_, key);
        AcDbObjectId id;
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
    if (seed > db_->handseed().value())
        ObjectAccess::setHandseed(db_, AcDbHandle(seed));
    if (std::uint64_t clayer = handleField(header_, "clayer"); clayer != 0) {
        AcDbObjectId id;
        if (db_->getAcDbObjectId(id, false, AcDbHandle(clayer)) == Acad::eOk)
            db_->setClayer(id);
    }
    }

private:
    AcDbDatabase* db_;
    tessarel::cad::ValueListFiler::IdResolver resolve_;
    json header_;
    std::map<std::wstring, FiledClassInfo> classes_;
    std::vector<const AcDbDictionary*> dictionaries_;
    std::uint64_t previous_ = 0;
};

// Reads the document as it streams in: its members other than "objects" are kept whole (they are
// small), each object record is built alone and handed to the load, so that the drawing's text is
// never held whole. Records that come before the members the load needs wait until the end.
class DocumentReader : public nlohmann::json_sax<json> {
public:
    explicit DocumentReader(DocumentLoad& load) : load_(load) {}

    bool null() override { return value(nullptr); }
    bool boolean(bool v) override { return value(v); }
    bool number_integer(number_integer_t v) override { return value(v); }
    bool number_unsigned(number_unsigned_t v) override { return value(v); }
    bool number_float(number_float_t v, const string_t&) override { return value(v); }
    bool string(string_t& v) override { return value(std::move(v)); }
    bool binary(binary_t& v) override { return value(json::binary(std::move(v))); }
    bool start_object(std::size_t) override
    {
        if (level_ == 0 && !building()) {
            level_ = 1;
            return true;
        }
        return open(json::object());
    }
    bool start_array(std::size_t) override
    {
        if (level_ == 0 && !building())
            throw LoadError{Acad::eDwgNotRecoverable, "not a drawing file"};
        if (level_ == 1 && !building() && key_ == "objects") {
            level_ = 2;
            sawObjects_ = true;
            return true;
        }
        return open(json::array());
    }
    bool key(string_t& k) override
    {
        if (building())
            keys_.back() = k;
        else
            key_ = k;
        return true;
    }
    bool end_object() override
    {
        if (!building()) {
            level_ = 0;
            return true;
        }
        return close();
    }
    bool end_array() override
    {
        if (!building()) {
            level_ = 1;
            return true;
        }
        return close();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        throw LoadError{Acad::eDwgNotRecoverable, std::string("not a drawing file (unreadable JSON: ") + error.what() + ")"};
    }

    // After the whole text was read.
    void finish()
    {
        if (!started_)
            load_.begin(top_);
        if (!sawObjects_)
            throw LoadError{Acad::eDwgNotRecoverable, "header or objects missing"};
        for (const json& record : waiting_)
            load_.object(record);
        waiting_.clear();
        load_.end();
    }

private:
    bool building() const { return !stack_.empty(); }

    // Puts a finished value where the reader stands.
    json* place(json&& v)
    {
        if (building()) {
            json& parent = *stack_.back();
            if (parent.is_array()) {
                parent.push_back(std::move(v));
                return &parent.back();
            }
            json& slot = parent[keys_.back()];
            slot = std::move(v);
            return &slot;
        }
        if (level_ == 2) {
            built_ = std::move(v);
            return &built_;
        }
        json& slot = top_[key_];
        slot = std::move(v);
        return &slot;
    }
    bool value(json&& v)
    {
        if (level_ == 0)
            throw LoadError{Acad::eDwgNotRecoverable, "not a drawing file"};
        json* placed = place(std::move(v));
        if (!building() && level_ == 2)
            record(*placed);
        return true;
    }
    bool open(json&& v)
    {
        stack_.push_back(place(std::move(v)));
        keys_.emplace_back();
        return true;
    }
    bool close()
    {
        json* done = stack_.back();
        stack_.pop_back();
        keys_.pop_back();
        if (!building() && level_ == 2)
            record(*done);
        return true;
    }
    void record(json& r)
    {
        if (!started_ && top_.contains("format") && top_.contains("formatVersion") && top_.contains("header") &&
            top_.contains("classes")) {
            load_.begin(top_);
            started_ = true;
        }
        if (started_)
            load_.object(r);
        else
            waiting_.push_back(std::move(r));
        built_ = nullptr;
    }

    DocumentLoad& load_;
    int level_ = 0; // 1 inside the document, 2 inside its objects
    std::string key_;
    json top_ = json::object();
    json built_;
    std::vector<json*> stack_;
    std::vector<std::string> keys_;
    std::vector<json> waiting_;
    bool started_ = false;
    bool sawObjects_ = false;
};

} // namespace

fs::path tessarel::cad::drawingBackupPath(const fs::path& drawing)
{
    fs::path bak = drawing;
    bak.replace_extension(".bak");
    if (bak == drawing)
        bak += ".bak";
    return bak;
}

fs::path tessarel::cad::drawingTempPath(const fs::path& drawing)
{
    fs::path temp = drawing;
    temp += ".saving";
    return temp;
}

Acad::ErrorStatus AcDbDatabase::saveAs(const ACHAR* fileName, bool bakAndRename, int)
{
    if (!fileName || !*fileName)
        return Acad::eInvalidInput;
    fs::path path = pathOf(fileName);
    std::ostringstream out;
    if (const Acad::ErrorStatus es = writeDocument(this, out); es != Acad::eOk)
        return es;
    std::error_code ec;
    tessarel::files::ReplaceOptions options;
    if (bakAndRename && fs::exists(path, ec))
        options.backup = tessarel::cad::drawingBackupPath(path);
    if (const std::string error = tessarel::files::replaceFile(path, std::move(out).str(), options); !error.empty()) {
        report(error);
        return Acad::eFileAccessErr;
    }
    ObjectAccess::setFilename(this, fileName);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::saveAs(const ACHAR* fileName, bool bakAndRename, int dwgVersion,
                                       const SecurityParams* security)
{
    if (security)
        return Acad::eNotImplementedYet;
    return saveAs(fileName, bakAndRename, dwgVersion);
}

Acad::ErrorStatus AcDbDatabase::readDwgFile(const ACHAR* fileName)
{
    if (!fileName || !*fileName)
        return Acad::eInvalidInput;
    fs::path path = pathOf(fileName);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        report("no drawing " + path.string());
        return Acad::eFileNotFound;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report("cannot read " + path.string());
        return Acad::eFileAccessErr;
    }
    auto scratch = std::make_unique<AcDbDatabase>(false, true);
    try {
        tessarel::cad::ReadingScope reading;
        DocumentLoad load(scratch.get());
        DocumentReader reader(load);
        json::sax_parse(in, &reader);
        reader.finish();
    } catch (const LoadError& error) {
        report(path.string() + ": " + error.reason);
        return error.status;
    } catch (const json::exception& error) {
        report(path.string() + ": " + error.what());
        return Acad::eDwgNotRecoverable;
    }
    tessarel::cad::takeContents(this, scratch.get());
    ObjectAccess::setFilename(this, fileName);
    return Acad::eOk;
}
