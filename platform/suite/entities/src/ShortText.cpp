#include "suite/entities/ShortText.h"

#include <algorithm>

namespace tessarel::suite::entities {

CString ShortText::str() const
{
    if (onHeap())
        return *heap();
    Buffer buffer;
    const std::wstring_view text = view(buffer);
    return CString(text.data(), static_cast<int>(text.size()));
}

const wchar_t* ShortText::c_str(Buffer& buffer) const { return view(buffer).data(); }

std::wstring_view ShortText::view(Buffer& buffer) const
{
    if (onHeap())
        return {heap()->GetString(), static_cast<std::size_t>(heap()->GetLength())};
    const int n = length();
    for (int i = 0; i < n; ++i)
        buffer[i] = static_cast<wchar_t>(bytes_[i]);
    buffer[n] = L'\0';
    return {buffer.data(), static_cast<std::size_t>(n)};
}

void ShortText::assign(const wchar_t* text, int length)
{
    const bool fits = length <= kRoom && std::all_of(text, text + length, [](wchar_t c) { return c >= 0 && c < 0x80; });
    if (!fits) {
        auto* kept = new CString(text, length);
        std::memcpy(bytes_.data(), &kept, sizeof kept);
        bytes_[kRoom] = static_cast<char>(kOnHeap);
        return;
    }
    for (int i = 0; i < length; ++i)
        bytes_[i] = static_cast<char>(text[i]);
    bytes_[kRoom] = static_cast<char>(length);
}

void ShortText::copyFrom(const ShortText& other)
{
    if (other.onHeap()) {
        const CString* text = other.heap();
        assign(text->GetString(), text->GetLength());
    } else {
        bytes_ = other.bytes_;
    }
}

void ShortText::release()
{
    if (onHeap())
        delete heap();
    bytes_ = {};
}

} // namespace tessarel::suite::entities
