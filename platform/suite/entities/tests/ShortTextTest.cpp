// A short text member holds, files, reads and copies exactly what a CString member does, whether
// the text is kept in place or on the heap, through every copy and move between the two forms.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cad/DxfFilers.h"
#include "cad/DxfText.h"
#include "cad/ValueListFiler.h"
#include "EntityTestSupport.h"
#include "suite/entities/ShortText.h"

using namespace tessarel::suite::entities;
using tessarel::cad::FiledValues;
using tessarel::cad::ValueListFiler;
using enttest::filedByTable;

namespace {

// Texts of every form, each with its name.
std::vector<std::pair<const char*, CString>> cases()
{
    // Lengths sit on both sides of the limits of 3 and 15, and the characters on both sides of
    // 0x7F. Texts with a null inside are built with an explicit count, because a plain literal
    // would end at the null: "A\0B" would become one character instead of three. The one at
    // fifteen counts 7 + 1 + 7.
    return {
        {"empty", L""},
        {"one character", L"1"},
        {"a handle text", L"1F"},
        {"three, the most a CString keeps in place", L"ABC"},
        {"four", L"2A3F"},
        {"fifteen, the most kept in place", L"0123456789ABCDE"},
        {"sixteen", L"0123456789ABCDEF"},
        {"long", L"0123456789ABCDEF0123456789ABCDEF01234567"},
        {"highest ASCII", CString(L"a\x7F", 2)},
        {"lowest past ASCII", CString(L"a\x80", 2)},
        {"Chinese", L"墙体拉筋"},
        {"ASCII then Chinese", L"QT墙"},
        {"an inner null", CString(L"A\0B", 3)},
        {"an inner null at fifteen", CString(L"0123456\0" L"89ABCDE", 15)},
        {"only a null", CString(L"\0", 1)},
    };
}

// The same characters, the same count of them.
void expectText(const ShortText& held, const CString& text)
{
    const CString back = held.str();
    EXPECT_EQ(back.GetLength(), text.GetLength());
    EXPECT_EQ(back, text);
    // Built from pointer and length, these strings compare the characters after an inner null too,
    // which a comparison of null-terminated text would miss.
    EXPECT_EQ(std::wstring(back.GetString(), back.GetLength()), std::wstring(text.GetString(), text.GetLength()));
    EXPECT_EQ(held.IsEmpty(), text.IsEmpty());
    // The caller lends the storage in which the text may be laid out, so a result is valid only
    // while its buffer lives. A buffer for each call keeps one result from overwriting the other.
    ShortText::Buffer buffer;
    // For "A\0B" the pointer form is expected to read as "A", while the view below must give three
    // characters.
    EXPECT_EQ(std::wstring(held.c_str(buffer)), std::wstring(text.GetString()));
    ShortText::Buffer whole;
    EXPECT_EQ(held.view(whole), std::wstring_view(text.GetString(), static_cast<std::size_t>(text.GetLength())));
}

// One template serves both member types, so a difference in output can come only from their
// codecs.
template <class V>
std::string dxfOut(const V& v)
{
    tessarel::cad::DxfTextWriter out;
    FieldCodec<V>::dxfOut(&out, v);
    return out.text();
}

// Reads into a member that held `before`.
template <class V>
std::pair<CString, Acad::ErrorStatus> filedIn(const FiledValues& values, const CString& before)
{
    // The resolver answers with a null id whatever the handle, which is enough because a text
    // value refers to no object.
    ValueListFiler in(values, AcDb::kCopyFiler, [](AcDbHandle) { return AcDbObjectId(); });
    V v = before;
    FieldCodec<V>::dwgIn(&in, v);
    // The result is a CString for both types, so that the two can be compared directly. The choice
    // is made at compile time because only ShortText needs str().
    if constexpr (std::is_same_v<V, ShortText>)
        return {v.str(), in.filerStatus()};
    else
        return {v, in.filerStatus()};
}

template <class V>
std::pair<CString, Acad::ErrorStatus> dxfIn(const std::string& text, bool cutShort, const CString& before)
{
    std::vector<tessarel::cad::dxf::Pair> pairs;
    int errorLine = 0;
    // An assertion that returns from the function needs a void return type, so this one records
    // the failure and goes on.
    EXPECT_TRUE(tessarel::cad::dxf::parsePairs(text, pairs, errorLine));
    // With cutShort the range ends at 0, so the reader finds no item although the pairs were
    // parsed.
    tessarel::cad::DxfItemReader in(pairs, 0, cutShort ? 0 : pairs.size());
    V v = before;
    const Acad::ErrorStatus es = FieldCodec<V>::dxfIn(&in, v);
    if constexpr (std::is_same_v<V, ShortText>)
        return {v.str(), es};
    else
        return {v, es};
}

} // namespace

TEST(ShortText, HoldsTheTextThroughCopiesAndMovesBetweenPlaceAndHeap)
{
    const CString inPlace = L"7B", onHeap = L"墙";
    for (const auto& [name, text] : cases()) {
        SCOPED_TRACE(name);
        const ShortText held = text;
        expectText(held, text);

        ShortText copied(held);
        expectText(copied, text);
        // The other text is kept in place on one pass and on the heap on the next. Together with
        // the cases this covers assignment between both forms in both directions.
        for (const CString& before : {inPlace, onHeap}) {
            SCOPED_TRACE(before.GetString());
            ShortText assigned = before;
            assigned = held;
            expectText(assigned, text);
            ShortText overwritten = held;
            overwritten = before;
            expectText(overwritten, before);
            // Checking the source again shows that overwriting its copy did not alter or release
            // the text it still holds.
            expectText(held, text);

            ShortText source = held;
            // The text travels from source to moved and on to target, so move construction and
            // move assignment are tested on the same contents.
            ShortText moved(std::move(source));
            expectText(moved, text);
            source = before; // a moved-from text takes a new one
            expectText(source, before);
            ShortText target = before;
            target = std::move(moved);
            expectText(target, text);
        }
        // An assignment that dropped its old text before reading the new one would lose it here,
        // where both are the same object.
        ShortText self = held;
        const ShortText& alias = self;
        self = alias;
        expectText(self, text);
    }
}

// CString acts as the reference: both types go through the same calls and the results are
// compared. The expected file form is therefore not written down here, and a change to both codecs
// alike would pass.
TEST(ShortText, FilesReadsAndCopiesAsACStringMember)
{
    const CString before = L"墙前";
    for (const auto& [name, text] : cases()) {
        SCOPED_TRACE(name);
        const ShortText held = text;
        EXPECT_EQ(filedByTable(held), filedByTable(text));
        EXPECT_EQ(dxfOut(held), dxfOut(text));

        const FiledValues filed = filedByTable(text);
        EXPECT_EQ(filedIn<ShortText>(filed, before), filedIn<CString>(filed, before));
        // With no values the filer runs out at once. The status and the text left in the member
        // must both match, which is why the member starts with a known text.
        EXPECT_EQ(filedIn<ShortText>({}, before), filedIn<CString>({}, before)) << "nothing to read";
        for (bool cutShort : {false, true}) {
            SCOPED_TRACE(cutShort);
            EXPECT_EQ(dxfIn<ShortText>(dxfOut(text), cutShort, before), dxfIn<CString>(dxfOut(text), cutShort, before));
        }

        // Copying takes a mapping for object ids. Text has none to map, so returning the id
        // unchanged is enough.
        const IdCopy ids = [](const AcDbObjectId& id) { return id; };
        ShortText copy = before;
        CString known = before;
        EXPECT_TRUE(FieldCodec<ShortText>::copy(copy, held, ids));
        EXPECT_TRUE(FieldCodec<CString>::copy(known, text, ids));
        EXPECT_EQ(copy.str().GetLength(), known.GetLength());
        EXPECT_EQ(copy.str(), known);
    }
}
