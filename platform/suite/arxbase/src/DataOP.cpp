#include "suite/arxbase/DataOP.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <map>
#include <utility>
#include <variant>
#include <vector>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbDictionary.h"
#include "cad/AcDbObject.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AcDbXrecord.h"
#include "cad/AcGePoint3d.h"
#include "cad/PackedRbChain.h"

// Form of a record: an Xrecord in the object's extension dictionary, keyed by the model name.
// An Xrecord (rather than extended data) needs no registered application, holds any number of
// slots and follows its object through copies and undo as the dictionary does. Its chain:
//   70 format version (1), then per slot in slot order: 90 slot number, 71 kind, the value:
//   id 1005 handle text; id array 91 count and that many 1005; int 92; point 10; double 40.
// Ids are kept as handle texts so that they mean the same objects after the drawing is saved
// and read back (handles are kept by the drawing file, object ids are not).

namespace KVData_Im {

namespace {

using tessarel::cad::ObjectAccess;

constexpr short kVersion = 1;
enum Kind : short { kId = 1, kIdArray = 2, kInt = 3, kPoint = 4, kDouble = 5 };

using SlotValue = std::variant<AcDbObjectId, AcDbObjectIdArray, int, AcGePoint3d, double>;

// A record's chain, packed as it is made: the record keeps it so.
class ChainBuilder {
public:
    void addInt16(short code, short value) { chain_.addInt16(code, value); }
    void addInt32(short code, int value) { chain_.addInt32(code, value); }
    void addPoint(short code, const AcGePoint3d& p)
    {
        const double point[3] = {p.x, p.y, p.z};
        chain_.addPoint(code, point);
    }
    void addReal(short code, double value) { chain_.addReal(code, value); }
    void addHandle(AcDbObjectId id)
    {
        wchar_t text[17] = L"0";
        if (!id.isNull())
            id.handle().getIntoAsciiBuffer(text, 17);
        chain_.addText(1005, text);
    }
    tessarel::cad::PackedRbChain&& release() { return std::move(chain_); }

private:
    tessarel::cad::PackedRbChain chain_;
};

struct ChainValue {
    void operator()(AcDbObjectId id) const
    {
        out.addInt16(71, kId);
        out.addHandle(id);
    }
    void operator()(const AcDbObjectIdArray& ids) const
    {
        out.addInt16(71, kIdArray);
        out.addInt32(91, ids.length());
        for (AcDbObjectId id : ids)
            out.addHandle(id);
    }
    void operator()(int value) const
    {
        out.addInt16(71, kInt);
        out.addInt32(92, value);
    }
    void operator()(const AcGePoint3d& p) const
    {
        out.addInt16(71, kPoint);
        out.addPoint(10, p);
    }
    void operator()(double value) const
    {
        out.addInt16(71, kDouble);
        out.addReal(40, value);
    }
    ChainBuilder& out;
};

// An item of a linked chain, read as a packed one is (tessarel::cad::PackedRbItem): a record
// read from a file holds its chain linked, one written here holds it packed.
class LinkedItem {
public:
    LinkedItem() = default; // no item
    explicit LinkedItem(const resbuf* rb) : rb_(rb) {}
    explicit operator bool() const { return rb_ != nullptr; }
    short restype() const { return rb_->restype; }
    const ads_u_val& value() const { return rb_->resval; }
    short rint() const { return rb_->resval.rint; }
    std::int32_t rlong() const { return rb_->resval.rlong; }
    double rreal() const { return rb_->resval.rreal; }
    const ACHAR* rstring() const { return rb_->resval.rstring; }
    LinkedItem next() const { return LinkedItem(rb_->rbnext); }

private:
    const resbuf* rb_ = nullptr;
};

template <class Item>
AcDbObjectId idOfHandleText(AcDbDatabase* db, const Item& rb)
{
    AcDbObjectId id;
    if (!db || !rb || rb.restype() != 1005)
        return id;
    const ACHAR* text = rb.rstring();
    if (!text)
        return id;
    AcDbHandle handle(text);
    if (!handle.isNull())
        db->getAcDbObjectId(id, false, handle);
    return id;
}

// Walks the slots of a chain in order, handing each one's slot number, kind and first value item
// to take; an item out of place ends the walk (the slots handed on so far stay). An id array's
// first item is its count, its handles follow.
template <class Item, class Take>
void walkChain(Item rb, Take&& take)
{
    if (!rb || rb.restype() != 70)
        return;
    for (rb = rb.next(); rb && rb.restype() == 90;) {
        int slot = rb.rlong();
        const Item kind = rb.next();
        if (!kind || kind.restype() != 71)
            return;
        const Item value = kind.next();
        if (!value)
            return;
        const short kindOfValue = kind.rint();
        switch (kindOfValue) {
        case kId:
        case kInt:
        case kPoint:
        case kDouble:
            take(slot, kindOfValue, value);
            rb = value.next();
            break;
        case kIdArray: {
            if (value.restype() != 91)
                return;
            take(slot, kIdArray, value);
            Item item = value.next();
            for (int i = 0; i < value.rlong() && item; ++i)
                item = item.next();
            rb = item;
            break;
        }
        default: return;
        }
    }
}

// The kind and first value item of the slot's last value in the chain, the one a full read
// keeps (kind 0: the slot holds none).
template <class Item>
std::pair<short, Item> lastValueOf(const Item& chain, int slot)
{
    std::pair<short, Item> last{0, Item()};
    walkChain(chain, [&](int at, short kind, const Item& value) {
        if (at == slot)
            last = {kind, value};
    });
    return last;
}

// The ids of an id array's items: as many handles as its count says, fewer where the chain ends.
template <class Item>
AcDbObjectIdArray idsOfArray(AcDbDatabase* db, const Item& count)
{
    AcDbObjectIdArray ids;
    Item item = count.next();
    for (int i = 0; i < count.rlong() && item; ++i, item = item.next())
        ids.append(idOfHandleText(db, item));
    return ids;
}

// Reads the slots of a chain; a slot written twice keeps the later value.
template <class Item>
void readChain(const Item& rb, AcDbDatabase* db, std::map<int, SlotValue>& slots)
{
    walkChain(rb, [&](int slot, short kind, const Item& value) {
        switch (kind) {
        case kId: slots[slot] = idOfHandleText(db, value); break;
        case kIdArray: slots[slot] = idsOfArray(db, value); break;
        case kInt: slots[slot] = static_cast<int>(value.rlong()); break;
        case kPoint: {
            const ads_u_val held = value.value();
            slots[slot] = AcGePoint3d(held.rpoint[0], held.rpoint[1], held.rpoint[2]);
            break;
        }
        case kDouble: slots[slot] = value.rreal(); break;
        }
    });
}

template <class T>
int getSlot(const std::map<int, SlotValue>& slots, int slot, T& out)
{
    auto it = slots.find(slot);
    if (it == slots.end())
        return 0;
    const T* value = std::get_if<T>(&it->second);
    if (!value)
        return 0;
    out = *value;
    return 1;
}

// Closes an object opened here when the scope ends.
struct Closer {
    ~Closer()
    {
        if (object)
            object->close();
    }
    AcDbObject* object = nullptr;
};

} // namespace

struct CDataOP::Record {
    std::map<int, SlotValue> slots;
};

CDataOP::CDataOP(const CString& modelName, AcDbDatabase* db)
    : modelName_(modelName), db_(db), record_(std::make_unique<Record>())
{
}

CDataOP::~CDataOP() = default;

Acad::ErrorStatus CDataOP::GetDataFromObj(AcDbObjectId id)
{
    record_->slots.clear();
    // Read as an open for read gives it, without one: a record read calls nothing meanwhile.
    const AcDbObject* object = nullptr;
    if (Acad::ErrorStatus es = ObjectAccess::readable(id, nullptr, object); es != Acad::eOk)
        return es;
    return GetDataFromObj(object);
}

namespace {

// The first item of the chain of the object's record of the model, handed to read (a
// LinkedItem or a PackedRbItem); eOk when read, eKeyNotFound when the object carries no record of
// the model. The dictionary and the record are read as an open for read would give them, without
// opening them: read only reads and calls nothing meanwhile.
template <class Read>
Acad::ErrorStatus readRecord(const AcDbObject& object, const CString& modelName, Read&& read)
{
    AcDbObjectId dictionaryId = object.extensionDictionary();
    if (dictionaryId.isNull())
        return Acad::eKeyNotFound;
    const AcDbObject* dictionary = nullptr;
    if (ObjectAccess::readable(dictionaryId, nullptr, dictionary) != Acad::eOk)
        return Acad::eKeyNotFound;
    const auto* dict = AcDbDictionary::cast(dictionary);
    AcDbObjectId entryId;
    if (!dict || dict->idAt(modelName, entryId) != Acad::eOk)
        return Acad::eKeyNotFound;
    const AcDbObject* entry = nullptr;
    if (ObjectAccess::readable(entryId, nullptr, entry) != Acad::eOk)
        return Acad::eKeyNotFound;
    const auto* xrecord = AcDbXrecord::cast(entry);
    if (!xrecord)
        return Acad::eKeyNotFound;
    if (const AcDbXrecord::HeldChain held = xrecord->heldChain(); held.packed)
        read(tessarel::cad::PackedRbItem(held.packed));
    else
        read(LinkedItem(held.linked));
    return Acad::eOk;
}

} // namespace

Acad::ErrorStatus CDataOP::GetDataFromObj(const AcDbObject* object)
{
    record_->slots.clear();
    if (!object)
        return Acad::eNullObjectPointer;
    return readRecord(*object, modelName_, [&](const auto& chain) {
        readChain(chain, db_ ? db_ : object->database(), record_->slots);
    });
}

int CDataOP::GetObjIdArrFromObj(const CString& modelName, AcDbDatabase* db, AcDbObjectId id, int slot,
                                AcDbObjectIdArray& ids)
{
    return GetObjIdArrsFromObj(modelName, db, id, {{slot, &ids}});
}

namespace {

// The slots' values of the object's record of the model that a full read keeps, each of kind
// turned by convert (database, value) into its out; the number of slots so found. Inlined whole:
// a floor's checks read links by the thousand, and the record's other readers and writers would
// otherwise have the object and record accesses called out of line here too.
template <class Out, class Convert>
[[gnu::flatten]] int readSlots(const CString& modelName, AcDbDatabase* db, AcDbObjectId id,
              std::initializer_list<std::pair<int, Out*>> slots, short kind, Convert convert)
{
    const AcDbObject* object = nullptr;
    if (ObjectAccess::readable(id, nullptr, object) != Acad::eOk)
        return 0;
    int found = 0;
    readRecord(*object, modelName, [&](const auto& chain) {
        using Item = std::decay_t<decltype(chain)>;
        const auto take = [&](const std::pair<int, Out*>& asked, const std::pair<short, Item>& last) {
            if (last.first == kind) {
                *asked.second = convert(db ? db : object->database(), last.second);
                ++found;
            }
        };
        // A few slots asked at once are found in one walk; one slot, or a longer list, walks per slot.
        constexpr std::size_t kOneWalk = 4;
        if (slots.size() == 1 || slots.size() > kOneWalk) {
            for (const auto& asked : slots)
                take(asked, lastValueOf(chain, asked.first));
            return;
        }
        const std::pair<int, Out*>* asked = slots.begin();
        const std::size_t count = std::min(slots.size(), kOneWalk);
        std::array<std::pair<short, Item>, kOneWalk> last{};
        walkChain(chain, [&](int at, short valueKind, const Item& value) {
            for (std::size_t i = 0; i < count; ++i)
                if (asked[i].first == at)
                    last[i] = {valueKind, value};
        });
        for (std::size_t i = 0; i < count; ++i)
            take(asked[i], last[i]);
    });
    return found;
}

} // namespace

int CDataOP::GetObjIdArrsFromObj(const CString& modelName, AcDbDatabase* db, AcDbObjectId id,
                                 std::initializer_list<std::pair<int, AcDbObjectIdArray*>> slots)
{
    return readSlots(modelName, db, id, slots, kIdArray,
                     [](AcDbDatabase* in, const auto& value) { return idsOfArray(in, value); });
}

int CDataOP::GetObjIdsFromObj(const CString& modelName, AcDbDatabase* db, AcDbObjectId id,
                              std::initializer_list<std::pair<int, AcDbObjectId*>> slots)
{
    return readSlots(modelName, db, id, slots, kId,
                     [](AcDbDatabase* in, const auto& value) { return idOfHandleText(in, value); });
}

namespace {

// The slots as a record's chain, in slot order.
template <class Slots>
tessarel::cad::PackedRbChain chainOf(const Slots& slots)
{
    ChainBuilder chain;
    chain.addInt16(70, kVersion);
    for (const auto& [slot, value] : slots) {
        chain.addInt32(90, slot);
        std::visit(ChainValue{chain}, value);
    }
    return chain.release();
}

// Stores the chain as the object's record of the model.
Acad::ErrorStatus writeRecord(AcDbObjectId id, const CString& modelName, tessarel::cad::PackedRbChain&& chain)
{
    // The object and its dictionary are opened for write only to make what is missing: a record
    // rewritten in place leaves its owner unmodified, as no property of the owner changed.
    Closer object;
    if (Acad::ErrorStatus es = acdbOpenAcDbObject(object.object, id, AcDb::kForRead); es != Acad::eOk)
        return es;
    const bool madeDictionary = object.object->extensionDictionary().isNull();
    if (madeDictionary) {
        if (Acad::ErrorStatus es = object.object->upgradeOpen(); es != Acad::eOk)
            return es;
        if (Acad::ErrorStatus es = object.object->createExtensionDictionary(); es != Acad::eOk)
            return es;
    }
    // A dictionary made just now is empty and open to no one: it is opened for write at once,
    // which is what a read open and its upgrade come to, with no entry to look for.
    Closer dictionary;
    if (Acad::ErrorStatus es = acdbOpenAcDbObject(dictionary.object, object.object->extensionDictionary(),
                                                  madeDictionary ? AcDb::kForWrite : AcDb::kForRead);
        es != Acad::eOk)
        return es;
    auto* dict = AcDbDictionary::cast(dictionary.object);
    if (!dict)
        return Acad::eNotThatKindOfClass;

    if (!madeDictionary) {
        AcDbObject* entry = nullptr;
        if (dict->getAt(modelName, entry, AcDb::kForWrite) == Acad::eOk) {
            Closer entryCloser{entry};
            if (auto* xrecord = AcDbXrecord::cast(entry))
                return xrecord->takePacked(std::move(chain));
            entry->erase(); // another kind of object under the model's key gives way to the record
        }
        if (Acad::ErrorStatus es = dictionary.object->upgradeOpen(); es != Acad::eOk)
            return es;
    }
    auto* xrecord = new AcDbXrecord;
    xrecord->takePacked(std::move(chain));
    AcDbObjectId recordId;
    if (Acad::ErrorStatus es = dict->setAt(modelName, xrecord, recordId); es != Acad::eOk) {
        delete xrecord;
        return es;
    }
    xrecord->close();
    return Acad::eOk;
}

} // namespace

Acad::ErrorStatus CDataOP::SetDataToObj(AcDbObjectId id) const
{
    return writeRecord(id, modelName_, chainOf(record_->slots));
}

Acad::ErrorStatus CDataOP::UpdateObjIdArr(const CString& modelName, AcDbDatabase* db, AcDbObjectId id, int slot,
                                          const std::function<void(AcDbObjectIdArray&)>& update)
{
    // The slots as a full read keeps them: in slot order, the last value of a slot written twice.
    std::vector<std::pair<int, SlotValue>> slots;
    slots.reserve(2);
    const AcDbObject* object = nullptr;
    if (ObjectAccess::readable(id, nullptr, object) == Acad::eOk) {
        readRecord(*object, modelName, [&](const auto& chain) {
            AcDbDatabase* in = db ? db : object->database();
            using Item = std::decay_t<decltype(chain)>;
            walkChain(chain, [&](int at, short kind, const Item& value) {
                switch (kind) {
                case kId: slots.emplace_back(at, idOfHandleText(in, value)); break;
                case kIdArray: slots.emplace_back(at, idsOfArray(in, value)); break;
                case kInt: slots.emplace_back(at, static_cast<int>(value.rlong())); break;
                case kPoint: {
                    const ads_u_val held = value.value();
                    slots.emplace_back(at, AcGePoint3d(held.rpoint[0], held.rpoint[1], held.rpoint[2]));
                    break;
                }
                case kDouble: slots.emplace_back(at, value.rreal()); break;
                }
            });
        });
    }
    // A record written here holds each slot once, in order.
    const auto notAfter = [](const auto& a, const auto& b) { return a.first >= b.first; };
    if (std::adjacent_find(slots.begin(), slots.end(), notAfter) != slots.end()) {
        std::stable_sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::size_t kept = 0;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (kept > 0 && slots[kept - 1].first == slots[i].first)
                --kept;
            if (kept != i)
                slots[kept] = std::move(slots[i]);
            ++kept;
        }
        slots.resize(kept);
    }
    auto at = std::lower_bound(slots.begin(), slots.end(), slot, [](const auto& s, int asked) { return s.first < asked; });
    if (at == slots.end() || at->first != slot)
        at = slots.emplace(at, slot, AcDbObjectIdArray());
    else if (!std::holds_alternative<AcDbObjectIdArray>(at->second))
        at->second = AcDbObjectIdArray();
    update(std::get<AcDbObjectIdArray>(at->second));
    return writeRecord(id, modelName, chainOf(slots));
}

void CDataOP::SetObjId(int slot, AcDbObjectId id) { record_->slots[slot] = id; }
int CDataOP::GetObjId(int slot, AcDbObjectId& id) const { return getSlot(record_->slots, slot, id); }
void CDataOP::SetObjIdArr(int slot, const AcDbObjectIdArray& ids) { record_->slots[slot] = ids; }
int CDataOP::GetObjIdArr(int slot, AcDbObjectIdArray& ids) const { return getSlot(record_->slots, slot, ids); }
void CDataOP::SetInt(int slot, int value) { record_->slots[slot] = value; }
int CDataOP::GetInt(int slot, int& value) const { return getSlot(record_->slots, slot, value); }
void CDataOP::SetPoint(int slot, const AcGePoint3d& point) { record_->slots[slot] = point; }
int CDataOP::GetPoint(int slot, AcGePoint3d& point) const { return getSlot(record_->slots, slot, point); }
void CDataOP::SetDouble(int slot, double value) { record_->slots[slot] = value; }
int CDataOP::GetDouble(int slot, double& value) const { return getSlot(record_->slots, slot, value); }

int CDataOP::RemoveData(int slot) { return record_->slots.erase(slot) ? 1 : 0; }
bool CDataOP::HasData(int slot) const { return record_->slots.count(slot) != 0; }
void CDataOP::Clear() { record_->slots.clear(); }

} // namespace KVData_Im
