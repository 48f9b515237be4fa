#pragma once
// A map kept as one array of pairs sorted by key: for the few values an entity carries, written
// mostly in key order, it answers as std::map does (same order, a key keeps the text it was
// first written with) at one allocation for many entries instead of one per entry. The first
// write makes room for FirstRoom entries.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "mfc/CString.h"

namespace tessarel::suite::entities {

// The order of a map's keys: std::less, and for text the order CString's comparison gives (wide
// characters by value, up to the first terminator) without a call per comparison, as a floor's
// span edits write their values by the thousand.
template <class K>
struct FlatMapLess : std::less<K> {};

template <>
struct FlatMapLess<CString> {
    bool operator()(const CString& a, const CString& b) const
    {
        const wchar_t* p = a.GetString();
        const wchar_t* q = b.GetString();
        while (*p != L'\0' && *p == *q) {
            ++p;
            ++q;
        }
        return *p < *q;
    }
};

template <class K, class V, std::size_t FirstRoom = 8>
class FlatMap {
    using Less = FlatMapLess<K>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() { items_.clear(); }
    void reserve(std::size_t n) { items_.reserve(n); }
    void swap(FlatMap& other) noexcept { items_.swap(other.items_); }

    const_iterator find(const K& key) const
    {
        const auto it = lowerBound(key);
        return it != items_.end() && !Less()(key, it->first) ? it : end();
    }

    // A key after every one held goes in at the end without a search.
    V& operator[](const K& key) { return slot(key); }
    V& operator[](K&& key) { return slot(std::move(key)); }
    template <class M>
    void insert_or_assign(const K& key, M&& value)
    {
        if (appends(key)) {
            items_.emplace_back(key, std::forward<M>(value));
            return;
        }
        const auto at = items_.begin() + (lowerBound(key) - items_.cbegin());
        if (!Less()(key, at->first))
            at->second = std::forward<M>(value);
        else
            items_.emplace(at, key, std::forward<M>(value));
    }

    std::size_t erase(const K& key)
    {
        const auto it = find(key);
        if (it == end())
            return 0;
        items_.erase(it);
        return 1;
    }

private:
    typename std::vector<value_type>::const_iterator lowerBound(const K& key) const
    {
        return std::lower_bound(items_.begin(), items_.end(), key,
                                [](const value_type& item, const K& k) { return Less()(item.first, k); });
    }

    // Whether the key goes after every one held; a map without room makes its first.
    bool appends(const K& key)
    {
        if (!items_.empty())
            return Less()(items_.back().first, key);
        if (items_.capacity() == 0)
            items_.reserve(FirstRoom);
        return true;
    }

    template <class Key>
    V& slot(Key&& key)
    {
        if (appends(key))
            return items_.emplace_back(std::forward<Key>(key), V()).second;
        const auto at = items_.begin() + (lowerBound(key) - items_.cbegin());
        if (!Less()(key, at->first))
            return at->second;
        return items_.emplace(at, std::forward<Key>(key), V())->second;
    }

    std::vector<value_type> items_;
};

} // namespace tessarel::suite::entities
