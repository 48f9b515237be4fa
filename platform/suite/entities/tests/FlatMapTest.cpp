// The sorted-array map answers, and files, as std::map does: same order, same key kept for keys
// that compare equal, same values written and read back, in DWG and DXF and in copies, also for
// filed lists out of order, with repeated keys or cut short.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cad/DxfFilers.h"
#include "cad/DxfText.h"
#include "cad/ValueListFiler.h"
#include "suite/entities/FieldTable.h"

using namespace tessarel::suite::entities;
using tessarel::cad::FiledValues;
using tessarel::cad::ValueListFiler;

namespace {

using Flat = FlatMap<CString, CString>;
using Tree = std::map<CString, CString>;

// One step of a case: a write (through operator[] or insert_or_assign) or an erase.
struct Step {
    // Index and Assign steps use key and value; an Erase step carries an empty value that apply
    // never reads.
    enum Kind { Index, Assign, Erase } kind;
    CString key;
    CString value;
};

// The explicit length of 3 keeps the inner null and the character after it. Built from the bare
// literal, both would be cut to L"k" and the cases that tell them apart would test nothing.
const CString kCutA(L"k\0a", 3);
const CString kCutB(L"k\0b", 3);

// The steps run in order on a map that starts empty; the name is only used to label failures.
struct Case {
    const char* name;
    std::vector<Step> steps;
};

std::vector<Case> cases()
{
    using S = Step;
    return {
        {"nothing", {}},
        {"in key order", {{S::Assign, L"a", L"1"}, {S::Assign, L"b", L"2"}, {S::Index, L"c", L"3"}}},
        {"backwards", {{S::Index, L"zkj", L"1"}, {S::Assign, L"yc", L"2"}, {S::Assign, L"bg", L"3"}}},
        {"into the middle", {{S::Assign, L"jm", L"1"}, {S::Assign, L"bg", L"2"}, {S::Assign, L"cljj", L""},
                             {S::Assign, L"xbgj", L"3B25"}, {S::Index, L"dj", L"4"}}},
        {"a key again, first and last", {{S::Assign, L"m", L"1"}, {S::Assign, L"z", L"2"}, {S::Index, L"m", L"3"},
                                         {S::Assign, L"z", L""}, {S::Assign, L"a", L"4"}, {S::Index, L"a", L"5"}}},
        {"erased: first, middle, last, missing, all",
         {{S::Assign, L"a", L"1"}, {S::Assign, L"b", L"2"}, {S::Assign, L"c", L"3"}, {S::Assign, L"d", L"4"},
          {S::Erase, L"b", L""}, {S::Erase, L"a", L""}, {S::Erase, L"d", L""}, {S::Erase, L"q", L""},
          {S::Assign, L"b", L"5"}, {S::Erase, L"c", L""}, {S::Erase, L"b", L""}, {S::Erase, L"b", L""}}},
        {"an empty key", {{S::Assign, L"a", L"1"}, {S::Index, L"", L"e"}, {S::Assign, L"", L"f"}}},
        {"keys alike up to an inner null", {{S::Assign, L"a", L"1"}, {S::Assign, kCutA, L"x"}, {S::Index, kCutB, L"y"},
                                            {S::Assign, L"k", L"z"}, {S::Erase, kCutB, L""}, {S::Assign, kCutB, L"w"}}},
        {"many, past the first room", [] {
             // Since 17 and 40 share no factor, (i * 17) % 40 visits each of f00 to f39 exactly
             // once, in scattered order: f00, f17, f34, f11, f28 and so on. The zero padding makes
             // text order match number order, and every third step, from the first, goes through
             // operator[].
             std::vector<Step> steps;
             for (int i = 0; i < 40; ++i) {
                 CString key;
                 key.Format(L"f%02d", (i * 17) % 40);
                 steps.push_back({i % 3 ? S::Assign : S::Index, key, key + L"v"});
             }
             return steps;
         }()},
    };
}

// The plain if, not if constexpr, means insert_or_assign must compile for both maps, though the
// tree never runs it. Writing the tree through operator[] gives the same result, because std::map
// keeps the stored key and replaces only the value in either call.
template <class M>
void apply(M& m, const Step& s)
{
    if (s.kind == Step::Erase)
        m.erase(s.key);
    else if (s.kind == Step::Index || std::is_same_v<M, Tree>)
        m[s.key] = s.value;
    else
        m.insert_or_assign(s.key, s.value);
}

// Overload resolution on the second argument picks this one for a whole list; each step is passed
// to the single-step form.
template <class M>
void apply(M& m, const std::vector<Step>& steps)
{
    for (const Step& s : steps)
        apply(m, s);
}

// Same pairs in the same order, keys of the same length (the text first written is kept).
void expectSame(const Flat& flat, const Tree& tree)
{
    // The loop below is driven by the tree, so a shorter flat array would be walked past its end
    // without this stop. ASSERT returns from this helper only; the calling test goes on.
    ASSERT_EQ(flat.size(), tree.size());
    EXPECT_EQ(flat.empty(), tree.empty());
    auto it = flat.begin();
    for (const auto& [key, value] : tree) {
        // Lengths are checked apart from the text because a comparison that stops at an inner null
        // would call L"k" and kCutA equal. Length 1 against 3 then shows which of the two key
        // texts the map kept.
        EXPECT_EQ(it->first.GetLength(), key.GetLength());
        EXPECT_EQ(it->first, key);
        EXPECT_EQ(it->second.GetLength(), value.GetLength());
        EXPECT_EQ(it->second, value);
        ++it;
    }
}

// decltype(m) is a const reference here, so decay_t is needed to reach the codec of the map type
// itself.
FiledValues filedOut(const auto& m)
{
    ValueListFiler out(AcDb::kCopyFiler);
    FieldCodec<std::decay_t<decltype(m)>>::dwgOut(&out, m);
    return out.takeValues();
}

std::string dxfOut(const auto& m)
{
    tessarel::cad::DxfTextWriter out;
    FieldCodec<std::decay_t<decltype(m)>>::dxfOut(&out, m);
    return out.text();
}

template <class M>
M filedIn(const FiledValues& values, Acad::ErrorStatus& status)
{
    // The handle resolver answers a null id for every handle; keys and values are text, so no id
    // is expected from it.
    ValueListFiler in(values, AcDb::kCopyFiler, [](AcDbHandle) { return AcDbObjectId(); });
    M m;
    m[L"before"] = L"reading"; // reading replaces what was there
    FieldCodec<M>::dwgIn(&in, m);
    // The outcome is taken from the filer after the read, and the map is returned even when it
    // failed, so callers can also compare what was kept of a short list.
    status = in.filerStatus();
    return m;
}

std::vector<tessarel::cad::dxf::Pair> pairsOf(const std::string& text)
{
    std::vector<tessarel::cad::dxf::Pair> pairs;
    int errorLine = 0;
    // A parse failure is recorded but does not stop the test; the pairs gathered so far are still
    // returned.
    EXPECT_TRUE(tessarel::cad::dxf::parsePairs(text, pairs, errorLine));
    return pairs;
}

// Reads the first `end` items of the pairs.
template <class M>
M dxfIn(const std::vector<tessarel::cad::dxf::Pair>& pairs, std::size_t end, Acad::ErrorStatus& status)
{
    tessarel::cad::DxfItemReader in(pairs, 0, end);
    M m;
    m[L"before"] = L"reading";
    // Here the status is what dxfIn returns, whereas filedIn asks the filer for it.
    status = FieldCodec<M>::dxfIn(&in, m);
    return m;
}

// A filed map as a writer out of key order might have left it: the count, then the pairs.
FiledValues filedPairs(std::size_t count, const std::vector<std::pair<CString, CString>>& pairs)
{
    ValueListFiler out(AcDb::kCopyFiler);
    // The count is written as given and not checked against pairs.size(), which is what lets a
    // caller file a list that claims too many or too few pairs.
    CountCodec::dwgOut(&out, count);
    for (const auto& [key, value] : pairs) {
        FieldCodec<CString>::dwgOut(&out, key);
        FieldCodec<CString>::dwgOut(&out, value);
    }
    return out.takeValues();
}

} // namespace

// Text keys are ordered as CString compares them, every pair both ways.
TEST(FlatMap, TextKeysOrderAsCStringComparesThem)
{
    // The list mixes prefixes, letter case, inner nulls and extreme character values. Where
    // wchar_t is a signed 32-bit type, 0x7fffffff against -1 catches both an unsigned comparison
    // and one that subtracts and overflows.
    const std::vector<CString> keys = {
        L"", L"a", L"b", L"ab", L"abc", L"xbgj", L"xbgJ", L"zkj", L"梁", L"梁跨", L"跨", L"a梁",
        CString(L"ab\0c", 4), CString(L"ab\0a", 4), CString(L"\0", 1),
        CString(wchar_t(0x7fffffff)), CString(static_cast<wchar_t>(-1)), L"a" + CString(static_cast<wchar_t>(-2)),
    };
    const FlatMapLess<CString> less;
    for (const CString& a : keys)
        for (const CString& b : keys) {
            // The strings are built with their lengths so that the trace also shows what follows
            // an inner null.
            SCOPED_TRACE(testing::PrintToString(std::wstring(a.GetString(), a.GetLength())) + " < " +
                         testing::PrintToString(std::wstring(b.GetString(), b.GetLength())));
            // The 18 keys give 324 ordered pairs, each key with itself included, where less must
            // answer false.
            EXPECT_EQ(less(a, b), a.Compare(b) < 0);
        }
}

TEST(FlatMap, WritesAndErasesKeepWhatAStdMapKeeps)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        Flat flat;
        Tree tree;
        for (const Step& step : c.steps) {
            apply(flat, step);
            apply(tree, step);
            // Comparing after each step, not only at the end, catches a wrong state that a later
            // step would hide.
            expectSame(flat, tree);
        }
        // The probes mix keys that some cases hold with ones they lack; L"zz" is in none of them.
        for (const CString& probe : {CString(L"a"), CString(L"b"), CString(L"k"), kCutA, kCutB, CString(L""),
                                     CString(L"zz"), CString(L"f07"), CString(L"xbgj")}) {
            const auto found = flat.find(probe);
            const auto known = tree.find(probe);
            // Once both sides agree on whether the key is there, a hit in the tree proves that
            // found can be dereferenced below.
            ASSERT_EQ(found == flat.end(), known == tree.end());
            if (known != tree.end()) {
                EXPECT_EQ(found->second, known->second);
            }
        }
    }
}

TEST(FlatMap, FilesAndCopiesAsAStdMapFiles)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        Flat flat;
        Tree tree;
        apply(flat, c.steps);
        apply(tree, c.steps);
        // Equal filed values mean that a drawing does not show which of the two maps wrote it.
        EXPECT_EQ(filedOut(flat), filedOut(tree));
        EXPECT_EQ(dxfOut(flat), dxfOut(tree));

        Acad::ErrorStatus flatStatus = Acad::eOk, treeStatus = Acad::eOk;
        // Both maps read what the tree filed, so a difference here comes from reading and not from
        // writing.
        expectSame(filedIn<Flat>(filedOut(tree), flatStatus), filedIn<Tree>(filedOut(tree), treeStatus));
        EXPECT_EQ(flatStatus, treeStatus);
        const auto pairs = pairsOf(dxfOut(tree));
        expectSame(dxfIn<Flat>(pairs, pairs.size(), flatStatus), dxfIn<Tree>(pairs, pairs.size(), treeStatus));
        EXPECT_EQ(flatStatus, treeStatus);

        Flat flatCopy;
        Tree treeCopy;
        // Each target starts with an entry of its own, so a copy that merges on one side and
        // replaces on the other shows up as a difference.
        flatCopy[L"old"] = L"gone";
        treeCopy[L"old"] = L"gone";
        const IdCopy ids = [](const AcDbObjectId& id) { return id; };
        EXPECT_TRUE(FieldCodec<Flat>::copy(flatCopy, flat, ids));
        EXPECT_TRUE(FieldCodec<Tree>::copy(treeCopy, tree, ids));
        expectSame(flatCopy, treeCopy);
    }
}

TEST(FlatMap, ReadsFiledListsOutOfOrderRepeatedOrShortAsAStdMapReadsThem)
{
    // L"bg" comes twice with different values, and kCutB comes before kCutA, so both the order and
    // the handling of repeats matter.
    const std::vector<std::pair<CString, CString>> mixed = {
        {L"yc", L"1"}, {L"bg", L"2"}, {L"jm", L"3"}, {L"bg", L"4"}, {kCutB, L"5"}, {kCutA, L"6"}, {L"", L"7"}};
    struct Filed {
        const char* name;
        FiledValues values;
    };
    // With seven pairs filed, the counts tried are 7, 10 and 2. The expected result is not spelled
    // out: whatever std::map reads, and whatever status it gives, is the answer.
    const std::vector<Filed> filed = {
        {"out of order with repeats", filedPairs(mixed.size(), mixed)},
        {"count past the pairs", filedPairs(mixed.size() + 3, mixed)},
        {"count short of the pairs", filedPairs(2, mixed)},
        {"a key without its value", [&] {
             // The last item belongs to the value L"7" of the empty key, while the count still
             // announces seven pairs.
             FiledValues v = filedPairs(mixed.size(), mixed);
             v.pop_back();
             return v;
         }()},
        {"nothing filed", {}},
    };
    for (const Filed& f : filed) {
        SCOPED_TRACE(f.name);
        Acad::ErrorStatus flatStatus = Acad::eOk, treeStatus = Acad::eOk;
        expectSame(filedIn<Flat>(f.values, flatStatus), filedIn<Tree>(f.values, treeStatus));
        EXPECT_EQ(flatStatus, treeStatus);
    }

    // The DXF form of the same pairs, read whole and cut short before each item in turn.
    std::string text;
    tessarel::cad::dxf::appendPair(text, 91, std::to_string(mixed.size()));
    for (const auto& [key, value] : mixed)
        for (const CString* s : {&key, &value}) {
            // Each string gets its own writer, so the codec picks the group code and the text can
            // be joined in the order of the list.
            tessarel::cad::DxfTextWriter one;
            FieldCodec<CString>::dxfOut(&one, *s);
            text += one.text();
        }
    const auto pairs = pairsOf(text);
    // One count and two items for each of seven pairs make 15. If a string took more than one
    // pair, the cuts below would no longer fall between keys and values.
    ASSERT_EQ(pairs.size(), 1 + 2 * mixed.size());
    // The end is exclusive: 0 leaves out even the count, 2 keeps the first key without its value,
    // 3 ends after a whole pair and 15 reads everything.
    for (std::size_t end = 0; end <= pairs.size(); ++end) {
        SCOPED_TRACE(end);
        Acad::ErrorStatus flatStatus = Acad::eOk, treeStatus = Acad::eOk;
        expectSame(dxfIn<Flat>(pairs, end, flatStatus), dxfIn<Tree>(pairs, end, treeStatus));
        EXPECT_EQ(flatStatus, treeStatus);
    }
}
