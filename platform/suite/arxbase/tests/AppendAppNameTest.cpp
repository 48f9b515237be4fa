// An application's group of two numbers and a text written to an object: the chain it leaves,
// the answer and the notices are those of registering the application and setting the group, also
// where the object holds that group already and nothing is set. Read back, the group gives what a
// copy of it (xData of the name) gives, also where it is read in place.
#include <cstring>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cad/AcDbDatabaseReactor.h"
#include "cad/AcDbRegAppTable.h"
#include "cad/AdsRb.h"
#include "cad/RbChainFiling.h"
#include "cad/ValueListFiler.h"
#include "mfc/CString.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "DrawingFixture.h"

namespace {

// Registers every application the chain names that is not registered yet, in one write open of
// the regapp table (none when the table cannot be opened so).
void registerAll(AcDbDatabase* db, const resbuf* chain)
{
    AcDbRegAppTable* table = nullptr;
    if (db->getRegAppTable(table, AcDb::kForWrite) != Acad::eOk)
        return;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        if (rb->restype != 1001 || !rb->resval.rstring || table->has(rb->resval.rstring))
            continue;
        auto* record = new AcDbRegAppTableRecord;
        record->setName(rb->resval.rstring);
        if (table->add(record) != Acad::eOk) {
            delete record;
            continue;
        }
        record->close();
    }
    table->close();
}

// The rule before: the application registered (the table opened for write), then the group set.
int appendByRule(AcDbObject* object, const CString& appName, int value1, int value2, const CString& text)
{
    if (!object || appName.IsEmpty() || !object->isWriteEnabled())
        return 0;
    resbuf* chain = acutBuildList(1001, appName.GetString(), 1071, value1, 1071, value2, 1000, text.GetString(), 0);
    if (AcDbDatabase* db = object->database())
        registerAll(db, chain);
    const Acad::ErrorStatus es = object->setXData(chain);
    acutRelRb(chain);
    return es == Acad::eOk ? 1 : 0;
}

// Each object's modified notices, by handle.
class Notices : public AcDbDatabaseReactor {
public:
    void objectModified(const AcDbDatabase*, const AcDbObject* object) override
    {
        ++count[object->objectId().handle().value()];
    }
    std::map<unsigned long long, int> count;
};

// One item of a chain to store: a code with a text (null allowed), a whole number or a real.
struct Item {
    int code;
    const wchar_t* text = nullptr;
    long number = 0;
    double real = 0.0;
};

resbuf* chainOf(const std::vector<Item>& items)
{
    resbuf* head = nullptr;
    resbuf** next = &head;
    for (const Item& item : items) {
        resbuf* rb = acutNewRb(item.code);
        if (tessarel::cad::rbHoldsString(static_cast<short>(item.code)))
            tessarel::cad::setRbString(rb, item.text);
        else if (item.code == 1070)
            rb->resval.rint = static_cast<short>(item.number);
        else if (item.code == 1071)
            rb->resval.rlong = static_cast<std::int32_t>(item.number);
        else
            rb->resval.rreal = item.real;
        *next = rb;
        next = &rb->rbnext;
    }
    return head;
}

// Stores the chain as a drawing read from a file would, unchecked and unchanged.
void storeAsFiled(AcDbObject* object, const resbuf* chain)
{
    tessarel::cad::ValueListFiler out(AcDb::kCopyFiler);
    out.writeInt32(0); // no reactors
    out.writeHardOwnershipId(AcDbHardOwnershipId());
    tessarel::cad::writeRbChain(&out, chain);
    tessarel::cad::ValueListFiler in(out.takeValues(), AcDb::kCopyFiler, [](AcDbHandle) { return AcDbObjectId(); });
    ASSERT_EQ(object->AcDbObject::dwgInFields(&in), Acad::eOk);
}

// Stores the chain (none when null) as a drawing read from a file would, or as setXData does.
void store(AcDbObject* object, const resbuf* chain, bool filed)
{
    if (!chain)
        return;
    if (filed) {
        storeAsFiled(object, chain);
        return;
    }
    EXPECT_EQ(object->setXData(chain), Acad::eOk);
}

// The chain as text, every item with its code and value (texts marked null when they are).
std::wstring describe(const resbuf* chain)
{
    std::wstring s;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        s += L"[" + std::to_wstring(rb->restype) + L" ";
        if (tessarel::cad::rbHoldsString(rb->restype))
            s += rb->resval.rstring ? L"'" + std::wstring(rb->resval.rstring) + L"'" : L"null";
        else
            for (std::size_t i = 0; i < sizeof(rb->resval); ++i)
                s += std::to_wstring(reinterpret_cast<const unsigned char*>(&rb->resval)[i]) + L".";
        s += L"]";
    }
    return s;
}

std::wstring chainOfObject(AcDbObjectId id)
{
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
    resbuf* chain = object->xData();
    object->close();
    const std::wstring s = describe(chain);
    acutRelRb(chain);
    return s;
}

class AppendAppName : public DrawingTest {};

struct Case {
    const char* name;
    std::vector<Item> stored; // none when empty
    bool filed = false;        // stored as read from a file (unchecked, unchanged)
    bool registered = true;    // the applications stored registered before
    bool tableHeld = false;    // the regapp table held open for write by another meanwhile
    const wchar_t* app = L"KVPOLE_ZHULX";
    int value1 = 1, value2 = 0;
    const wchar_t* text = L"";
};

std::vector<Case> cases()
{
    const Item own{1001, L"KVPOLE_ZHULX"}, one{1071, nullptr, 1}, zero{1071, nullptr, 0}, empty{1000, L""};
    const Item other{1001, L"OTHERAPP"}, otherText{1000, L"kept"}, real{1040, nullptr, 0, 2.5};
    return {
        {"nothing stored", {}},
        {"the group alone, as written", {own, one, zero, empty}},
        {"between other applications", {other, otherText, own, one, zero, empty, {1001, L"LAST"}, real}},
        {"the name in other case", {{1001, L"kvpole_zhulx"}, one, zero, empty}},
        {"an item more", {own, one, zero, empty, real}},
        {"an item less", {own, one, zero}},
        {"the first number other", {own, zero, zero, empty}},
        {"the second number other", {own, one, one, empty}},
        {"the text other", {own, one, zero, otherText}},
        {"the text null", {own, one, zero, {1000, nullptr}}},
        {"a short number for the first long one", {own, {1070, nullptr, 1}, zero, empty}},
        {"a short number for the second long one", {own, one, {1070, nullptr, 0}, empty}},
        {"a real for the text", {own, one, zero, real}},
        {"items before the first application", {otherText, own, one, zero, empty}, true},
        {"the name twice, the first in other case", {{1001, L"kvpole_zhulx"}, real, own, one, zero, empty}, true},
        {"the name twice, both as written", {own, one, zero, empty, own, one, one, empty}, true},
        {"another name of the same length first", {{1001, L"KVPOLE_ZHULY"}, real, own, one, zero, empty}},
        {"the group stored, its application not registered", {own, one, zero, empty}, true, false},
        {"the same, the regapp table held open elsewhere", {own, one, zero, empty}, true, false, true},
        {"the group registered, the regapp table held open elsewhere", {own, one, zero, empty}, false, true, true},
        {"the group of another text asked", {own, one, zero, otherText}, false, true, false, L"KVPOLE_ZHULX", 1, 0,
         L"kept"},
        {"negative numbers", {own, {1071, nullptr, -7}, {1071, nullptr, -1}, empty}, false, true, false,
         L"KVPOLE_ZHULX", -7, -1},
        {"no name asked", {own, one, zero, empty}, false, true, false, L""},
    };
}

TEST_F(AppendAppName, LeavesTheChainAnswerAndNoticesOfSettingTheGroup)
{
    Notices notices;
    db->addReactor(&notices);
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // A fresh drawing each time: the application is registered by the first write in it.
        db->removeReactor(&notices);
        SetUp();
        db->addReactor(&notices);
        const AcDbObjectId ids[2] = {line(), line(0, 100)};
        resbuf* stored = chainOf(c.stored);
        if (c.registered)
            registerAll(db.get(), stored);
        for (AcDbObjectId id : ids) {
            AcDbObject* object = nullptr;
            ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
            store(object, stored, c.filed);
            object->close();
        }
        acutRelRb(stored);
        const std::wstring before = chainOfObject(ids[0]);
        ASSERT_EQ(before, chainOfObject(ids[1]));
        if (c.filed && c.stored[0].code != 1001) {
            EXPECT_EQ(before.rfind(L"[1000 ", 0), 0u) << "the stray item is stored";
        }
        AcDbRegAppTable* held = nullptr;
        if (c.tableHeld) {
            ASSERT_EQ(db->getRegAppTable(held, AcDb::kForWrite), Acad::eOk);
        }
        notices.count.clear();
        int answers[2] = {};
        for (int side = 0; side < 2; ++side) {
            AcDbObject* object = nullptr;
            ASSERT_EQ(acdbOpenObject(object, ids[side], AcDb::kForWrite), Acad::eOk);
            answers[side] = side == 0 ? CKVGeoOpr::AppendAppName(object, c.app, c.value1, c.value2, c.text)
                                      : appendByRule(object, c.app, c.value1, c.value2, c.text);
            object->close();
        }
        EXPECT_EQ(answers[0], answers[1]);
        EXPECT_EQ(chainOfObject(ids[0]), chainOfObject(ids[1]));
        EXPECT_EQ(notices.count[ids[0].handle().value()], notices.count[ids[1].handle().value()]);
        EXPECT_EQ(notices.count[ids[0].handle().value()], 1);
        // The regapp table: opened for write by both, so told twice.
        EXPECT_EQ(notices.count[db->regAppTableId().handle().value()], c.app[0] && !c.tableHeld ? 2 : 0);
        if (held)
            held->close();
    }
    db->removeReactor(&notices);
}

TEST(AppendAppNameOutsideADrawing, LeavesTheChainAndAnswerOfSettingTheGroup)
{
    for (const Case& c : cases()) {
        if (c.filed || c.stored.empty())
            continue;
        SCOPED_TRACE(c.name);
        AcDbLine objects[2];
        resbuf* stored = chainOf(c.stored);
        for (AcDbLine& object : objects)
            ASSERT_EQ(object.setXData(stored), Acad::eOk);
        acutRelRb(stored);
        const int a = CKVGeoOpr::AppendAppName(&objects[0], c.app, c.value1, c.value2, c.text);
        const int b = appendByRule(&objects[1], c.app, c.value1, c.value2, c.text);
        EXPECT_EQ(a, b);
        resbuf* chains[2] = {objects[0].xData(), objects[1].xData()};
        EXPECT_EQ(describe(chains[0]), describe(chains[1]));
        acutRelRb(chains[0]);
        acutRelRb(chains[1]);
    }
}

// The rule before: the group copied out by xData, its first three items read.
int readByRule(const AcDbObject* object, const CString& appName, int& value1, int& value2, CString& text)
{
    resbuf* chain = object->xData(appName.GetString());
    if (!chain)
        return 0;
    const resbuf* a = chain->rbnext;
    const resbuf* b = a ? a->rbnext : nullptr;
    const resbuf* c = b ? b->rbnext : nullptr;
    int found = 0;
    if (a && b && c && a->restype == 1071 && b->restype == 1071 && c->restype == 1000) {
        value1 = a->resval.rlong;
        value2 = b->resval.rlong;
        text = c->resval.rstring ? c->resval.rstring : L"";
        found = 1;
    }
    acutRelRb(chain);
    return found;
}

TEST_F(AppendAppName, GroupReadsAsItsCopyReads)
{
    const wchar_t* asked[] = {L"KVPOLE_ZHULX", L"kvpole_zhulx", L"KvPole_ZhuLx", L"KVPOLE_ZHULY", L"OTHERAPP",
                              L"LAST", L"KVPOLE", L"KVPOLE_ZHULXX", L""};
    for (const Case& c : cases()) {
        resbuf* stored = chainOf(c.stored);
        registerAll(db.get(), stored);
        const AcDbObjectId id = line();
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
        store(object, stored, c.filed);
        acutRelRb(stored);
        for (const wchar_t* name : asked) {
            SCOPED_TRACE(std::string(c.name) + ", asked " + std::string(name, name + std::wcslen(name)));
            int a[2] = {-5, -5}, b[2] = {-6, -6};
            CString text[2] = {L"before", L"before"};
            const int found = CKVGeoOpr::GetSimpleInfo(object, name, a[0], b[0], text[0]);
            EXPECT_EQ(found, readByRule(object, name, a[1], b[1], text[1]));
            EXPECT_EQ(a[0], a[1]);
            EXPECT_EQ(b[0], b[1]);
            EXPECT_EQ(text[0], text[1]);
        }
        object->close();
    }
}

} // namespace
