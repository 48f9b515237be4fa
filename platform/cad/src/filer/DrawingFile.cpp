// Drawing files: a database saved as one JSON document. The document holds a header (format,
// version, handle seed, the root objects and the current layer), the classes its objects belong
// to, and every object in handle order as its class, handle, owner and the values its
// dwgOutFields wrote. Reading builds the objects back through dwgInFields into a scratch database
// (DrawingDirectReader.cpp, DrawingGeneralReader.cpp) and takes its contents over only when the
// whole file has been read.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <system_error>
#include <sys/stat.h>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbObject.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AcDbProxyObject.h"
#include "cad/DrawingFileFiler.h"
#include "cad/DrawingFileNames.h"
#include "cad/DrawingFileReaders.h"
#include "cad/FiledValueJson.h"
#include "cad/HandleOrder.h"
#include "db/AcDbStub.h"
#include "db/DatabaseState.h"
#include "filer/DrawingDirectReader.h"
#include "filer/DrawingDocumentLoad.h"
#include "cad/HandleHex.h"
#include "filer/PieceHandOff.h"
#include "filer/TakeContents.h"
#include "win32/DiagnosticLog.h"
#include "win32/FileWrite.h"
#include "win32/Utf8.h"

namespace fs = std::filesystem;
using nlohmann::json;
using tessarel::cad::DatabaseState;
using tessarel::cad::FiledClassInfo;
using tessarel::cad::ObjectAccess;

namespace {

void report(const std::string& text)
{
    tessarel::diag::write("drawing file: " + text);
}

// What tells a file a name leads to from another: its device and inode, with its size and the
// time it was last written.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    off_t size;
    std::int64_t writtenSeconds, writtenNanoseconds;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(const fs::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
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

// The class each object is filed under, named once for a run of objects of one class; a proxy
// names the class it stands for, object by object.
class FiledClassName {
public:
    // Whether the object's class name is the one of the object before.
    bool same(const AcDbObject* object)
    {
        const AcRxClass* cls = object->isA();
        if (cls == class_ && !proxy_)
            return true;
        const bool proxy = AcDbProxyObject::cast(object) || AcDbProxyEntity::cast(object);
        std::wstring name = proxy ? classInfoOf(object).name : std::wstring(cls->name());
        const bool same = class_ && name == name_;
        class_ = cls;
        proxy_ = proxy;
        name_ = std::move(name);
        return same;
    }
    const std::wstring& name() const { return name_; }

private:
    const AcRxClass* class_ = nullptr;
    bool proxy_ = false;
    std::wstring name_;
};

json classToJson(const FiledClassInfo& info)
{
    return {{"name", tessarel::toUtf8(info.name)},     {"parent", tessarel::toUtf8(info.parentName)},
            {"dxfName", tessarel::toUtf8(info.dxfName)}, {"appName", tessarel::toUtf8(info.appName)},
            {"proxyFlags", info.proxyFlags},           {"entity", info.isEntity}};
}

// What follows the class in an object's record up to its values, made in place in one piece:
// ,"erased":true when erased, then ,"handle":"<hex>","owner":"<hex>","values":[
class RecordHeadRest {
public:
    RecordHeadRest(bool erased, std::uint64_t handle, const AcDbObjectId& owner)
    {
        if (erased)
            put(",\"erased\":true");
        put(",\"handle\":\"");
        end_ = tessarel::cad::putHandleHex(end_, handle);
        put("\",\"owner\":\"");
        end_ = tessarel::cad::putHandleHex(end_, owner.isNull() ? 0 : owner.handle().value());
        put("\",\"values\":[");
    }
    std::string_view text() const { return {text_, static_cast<std::size_t>(end_ - text_)}; }

private:
    void put(std::string_view literal)
    {
        std::memcpy(end_, literal.data(), literal.size());
        end_ += literal.size();
    }

    char text_[14 + 11 + tessarel::cad::kHandleHexChars + 11 + tessarel::cad::kHandleHexChars + 12];
    char* end_ = text_;
};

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
// copy of the drawing is held; after each object, and as the values of one are gathered, `written`
// may take the text so far away. One line for each class and each object, so that a drawing reads
// (and compares) object by object.
Acad::ErrorStatus writeDocument(AcDbDatabase* db, std::string& out, const std::function<void()>& written)
{
    DatabaseState& state = ObjectAccess::state(db);
    std::vector<std::pair<std::uint64_t, AcDbStub*>> stubs;
    stubs.reserve(state.stubs.size());
    for (auto& [handle, stub] : state.stubs) {
        if (stub->object)
            stubs.emplace_back(handle, stub.get());
    }
    // The table gives the stubs of its blocks in handle order, then those it keeps apart in handle
    // order: two runs, merged where the second falls among the first.
    auto byHandle = [](const auto& a, const auto& b) { return a.first < b.first; };
    const auto apart = std::is_sorted_until(stubs.begin(), stubs.end(), byHandle);
    if (std::is_sorted(apart, stubs.end(), byHandle))
        std::inplace_merge(stubs.begin(), apart, stubs.end(), byHandle);
    else
        tessarel::cad::sortByHandle(stubs);

    // The classes come first in the file: known from the objects themselves, without filing them.
    std::map<std::wstring, FiledClassInfo> classes;
    FiledClassName className;
    for (auto& [handle, stub] : stubs) {
        if (!className.same(stub->object) && !classes.count(className.name()))
            classes.emplace(className.name(), classInfoOf(stub->object));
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
    // A member of the document, named, up to its value.
    auto member = [&out](const char* name) {
        out += ' ';
        out += json(name).dump();
        out += ": ";
    };
    out += "{\n";
    member("format");
    out += json(tessarel::cad::kDrawingFormatName).dump();
    out += ",\n";
    member("formatVersion");
    out += json(tessarel::cad::kDrawingFormatVersion).dump();
    out += ",\n";
    member("header");
    out += header.dump();
    out += ",\n";
    member("classes");
    out += '[';
    bool first = true;
    for (auto& [name, info] : classes) {
        out += first ? "\n  " : ",\n  ";
        out += classToJson(info).dump();
        first = false;
    }
    out += classes.empty() ? "" : "\n ";
    out += "],\n";
    member("objects");
    out += '[';
    first = true;
    std::map<std::wstring, std::string> quotedNames;
    const std::string* quoted = nullptr;
    tessarel::cad::DrawingFileFiler::Memo memo;
    for (auto& [handle, stub] : stubs) {
        AcDbObjectId id(stub);
        ReadAccess access(id);
        AcDbObject* object = access.object();
        if (!object) {
            report("object " + tessarel::cad::handleToHex(handle) + " cannot be opened to be saved");
            return Acad::eWasOpenForWrite;
        }
        // The record as record.dump() would give it (keys in order), written straight to text.
        if (!className.same(object) || !quoted) {
            auto found = quotedNames.find(className.name());
            if (found == quotedNames.end())
                found = quotedNames.emplace(className.name(), json(tessarel::toUtf8(className.name())).dump()).first;
            quoted = &found->second;
        }
        // Literals of known length: a C string's append measures it first, twice an object.
        out += first ? std::string_view("\n  {\"class\":") : std::string_view(",\n  {\"class\":");
        out += *quoted;
        out += RecordHeadRest(stub->erased, handle, object->ownerId()).text();
        tessarel::cad::DrawingFileFiler filer(out, &memo, &written);
        Acad::ErrorStatus es = object->dwgOutFields(&filer);
        if (es == Acad::eOk)
            es = filer.filerStatus();
        filer.flush();
        if (es != Acad::eOk) {
            report("object " + tessarel::cad::handleToHex(handle) + " failed to file itself");
            return es;
        }
        out += std::string_view("]}");
        first = false;
        written();
    }
    out += stubs.empty() ? "" : "\n ";
    out += "]\n}\n";
    return Acad::eOk;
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
    fs::path path = pathOf(fileName);
    std::error_code ec;
    tessarel::files::ReplaceOptions options;
    if (bakAndRename && fs::exists(path, ec))
        options.backup = tessarel::cad::drawingBackupPath(path);
    // The text goes to the file a piece at a time as it is made: a floor's drawing is never held
    // whole. Each piece is handed to the file while the next is made, and the few buffers the
    // pieces are made in are used again and again, so every page of them is faulted in only
    // once: a quarter-megabyte piece keeps those first-touch page faults few.
    constexpr std::size_t kPiece = 1 << 18;
    std::string piece;
    piece.reserve(2 * kPiece);
    Acad::ErrorStatus documentStatus = Acad::eOk;
    bool begun = false;
    auto produce = [&](const tessarel::files::PieceSink& sink) {
        begun = true;
        tessarel::cad::PieceHandOff handOff(sink);
        documentStatus = writeDocument(this, piece, [&] {
            if (piece.size() >= kPiece)
                handOff.hand(piece);
        });
        if (documentStatus == Acad::eOk)
            handOff.hand(piece);
        // Every piece handed is in the file before its descriptor is closed.
        handOff.finish();
        return documentStatus == Acad::eOk;
    };
    const std::string error = tessarel::files::replaceFileWith(path, produce, options);
    // A file that could not even be begun: the document's own fault, found as it is made, comes
    // first, as when the whole text was made before its file.
    if (!begun)
        documentStatus = writeDocument(this, piece, [&piece] { piece.clear(); });
    if (documentStatus != Acad::eOk)
        return documentStatus;
    if (!error.empty()) {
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
    const std::optional<FileIdentity> opening = identityOf(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report("cannot read " + path.string());
        return Acad::eFileAccessErr;
    }
    // A second stream on the file lets a text of two parts or more be read in parts side by side;
    // it is used only when the name leads to the same file (device, inode, size, time) before the
    // first open and after the second. A shorter text is read in one part: no second stream.
    std::ifstream second;
    if (opening && static_cast<std::uint64_t>(opening->size) >= 2 * tessarel::cad::kDrawingPartSize)
        second.open(path, std::ios::binary);
    const bool twoStreams = second.is_open() && identityOf(path) == opening;
    auto scratch = std::make_unique<AcDbDatabase>(false, true);
    bool taken = tessarel::cad::readDrawingDirect(scratch.get(), in, twoStreams ? &second : nullptr);
    if (!taken && twoStreams) {
        // Cut where no record starts, or refused: read again in one part.
        scratch = std::make_unique<AcDbDatabase>(false, true);
        in.clear();
        in.seekg(0);
        taken = tessarel::cad::readDrawingDirect(scratch.get(), in);
    }
    if (!taken) {
        // Another layout of the document, or a fault in it: the general reader reads it again.
        scratch = std::make_unique<AcDbDatabase>(false, true);
        in.clear();
        in.seekg(0);
        const tessarel::cad::DrawingReadResult result = tessarel::cad::readDrawingGeneral(scratch.get(), in);
        if (result.status != Acad::eOk) {
            report(path.string() + ": " + result.reason);
            return result.status;
        }
    }
    tessarel::cad::takeContents(this, scratch.get());
    ObjectAccess::setFilename(this, fileName);
    return Acad::eOk;
}
