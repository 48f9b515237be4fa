// DXF out: the drawing as an ASCII DXF file of the 2007 format (UTF-8 text), with the sections
// and tables other programs expect: HEADER ($ACADVER, $HANDSEED), CLASSES (the module's own
// classes), TABLES (VPORT, LTYPE, LAYER, STYLE, VIEW, UCS, APPID, DIMSTYLE, BLOCK_RECORD), BLOCKS
// (model and paper space, and for each dimension a block of what it draws), ENTITIES (model
// space in drawing order, each through its dxfOutFields, then its extended data), OBJECTS (the named-object dictionary, its dictionaries, groups and
// Xrecords) and EOF. Records this platform does not keep (viewport, text style, dimension style,
// block begin and end) get handles above the drawing's handle seed.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <span>
#include <string>
#include <cmath>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbDictionary.h"
#include "cad/AcDbDimension.h"
#include "cad/AcDbGroup.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbLinetypeTable.h"
#include "cad/AcDbProxyObject.h"
#include "cad/AcDbRegAppTable.h"
#include "cad/AcDbXrecord.h"
#include "cad/AcGiDrawRecorder.h"
#include "cad/AdsRb.h"
#include "cad/DxfFilers.h"
#include "cad/DxfOutDrawn.h"
#include "db/DatabaseState.h"
#include "filer/DxfClasses.h"
#include "filer/DxfProxyGraphics.h"
#include "filer/PieceHandOff.h"
#include "cad/FiledValueJson.h"
#include "cad/LayerColors.h"
#include "win32/DiagnosticLog.h"
#include "win32/FileWrite.h"
#include "win32/Utf8.h"

namespace {

using tessarel::cad::DxfTextWriter;

AcDb::DxfCode code(int c) { return static_cast<AcDb::DxfCode>(c); }

class DxfOut {
public:
    // The text goes to `sink` a piece at a time, once the pieces before the entities hold every
    // handle: a floor's DXF is never held whole. The pieces are handed on while the next are made.
    DxfOut(AcDbDatabase* db, const tessarel::files::PieceSink& sink, const tessarel::cad::DrawnOf& drawnOf)
        : db_(db), nextHandle_(db->handseed().value()), handOff_(sink), drawnOf_(drawnOf)
    {
        w_.text().reserve(2 * kPiece);
    }

    Acad::ErrorStatus write();

private:
    AcDbHandle newHandle() { return AcDbHandle(nextHandle_++); }
    void pair(int c, const wchar_t* value) { w_.writeItem(code(c), value); }
    void pair(int c, const std::wstring& value) { w_.writeItem(code(c), value.c_str()); }
    void pair(int c, Adesk::Int16 value) { w_.writeItem(code(c), value); }
    void pair(int c, Adesk::Int32 value) { w_.writeItem(code(c), value); }
    void pair(int c, double value) { w_.writeItem(code(c), value); }
    void pair(int c, AcDbHandle value) { w_.writeItem(code(c), value); }
    void pair(int c, const AcGePoint3d& value) { w_.writeItem(code(c), value); }

    void section(const wchar_t* name)
    {
        pair(0, L"SECTION");
        pair(2, name);
    }
    void endSection() { pair(0, L"ENDSEC"); }
    // A table head; answers its handle.
    AcDbHandle table(const wchar_t* name, int count, AcDbHandle handle = AcDbHandle())
    {
        if (handle.isNull())
            handle = newHandle();
        pair(0, L"TABLE");
        pair(2, name);
        pair(5, handle);
        pair(330, AcDbHandle());
        pair(100, L"AcDbSymbolTable");
        pair(70, static_cast<Adesk::Int16>(count));
        return handle;
    }
    void record(const wchar_t* type, AcDbHandle handle, AcDbHandle owner, const wchar_t* subclass,
                const std::wstring& name, int handleCode = 5)
    {
        pair(0, type);
        pair(handleCode, handle);
        pair(330, owner);
        pair(100, L"AcDbSymbolTableRecord");
        pair(100, subclass);
        pair(2, name);
        pair(70, static_cast<Adesk::Int16>(0));
    }

    void header();
    void classes();
    void tables();
    void blocks();
    Acad::ErrorStatus entities();
    void objects();
    void dictionary(AcDbObjectId id, AcDbHandle owner);
    void writeXData(const AcDbObject* object);
    // An entity of a class of its own carries what it draws, for readers that do not know the
    // class, at the end of its entity items: made before its items, written where they end.
    bool makeProxyGraphics(AcDbEntity* entity);
    void writeProxyGraphics();

    // What the entity loop asks of an entity's class, the same for each of its entities: no class
    // is registered or taken out while a drawing is written.
    struct EntityClass {
        const AcRxClass* cls;
        bool proxy;     // stays out of the file
        bool dimension; // draws in a block of its own
        bool ownClass;  // of a module's class: carries proxy graphics
        std::string typePair; // its "0" pair, as the writer writes it
    };
    const EntityClass& entityClassOf(const AcDbEntity* entity);

    // A dimension's drawing lives in an anonymous block of its own ("*D1", ...).
    struct DimensionBlock {
        AcDbObjectId dimension;
        std::wstring name;
        AcDbHandle record;
    };
    void collectDimensions();
    // The dimension's items name its block right after their subclass marker.
    void nameDimensionBlock(size_t itemsStart, AcDbObjectId dimension);
    void dimensionBlock(const DimensionBlock& block);
    void blockEntityHead(const wchar_t* type, AcDbHandle owner, const wchar_t* subclass);

    // A quarter megabyte: the few buffers the pieces are made in are used again and again, so
    // their pages are faulted in once, and small buffers keep those faults few.
    static constexpr std::size_t kPiece = 1 << 18;
    // Hands the text so far on to the sink when it has grown to a piece.
    void pass();

    AcDbDatabase* db_;
    DxfTextWriter w_;
    std::uint64_t nextHandle_;
    tessarel::cad::PieceHandOff handOff_;
    tessarel::cad::DrawnOf drawnOf_; // empty: each entity is drawn here
    AcDbHandle modelSpace_, paperSpace_;
    std::vector<DimensionBlock> dimensionBlocks_;
    std::vector<AcDbObjectId> writing_; // the dictionaries being written, outermost first
    tessarel::cad::LayerColors layerColors_;
    tessarel::cad::DrawRecorder proxyDrawn_;
    tessarel::cad::ProxyGraphics proxyGraphics_;
    const std::string* graphics_ = nullptr; // the entity's, from makeProxyGraphics
    const std::function<void()> writeGraphics_ = [this] { writeProxyGraphics(); };
    std::vector<EntityClass> entityClasses_;
    std::size_t lastEntityClass_ = 0;
};

// The DXF name an object is written under: its class's, or the nearest parent's for a class that
// has none of its own.
const ACHAR* dxfNameOf(const AcDbObject* object)
{
    for (const AcRxClass* cls = object->isA(); cls; cls = cls->myParent()) {
        if (cls->dxfName() && *cls->dxfName())
            return cls->dxfName();
    }
    return L"";
}

struct CloseObject {
    void operator()(AcDbObject* object) const { object->close(); }
};

// Opens each object the owner lists (a table's records, a block's entities) for read in turn and
// hands it to fn, until fn answers false; one that does not open (erased) is passed over.
template <class Owner, class Item, class Fn>
void forEachOwned(AcDbObjectId ownerId, const AcDbObjectIdArray& (Owner::*idsOf)() const, Fn fn)
{
    Owner* owner = nullptr;
    if (acdbOpenObject(owner, ownerId, AcDb::kForRead) != Acad::eOk)
        return;
    AcDbObjectIdArray ids = (owner->*idsOf)();
    owner->close();
    for (int i = 0; i < ids.length(); ++i) {
        Item* item = nullptr;
        if (acdbOpenObject(item, ids[i], AcDb::kForRead) != Acad::eOk)
            continue;
        // Closed however fn ends, a throw included: an object left open for read could never
        // be opened for write again.
        const std::unique_ptr<Item, CloseObject> closing(item);
        if (!fn(item))
            return;
    }
}

template <class Table, class Record, class Fn>
void forEachRecord(AcDbObjectId tableId, Fn fn)
{
    forEachOwned<Table, Record>(tableId, &Table::recordIds, [&](Record* record) {
        fn(record);
        return true;
    });
}

template <class Table>
int recordCount(AcDbObjectId tableId)
{
    int n = 0;
    forEachRecord<Table, AcDbSymbolTableRecord>(tableId, [&](AcDbSymbolTableRecord*) { ++n; });
    return n;
}

std::wstring recordName(AcDbObjectId id)
{
    AcDbSymbolTableRecord* record = nullptr;
    if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk)
        return L"Continuous";
    std::wstring name = record->name();
    record->close();
    return name;
}

void DxfOut::header()
{
    section(L"HEADER");
    pair(9, L"$ACADVER");
    pair(1, L"AC1021");
    pair(9, L"$DWGCODEPAGE");
    pair(3, L"ANSI_936");
    pair(9, L"$INSUNITS");
    pair(70, static_cast<Adesk::Int16>(4)); // millimetres
    pair(9, L"$HANDSEED");
    // Written last, once every handle of the file is known: see write().
    pair(5, AcDbHandle(0xFFFFFFFFFFFFull));
    endSection();
}

void DxfOut::classes()
{
    section(L"CLASSES");
    for (const tessarel::cad::DxfClassUse& use : tessarel::cad::customClassesOf(db_)) {
        pair(0, L"CLASS");
        pair(1, use.dxfName);
        pair(2, use.className);
        pair(3, use.appName);
        pair(90, static_cast<Adesk::Int32>(use.proxyFlags));
        pair(91, static_cast<Adesk::Int32>(use.instances));
        w_.writeItem(code(280), static_cast<Adesk::Int16>(0));
        w_.writeItem(code(281), static_cast<Adesk::Int16>(use.isEntity ? 1 : 0));
    }
    endSection();
}

void DxfOut::tables()
{
    section(L"TABLES");

    AcDbHandle vports = table(L"VPORT", 1);
    record(L"VPORT", newHandle(), vports, L"AcDbViewportTableRecord", L"*Active");
    pair(10, 0.0);
    pair(20, 0.0);
    pair(11, 1.0);
    pair(21, 1.0);
    pair(12, 0.0);
    pair(22, 0.0);
    pair(40, 10000.0);
    pair(41, 1.5);
    pair(0, L"ENDTAB");

    AcDbObjectId ltypes = db_->linetypeTableId();
    table(L"LTYPE", recordCount<AcDbLinetypeTable>(ltypes), ltypes.handle());
    forEachRecord<AcDbLinetypeTable, AcDbLinetypeTableRecord>(ltypes, [&](AcDbLinetypeTableRecord* r) {
        record(L"LTYPE", r->handle(), ltypes.handle(), L"AcDbLinetypeTableRecord", r->name());
        pair(3, r->comments());
        pair(72, static_cast<Adesk::Int16>(65));
        pair(73, static_cast<Adesk::Int16>(0));
        pair(40, 0.0);
    });
    pair(0, L"ENDTAB");

    AcDbObjectId layers = db_->layerTableId();
    table(L"LAYER", recordCount<AcDbLayerTable>(layers), layers.handle());
    forEachRecord<AcDbLayerTable, AcDbLayerTableRecord>(layers, [&](AcDbLayerTableRecord* r) {
        pair(0, L"LAYER");
        pair(5, r->handle());
        pair(330, layers.handle());
        pair(100, L"AcDbSymbolTableRecord");
        pair(100, L"AcDbLayerTableRecord");
        pair(2, r->name());
        pair(70, static_cast<Adesk::Int16>((r->isFrozen() ? 1 : 0) | (r->isLocked() ? 4 : 0)));
        int color = r->color().colorIndex();
        if (color < 1 || color > 255)
            color = 7;
        pair(62, static_cast<Adesk::Int16>(r->isOff() ? -color : color));
        pair(6, recordName(r->linetypeObjectId()));
    });
    pair(0, L"ENDTAB");

    AcDbHandle styles = table(L"STYLE", 1);
    record(L"STYLE", newHandle(), styles, L"AcDbTextStyleTableRecord", L"Standard");
    pair(40, 0.0);
    pair(41, 1.0);
    pair(50, 0.0);
    pair(71, static_cast<Adesk::Int16>(0));
    pair(42, 2.5);
    pair(3, L"txt");
    pair(4, L"");
    pair(0, L"ENDTAB");

    table(L"VIEW", 0);
    pair(0, L"ENDTAB");
    table(L"UCS", 0);
    pair(0, L"ENDTAB");

    AcDbObjectId apps = db_->regAppTableId();
    table(L"APPID", recordCount<AcDbRegAppTable>(apps), apps.handle());
    forEachRecord<AcDbRegAppTable, AcDbRegAppTableRecord>(apps, [&](AcDbRegAppTableRecord* r) {
        record(L"APPID", r->handle(), apps.handle(), L"AcDbRegAppTableRecord", r->name());
    });
    pair(0, L"ENDTAB");

    AcDbHandle dimstyles = table(L"DIMSTYLE", 1);
    pair(100, L"AcDbDimStyleTable");
    record(L"DIMSTYLE", newHandle(), dimstyles, L"AcDbDimStyleTableRecord", L"Standard", 105);
    pair(0, L"ENDTAB");

    AcDbObjectId blocks = db_->blockTableId();
    table(L"BLOCK_RECORD", recordCount<AcDbBlockTable>(blocks) + static_cast<int>(dimensionBlocks_.size()),
          blocks.handle());
    forEachRecord<AcDbBlockTable, AcDbBlockTableRecord>(blocks, [&](AcDbBlockTableRecord* r) {
        record(L"BLOCK_RECORD", r->handle(), blocks.handle(), L"AcDbBlockTableRecord", r->name());
        if (r->name() == ACDB_MODEL_SPACE)
            modelSpace_ = r->handle();
        else if (r->name() == ACDB_PAPER_SPACE)
            paperSpace_ = r->handle();
    });
    for (const DimensionBlock& b : dimensionBlocks_)
        record(L"BLOCK_RECORD", b.record, blocks.handle(), L"AcDbBlockTableRecord", b.name);
    pair(0, L"ENDTAB");
    endSection();
}

void DxfOut::blocks()
{
    section(L"BLOCKS");
    for (auto [name, owner] : {std::pair{ACDB_MODEL_SPACE, modelSpace_}, std::pair{ACDB_PAPER_SPACE, paperSpace_}}) {
        if (owner.isNull())
            continue;
        blockEntityHead(L"BLOCK", owner, L"AcDbBlockBegin");
        pair(2, name);
        pair(70, static_cast<Adesk::Int16>(0));
        pair(10, AcGePoint3d::kOrigin);
        pair(3, name);
        pair(1, L"");
        blockEntityHead(L"ENDBLK", owner, L"AcDbBlockEnd");
    }
    for (const DimensionBlock& b : dimensionBlocks_)
        dimensionBlock(b);
    endSection();
}

void DxfOut::collectDimensions()
{
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db_->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return;
    const AcDbObjectIdArray ids = space->entityIds();
    space->close();
    // Few entities are dimensions: one whose class says it is none is not opened, an open as a
    // dimension would fail. The classes stay as they are while a drawing is written.
    const AcRxClass* last = nullptr;
    bool lastIsDimension = false;
    for (int i = 0; i < ids.length(); ++i) {
        if (const AcRxClass* cls = ids[i].objectClass()) {
            if (cls != last) {
                last = cls;
                lastIsDimension = cls->isDerivedFrom(AcDbDimension::desc());
            }
            if (!lastIsDimension)
                continue;
        }
        AcDbDimension* dimension = nullptr;
        if (acdbOpenObject(dimension, ids[i], AcDb::kForRead) != Acad::eOk)
            continue;
        dimensionBlocks_.push_back({dimension->objectId(), L"*D" + std::to_wstring(dimensionBlocks_.size() + 1), newHandle()});
        dimension->close();
    }
}

void DxfOut::nameDimensionBlock(size_t itemsStart, AcDbObjectId dimension)
{
    const std::string marker = "100\nAcDbDimension\n";
    std::string& text = w_.text();
    size_t at = text.find(marker, itemsStart);
    for (const DimensionBlock& b : dimensionBlocks_) {
        if (b.dimension == dimension && at != std::string::npos)
            text.insert(at + marker.size(), "  2\n" + tessarel::toUtf8(b.name) + "\n");
    }
}

void DxfOut::blockEntityHead(const wchar_t* type, AcDbHandle owner, const wchar_t* subclass)
{
    pair(0, type);
    pair(5, newHandle());
    pair(330, owner);
    pair(100, L"AcDbEntity");
    pair(8, L"0");
    pair(100, subclass);
}

// The block holds what the dimension draws: its lines and its text.
void DxfOut::dimensionBlock(const DimensionBlock& b)
{
    blockEntityHead(L"BLOCK", b.record, L"AcDbBlockBegin");
    pair(2, b.name);
    pair(70, static_cast<Adesk::Int16>(1)); // anonymous
    pair(10, AcGePoint3d::kOrigin);
    pair(3, b.name);
    pair(1, L"");
    tessarel::cad::DrawRecorder drawn;
    AcDbEntity* dimension = nullptr;
    if (acdbOpenAcDbEntity(dimension, b.dimension, AcDb::kForRead) == Acad::eOk) {
        const std::unique_ptr<AcDbEntity, CloseObject> closing(dimension);
        drawn.draw(dimension);
    }
    using Kind = tessarel::cad::DrawnPrimitive::Kind;
    for (const tessarel::cad::DrawnPrimitive& p : drawn.primitives()) {
        if (p.kind == Kind::Polyline && p.points.size() == 2) {
            blockEntityHead(L"LINE", b.record, L"AcDbLine");
            pair(10, p.points[0]);
            pair(11, p.points[1]);
        } else if (p.kind == Kind::Text) {
            blockEntityHead(L"TEXT", b.record, L"AcDbText");
            pair(10, p.center);
            pair(40, p.height);
            pair(1, p.text);
            double rotation = std::atan2(p.direction.y, p.direction.x) * 180.0 / std::numbers::pi;
            if (rotation != 0.0)
                pair(50, rotation);
            pair(100, L"AcDbText");
        }
    }
    blockEntityHead(L"ENDBLK", b.record, L"AcDbBlockEnd");
}

bool DxfOut::makeProxyGraphics(AcDbEntity* entity)
{
    std::span<const tessarel::cad::DrawnPrimitive> drawn;
    if (drawnOf_)
        drawn = drawnOf_(entity);
    if (drawn.empty()) {
        proxyDrawn_.clear();
        proxyDrawn_.draw(entity);
        drawn = proxyDrawn_.primitives();
    }
    if (drawn.empty())
        return false;
    graphics_ = &proxyGraphics_.of(drawn, [this](AcDbObjectId layer) { return layerColors_.of(layer); });
    return true;
}

void DxfOut::writeProxyGraphics()
{
    const std::string& graphics = *graphics_;
    w_.writeItem(code(92), static_cast<Adesk::Int32>(graphics.size()));
    constexpr size_t kChunk = 127; // a binary item holds at most 127 bytes
    for (size_t at = 0; at < graphics.size(); at += kChunk) {
        ads_binary chunk;
        chunk.clen = static_cast<short>(std::min(kChunk, graphics.size() - at));
        chunk.buf = const_cast<char*>(graphics.data() + at);
        w_.writeItem(code(310), chunk);
    }
}

const DxfOut::EntityClass& DxfOut::entityClassOf(const AcDbEntity* entity)
{
    const AcRxClass* cls = entity->isA();
    // Entities of a kind mostly come one after another.
    if (lastEntityClass_ < entityClasses_.size() && entityClasses_[lastEntityClass_].cls == cls)
        return entityClasses_[lastEntityClass_];
    for (lastEntityClass_ = 0; lastEntityClass_ < entityClasses_.size(); ++lastEntityClass_)
        if (entityClasses_[lastEntityClass_].cls == cls)
            return entityClasses_[lastEntityClass_];
    DxfTextWriter typeWriter;
    typeWriter.writeItem(code(0), dxfNameOf(entity));
    return entityClasses_.emplace_back(EntityClass{cls, AcDbProxyEntity::cast(entity) != nullptr,
                                                   AcDbDimension::cast(entity) != nullptr,
                                                   std::wstring_view(cls->appName()) != L"ACAD", typeWriter.text()});
}

void DxfOut::writeXData(const AcDbObject* object)
{
    resbuf* xdata = object->xData();
    for (resbuf* rb = xdata; rb; rb = rb->rbnext)
        w_.writeItem(*rb);
    acutRelRb(xdata);
}

Acad::ErrorStatus DxfOut::entities()
{
    section(L"ENTITIES");
    Acad::ErrorStatus failed = Acad::eOk;
    forEachOwned<AcDbBlockTableRecord, AcDbEntity>(
        db_->modelSpaceId(), &AcDbBlockTableRecord::entityIds, [&](AcDbEntity* entity) {
            const EntityClass& kind = entityClassOf(entity);
            // Proxies carry no DXF data of their own: they stay out of the file.
            if (kind.proxy) {
                tessarel::diag::trace("dxf out: " + tessarel::toUtf8(entity->isA()->name()) + " left out");
                return true;
            }
            w_.writeMadePairs(kind.typePair);
            const bool dimension = kind.dimension;
            const size_t start = dimension ? w_.text().size() : 0;
            const bool graphics = !dimension && kind.ownClass && makeProxyGraphics(entity);
            if (graphics)
                w_.watchSubclassEnd(L"AcDbEntity", writeGraphics_);
            Acad::ErrorStatus es = entity->dxfOutFields(&w_);
            if (graphics)
                w_.endSubclassWatch(es == Acad::eOk);
            if (dimension)
                nameDimensionBlock(start, entity->objectId());
            if (es == Acad::eOk)
                writeXData(entity);
            failed = es != Acad::eOk ? es : w_.filerStatus();
            if (failed == Acad::eOk)
                pass();
            return failed == Acad::eOk;
        });
    if (failed != Acad::eOk)
        return failed;
    endSection();
    return Acad::eOk;
}

// A dictionary and what it holds: dictionaries, groups, Xrecords and the objects of other classes
// that file themselves.
void DxfOut::dictionary(AcDbObjectId id, AcDbHandle owner)
{
    AcDbDictionary* dict = nullptr;
    // A dictionary that holds itself, or one of those it lies in, is written once: a drawing file
    // can say so, and following it would never end.
    if (std::find(writing_.begin(), writing_.end(), id) != writing_.end())
        return;
    if (acdbOpenObject(dict, id, AcDb::kForRead) != Acad::eOk)
        return;
    // Closed however the writing ends, as forEachOwned closes what it opens.
    std::unique_ptr<AcDbDictionary, CloseObject> closingDict(dict);
    writing_.push_back(id);
    std::vector<std::pair<std::wstring, AcDbObjectId>> entries;
    AcDbDictionaryIterator* it = dict->newIterator();
    for (; !it->done(); it->next())
        entries.emplace_back(it->name(), it->objectId());
    delete it;
    pair(0, L"DICTIONARY");
    pair(5, dict->handle());
    pair(330, owner);
    pair(100, L"AcDbDictionary");
    w_.writeItem(code(281), static_cast<Adesk::Int16>(1));
    for (auto& [key, entry] : entries) {
        pair(3, key);
        pair(350, entry.handle());
    }
    closingDict.reset();

    for (auto& [key, entry] : entries) {
        AcDbObject* object = nullptr;
        if (acdbOpenAcDbObject(object, entry, AcDb::kForRead) != Acad::eOk)
            continue;
        std::unique_ptr<AcDbObject, CloseObject> closing(object);
        if (AcDbDictionary::cast(object)) {
            closing.reset();
            dictionary(entry, id.handle());
            continue;
        }
        if (auto* group = AcDbGroup::cast(object)) {
            pair(0, L"GROUP");
            pair(5, group->handle());
            pair(330, id.handle());
            pair(100, L"AcDbGroup");
            pair(300, group->description());
            pair(70, static_cast<Adesk::Int16>(0));
            pair(71, static_cast<Adesk::Int16>(group->isSelectable() ? 1 : 0));
            AcDbObjectIdArray members;
            group->allEntityIds(members);
            for (int i = 0; i < members.length(); ++i)
                pair(340, members[i].handle());
        } else if (auto* xrecord = AcDbXrecord::cast(object)) {
            pair(0, L"XRECORD");
            pair(5, xrecord->handle());
            pair(330, id.handle());
            pair(100, L"AcDbXrecord");
            resbuf* data = nullptr;
            xrecord->rbChain(&data);
            for (resbuf* rb = data; rb; rb = rb->rbnext)
                w_.writeItem(*rb);
            acutRelRb(data);
        } else if (!AcDbProxyObject::cast(object)) {
            pair(0, dxfNameOf(object));
            object->dxfOutFields(&w_);
            writeXData(object);
        }
    }
    writing_.pop_back();
}

void DxfOut::objects()
{
    section(L"OBJECTS");
    dictionary(db_->namedObjectsDictionaryId(), AcDbHandle());
    endSection();
}

void DxfOut::pass()
{
    if (w_.size() >= kPiece)
        handOff_.hand(w_.text());
}

Acad::ErrorStatus DxfOut::write()
{
    collectDimensions();
    header();
    classes();
    tables();
    blocks();
    // Every handle the file gives is given by now (the entities and objects carry their own):
    // the seed placeholder gets the next free one.
    std::string& text = w_.text();
    const std::string placeholder = "  5\nFFFFFFFFFFFF\n";
    if (size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), "  5\n" + tessarel::cad::handleToHex(nextHandle_) + "\n");
    pass();
    Acad::ErrorStatus es = entities();
    if (es == Acad::eOk) {
        objects();
        pair(0, L"EOF");
        es = w_.filerStatus();
    }
    if (es == Acad::eOk)
        handOff_.hand(w_.text());
    // What the sink threw comes out before any status, however the text ended, as it did when the
    // sink was called in turn.
    handOff_.finish();
    return es;
}

} // namespace

Acad::ErrorStatus AcDbDatabase::dxfOut(const ACHAR* fileName, int, int)
{
    return tessarel::cad::dxfOutDrawn(this, fileName, {});
}

Acad::ErrorStatus tessarel::cad::dxfOutDrawn(AcDbDatabase* db, const ACHAR* fileName, const DrawnOf& drawnOf)
{
    if (!fileName || !*fileName)
        return Acad::eInvalidInput;
    Acad::ErrorStatus status = Acad::eOk;
    bool begun = false;
    const std::string error = tessarel::files::replaceFileWith(tessarel::toUtf8(fileName), [&](const tessarel::files::PieceSink& sink) {
        begun = true;
        status = DxfOut(db, sink, drawnOf).write();
        return status == Acad::eOk;
    });
    // A file that could not even be begun: the drawing's own fault, found as its text is made,
    // comes first, as when the whole text was made before its file.
    if (!begun)
        status = DxfOut(db, [](std::string_view) { return true; }, drawnOf).write();
    if (status != Acad::eOk)
        return status;
    if (!error.empty()) {
        tessarel::diag::write(error);
        return Acad::eFileAccessErr;
    }
    return Acad::eOk;
}
