// Handles and ids: handle text both ways, handle order, lookup of an id by handle, id order and
// hashing, and entity names of the C-style calls.
#include "DbTestFixture.h"

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cwctype>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "cad/AcDbObjectAccess.h"
#include "cad/AdsDb.h"

namespace {

TEST(DbHandleTest, HexText_BothWays)
{
    struct Case {
        std::uint64_t value;
        const wchar_t* text;
    };
    for (const Case& c : {Case{0x0, L"0"}, Case{0x1F, L"1F"}, Case{0xABCDEF, L"ABCDEF"},
                          Case{0xFFFFFFFFFFFFFFFFull, L"FFFFFFFFFFFFFFFF"}}) {
        wchar_t buffer[17];
        AcDbHandle(c.value).getIntoAsciiBuffer(buffer);
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(AcDbHandle(c.text).value(), c.value);
    }
    EXPECT_EQ(AcDbHandle(L"1f").value(), 0x1Fu);            // lower case reads too
    EXPECT_TRUE(AcDbHandle(L"G1").isNull());                // not hexadecimal
    EXPECT_TRUE(AcDbHandle(L"11111111111111111").isNull()); // 17 digits do not fit
    wchar_t small[2];
    EXPECT_FALSE(AcDbHandle(0x100).getIntoAsciiBuffer(small, 2));
    EXPECT_STREQ(small, L"");
}

// The reading of a handle's text as the case-mapped reading had it: every character alone in the
// locales the host runs in, and texts of many digits, of other characters, too long or empty.
TEST(DbHandleTest, HexText_ReadsAsTheCaseMappedReading)
{
    auto caseMapped = [](const wchar_t* text) -> std::uint64_t {
        if (!text || !*text)
            return 0;
        std::uint64_t value = 0;
        int digits = 0;
        for (const wchar_t* p = text; *p; ++p) {
            const wchar_t c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(*p)));
            const int digit = (c >= L'0' && c <= L'9') ? c - L'0' : (c >= L'A' && c <= L'F') ? c - L'A' + 10 : -1;
            if (digit < 0 || ++digits > 16)
                return 0;
            value = (value << 4) | static_cast<std::uint64_t>(digit);
        }
        return value;
    };
    const std::wstring texts[] = {
        L"", L"0", L"9", L"a", L"f", L"A", L"F", L"g", L"G", L"1f2E", L"00000000000000ff", L"FFFFFFFFFFFFFFFF",
        L"ffffffffffffffff", L"10000000000000000", L"12G", L" 12", L"12 ", L"0x1F", L"-1", L"\uFF11\uFF21", L"\u0131",
        L"\u017F", L"\u212A", L"\u0391", L"AbCdEf", L"7fffffffffffffff",
    };
    // The locale is put back however the test ends: later tests read texts in it.
    struct PutBack {
        std::string was = std::setlocale(LC_CTYPE, nullptr);
        ~PutBack() { std::setlocale(LC_CTYPE, was.c_str()); }
    } putBack;
    // Locales this machine lacks are left out.
    for (const char* locale : {"C", "C.UTF-8", "en_US.UTF-8", "zh_CN.UTF-8", ""}) {
        if (!std::setlocale(LC_CTYPE, locale))
            continue;
        SCOPED_TRACE(locale);
        for (std::uint32_t code = 1; code < 0x110000; ++code) {
            const wchar_t one[2] = {static_cast<wchar_t>(code), 0};
            ASSERT_EQ(AcDbHandle(one).value(), caseMapped(one)) << code;
        }
        for (const std::wstring& text : texts) {
            EXPECT_EQ(AcDbHandle(text.c_str()).value(), caseMapped(text.c_str()));
            AcDbHandle assigned;
            assigned = text.c_str();
            EXPECT_EQ(assigned.value(), caseMapped(text.c_str()));
        }
        EXPECT_TRUE(AcDbHandle(static_cast<const wchar_t*>(nullptr)).isNull());
    }
}

TEST(DbHandleTest, Handles_SortNumericallyAndIncrement)
{
    AcDbHandle h(0xFF);
    EXPECT_LT(AcDbHandle(0x9), AcDbHandle(0x10)); // not as text
    EXPECT_EQ((h++).value(), 0xFFu);
    EXPECT_EQ(h.value(), 0x100u);
    EXPECT_EQ((++h).value(), 0x101u);
    EXPECT_EQ(AcDbHandle(1, 2).value(), 0x200000001ull);
    EXPECT_EQ(AcDbHandle(1, 2).high(), 2u);
}

TEST_F(DbTest, NewObjects_GetIncreasingHandlesFromTheSeed)
{
    AcDbHandle seed = db->handseed();
    AcDbObjectId a = addEntity();
    AcDbObjectId b = addEntity();
    EXPECT_EQ(a.handle(), seed);
    EXPECT_EQ(b.handle().value(), seed.value() + 1);
    EXPECT_EQ(db->handseed().value(), seed.value() + 2);
}

TEST_F(DbTest, GetAcDbObjectId_FindsByHandleAndCreatesOnlyWhenAsked)
{
    AcDbObjectId id = addEntity();
    AcDbObjectId found;
    ASSERT_EQ(db->getAcDbObjectId(found, false, id.handle()), Acad::eOk);
    EXPECT_EQ(found, id);

    AcDbObjectId missing = id;
    EXPECT_EQ(db->getAcDbObjectId(missing, false, AcDbHandle(0xFFFF)), Acad::eUnknownHandle);
    EXPECT_TRUE(missing.isNull());
    EXPECT_EQ(db->getAcDbObjectId(missing, false, AcDbHandle()), Acad::eNullHandle);

    AcDbObjectId made;
    ASSERT_EQ(db->getAcDbObjectId(made, true, AcDbHandle(0xFFFF)), Acad::eOk);
    EXPECT_FALSE(made.isNull());
    EXPECT_FALSE(made.isValid()); // nothing behind it yet
    EXPECT_EQ(made.handle().value(), 0xFFFFu);
    EXPECT_GT(db->handseed().value(), 0xFFFFu); // the seed never hands the handle out again
}

TEST_F(DbTest, ObjectId_StatesOfNullLiveAndErased)
{
    AcDbObjectId null;
    EXPECT_TRUE(null.isNull());
    EXPECT_FALSE(null.isValid());
    EXPECT_FALSE(null.isErased());
    EXPECT_EQ(null.database(), nullptr);
    EXPECT_EQ(null.objectClass(), nullptr);

    AcDbObjectId id = addEntity();
    EXPECT_TRUE(id.isValid());
    EXPECT_EQ(id.database(), db.get());
    EXPECT_EQ(id.objectClass(), DbTestEntity::desc());

    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
    obj->erase();
    obj->close();
    EXPECT_TRUE(id.isErased());
    EXPECT_FALSE(id.isValid()); // erased objects are not valid
    EXPECT_FALSE(id.isNull());
}

TEST_F(DbTest, ObjectIds_OrderByDatabaseThenHandleAndHash)
{
    AcDbObjectId a = addEntity();
    AcDbObjectId b = addEntity();
    AcDbDatabase later;
    AcDbObjectId inLater = later.layerZero();
    EXPECT_LT(AcDbObjectId(), a);
    EXPECT_LT(a, b);
    EXPECT_LT(b, inLater); // a later database sorts after, whatever its handles
    EXPECT_LT(inLater.handle(), b.handle());

    std::set<AcDbObjectId> ordered{b, inLater, a};
    EXPECT_EQ(std::vector<AcDbObjectId>(ordered.begin(), ordered.end()), (std::vector<AcDbObjectId>{a, b, inLater}));
    std::unordered_set<AcDbObjectId> hashed{a, b, a};
    EXPECT_EQ(hashed.size(), 2u);
}

// Every pair of ids of two databases, of none, held past their database, erased or for a handle
// not read yet, both ways, against the order as a key.
TEST_F(DbTest, ObjectIds_EveryPairOrdersAsDatabaseThenHandle)
{
    // The order as a key: null ids first, then the database's serial number (none: 0), then the
    // handle, or for an id past its database its value.
    auto key = [](const AcDbObjectId& id) {
        const AcDbStub* s = id.stub();
        if (!s)
            return std::tuple(0, 0ull, std::uint64_t(0));
        return std::tuple(1, s->database ? s->database->serialNumber() : 0ull,
                          s->database ? s->handle.value() : static_cast<std::uint64_t>(id.asOldId()));
    };
    auto rule = [&](const AcDbObjectId& a, const AcDbObjectId& b) { return a != b && key(a) < key(b); };
    std::vector<AcDbObjectId> ids = {AcDbObjectId(), addEntity(), addEntity(), db->layerZero(), db->modelSpaceId()};
    AcDbObjectId erased = addEntity();
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, erased, AcDb::kForWrite), Acad::eOk);
    obj->erase();
    obj->close();
    ids.push_back(erased);
    AcDbObjectId unread;
    ASSERT_EQ(db->getAcDbObjectId(unread, true, AcDbHandle(0x7000)), Acad::eOk);
    ids.push_back(unread);
    AcDbDatabase later;
    ids.push_back(later.layerZero());
    ids.push_back(later.modelSpaceId());
    for (int past = 0; past < 2; ++past) {
        AcDbDatabase gone;
        ids.push_back(gone.layerZero());
    }
    for (const AcDbObjectId& a : ids)
        for (const AcDbObjectId& b : ids) {
            SCOPED_TRACE(std::to_string(a.asOldId()) + " < " + std::to_string(b.asOldId()));
            EXPECT_EQ(a < b, rule(a, b));
        }
}

TEST(DbHandleTest, IdOutlivingItsDatabase_ReadsAsErasedWithoutDatabase)
{
    AcDbObjectId id;
    {
        AcDbDatabase db;
        id = db.layerZero();
    }
    EXPECT_FALSE(id.isNull());
    EXPECT_FALSE(id.isValid());
    EXPECT_TRUE(id.isErased());
    EXPECT_EQ(id.database(), nullptr);
    AcDbObject* obj = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eInvalidInput);
}

TEST_F(DbTest, AdsName_RoundTripsTheId)
{
    AcDbObjectId id = addEntity();
    ads_name name;
    ASSERT_EQ(acdbGetAdsName(name, id), Acad::eOk);
    AcDbObjectId back;
    ASSERT_EQ(acdbGetObjectId(back, name), Acad::eOk);
    EXPECT_EQ(back, id);
    EXPECT_EQ(acdbGetAdsName(name, AcDbObjectId()), Acad::eNullObjectId);
    ads_name zero = {0, 0};
    EXPECT_EQ(acdbGetObjectId(back, zero), Acad::eInvalidAdsName);
}

TEST_F(DbTest, OldId_RoundTripsAndAnUnknownValueIsNoValidId)
{
    const AcDbObjectId id = addEntity();
    AcDbObjectId back;
    back.setFromOldId(id.asOldId());
    EXPECT_EQ(back, id);
    EXPECT_TRUE(back.isValid());
    EXPECT_EQ(AcDbObjectId().asOldId(), 0);
    for (std::int64_t unknown : {id.asOldId() + 1, std::int64_t{12345}, std::int64_t{-1}}) {
        AcDbObjectId odd;
        odd.setFromOldId(unknown);
        EXPECT_FALSE(odd.isValid()) << unknown;
        AcDbObject* obj = nullptr;
        EXPECT_NE(acdbOpenAcDbObject(obj, odd, AcDb::kForRead), Acad::eOk) << unknown;
        EXPECT_EQ(obj, nullptr);
    }
}

TEST_F(DbTest, EntLast_IsTheLastLiveEntityOfModelSpace)
{
    ads_name name;
    EXPECT_EQ(acdbEntLast(name), RTERROR);
    AcDbObjectId first = addEntity();
    AcDbObjectId second = addEntity();
    AcDbObjectId id;
    ASSERT_EQ(acdbEntLast(name), RTNORM);
    acdbGetObjectId(id, name);
    EXPECT_EQ(id, second);

    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, second, AcDb::kForWrite), Acad::eOk);
    obj->erase();
    obj->close();
    ASSERT_EQ(acdbEntLast(name), RTNORM);
    acdbGetObjectId(id, name);
    EXPECT_EQ(id, first);

    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_EQ(acdbEntLast(name), RTERROR);
}

// The look-up of ids by handle answers as one map by handle does, whichever handles a database
// holds: runs from the seed, gaps, far handles made by a drawing's read, handles filled in below
// and between them; and the database's end lets every one of them go.
TEST(DbHandleTest, IdsByHandle_AnswerAsAMapByHandle_ThroughRunsGapsAndFarHandles)
{
    struct Step {
        std::uint64_t first;
        int count = 1;
        std::int64_t stride = 1;
        bool attach = false; // an object put under each handle, as a drawing's read does
    };
    constexpr std::uint64_t kFar = std::uint64_t(1) << 40;
    struct Case {
        const char* name;
        int appended; // objects appended from the seed first
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"a run from the seed over several thousand handles", 5000, {}},
        {"handles asked past the seed, then appends after them", 10, {{2000, 3, 700}, {9000}}},
        {"strides of a block and more", 0, {{100, 40, 1024}, {150, 40, 4096, true}}},
        {"far handles alone", 0, {{kFar}, {std::uint64_t(1) << 63}, {0xFFFFFFFFFFFFFFF0ull, 4, 1}, {0x7FFFFFFF, 1, 1, true}}},
        {"far handles, then the handles between filled in", 20,
         {{kFar + 5, 3, 1}, {3000, 200, 7}, {kFar, 10, 1, true}, {kFar + 1024, 2, 1024}}},
        {"downwards from a high handle", 0, {{50000, 3000, -3}, {49000, 10, -1, true}}},
        {"a drawing's read: every handle once, objects attached in order", 0, {{0x20, 3000, 1, true}}},
        {"objects attached to handles first asked without one", 0, {{300, 50, 2}, {300, 50, 2, true}, {301, 5, 2, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::uint64_t, AcDbObjectId> byHandle; // the rule: ids kept in a map by handle
        std::vector<AcDbObjectId> everyId;
        {
            AcDbDatabase db;
            // What the default drawing holds, found as it was made.
            for (std::uint64_t h = 1; h < db.handseed().value(); ++h) {
                AcDbObjectId id;
                if (db.getAcDbObjectId(id, false, AcDbHandle(h)) == Acad::eOk)
                    byHandle[h] = id;
            }
            std::uint64_t seed = db.handseed().value();
            AcDbBlockTableRecord* space = nullptr;
            ASSERT_EQ(acdbOpenObject(space, db.currentSpaceId(), AcDb::kForWrite), Acad::eOk);
            for (int i = 0; i < c.appended; ++i) {
                auto* entity = new DbTestEntity;
                AcDbObjectId id;
                ASSERT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
                entity->close();
                byHandle[id.handle().value()] = id;
                seed = std::max(seed, id.handle().value() + 1);
            }
            space->close();
            for (const Step& step : c.steps)
                for (int i = 0; i < step.count; ++i) {
                    const std::uint64_t h = step.first + static_cast<std::uint64_t>(step.stride * i);
                    AcDbObjectId id;
                    if (step.attach) {
                        auto* object = new DbTestEntity;
                        const Acad::ErrorStatus es = tessarel::cad::ObjectAccess::attachObject(&db, object, AcDbHandle(h), id);
                        ASSERT_EQ(es, Acad::eOk) << h;
                        if (byHandle.count(h)) {
                            EXPECT_EQ(id, byHandle[h]) << "the id asked before is the object's";
                        }
                        EXPECT_TRUE(id.isValid());
                        DbTestEntity refused; // a handle in use takes no second object
                        AcDbObjectId again;
                        EXPECT_EQ(tessarel::cad::ObjectAccess::attachObject(&db, &refused, AcDbHandle(h), again),
                                  Acad::eHandleInUse);
                    } else {
                        ASSERT_EQ(db.getAcDbObjectId(id, true, AcDbHandle(h)), Acad::eOk) << h;
                        if (byHandle.count(h)) {
                            EXPECT_EQ(id, byHandle[h]);
                        }
                    }
                    byHandle[h] = id;
                    seed = std::max(seed, h + 1);
                }
            // Every handle held, and those next to them, answer as the map does.
            std::set<std::uint64_t> asked;
            for (const auto& [h, id] : byHandle)
                for (std::uint64_t near : {h - 1, h, h + 1, h + 1024, h - 1024})
                    asked.insert(near);
            for (std::uint64_t h : asked) {
                AcDbObjectId found;
                const auto held = byHandle.find(h);
                const Acad::ErrorStatus es = db.getAcDbObjectId(found, false, AcDbHandle(h));
                if (h == 0) {
                    EXPECT_EQ(es, Acad::eNullHandle);
                } else if (held == byHandle.end()) {
                    EXPECT_EQ(es, Acad::eUnknownHandle) << h;
                    EXPECT_TRUE(found.isNull());
                } else {
                    ASSERT_EQ(es, Acad::eOk) << h;
                    EXPECT_EQ(found, held->second) << h;
                    EXPECT_EQ(found.handle().value(), h);
                    EXPECT_EQ(found.database(), &db);
                }
            }
            std::set<AcDbObjectId> distinct;
            for (const auto& [h, id] : byHandle) {
                distinct.insert(id);
                everyId.push_back(id);
            }
            EXPECT_EQ(distinct.size(), byHandle.size());
            if (seed != 0) {
                EXPECT_EQ(db.handseed().value(), seed);
            }
        }
        // The database gone, none of its ids names a stub of its any more.
        for (const AcDbObjectId& id : everyId) {
            EXPECT_TRUE(id.isErased());
            EXPECT_EQ(id.database(), nullptr);
        }
    }
}

} // namespace
