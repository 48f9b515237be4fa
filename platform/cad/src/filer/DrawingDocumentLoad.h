#pragma once
// What both readers of a drawing file hand over: the document's members other than its objects
// (format, version, header, classes) as JSON, then each object record, built into an empty
// scratch database one record at a time, then the header's roots once every object is in.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cad/AcDbObjectId.h"
#include "cad/AcDbProxyObject.h"
#include "cad/AcadErrorStatus.h"
#include "cad/FiledValue.h"
#include "cad/ValueListFiler.h"

class AcDbDatabase;
class AcRxClass;
class AcDbDictionary;

namespace tessarel::cad {

inline constexpr const char* kDrawingFormatName = "tessarel-drawing";
inline constexpr int kDrawingFormatVersion = 1;

// A fault of the document: the status the read answers and the reason logged.
struct LoadError {
    Acad::ErrorStatus status;
    std::string reason;
};

// One object of the document, its values read, or put on a value tape (cad/ValueTape.h) when
// `tape` is not null.
struct ObjectRecord {
    std::uint64_t handle = 0;
    std::uint64_t owner = 0;
    std::wstring className;
    FiledValues values;
    std::string_view tape;
    std::size_t tapeCount = 0;
};

class DocumentLoad {
public:
    explicit DocumentLoad(AcDbDatabase* db);

    // The document's members read so far, at least its format, version, header and classes.
    void begin(const nlohmann::json& document);
    // An object record as the JSON reader gives it.
    void object(const nlohmann::json& record);
    // Each handle comes after the one before it.
    void checkOrder(std::uint64_t handle);
    // Builds the object of a record whose handle was checked; answers its id. The record's values
    // are taken (kept by a proxy) or left to be used again; values on a tape are read straight.
    AcDbObjectId build(ObjectRecord& record);
    void end();

private:
    // The registered class of the name (null when none), looked up once while the class
    // dictionary stays as it was.
    AcRxClass* classNamed(const std::wstring& name);

    // The owner's id: records come in runs of one owner (the entities of a block), so the
    // owner of the record before is asked for once.
    AcDbObjectId ownerOf(std::uint64_t handle);

    AcDbDatabase* db_;
    ValueListFiler::IdResolver resolve_;
    nlohmann::json header_;
    std::map<std::wstring, FiledClassInfo> classes_;
    std::vector<const AcDbDictionary*> dictionaries_;
    std::uint64_t previous_ = 0;
    std::unordered_map<std::wstring, AcRxClass*> classesByName_;
    std::uint64_t classesStamp_ = 0;
    // The class named last and its name, while the class dictionary stays as it was.
    const std::wstring* lastName_ = nullptr;
    AcRxClass* lastClass_ = nullptr;
    std::uint64_t lastOwner_ = 0;
    AcDbObjectId lastOwnerId_;
};

} // namespace tessarel::cad
