#pragma once
// A growable array with the platform's interface: logical length (the items in use) over a
// physical length that grows by at least the grow length (8 unless given) and at least doubles.
// Indexes are checked: an index out of range throws std::out_of_range instead of corrupting memory.
//
// An array also answers a stamp of its contents (contentStamp): equal stamps mean equal contents,
// so a caller that derived something from an array (an index of its items) knows it still holds
// without reading the array again. A copy shares the stamp; any change, and any access that could
// change it (a mutable element, pointer or iterator), takes a new one.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

// A stamp never handed out before in the process.
std::uint64_t acArrayNewStamp();

template <class T>
class AcArray {
public:
    explicit AcArray(int physicalLength = 0, int growLength = 8) : grow_(growLength > 0 ? growLength : 8)
    {
        if (physicalLength > 0)
            items_.reserve(static_cast<std::size_t>(physicalLength));
    }
    AcArray(const AcArray&) = default;
    AcArray& operator=(const AcArray&) = default;
    AcArray(AcArray&& other) noexcept
        : items_(std::move(other.items_)), grow_(other.grow_), stamp_(std::exchange(other.stamp_, 0))
    {
        other.items_.clear();
    }
    AcArray& operator=(AcArray&& other) noexcept
    {
        if (this != &other) {
            items_ = std::move(other.items_);
            other.items_.clear();
            grow_ = other.grow_;
            stamp_ = std::exchange(other.stamp_, 0);
        }
        return *this;
    }

    std::uint64_t contentStamp() const
    {
        if (!stamp_)
            stamp_ = acArrayNewStamp();
        return stamp_;
    }

    int length() const { return static_cast<int>(items_.size()); }
    int logicalLength() const { return length(); }
    int physicalLength() const { return static_cast<int>(items_.capacity()); }
    int growLength() const { return grow_; }
    AcArray& setGrowLength(int n)
    {
        if (n > 0)
            grow_ = n;
        return *this;
    }
    bool isEmpty() const { return items_.empty(); }

    T& at(int i) { return touched().items_.at(check(i)); }
    const T& at(int i) const { return items_.at(check(i)); }
    T& operator[](int i) { return at(i); }
    const T& operator[](int i) const { return at(i); }
    T& first() { return at(0); }
    const T& first() const { return at(0); }
    T& last() { return at(length() - 1); }
    const T& last() const { return at(length() - 1); }
    T* asArrayPtr() { return touched().items_.data(); }
    const T* asArrayPtr() const { return items_.data(); }

    // Appends and answers the new item's index.
    int append(const T& value)
    {
        reserveOne();
        items_.push_back(value);
        stamp_ = 0;
        return length() - 1;
    }
    // Appends every item of other (which may be this array) with at most one growth.
    AcArray& append(const AcArray& other)
    {
        const std::size_t count = other.items_.size();
        if (count == 0)
            return *this;
        reserveFor(items_.size() + count);
        for (std::size_t i = 0; i < count; ++i)
            items_.push_back(other.items_[i]);
        stamp_ = 0;
        return *this;
    }
    // Inserts before index i; i == length() appends.
    AcArray& insertAt(int i, const T& value)
    {
        if (i < 0 || i > length())
            throw std::out_of_range("AcArray::insertAt");
        reserveOne();
        items_.insert(items_.begin() + i, value);
        stamp_ = 0;
        return *this;
    }
    AcArray& setAt(int i, const T& value)
    {
        at(i) = value;
        return *this;
    }
    AcArray& removeAt(int i)
    {
        items_.erase(items_.begin() + check(i));
        stamp_ = 0;
        return *this;
    }
    // Removes the first item equal to value at or after start; false when there is none.
    bool remove(const T& value, int start = 0)
    {
        int i = indexFrom(value, start);
        if (i < 0)
            return false;
        removeAt(i);
        return true;
    }
    AcArray& removeFirst() { return removeAt(0); }
    AcArray& removeLast() { return removeAt(length() - 1); }
    AcArray& removeAll()
    {
        items_.clear();
        stamp_ = 0;
        return *this;
    }
    AcArray& removeSubArray(int start, int end)
    {
        check(start);
        check(end);
        items_.erase(items_.begin() + start, items_.begin() + end + 1);
        stamp_ = 0;
        return *this;
    }

    bool find(const T& value, int& foundAt, int start = 0) const
    {
        foundAt = indexFrom(value, start);
        return foundAt >= 0;
    }
    // The index of the first item equal to value, or -1.
    int find(const T& value) const { return indexFrom(value, 0); }
    bool contains(const T& value, int start = 0) const { return indexFrom(value, start) >= 0; }

    // Shorter drops the tail; longer adds value-initialised items.
    AcArray& setLogicalLength(int n)
    {
        if (n < 0)
            throw std::out_of_range("AcArray::setLogicalLength");
        items_.resize(static_cast<std::size_t>(n));
        stamp_ = 0;
        return *this;
    }
    AcArray& setPhysicalLength(int n)
    {
        stamp_ = 0;
        if (n < length())
            items_.resize(static_cast<std::size_t>(std::max(n, 0)));
        items_.shrink_to_fit();
        items_.reserve(static_cast<std::size_t>(std::max(n, 0)));
        return *this;
    }
    AcArray& reverse()
    {
        std::reverse(items_.begin(), items_.end());
        stamp_ = 0;
        return *this;
    }
    AcArray& swap(int i, int j)
    {
        std::swap(at(i), at(j));
        return *this;
    }
    AcArray& setAll(const T& value)
    {
        std::fill(items_.begin(), items_.end(), value);
        stamp_ = 0;
        return *this;
    }

    bool operator==(const AcArray& other) const { return items_ == other.items_; }
    bool operator!=(const AcArray& other) const { return !(*this == other); }

    typename std::vector<T>::iterator begin() { return touched().items_.begin(); }
    typename std::vector<T>::iterator end() { return touched().items_.end(); }
    typename std::vector<T>::const_iterator begin() const { return items_.begin(); }
    typename std::vector<T>::const_iterator end() const { return items_.end(); }

private:
    AcArray& touched()
    {
        stamp_ = 0;
        return *this;
    }
    int indexFrom(const T& value, int start) const
    {
        for (int i = std::max(start, 0); i < length(); ++i)
            if (items_[static_cast<std::size_t>(i)] == value)
                return i;
        return -1;
    }
    std::size_t check(int i) const
    {
        if (i < 0 || i >= length())
            throw std::out_of_range("AcArray index out of range");
        return static_cast<std::size_t>(i);
    }
    void reserveOne() { reserveFor(items_.size() + 1); }
    // Grows the physical length to hold needed items: by at least the grow length and at least
    // doubling, so appending one item at a time stays linear.
    void reserveFor(std::size_t needed)
    {
        const std::size_t physical = items_.capacity();
        if (needed <= physical)
            return;
        items_.reserve(std::max(needed, physical + std::max(physical, static_cast<std::size_t>(grow_))));
    }

    std::vector<T> items_;
    int grow_;
    mutable std::uint64_t stamp_ = 0; // 0: none taken since the last change
};

class AcDbObjectId;
typedef AcArray<int> AcDbIntArray;
typedef AcArray<double> AcGeDoubleArray;
typedef AcArray<void*> AcDbVoidPtrArray;
typedef AcArray<AcDbObjectId> AcDbObjectIdArray;
