#pragma once
// CMap: a map from keys to values with iteration by POSITION. Keys need std::hash and ==.
// Guess: MFC's iteration order follows its hash buckets, which callers cannot rely on; here
// it is the order in which the keys were first set, so runs are reproducible.
#include "mfc/CObject.h"
#include "mfc/Position.h"

#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
public:
    CMap() = default;

    INT_PTR GetCount() const { return static_cast<INT_PTR>(entries_.size()); }
    INT_PTR GetSize() const { return GetCount(); }
    BOOL IsEmpty() const { return entries_.empty(); }

    BOOL Lookup(ARG_KEY key, VALUE& value) const
    {
        auto it = index_.find(key);
        if (it == index_.end())
            return FALSE;
        value = it->second->second;
        return TRUE;
    }
    void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
    // The value of key, made (value-initialised) when the key is new.
    VALUE& operator[](ARG_KEY key)
    {
        auto it = index_.find(key);
        if (it != index_.end())
            return it->second->second;
        entries_.emplace_back(key, VALUE());
        index_.emplace(key, std::prev(entries_.end()));
        return entries_.back().second;
    }
    BOOL RemoveKey(ARG_KEY key)
    {
        auto it = index_.find(key);
        if (it == index_.end())
            return FALSE;
        entries_.erase(it->second);
        index_.erase(it);
        return TRUE;
    }
    void RemoveAll()
    {
        index_.clear();
        entries_.clear();
    }

    // Null for an empty map. GetNextAssoc hands out the entry at position and moves position to
    // the next one (null after the last); removing the entry just handed out is allowed.
    POSITION GetStartPosition() const { return entries_.empty() ? nullptr : toPosition(entries_.begin()); }
    void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const
    {
        auto it = fromPosition(position);
        key = it->first;
        value = it->second;
        ++it;
        position = it == entries_.end() ? nullptr : toPosition(it);
    }

private:
    using Entries = std::list<std::pair<KEY, VALUE>>;

    static POSITION toPosition(typename Entries::const_iterator it)
    {
        return reinterpret_cast<POSITION>(const_cast<std::pair<KEY, VALUE>*>(&*it));
    }
    typename Entries::const_iterator fromPosition(POSITION position) const
    {
        const auto* entry = reinterpret_cast<const std::pair<KEY, VALUE>*>(position);
        return index_.find(entry->first)->second;
    }

    Entries entries_;
    std::unordered_map<KEY, typename Entries::iterator> index_;
};
