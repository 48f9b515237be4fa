/*
 * Checks the array and map containers: index limits, growth, order, copying and iteration. The
 * values helper turns an array into a vector of ints, so that one comparison covers both the
 * length and the order. Tracked elements hold a shared pointer whose use count reveals how many
 * copies exist.
 */
#include "mfc/Arrays.h"
#include "mfc/CArray.h"
#include "mfc/CMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Counts copies, so the tests see elements copied by constructor and assignment.
struct Tracked {
    Tracked() = default;
    explicit Tracked(int v) : value(std::make_shared<int>(v)) {}
    // A moved-from element would hold null here, while copies share one int.
    std::shared_ptr<int> value;
};

template <class Array>
std::vector<int> values(const Array& array)
{
    std::vector<int> out;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        out.push_back(static_cast<int>(array[i]));
    return out;
}

} // namespace

TEST(CArray, IndexOutsideTheArrayThrowsInvalidArgument)
{
    CArray<int, int> a;
    EXPECT_THROW(a.GetAt(0), std::invalid_argument);
    a.Add(1);
    EXPECT_EQ(a[0], 1);
    EXPECT_THROW(a[1], std::invalid_argument);
    EXPECT_THROW(a[-1], std::invalid_argument);
    EXPECT_THROW(a.SetAt(1, 5), std::invalid_argument);
    EXPECT_THROW(a.ElementAt(1), std::invalid_argument);
    // Two elements are asked for and one is there: the call removes nothing, as the check at the
    // end shows.
    EXPECT_THROW(a.RemoveAt(0, 2), std::invalid_argument);
    EXPECT_THROW(a.RemoveAt(1), std::invalid_argument);
    EXPECT_THROW(a.InsertAt(-1, 3), std::invalid_argument);
    EXPECT_EQ(values(a), std::vector<int>{1});
}

TEST(CArray, AddInsertRemoveKeepOrder)
{
    CUIntArray a;
    EXPECT_EQ(a.Add(10), 0);
    EXPECT_EQ(a.Add(30), 1);
    a.InsertAt(1, 20);
    // The last argument is a repeat count, so two fives go in front.
    a.InsertAt(0, 5, 2);
    EXPECT_EQ(values(a), (std::vector<int>{5, 5, 10, 20, 30}));
    a.RemoveAt(1, 2);
    EXPECT_EQ(values(a), (std::vector<int>{5, 20, 30}));
    // The array has 3 elements, so indexes 3 and 4 are filled with zero before 7 lands at 5.
    a.InsertAt(5, 7); // past the end: the array grows to it first
    EXPECT_EQ(values(a), (std::vector<int>{5, 20, 30, 0, 0, 7}));
    a.SetSize(2);
    EXPECT_EQ(values(a), (std::vector<int>{5, 20}));
    a.SetAtGrow(3, 9);
    EXPECT_EQ(values(a), (std::vector<int>{5, 20, 0, 9}));
    EXPECT_EQ(a.GetUpperBound(), 3);
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetData(), nullptr);
}

TEST(CArray, AppendCopyAndSelfReferencesCopyTheElements)
{
    CArray<Tracked, const Tracked&> a;
    a.Add(Tracked(1));
    a.Add(a[0]); // an element of the array itself
    // The argument refers to an element of the array being changed, so its value must survive the
    // shifting or reallocation that the insertion causes.
    a.InsertAt(0, a[1], 2);
    ASSERT_EQ(a.GetSize(), 4);
    EXPECT_EQ(*a[3].value, 1);
    EXPECT_EQ(a[0].value.use_count(), 4); // one object shared by the copies, none moved away

    CArray<Tracked, const Tracked&> b;
    b.Add(Tracked(2));
    EXPECT_EQ(b.Append(a), 1);
    // Append answers the index of the first element added, here the old size 5. Appending an array
    // to itself must copy only the elements it had at the start, which gives 10, with the leading
    // 2 repeated at index 5.
    EXPECT_EQ(b.Append(b), 5);
    EXPECT_EQ(b.GetSize(), 10);
    EXPECT_EQ(*b[5].value, 2);

    CArray<Tracked, const Tracked&> c;
    c.Copy(b);
    *c[0].value = 7; // copies share the pointee: the element was copy-constructed
    EXPECT_EQ(*b[0].value, 7);
    c.Copy(c);
    EXPECT_EQ(c.GetSize(), 10);
}

TEST(CArray, ReferenceArgumentTypesTakeLvalues)
{
    // A double& argument does not bind to a temporary, so Add needs a named variable.
    CArray<double, double&> lengths;
    double d = 2.5;
    lengths.Add(d);
    lengths[0] += 1;
    EXPECT_EQ(lengths.GetAt(0), 3.5);
}

TEST(CStringArray, HoldsCopiesOfTheTextsGiven)
{
    CStringArray a;
    CString text(L"梁");
    a.Add(text);
    a.Add(L"板");
    a.Add("墙");
    text = L"changed";
    EXPECT_EQ(a[0], L"梁");
    EXPECT_EQ(a.GetCount(), 3);
    CStringArray b;
    b.Copy(a);
    b[1] = L"柱";
    EXPECT_EQ(a[1], L"板");
}

TEST(CMap, SetLookupRemoveAndIterateInFirstSetOrder)
{
    CMap<int, int, CString, LPCTSTR> map;
    map.SetAt(3, L"c");
    map.SetAt(1, L"a");
    map[2] = L"b";
    map.SetAt(3, L"C"); // an existing key keeps its place
    CString value;
    EXPECT_TRUE(map.Lookup(3, value));
    EXPECT_EQ(value, L"C");
    EXPECT_FALSE(map.Lookup(4, value));
    EXPECT_EQ(map.GetCount(), 3);

    std::vector<int> keys;
    POSITION pos = map.GetStartPosition();
    // GetNextAssoc moves pos forward and leaves it null after the last entry, which ends the loop.
    while (pos) {
        int key;
        map.GetNextAssoc(pos, key, value);
        keys.push_back(key);
        if (key == 1) {
            EXPECT_TRUE(map.RemoveKey(key)); // removing the entry just handed out is allowed
        }
    }
    EXPECT_EQ(keys, (std::vector<int>{3, 1, 2}));
    EXPECT_FALSE(map.RemoveKey(1));
    EXPECT_EQ(map.GetCount(), 2);
    map.RemoveAll();
    EXPECT_EQ(map.GetStartPosition(), nullptr);
}

TEST(CMap, TextKeys)
{
    // Keys are given as LPCTSTR but stored as CString, so they match by text and not by pointer.
    // Both spellings below reach one entry, and 1 + 1 gives 2.
    CMap<CString, LPCTSTR, int, int> map;
    map[L"梁"] = 1;
    map[CString(L"梁")] += 1;
    int value = 0;
    EXPECT_TRUE(map.Lookup(L"梁", value));
    EXPECT_EQ(value, 2);
}
