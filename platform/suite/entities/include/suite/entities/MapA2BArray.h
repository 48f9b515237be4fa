#pragma once
// The suite's key-to-value array: pairs kept in the order added, looked up by key.
#include <utility>
#include <vector>

template <class A, class B>
class CMapA2BArray {
public:
    void Add(const A& key, const B& value) { m_pairs.emplace_back(key, value); }
    int GetSize() const { return static_cast<int>(m_pairs.size()); }
    const A& GetKeyAt(int i) const { return m_pairs[static_cast<std::size_t>(i)].first; }
    const B& GetValueAt(int i) const { return m_pairs[static_cast<std::size_t>(i)].second; }
    // The value of the first pair with the key; false, value untouched, when none.
    bool Lookup(const A& key, B& value) const
    {
        for (const auto& pair : m_pairs)
            if (pair.first == key) {
                value = pair.second;
                return true;
            }
        return false;
    }
    void RemoveAll() { m_pairs.clear(); }

private:
    std::vector<std::pair<A, B>> m_pairs;
};
