// Drawing files: a database saved as one JSON document. The document holds a header (format,
// version, handle seed, the root objects and the current layer), the classes its objects belong
// to, and every object in handle order as its class, handle, owner and the values its
// dwgOutFields wrote. Reading builds the objects back through dwgInFields into a scratch database
// and takes its contents over only when the whole file has been read.
#include <algorithm>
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

Acad::ErrorStatus buildDocument(AcDbDatabase* db, json& document)
{
    DatabaseState& state = ObjectAccess::state(db);
    std::vector<std::pair<std::uint64_t, AcDbStub*>> stubs;
    for (auto& [handle, stub] : state.stubs) {
        if (stub->object)
            stubs.emplace_back(handle, stub.get());
    }
    std::sort(stubs.begin(), stubs.end());

    json objects = json::array();
    std::map<std::wstring, FiledClassInfo> classes;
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
        FiledClassInfo info = classInfoOf(object);
        classes.emplace(info.name, info);
        json values = json::array();
        for (const FiledValue& v : filer.values())
            values.push_back(tessarel::cad::filedValueToJson(v));
        json record = {{"class", tessarel::toUtf8(info.name)},
                       {"handle", tessarel::cad::handleToHex(handle)},
                       {"owner", hexOf(object->ownerId())}};
        if (stub->erased)
            record["erased"] = true;
        record["values"] = std::move(values);
        objects.push_back(std::move(record));
    }

    ObjectAccess::RootIds roots = ObjectAccess::rootIds(db);
    json classList = json::array();
    for (auto& [name, info] : classes)
        classList.push_back(classToJson(info));
    document = {{"format", kFormatName},
                {"formatVersion", kFormatVersion},
                {"header",
                 {{"dwgVersion", static_cast<int>(AcDb::kDHL_CURRENT)},
                  {"handseed", tessarel::cad::handleToHex(db->handseed().value())},
                  {"blockTable", hexOf(roots.blockTable)},
                  {"layerTable", hexOf(roots.layerTable)},
                  {"linetypeTable", hexOf(roots.linetypeTable)},
                  {"regAppTable", hexOf(roots.regAppTable)},
                  {"namedObjects", hexOf(roots.namedObjects)},
                  {"clayer", hexOf(db->clayer())}}},
                {"classes", std::move(classList)},
                {"objects", std::move(objects)}};
    return Acad::eOk;
}

// The document as text: one line for each class and each object, so that a drawing reads (and
// compares) object by object.
std::string documentText(const json& document)
{
    std::string text = "{\n";
    for (const char* key : {"format", "formatVersion", "header"})
        text += " " + json(key).dump() + ": " + document.at(key).dump() + ",\n";
    for (const char* key : {"classes", "objects"}) {
        text += " " + json(key).dump() + ": [";
        const json& list = document.at(key);
        for (size_t i = 0; i < list.size(); ++i)
            text += (i ? ",\n  " : "\n  ") + list[i].dump();
        text += std::string(list.empty() ? "" : "\n ") + "]" + (std::string(key) == "objects" ? "\n" : ",\n");
    }
    return text + "}\n";
}


// ------------------------------------------------------------------- reading

struct LoadError {
    Acad::ErrorStatus status;
    std::string reason;
};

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

// The objects of the document, built into db (an empty scratch database).
void loadDocument(const json& document, AcDbDatabase* db)
{
    if (!document.is_object() || document.value("format", std::string()) != kFormatName)
        throw LoadError{Acad::eDwgNotRecoverable, "not a drawing file"};
    if (document.value("formatVersion", 0) != kFormatVersion)
        throw LoadError{Acad::eInvalidDwgVersion, "unknown drawing file version"};
    const json& header = document.at("header");
    const json& objects = document.at("objects");
    if (!header.is_object() || !objects.is_array())
        throw LoadError{Acad::eDwgNotRecoverable, "header or objects missing"};

    std::map<std::wstring, FiledClassInfo> classes;
    if (auto it = document.find("classes"); it != document.end() && it->is_array()) {
        for (const json& c : *it) {
            FiledClassInfo info;
            info.name = textField(c, "name");
            info.parentName = textField(c, "parent");
            info.dxfName = textField(c, "dxfName");
            info.appName = textField(c, "appName");
            info.proxyFlags = c.value("proxyFlags", 0);
            info.isEntity = c.value("entity", false);
            classes[info.name] = info;
        }
    }

    tessarel::cad::ValueListFiler::IdResolver resolve = [db](AcDbHandle handle) {
        AcDbObjectId id;
        db->getAcDbObjectId(id, true, handle);
        return id;
    };

    std::vector<const AcDbDictionary*> dictionaries;
    std::uint64_t previous = 0;
    for (const json& record : objects) {
        if (!record.is_object())
            throw LoadError{Acad::eDwgNotRecoverable, "an object record is not an object"};
        std::uint64_t handle = handleField(record, "handle");
        std::uint64_t owner = handleField(record, "owner");
        if (handle == 0 || handle <= previous)
            throw LoadError{Acad::eDwgNotRecoverable, "handles out of order"};
        previous = handle;
        std::wstring className = textField(record, "class");
        auto valuesIt = record.find("values");
        if (className.empty() || valuesIt == record.end() || !valuesIt->is_array())
            throw LoadError{Acad::eDwgNotRecoverable, "object " + tessarel::cad::handleToHex(handle) + " incomplete"};
        FiledValues values;
        for (const json& item : *valuesIt) {
            FiledValue v;
            if (!tessarel::cad::filedValueFromJson(item, v))
                throw LoadError{Acad::eDwgNotRecoverable,
                                "object " + tessarel::cad::handleToHex(handle) + " holds an unreadable value"};
            values.push_back(std::move(v));
        }

        AcRxClass* slot = nullptr;
        AcRxClass* cls = tessarel::cad::lookUpClass(className.c_str(), &slot);
        FiledClassInfo info = classes.count(className) ? classes[className] : FiledClassInfo{className, {}, {}, {}, 0, false};
        AcDbObject* object = nullptr;
        if (cls && cls->constructor()) {
            AcRxObject* made = cls->create();
            object = AcDbObject::cast(made);
            if (!object) {
                delete made;
                throw LoadError{Acad::eDwgNotRecoverable, "class " + tessarel::toUtf8(className) + " is no object class"};
            }
            tessarel::cad::ValueListFiler filer(values, AcDb::kFileFiler, resolve);
            Acad::ErrorStatus es = object->dwgInFields(&filer);
            if (es == Acad::eMakeMeProxy) {
                delete object;
                info.isEntity = info.isEntity || isEntityClass(cls);
                object = makeProxy(info, std::move(values), resolve);
            } else if (es != Acad::eOk) {
                delete object;
                throw LoadError{Acad::eDwgObjectImproperlyRead,
                                "object " + tessarel::cad::handleToHex(handle) + " failed to read itself"};
            }
        } else {
            tessarel::diag::trace("drawing file: class " + tessarel::toUtf8(className) + " unknown, kept as a proxy");
            object = makeProxy(info, std::move(values), resolve);
        }
        AcDbObjectId id;
        if (Acad::ErrorStatus es = ObjectAccess::attachObject(db, object, AcDbHandle(handle), id); es != Acad::eOk) {
            delete object;
            throw LoadError{Acad::eDwgNotRecoverable, "object " + tessarel::cad::handleToHex(handle) + " not attached"};
        }
        ObjectAccess::setOwner(object, owner ? resolve(AcDbHandle(owner)) : AcDbObjectId());
        if (record.value("erased", false))
            ObjectAccess::setErased(id, true);
        if (const auto* dictionary = AcDbDictionary::cast(object))
            dictionaries.push_back(dictionary);
    }
    // A dictionary is read before the groups it owns, so a group learns its key once all are in.
    for (const AcDbDictionary* dictionary : dictionaries)
        for (const auto& [key, entryId] : dictionary->entries())
            if (auto* group = entryId.stub() ? AcDbGroup::cast(entryId.stub()->object) : nullptr)
                ObjectAccess::setGroupName(group, key.c_str());

    auto root = [&](const char* key) {
        std::uint64_t h = handleField(header, key);
        AcDbObjectId id;
        if (h == 0 || db->getAcDbObjectId(id, false, AcDbHandle(h)) != Acad::eOk || !id.stub()->object)
            throw LoadError{Acad::eDwgNotRecoverable, std::string("root object \"") + key + "\" missing"};
        return id;
    };
    ObjectAccess::RootIds roots;
    roots.blockTable = root("blockTable");
    roots.layerTable = root("layerTable");
    roots.linetypeTable = root("linetypeTable");
    roots.regAppTable = root("regAppTable");
    roots.namedObjects = root("namedObjects");
    ObjectAccess::setRootIds(db, roots);
    std::uint64_t seed = handleField(header, "handseed");
    if (seed > db->handseed().value())
        ObjectAccess::setHandseed(db, AcDbHandle(seed));
    if (std::uint64_t clayer = handleField(header, "clayer"); clayer != 0) {
        AcDbObjectId id;
        if (db->getAcDbObjectId(id, false, AcDbHandle(clayer)) == Acad::eOk)
            db->setClayer(id);
    }
}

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
    json document;
    if (Acad::ErrorStatus es = buildDocument(this, document); es != Acad::eOk)
        return es;

    fs::path path = pathOf(fileName);
    fs::path temp = tessarel::cad::drawingTempPath(path);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << documentText(document);
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            report("cannot write " + temp.string());
            return Acad::eFileAccessErr;
        }
    }
    std::error_code ec;
    fs::path bak = tessarel::cad::drawingBackupPath(path);
    bool hadFile = fs::exists(path, ec);
    if (hadFile && bakAndRename) {
        fs::remove(bak, ec);
        fs::rename(path, bak, ec);
        if (ec) {
            fs::remove(temp, ec);
            report("cannot keep the backup " + bak.string());
            return Acad::eFileAccessErr;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        if (hadFile && bakAndRename)
            fs::copy_file(bak, path, fs::copy_options::overwrite_existing, ignored);
        fs::remove(temp, ignored);
        report("cannot replace " + path.string());
        return Acad::eFileAccessErr;
    }
    ObjectAccess::setFilename(this, fileName);
    return Acad::eOk;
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
    std::stringstream text;
    text << in.rdbuf();
    json document = json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) {
        report(path.string() + " is not a drawing file (unreadable JSON)");
        return Acad::eDwgNotRecoverable;
    }
    auto scratch = std::make_unique<AcDbDatabase>(false, true);
    try {
        tessarel::cad::ReadingScope reading;
        loadDocument(document, scratch.get());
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
