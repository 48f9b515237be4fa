#pragma once
// CArray: a growable array of values. Elements are copied by their copy constructor and
// assignment; an index outside the array throws std::invalid_argument (as the MFC build the
// module was written for does in place of its assertion).
#include "mfc/CObject.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace tessarel::mfc {
[[noreturn]] void throwBadArrayIndex();
} // namespace tessarel::mfc

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    CArray() = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(items_.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return items_.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    // New elements are value-initialised. growBy is accepted and ignored: growth is the vector's.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1)
    {
        (void)growBy;
        if (newSize < 0)
            tessarel::mfc::throwBadArrayIndex();
        items_.resize(static_cast<size_t>(newSize));
    }
    void RemoveAll() { items_.clear(); }

    const TYPE& GetAt(INT_PTR index) const { return items_[checked(index)]; }
    TYPE& GetAt(INT_PTR index) { return items_[checked(index)]; }
    void SetAt(INT_PTR index, ARG_TYPE element) { items_[checked(index)] = element; }
    TYPE& ElementAt(INT_PTR index) { return items_[checked(index)]; }
    const TYPE& ElementAt(INT_PTR index) const { return items_[checked(index)]; }
    const TYPE& operator[](INT_PTR index) const { return GetAt(index); }
    TYPE& operator[](INT_PTR index) { return ElementAt(index); }
    const TYPE* GetData() const { return items_.empty() ? nullptr : items_.data(); }
    TYPE* GetData() { return items_.empty() ? nullptr : items_.data(); }

    // Grows the array to reach index when it is past the end.
    void SetAtGrow(INT_PTR index, ARG_TYPE element)
    {
        if (index < 0)
            tessarel::mfc::throwBadArrayIndex();
        if (index >= GetSize()) {
            TYPE copy(element); // element may live in the array
            items_.resize(static_cast<size_t>(index) + 1);
            items_[index] = std::move(copy);
            return;
        }
        items_[index] = element;
    }
    // Answers the index of the new element.
    INT_PTR Add(ARG_TYPE element)
    {
        items_.push_back(element);
        return GetSize() - 1;
    }
    // Answers the index of the first appended element.
    INT_PTR Append(const CArray& source)
    {
        INT_PTR first = GetSize();
        std::vector<TYPE> copy(source.items_); // source may be this array
        items_.insert(items_.end(), copy.begin(), copy.end());
        return first;
    }
    void Copy(const CArray& source)
    {
        if (&source != this)
            items_ = source.items_;
    }

    // Inserts count copies at index; an index past the end first grows the array to it.
    void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1)
    {
        if (index < 0 || count < 0)
            tessarel::mfc::throwBadArrayIndex();
        TYPE copy(element);
        if (index > GetSize())
            items_.resize(static_cast<size_t>(index));
        items_.insert(items_.begin() + index, static_cast<size_t>(count), copy);
    }
    void InsertAt(INT_PTR startIndex, const CArray* source)
    {
        if (!source || startIndex < 0)
            tessarel::mfc::throwBadArrayIndex();
        std::vector<TYPE> copy(source->items_);
        if (startIndex > GetSize())
            items_.resize(static_cast<size_t>(startIndex));
        items_.insert(items_.begin() + startIndex, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1)
    {
        if (index < 0 || count < 0 || index + count > GetSize())
            tessarel::mfc::throwBadArrayIndex();
        items_.erase(items_.begin() + index, items_.begin() + index + count);
    }

private:
    size_t checked(INT_PTR index) const
    {
        if (index < 0 || index >= GetSize())
            tessarel::mfc::throwBadArrayIndex();
        return static_cast<size_t>(index);
    }

    std::vector<TYPE> items_;
};
