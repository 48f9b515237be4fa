// Extended data and Xrecords: data under a registered application only, replacing and removing
// an application's group, and Xrecord chains with binary chunks.
#include "DbTestFixture.h"

#include <bit>
#include <cstring>
#include <limits>
#include <functional>
#include <string>
#include <vector>

#include "cad/AcDbDictionary.h"
#include "cad/AcDbXrecord.h"
#include "cad/AdsDb.h"
#include "cad/AdsRb.h"
#include "cad/PackedRbChain.h"
#include "cad/ValueListFiler.h"

namespace {

// Walks rbnext until null, so a null chain counts as 0. The chain itself is only read and stays
// with the caller.
int chainLength(const resbuf* rb)
{
    int n = 0;
    for (; rb; rb = rb->rbnext)
        ++n;
    return n;
}

TEST_F(DbTest, XData_NeedsTheApplicationRegistered)
{
    AcDbObjectId id = addEntity();
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
    // The list is code and value pairs closed by 0. The 1001 item names the application and the
    // three items after it are its data, so a chain of 4 comes back further down.
    resbuf* data = acutBuildList(1001, L"BANHOLE", 1070, 1, 1070, -1, 1000, L"2A", 0);
    // Refused because no application of that name is registered yet. The object stays without a
    // group, which the null from xData shows.
    EXPECT_EQ(obj->setXData(data), Acad::eRegappIdNotFound);
    EXPECT_EQ(obj->xData(L"BANHOLE"), nullptr);

    ASSERT_EQ(acdbRegApp(L"BANHOLE"), RTNORM);
    EXPECT_EQ(acdbRegApp(L"BANHOLE"), RTNORM); // already there
    // The very list refused above passes now; the registration is all that has changed in between.
    ASSERT_EQ(obj->setXData(data), Acad::eOk);
    acutRelRb(data);
    obj->close();

    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
    // The lookup ignores case: the lower-case name finds the group, which still carries the name
    // as it was spelled when set.
    resbuf* back = obj->xData(L"banhole");
    ASSERT_NE(back, nullptr);
    // The leading 1001 item belongs to the returned chain, so this is 1 name plus 3 values.
    EXPECT_EQ(chainLength(back), 4);
    EXPECT_STREQ(back->resval.rstring, L"BANHOLE");
    EXPECT_EQ(back->rbnext->rbnext->resval.rint, -1);
    EXPECT_STREQ(back->rbnext->rbnext->rbnext->resval.rstring, L"2A");
    acutRelRb(back);
    EXPECT_EQ(obj->setXData(data), Acad::eNotOpenForWrite);
    obj->close();
}

// setXData works group by group: a call touches the applications its chain names and leaves the
// groups of the others alone.
TEST_F(DbTest, XData_GroupsOfApplicationsReplaceAndRemoveSeparately)
{
    acdbRegApp(L"A");
    acdbRegApp(L"B");
    AcDbObjectId id = addEntity();
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
    // Each 1001 item opens a new group, so this one chain sets two: A with one text and B with one
    // integer.
    resbuf* both = acutBuildList(1001, L"A", 1000, L"a1", 1001, L"B", 1071, 2, 0);
    ASSERT_EQ(obj->setXData(both), Acad::eOk);
    acutRelRb(both);
    resbuf* newA = acutBuildList(1001, L"A", 1000, L"a2", 1000, L"a3", 0);
    ASSERT_EQ(obj->setXData(newA), Acad::eOk);
    acutRelRb(newA);

    resbuf* all = obj->xData();
    // A gives its name, a2 and a3, B its name and 2, which makes 3 + 2 = 5. Appending to A instead
    // of replacing it would give 6, and dropping B would give 3.
    EXPECT_EQ(chainLength(all), 5); // B kept, A replaced
    acutRelRb(all);
    resbuf* a = obj->xData(L"A");
    EXPECT_STREQ(a->rbnext->resval.rstring, L"a2");
    acutRelRb(a);

    // A group made of nothing but its 1001 item removes that application's data; afterwards xData
    // for B returns null, not a chain holding the name alone.
    resbuf* removeB = acutBuildList(1001, L"B", 0);
    ASSERT_EQ(obj->setXData(removeB), Acad::eOk);
    acutRelRb(removeB);
    EXPECT_EQ(obj->xData(L"B"), nullptr);
    // Data must come after a 1001 item. This chain starts with a value that belongs to no
    // application, so it is refused as a whole.
    resbuf* noApp = acutBuildList(1000, L"x", 0);
    EXPECT_EQ(obj->setXData(noApp), Acad::eInvalidInput);
    acutRelRb(noApp);
    obj->close();
}

TEST_F(DbTest, Xrecord_HoldsAChainWithBinaryChunks)
{
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    // Once setAt succeeds the dictionary holds the record, so the test closes it and never deletes
    // it. The record stays open for write after nod is closed, which lets setFromRbChain fill it.
    auto* record = new AcDbXrecord;
    AcDbObjectId id;
    ASSERT_EQ(nod->setAt(L"DATA", record, id), Acad::eOk);
    nod->close();
    // The first byte is zero, so the chunk can only survive by its length; anything treating it as
    // text would end before the first byte.
    char bytes[] = {'\x00', '\xFF', '\x10'};
    ads_binary chunk{3, bytes};
    resbuf* data = acutBuildList(1, L"名称", 70, 3, 40, 1.25, 310, &chunk, 0);
    ASSERT_EQ(record->setFromRbChain(*data), Acad::eOk);
    // The source chain is released before the record is read again, so what comes back below must
    // be the record's own copy.
    acutRelRb(data);
    record->close();

    ASSERT_EQ(acdbOpenObject(record, id, AcDb::kForRead), Acad::eOk);
    resbuf* back = nullptr;
    // rbChain hands out a new chain that the caller must release with acutRelRb.
    ASSERT_EQ(record->rbChain(&back), Acad::eOk);
    ASSERT_EQ(chainLength(back), 4);
    EXPECT_STREQ(back->resval.rstring, L"名称");
    const resbuf* bin = back->rbnext->rbnext->rbnext;
    EXPECT_EQ(bin->restype, 310);
    ASSERT_EQ(bin->resval.rbinary.clen, 3);
    EXPECT_EQ(std::memcmp(bin->resval.rbinary.buf, bytes, 3), 0);
    acutRelRb(back);

    // A copy through filing keeps the chain.
    auto* copy = AcDbXrecord::cast(record->clone());
    // The clone is an object of its own, so the source can be closed before the copy is read.
    record->close();
    ASSERT_NE(copy, nullptr);
    resbuf* copied = nullptr;
    copy->rbChain(&copied);
    EXPECT_EQ(chainLength(copied), 4);
    EXPECT_EQ(copied->rbnext->resval.rint, 3);
    acutRelRb(copied);
    // The clone was never added to a database, so it is deleted here, not closed.
    delete copy;
}

// chainInPlace lends the record's own items while rbChain builds new ones. The two must agree in
// order and type yet share no item, and the lent chain must not be released.
TEST_F(DbTest, Xrecord_ChainInPlaceIsWhatTheCopyHolds_NullWhenEmpty)
{
    AcDbXrecord empty;
    EXPECT_EQ(empty.chainInPlace(), nullptr);
    AcDbXrecord record;
    const double point[3] = {1, 2, 3};
    resbuf* data = acutBuildList(70, 1, 90, 7, 1005, L"2A", 10, point, 0);
    ASSERT_EQ(record.setFromRbChain(*data), Acad::eOk);
    acutRelRb(data);
    resbuf* copy = nullptr;
    ASSERT_EQ(record.rbChain(&copy), Acad::eOk);
    const resbuf* in = record.chainInPlace();
    int items = 0;
    // Both chains advance together. The null check on the lent chain comes first in the body,
    // before its type is read and before the loop header follows its rbnext.
    for (const resbuf* c = copy; c; c = c->rbnext, in = in->rbnext, ++items) {
        ASSERT_NE(in, nullptr);
        EXPECT_NE(in, c);
        EXPECT_EQ(in->restype, c->restype);
    }
    // The loop ends with the copy, so a null here proves that the lent chain has no items beyond
    // it.
    EXPECT_EQ(in, nullptr);
    EXPECT_EQ(items, 4);
    // The second item is the 90 with 7; the handle text and the point follow it, and index 2 of
    // the point is its z of 3.
    const resbuf* second = record.chainInPlace()->rbnext;
    EXPECT_EQ(second->resval.rlong, 7);
    EXPECT_STREQ(second->rbnext->resval.rstring, L"2A");
    EXPECT_EQ(second->rbnext->rbnext->resval.rpoint[2], 3.0);
    acutRelRb(copy);
}

// takeRbChain adopts the caller's items where setFromRbChain copies them. Each case feeds the same
// data through both ways and compares what the two records return.
TEST_F(DbTest, Xrecord_TakenChainIsHeldItselfAsACopyWouldBe_ARefusedOneLeavesTheData)
{
    char bytes[] = {'\x00', '\xFF', '\x10'};
    ads_binary chunk{3, bytes};
    const double point[3] = {1, 2, 3};
    const struct {
        const char* name;
        // A plain function pointer, which the lambdas convert to because they capture nothing;
        // hence the chunk and the point come in as arguments. The last lambda states its return
        // type, as a bare nullptr would deduce a type that does not convert.
        resbuf* (*build)(ads_binary*, const double*);
    } cases[] = {
        {"texts and numbers", [](ads_binary*, const double*) { return acutBuildList(1, L"名称", 70, 3, 40, 1.25, 0); }},
        {"binary chunk", [](ads_binary* c, const double*) { return acutBuildList(70, 1, 310, c, 0); }},
        {"handle and point", [](ads_binary*, const double* p) { return acutBuildList(90, 7, 1005, L"2A", 10, p, 0); }},
        {"none", [](ads_binary*, const double*) -> resbuf* { return nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AcDbXrecord copied, taken;
        resbuf* data = c.build(&chunk, point);
        // setFromRbChain takes a reference and cannot be given a null chain. The untouched record
        // stands for the empty result that taking null must match.
        if (data) {
            ASSERT_EQ(copied.setFromRbChain(*data), Acad::eOk);
        }
        // Copying has to come first, since from here the record owns the items. The next check
        // finds the same pointer in place, and the test does not release it.
        ASSERT_EQ(taken.takeRbChain(data), Acad::eOk);
        EXPECT_EQ(taken.chainInPlace(), data);
        resbuf *a = nullptr, *b = nullptr;
        copied.rbChain(&a);
        taken.rbChain(&b);
        const resbuf *x = a, *y = b;
        for (; x && y; x = x->rbnext, y = y->rbnext) {
            ASSERT_EQ(x->restype, y->restype);
            // Texts, handles and chunks hold pointers, which differ between two copies, so what
            // they point to is compared. Other types hold their value in the union and are
            // compared byte by byte across all of it.
            switch (acdbGroupCodeToType(x->restype)) {
            case AcDb::kDwgText:
            case AcDb::kDwgHandle: EXPECT_STREQ(x->resval.rstring, y->resval.rstring); break;
            case AcDb::kDwgBChunk:
                ASSERT_EQ(x->resval.rbinary.clen, y->resval.rbinary.clen);
                EXPECT_EQ(std::memcmp(x->resval.rbinary.buf, y->resval.rbinary.buf, x->resval.rbinary.clen), 0);
                break;
            default: EXPECT_EQ(std::memcmp(&x->resval, &y->resval, sizeof x->resval), 0);
            }
        }
        // The loop stops at the shorter chain; both pointers being null shows the lengths are
        // equal.
        EXPECT_EQ(x, nullptr);
        EXPECT_EQ(y, nullptr);
        acutRelRb(a);
        acutRelRb(b);
    }

    // A refused chain is freed by the record, whose data stay.
    AcDbXrecord record;
    ASSERT_EQ(record.takeRbChain(acutBuildList(70, 5, 0)), Acad::eOk);
    // The first item is valid and only the second is not. Finding 5 and not 6 below shows that
    // nothing of a refused chain is stored, not even its good part.
    EXPECT_EQ(record.takeRbChain(acutBuildList(70, 6, RTSTR, L"not a group code", 0)), Acad::eInvalidResBuf);
    ASSERT_NE(record.chainInPlace(), nullptr);
    EXPECT_EQ(record.chainInPlace()->resval.rint, 5);
    EXPECT_EQ(record.chainInPlace()->rbnext, nullptr);
}

TEST_F(DbTest, Xrecord_RefusesCodesWithoutAValueType)
{
    AcDbXrecord record;
    resbuf* bad = acutBuildList(RTSTR, L"not a group code", 0);
    EXPECT_EQ(record.setFromRbChain(*bad), Acad::eInvalidResBuf);
    // After a refusal by setFromRbChain the chain is still the caller's to release, unlike one
    // given to takeRbChain.
    acutRelRb(bad);
}


// A chain packed item by item is the chain a writer would have built of linked items, to the
// value bytes: the same items in place and in a room, the same copies, the same filed values;
// a code of no known type is refused and the data stay.
TEST_F(DbTest, Xrecord_PackedChainReadsAsTheLinkedChainItStandsFor)
{
    using tessarel::cad::PackedRbChain;
    // One value described apart from either form, so the same list can build both chains. A double
    // holds every 16-bit and 32-bit integer exactly, so number loses nothing for kinds 0 and 1.
    struct Item {
        short code;
        int kind; // 0 int16, 1 int32, 2 real, 3 point, 4 text
        double number;
        const wchar_t* text;
    };
    const double tiny = std::numeric_limits<double>::denorm_min(), inf = std::numeric_limits<double>::infinity();
    std::vector<Item> many;
    // Even i gives code 90 with the number i, odd i gives 1005 with the text: 0 is a 90 holding 0,
    // 1 is a 1005. That makes 20 of each, alternating.
    for (int i = 0; i < 40; ++i) // past the words made in place
        many.push_back({static_cast<short>(i % 2 ? 1005 : 90), i % 2 ? 4 : 1, double(i), L"7FFFFFFFFFFFFFFF"});
    const struct {
        const char* name;
        std::vector<Item> items;
    } cases[] = {
        {"longer than made in place", many},
        {"a record's slots", {{70, 0, 1, nullptr}, {90, 1, 3, nullptr}, {71, 0, 1, nullptr}, {1005, 4, 0, L"2A"},
                              {90, 1, 5, nullptr}, {71, 0, 2, nullptr}, {91, 1, 2, nullptr}, {1005, 4, 0, L"0"},
                              {1005, 4, 0, L"1F3"}}},
        {"numbers at their limits", {{70, 0, -32768, nullptr}, {90, 1, -2147483648.0, nullptr}, {92, 1, 2147483647, nullptr},
                                     {40, 2, -0.0, nullptr}, {40, 2, tiny, nullptr}, {40, 2, -inf, nullptr},
                                     {10, 3, -1e-300, nullptr}}},
        {"texts: empty, none, long, wide", {{1, 4, 0, L""}, {1, 4, 0, nullptr}, {1, 4, 0, L"中文名称的一段较长的文字"},
                                           {1000, 4, 0, L"a"}, {1005, 4, 0, L"FFFFFFFFFFFFFFFF"}}},
        {"one item", {{70, 0, 1, nullptr}}},
    };
    // Writes the record's fields to a filer and returns the values it gathered, so two records can
    // be compared by what they file, however each holds its chain.
    auto filed = [](const AcDbXrecord& record) {
        tessarel::cad::ValueListFiler filer(AcDb::kCopyFiler);
        record.dwgOutFields(&filer);
        return filer.takeValues();
    };
    std::vector<resbuf> room; // kept from case to case, as a reader keeps it
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PackedRbChain packed;
        resbuf* linked = nullptr;
        // Points at the link to fill next. It starts at the head, so the first item needs no
        // special case.
        resbuf** tail = &linked;
        for (const Item& item : c.items) {
            resbuf* rb = acutNewRb(item.code);
            // Three different coordinates, so a swapped one shows: the number 3 gives (3, -3, 1).
            const double point[3] = {item.number, -item.number, item.number / 3};
            switch (item.kind) {
            case 0:
                packed.addInt16(item.code, static_cast<short>(item.number));
                rb->resval.rint = static_cast<short>(item.number);
                break;
            case 1:
                packed.addInt32(item.code, static_cast<std::int32_t>(item.number));
                rb->resval.rlong = static_cast<std::int32_t>(item.number);
                break;
            case 2:
                packed.addReal(item.code, item.number);
                rb->resval.rreal = item.number;
                break;
            case 3:
                packed.addPoint(item.code, point);
                std::memcpy(rb->resval.rpoint, point, sizeof point);
                break;
            case 4:
                packed.addText(item.code, item.text);
                tessarel::cad::setRbString(rb, item.text);
                break;
            }
            *tail = rb;
            tail = &rb->rbnext;
        }
        AcDbXrecord taken, kept;
        ASSERT_EQ(taken.takeRbChain(linked), Acad::eOk);
        ASSERT_EQ(kept.takePacked(std::move(packed)), Acad::eOk);
        resbuf* copy = nullptr;
        ASSERT_EQ(kept.rbChain(&copy), Acad::eOk);
        // The three ways to read a packed record: in place, unpacked into the room, and as a copy.
        // The cast gives all three the same type, which a braced list needs here.
        for (const resbuf* got : {kept.chainInPlace(), kept.chainIn(room), static_cast<const resbuf*>(copy)}) {
            const resbuf* want = taken.chainInPlace();
            for (; want && got; want = want->rbnext, got = got->rbnext) {
                ASSERT_EQ(got->restype, want->restype);
                if (tessarel::cad::rbHoldsString(want->restype)) {
                    // A null text and an empty one are different values and must stay so; the
                    // characters are compared only where there are any.
                    ASSERT_EQ(got->resval.rstring == nullptr, want->resval.rstring == nullptr);
                    if (want->resval.rstring) {
                        EXPECT_STREQ(got->resval.rstring, want->resval.rstring);
                    }
                } else {
                    EXPECT_EQ(std::memcmp(&got->resval, &want->resval, sizeof want->resval), 0);
                }
            }
            EXPECT_EQ(got, nullptr);
            EXPECT_EQ(want, nullptr);
        }
        acutRelRb(copy);
        EXPECT_TRUE(filed(kept) == filed(taken));
        // Held as they are, the packed words read item by item as their unpacked chain holds them.
        EXPECT_EQ(taken.heldChain().packed, nullptr);
        EXPECT_EQ(taken.heldChain().linked, taken.chainInPlace());
        // Still null although chainInPlace was called on this record above: reading a packed chain
        // as linked items does not change the form heldChain reports.
        EXPECT_EQ(kept.heldChain().linked, nullptr);
        ASSERT_NE(kept.heldChain().packed, nullptr);
        tessarel::cad::PackedRbItem item(kept.heldChain().packed);
        for (const resbuf* want = kept.chainIn(room); want; want = want->rbnext, item = item.next()) {
            ASSERT_TRUE(item);
            EXPECT_EQ(item.restype(), want->restype);
            const ads_u_val value = item.value();
            EXPECT_EQ(std::memcmp(&value, &want->resval, sizeof value), 0);
            EXPECT_EQ(item.rint(), want->resval.rint);
            EXPECT_EQ(item.rlong(), want->resval.rlong);
            // The accessors are read on items of every type, so this real may be the bytes of some
            // other value. Comparing bits holds even for a NaN, which is unequal to itself, and
            // tells -0.0 from 0.0.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(item.rreal()), std::bit_cast<std::uint64_t>(want->resval.rreal));
            // Compares addresses, not characters: the items in the room point at the same text as
            // the packed item, so the room has no text of its own.
            EXPECT_EQ(item.rstring(), want->resval.rstring);
        }
        EXPECT_FALSE(item);
    }

    AcDbXrecord record;
    PackedRbChain good, bad;
    good.addInt16(70, 5);
    bad.addInt16(70, 6);
    bad.addText(RTSTR, L"not a group code");
    ASSERT_EQ(record.takePacked(std::move(good)), Acad::eOk);
    // The unknown code is reported when the record takes the packed chain, and the 5 stored before
    // remains.
    EXPECT_EQ(record.takePacked(std::move(bad)), Acad::eInvalidResBuf);
    ASSERT_NE(record.chainInPlace(), nullptr);
    EXPECT_EQ(record.chainInPlace()->resval.rint, 5);
    EXPECT_EQ(record.chainInPlace()->rbnext, nullptr);
}

} // namespace
