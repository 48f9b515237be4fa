#pragma once
// A database handle: an unsigned 64-bit number, unique in its database, written as upper-case
// hexadecimal text without leading zeros ("1F"). Handles sort numerically; 0 is the null handle.
#include <cstddef>
#include <cstdint>
#include <functional>

class AcDbHandle {
public:
    AcDbHandle() = default;
    AcDbHandle(std::uint64_t value) : value_(value) {}
    AcDbHandle(int low, int high)
        : value_((static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) |
                 static_cast<std::uint32_t>(low)) {}
    // Reads hexadecimal text; text that is not a handle gives the null handle.
    explicit AcDbHandle(const wchar_t* hexText);
    AcDbHandle& operator=(const wchar_t* hexText);

    bool isNull() const { return value_ == 0; }
    void setNull() { value_ = 0; }
    std::uint64_t value() const { return value_; }
    operator std::uint64_t() const { return value_; }
    std::uint32_t low() const { return static_cast<std::uint32_t>(value_); }
    std::uint32_t high() const { return static_cast<std::uint32_t>(value_ >> 32); }

    // Writes the hexadecimal text; the buffer must hold 17 characters (16 digits and the end).
    void getIntoAsciiBuffer(wchar_t* buffer) const;
    // False, with an empty text when there is room for one, when the buffer is too small.
    bool getIntoAsciiBuffer(wchar_t* buffer, std::size_t bufferLength) const;

    AcDbHandle& operator++()
    {
        ++value_;
        return *this;
    }
    AcDbHandle operator++(int)
    {
        AcDbHandle old = *this;
        ++value_;
        return old;
    }
    AcDbHandle operator+(const AcDbHandle& other) const { return AcDbHandle(value_ + other.value_); }

    friend bool operator==(AcDbHandle a, AcDbHandle b) { return a.value_ == b.value_; }
    friend bool operator!=(AcDbHandle a, AcDbHandle b) { return a.value_ != b.value_; }
    friend bool operator<(AcDbHandle a, AcDbHandle b) { return a.value_ < b.value_; }
    friend bool operator>(AcDbHandle a, AcDbHandle b) { return a.value_ > b.value_; }
    friend bool operator<=(AcDbHandle a, AcDbHandle b) { return a.value_ <= b.value_; }
    friend bool operator>=(AcDbHandle a, AcDbHandle b) { return a.value_ >= b.value_; }

private:
    std::uint64_t value_ = 0;
};

template <>
struct std::hash<AcDbHandle> {
    std::size_t operator()(const AcDbHandle& h) const noexcept { return std::hash<std::uint64_t>()(h.value()); }
};
