#pragma once
// A text member that keeps short ASCII text (handle texts, codes) inside the object: a CString
// holds only three characters in place, so every such text would be a heap block of its own.
// Longer or other text is kept in a CString on the heap. Reads give back exactly the text set.
#include <array>
#include <cstring>
#include <string_view>

#include "mfc/CString.h"
#include "suite/entities/FieldTable.h"

namespace tessarel::suite::entities {

class ShortText {
public:
    // Room for the text in place and its terminator, as c_str hands it out.
    using Buffer = std::array<wchar_t, 16>;
    static constexpr int kRoom = 15;

    ShortText() = default;
    ShortText(const CString& text) { assign(text.GetString(), text.GetLength()); }
    ShortText(const ShortText& other) { copyFrom(other); }
    ShortText(ShortText&& other) noexcept : bytes_(other.bytes_) { other.bytes_ = {}; }
    ShortText& operator=(const ShortText& other)
    {
        if (this != &other) {
            release();
            copyFrom(other);
        }
        return *this;
    }
    ShortText& operator=(ShortText&& other) noexcept
    {
        if (this != &other) {
            release();
            bytes_ = other.bytes_;
            other.bytes_ = {};
        }
        return *this;
    }
    ~ShortText() { release(); }

    bool IsEmpty() const { return onHeap() ? heap()->IsEmpty() : length() == 0; }
    CString str() const;
    // The text with its terminator, written into buffer when kept in place; valid while both live.
    const wchar_t* c_str(Buffer& buffer) const;
    // The whole text, inner nulls included, the same way.
    std::wstring_view view(Buffer& buffer) const;

private:
    static constexpr unsigned char kOnHeap = 0xFF;
    bool onHeap() const { return static_cast<unsigned char>(bytes_[kRoom]) == kOnHeap; }
    int length() const { return static_cast<unsigned char>(bytes_[kRoom]); }
    CString* heap() const
    {
        CString* p = nullptr;
        std::memcpy(&p, bytes_.data(), sizeof p);
        return p;
    }
    void assign(const wchar_t* text, int length);
    void copyFrom(const ShortText& other);
    void release();

    // The characters in place with their count in the last byte, or the heap text's address with
    // kOnHeap there.
    alignas(CString*) std::array<char, kRoom + 1> bytes_{};
};

// Files as the CString it holds does.
template <>
struct FieldCodec<ShortText> : NoTransform {
    template <class Filer>
    static void dwgOut(Filer* f, const ShortText& v)
    {
        ShortText::Buffer buffer;
        f->writeString(v.c_str(buffer));
    }
    static void dwgIn(AcDbDwgFiler* f, ShortText& v)
    {
        CString text = v.str();
        FieldCodec<CString>::dwgIn(f, text);
        v = text;
    }
    template <class Filer>
    static void dxfOut(Filer* f, const ShortText& v)
    {
        ShortText::Buffer buffer;
        f->writeItem(AcDb::kDxfXTextString, v.c_str(buffer));
    }
    static Acad::ErrorStatus dxfIn(AcDbDxfFiler* f, ShortText& v)
    {
        CString text = v.str();
        const Acad::ErrorStatus es = FieldCodec<CString>::dxfIn(f, text);
        v = text;
        return es;
    }
    static bool copy(ShortText& to, const ShortText& from, const IdCopy& ids)
    {
        CString text;
        const bool copied = FieldCodec<CString>::copy(text, from.str(), ids);
        to = text;
        return copied;
    }
};

} // namespace tessarel::suite::entities
