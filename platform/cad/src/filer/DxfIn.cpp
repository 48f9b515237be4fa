// DXF in: reads what DXF out writes. The layers, linetypes and registered applications of the
// TABLES section and the entities of the ENTITIES section (each through its class's dxfInFields,
// then its extended data) are built into a new drawing, which then replaces the database's
// contents. Entities keep their drawing order; they get new handles. The OBJECTS section is not
// read: dictionaries and groups are kept by drawing files, not by DXF.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "cad/AcCmColor.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbLinetypeTable.h"
#include "cad/AcDbRegAppTable.h"
#include "cad/AdsRb.h"
#include "cad/DxfFilers.h"
#include "cad/DxfText.h"
#include "filer/ReadingScope.h"
#include "filer/TakeContents.h"
#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

namespace {

using tessarel::cad::dxf::Pair;

// Half-open index range into the one parsed pair vector, so sections and items are passed around
// without copying pairs. A default Range is empty, and the loops here do nothing on it.
struct Range {
    size_t begin = 0, end = 0; // pairs [begin, end)
};

// The pairs of each section by name, between (0 SECTION, 2 NAME) and (0 ENDSEC).
std::map<std::string, Range> sectionsOf(const std::vector<Pair>& pairs)
{
    // Keyed by section name: if a name occurs twice, the later section replaces the earlier one.
    std::map<std::string, Range> sections;
    // Written as i + 1 < size, not i < size - 1, because the unsigned subtraction would wrap on an
    // empty vector. It also makes pairs[i + 1] valid below.
    for (size_t i = 0; i + 1 < pairs.size(); ++i) {
        if (pairs[i].code != 0 || pairs[i].value != "SECTION" || pairs[i + 1].code != 2)
            continue;
        // Without an ENDSEC the section runs to the last pair. With SECTION at index 0, its name
        // at 1 and ENDSEC at 5, the stored range is {2, 5}.
        size_t end = i + 2;
        while (end < pairs.size() && !(pairs[end].code == 0 && pairs[end].value == "ENDSEC"))
            ++end;
        sections[pairs[i + 1].value] = {i + 2, end};
        // Leaves i on the ENDSEC pair, and the loop's ++i then steps past it, so pairs inside a
        // section are never taken for a section head.
        i = end;
    }
    return sections;
}

// Calls fn(type, itemsRange) for each item (a run from one 0 pair to the next) of a range.
template <class Fn>
void forEachItem(const std::vector<Pair>& pairs, Range range, Fn fn)
{
    size_t i = range.begin;
    while (i < range.end) {
        // Pairs ahead of the first 0 pair belong to no item and are passed over.
        if (pairs[i].code != 0) {
            ++i;
            continue;
        }
        // The range given to fn leaves out the 0 pair itself, whose value is passed as the type. A
        // LINE at index 10 with the next 0 pair at 18 gives fn("LINE", {11, 18}).
        size_t next = i + 1;
        while (next < range.end && pairs[next].code != 0)
            ++next;
        fn(pairs[i].value, Range{i + 1, next});
        i = next;
    }
}

// The first pair with the code wins, so a code that repeats within an item gives its earliest
// value. The fallback is only for a missing code: a pair that is there but empty gives an empty
// string.
std::wstring valueOf(const std::vector<Pair>& pairs, Range item, int code, const std::wstring& fallback = L"")
{
    for (size_t i = item.begin; i < item.end; ++i) {
        if (pairs[i].code == code)
            return tessarel::fromUtf8(pairs[i].value);
    }
    return fallback;
}

// The fallback covers a missing or empty value and also what std::stoi throws on, text that is no
// number or a number out of int's range. Digits followed by other text still give the leading
// number.
int intOf(const std::vector<Pair>& pairs, Range item, int code, int fallback)
{
    std::wstring v = valueOf(pairs, item, code);
    try {
        return v.empty() ? fallback : std::stoi(v);
    } catch (...) {
        return fallback;
    }
}

// Finds the named record or adds it, so a name the new drawing already has, or one listed twice,
// gives no second record. An empty name or a table that does not open gives a null id, which
// callers must check.
template <class Table, class Record>
AcDbObjectId ensureRecord(AcDbObjectId tableId, const std::wstring& name)
{
    Table* table = nullptr;
    if (name.empty() || acdbOpenObject(table, tableId, AcDb::kForWrite) != Acad::eOk)
        return {};
    AcDbObjectId id;
    if (table->getAt(name.c_str(), id) != Acad::eOk) {
        auto* record = new Record;
        record->setName(name.c_str());
        // Once added, the record belongs to the table and is only closed. If add fails it is still
        // owned here and must be deleted.
        if (table->add(id, record) == Acad::eOk)
            record->close();
        else
            delete record;
    }
    table->close();
    return id;
}

// Items are handled in the order they stand, and a layer looks its linetype up by name, so LTYPE
// items have to come before the LAYER items that use them, as DXF out writes them. Other item
// types, TABLE and ENDTAB among them, match no branch and are ignored.
void readTables(const std::vector<Pair>& pairs, Range tables, AcDbDatabase* db)
{
    forEachItem(pairs, tables, [&](const std::string& type, Range item) {
        std::wstring name = valueOf(pairs, item, 2);
        if (type == "LTYPE") {
            AcDbObjectId id = ensureRecord<AcDbLinetypeTable, AcDbLinetypeTableRecord>(db->linetypeTableId(), name);
            AcDbLinetypeTableRecord* record = nullptr;
            if (!id.isNull() && acdbOpenObject(record, id, AcDb::kForWrite) == Acad::eOk) {
                record->setComments(valueOf(pairs, item, 3).c_str());
                record->close();
            }
        } else if (type == "APPID") {
            ensureRecord<AcDbRegAppTable, AcDbRegAppTableRecord>(db->regAppTableId(), name);
        } else if (type == "LAYER") {
            AcDbObjectId id = ensureRecord<AcDbLayerTable, AcDbLayerTableRecord>(db->layerTableId(), name);
            AcDbLayerTableRecord* record = nullptr;
            if (id.isNull() || acdbOpenObject(record, id, AcDb::kForWrite) != Acad::eOk)
                return;
            // The sign of code 62 carries the off state and its magnitude the colour: -3 means
            // colour 3 with the layer off. Without the pair the layer is on with colour 7.
            int color = intOf(pairs, item, 62, 7);
            // Bit 1 is frozen and bit 4 is locked, so 5 means both. Layer 0 is never given a
            // frozen state from here.
            int flags = intOf(pairs, item, 70, 0);
            AcCmColor c;
            c.setColorIndex(static_cast<Adesk::UInt16>(color < 0 ? -color : color));
            record->setColor(c);
            record->setIsOff(color < 0);
            if (name != L"0")
                record->setIsFrozen((flags & 1) != 0);
            record->setIsLocked((flags & 4) != 0);
            AcDbObjectId linetype;
            AcDbLinetypeTable* linetypes = nullptr;
            if (acdbOpenObject(linetypes, db->linetypeTableId(), AcDb::kForRead) == Acad::eOk) {
                // A layer with no code 6 asks for Continuous. If the name is not in the table, the
                // record keeps the linetype it already has.
                if (linetypes->getAt(valueOf(pairs, item, 6, L"Continuous").c_str(), linetype) == Acad::eOk)
                    record->setLinetypeObjectId(linetype);
                linetypes->close();
            }
            record->close();
        }
    });
}

// The extended data that ends an entity's items, as a chain (null when none).
resbuf* readXData(tessarel::cad::DxfItemReader& reader)
{
    // Items are linked on at the tail, so the chain keeps their order. The caller owns the chain
    // and releases it with acutRelRb.
    resbuf* chain = nullptr;
    resbuf* last = nullptr;
    resbuf item;
    while (!reader.atEOF() && reader.readItem(&item) == Acad::eOk) {
        resbuf* rb = acutNewRb(item.restype);
        if (!rb)
            continue;
        short type = rb->restype;
        // Strings and binary data are held through pointers, so they go through their own setters.
        // Other types are assigned as the whole value union.
        if (tessarel::cad::rbHoldsString(type))
            tessarel::cad::setRbString(rb, item.resval.rstring);
        else if (tessarel::cad::rbHoldsBinary(type))
            tessarel::cad::setRbBinary(rb, item.resval.rbinary.buf, item.resval.rbinary.clen);
        else
            rb->resval = item.resval;
        (last ? last->rbnext : chain) = rb;
        last = rb;
    }
    return chain;
}

// The CLASSES entries are asked before the built-in names, so a drawing's own entry wins. Null
// means the name is unknown or its class was not found, and the caller then skips the entity.
AcRxClass* classFor(const std::string& dxfName, const std::map<std::string, std::wstring>& custom,
                    const std::vector<Pair>& pairs, Range item)
{
    static const std::map<std::string, const wchar_t*> builtIn = {
        {"LINE", L"AcDbLine"},   {"ARC", L"AcDbArc"},   {"CIRCLE", L"AcDbCircle"}, {"LWPOLYLINE", L"AcDbPolyline"},
        {"RAY", L"AcDbRay"},     {"TEXT", L"AcDbText"}, {"MTEXT", L"AcDbMText"}};
    std::wstring className;
    if (auto it = custom.find(dxfName); it != custom.end())
        className = it->second;
    else if (auto b = builtIn.find(dxfName); b != builtIn.end())
        className = b->second;
    else if (dxfName == "DIMENSION")
        className = (intOf(pairs, item, 70, 0) & 7) == 1 ? L"AcDbAlignedDimension" : L"AcDbRotatedDimension";
    if (className.empty())
        return nullptr;
    return tessarel::cad::lookUpClass(className.c_str(), nullptr);
}

// Appends in item order, which is what keeps the drawing order. An entity that cannot be made,
// read or appended is counted in skipped and the loop goes on, so one bad entity does not end the
// import.
void readEntities(const std::vector<Pair>& pairs, Range entities, const std::map<std::string, std::wstring>& custom,
                  AcDbDatabase* db, int& skipped)
{
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk)
        return;
    forEachItem(pairs, entities, [&](const std::string& type, Range item) {
        AcRxClass* cls = classFor(type, custom, pairs, item);
        AcRxObject* made = cls ? cls->create() : nullptr;
        AcDbEntity* entity = AcDbEntity::cast(made);
        if (!entity) {
            // The class may have made an object that is not an entity. Deleting null is harmless
            // when nothing was made.
            delete made;
            ++skipped;
            tessarel::diag::trace("dxf in: " + type + " not read");
            return;
        }
        // The reader is bounded to this item's pairs, so an entity cannot read on into the next
        // one.
        tessarel::cad::DxfItemReader reader(pairs, item.begin, item.end);
        Acad::ErrorStatus es = Acad::eOk;
        {
            // The inner block ends this scope as soon as the fields are read, before the entity is
            // appended.
            tessarel::cad::ReadingScope reading;
            es = entity->dxfInFields(&reader);
        }
        if (es != Acad::eOk) {
            tessarel::diag::write("dxf in: " + type + " refused: " + tessarel::toUtf8(reader.errorMessage()));
            delete entity;
            ++skipped;
            return;
        }
        // What dxfInFields left before the extended data is not this platform's.
        while (!reader.atEOF() && !reader.atExtendedData()) {
            resbuf ignored;
            reader.readItem(&ignored);
        }
        resbuf* xdata = readXData(reader);
        // Until the append succeeds the entity is owned here, so a failure has to delete it and
        // release the extended data chain as well.
        if (space->appendAcDbEntity(entity) != Acad::eOk) {
            delete entity;
            acutRelRb(xdata);
            ++skipped;
            return;
        }
        if (xdata)
            entity->setXData(xdata);
        // setXData does not take the chain over, so it is released here in either case; it may be
        // null.
        acutRelRb(xdata);
        entity->close();
    });
    space->close();
}

} // namespace

// Everything is built in a scratch database, and this one is touched only by takeContents at the
// end, so an error return leaves the drawing as it was. Skipped entities are logged but the result
// is still eOk.
Acad::ErrorStatus AcDbDatabase::dxfIn(const ACHAR* fileName)
{
    if (!fileName || !*fileName)
        return Acad::eInvalidInput;
    std::filesystem::path path(tessarel::toUtf8(fileName));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return Acad::eFileNotFound;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<Pair> pairs;
    int badLine = 0;
    if (!in || !tessarel::cad::dxf::parsePairs(text.str(), pairs, badLine)) {
        tessarel::diag::write("dxf in: " + path.string() + " is not DXF (line " + std::to_string(badLine) + ")");
        return Acad::eDxfReadAborted;
    }
    std::map<std::string, Range> sections = sectionsOf(pairs);
    // The closing EOF pair is required so that a file cut short is refused instead of read in
    // part. The empty test must come first, as back() needs an element.
    if (pairs.empty() || pairs.back().code != 0 || pairs.back().value != "EOF" || !sections.count("ENTITIES")) {
        tessarel::diag::write("dxf in: " + path.string() + " has no ENTITIES section or no EOF");
        return Acad::eDxfReadAborted;
    }
    std::map<std::string, std::wstring> custom;
    if (auto it = sections.find("CLASSES"); it != sections.end()) {
        forEachItem(pairs, it->second, [&](const std::string& type, Range item) {
            // Code 1 is the DXF name and code 2 the class name, as DXF out writes them. The key is
            // turned back to UTF-8 because item types are compared in that form.
            if (type == "CLASS")
                custom[tessarel::toUtf8(valueOf(pairs, item, 1))] = valueOf(pairs, item, 2);
        });
    }

    auto scratch = std::make_unique<AcDbDatabase>(true, true);
    // Tables are read before entities wherever the sections stand in the file, so the layers and
    // applications are in place when entities are built.
    if (auto it = sections.find("TABLES"); it != sections.end())
        readTables(pairs, it->second, scratch.get());
    int skipped = 0;
    readEntities(pairs, sections["ENTITIES"], custom, scratch.get(), skipped);
    if (skipped > 0)
        tessarel::diag::write("dxf in: " + std::to_string(skipped) + " entities not read");

    tessarel::cad::takeContents(this, scratch.get());
    return Acad::eOk;
}
