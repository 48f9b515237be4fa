#pragma once
// The key of a dictionary entry, as it was set: its characters in place when they are few (the
// names records and groups are filed under), on the heap otherwise. An entity's record is found
// through its dictionary's one entry, so a key in place is read from the entry itself.
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <string>
#include <string_view>

#include "cad/AdsDefs.h"

namespace tessarel::cad {

class DictionaryKey {
public:
    DictionaryKey() { local_[0] = L'\0'; }
    explicit DictionaryKey(const ACHAR* text) { assign(text ? std::wstring_view(text) : std::wstring_view()); }
    explicit DictionaryKey(std::wstring_view text) { assign(text); }
    DictionaryKey(const DictionaryKey& other) { assign(other.view()); }
    DictionaryKey(DictionaryKey&& other) noexcept { take(other); }
    // Copies or moves in by way of other, so that assigning a key to itself holds.
    DictionaryKey& operator=(DictionaryKey other) noexcept
    {
        release();
        take(other);
        return *this;
    }
    DictionaryKey& operator=(const ACHAR* text) { return *this = DictionaryKey(text); }
    ~DictionaryKey() { release(); }

    const ACHAR* c_str() const { return onHeap() ? heap_ : local_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::wstring_view view() const { return {c_str(), size_}; }
    operator std::wstring() const { return std::wstring(view()); }

    friend bool operator==(const DictionaryKey& a, const DictionaryKey& b) { return a.view() == b.view(); }
    friend bool operator==(const DictionaryKey& a, std::wstring_view b) { return a.view() == b; }
    friend bool operator==(const DictionaryKey& a, const ACHAR* b)
    {
        return b ? a.view() == std::wstring_view(b) : a.empty();
    }

private:
    // Characters held in place, the end not counted: the model names records are kept under
    // are at most this long.
    static constexpr std::size_t kInPlace = 15;

    bool onHeap() const { return size_ > kInPlace; }
    void assign(std::wstring_view text)
    {
        size_ = text.size();
        ACHAR* to = local_;
        if (onHeap())
            to = heap_ = new ACHAR[size_ + 1];
        text.copy(to, size_);
        to[size_] = L'\0';
    }
    // Takes other's characters; other is left empty.
    void take(DictionaryKey& other) noexcept
    {
        size_ = other.size_;
        if (other.onHeap())
            heap_ = other.heap_;
        else
            std::wmemcpy(local_, other.local_, size_ + 1);
        other.size_ = 0;
        other.local_[0] = L'\0';
    }
    void release()
    {
        if (onHeap())
            delete[] heap_;
    }

    union {
        ACHAR local_[kInPlace + 1];
        ACHAR* heap_;
    };
    std::size_t size_ = 0;
};

} // namespace tessarel::cad
