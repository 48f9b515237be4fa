#pragma once
// The arguments of CString::Format, captured with their kind. Format is a variadic template over
// these instead of C varargs, so a CString can be passed for %s as MFC code does, and a mismatch
// between a conversion and its argument is reported instead of reading a wrong type off the stack.
#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <type_traits>

class CString;

namespace tessarel::mfc {

class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Real, WideText, NarrowText, Pointer };

    template <std::integral T>
    FormatArg(T value)
    {
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            signed_ = value;
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = value;
        }
    }
    template <class E>
        requires std::is_enum_v<E>
    FormatArg(E value) : FormatArg(static_cast<std::underlying_type_t<E>>(value))
    {
    }
    template <std::floating_point T>
    FormatArg(T value) : kind_(Kind::Real), real_(static_cast<double>(value))
    {
    }
    FormatArg(const wchar_t* text) : kind_(Kind::WideText), wide_(text) {}
    FormatArg(const char* text) : kind_(Kind::NarrowText), narrow_(text) {}
    FormatArg(const CString& text);
    FormatArg(const void* pointer) : kind_(Kind::Pointer), pointer_(pointer) {}
    FormatArg(std::nullptr_t) : kind_(Kind::Pointer), pointer_(nullptr) {}

    Kind kind() const { return kind_; }
    long long asSigned() const { return kind_ == Kind::Signed ? signed_ : static_cast<long long>(unsigned_); }
    unsigned long long asUnsigned() const
    {
        return kind_ == Kind::Unsigned ? unsigned_ : static_cast<unsigned long long>(signed_);
    }
    double real() const { return real_; }
    const wchar_t* wide() const { return wide_; }
    const char* narrow() const { return narrow_; }
    const void* pointer() const { return pointer_; }

private:
    Kind kind_;
    union {
        long long signed_;
        unsigned long long unsigned_;
        double real_;
        const wchar_t* wide_;
        const char* narrow_;
        const void* pointer_;
    };
};

// Appends text formatted by the Unicode MFC rules of CString::Format to out: %s and %c take wide
// text and characters (%S, %hs and %hc narrow ones, read as UTF-8), integers without a 64-bit
// size prefix (%I64d, %lld) are 32 bits wide as on Windows, %l on integers changes nothing.
void appendFormatted(std::wstring& out, const wchar_t* format, std::span<const FormatArg> args);

} // namespace tessarel::mfc
