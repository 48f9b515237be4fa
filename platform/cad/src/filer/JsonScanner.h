#pragma once
// Reads JSON text from a stream token by token, taking no more than the JSON library's own
// reader takes: spacing, strings (escapes, UTF-8 checked byte by byte), numbers and literals by
// the library's grammar. What it does not take raises JsonScanner::Untaken; no input is read
// twice and nothing nests, so any text is read in bounded memory per token.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace tessarel::cad {

namespace jsonchars {

// What numbers and literals are made of (a run of these ends the token), and the characters a
// string holds as they stand.
inline constexpr auto kWordChars = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' || c == '-' ||
                   c == '.';
    return table;
}();
inline constexpr auto kPlainChars = [] {
    std::array<bool, 256> table{};
    for (int c = 0x20; c <= 0x7F; ++c)
        table[c] = c != '"' && c != '\\';
    return table;
}();

inline bool isWordChar(char c)
{
    return kWordChars[static_cast<unsigned char>(c)];
}

inline bool isPlain(char c)
{
    return kPlainChars[static_cast<unsigned char>(c)];
}

} // namespace jsonchars

// A number as the library classes it: a whole number without a sign that fits 64 bits unsigned,
// one with a sign that fits 64 bits signed, anything else a double.
struct JsonNumber {
    enum class Type { Unsigned, Signed, Float } type = Type::Unsigned;
    std::uint64_t unsignedValue = 0;
    std::int64_t signedValue = 0;
    double floatValue = 0.0;

    bool isInteger() const { return type != Type::Float; }
    // The number as the library converts it to these types.
    double toDouble() const
    {
        switch (type) {
        case Type::Unsigned: return static_cast<double>(unsignedValue);
        case Type::Signed: return static_cast<double>(signedValue);
        case Type::Float: break;
        }
        return floatValue;
    }
    std::int64_t toInt64() const { return type == Type::Unsigned ? static_cast<std::int64_t>(unsignedValue) : signedValue; }
};

class JsonScanner {
public:
    struct Untaken {};

    explicit JsonScanner(std::istream& in);
    JsonScanner(const JsonScanner&) = delete;
    JsonScanner& operator=(const JsonScanner&) = delete;

    // Skips a byte-order mark at the start of the text.
    void skipByteOrderMark();
    // Skips spacing; answers the next character, or -1 at the end of the text.
    int peek()
    {
        skipSpace();
        return pos_ < end_ ? static_cast<unsigned char>(*pos_) : -1;
    }
    // Skips spacing and takes c, or raises Untaken.
    void expect(char c)
    {
        if (!take(c))
            throw Untaken{};
    }
    // Skips spacing and takes c when it comes next.
    bool take(char c)
    {
        // The writer puts no spacing between values: c most often comes next as it stands.
        if (!isSpace(static_cast<unsigned char>(c)) && pos_ < end_ && *pos_ == c) {
            ++pos_;
            return true;
        }
        if (peek() != static_cast<unsigned char>(c))
            return false;
        ++pos_;
        return true;
    }
    // A string, its escapes decoded (UTF-8).
    void readString(std::string& out);
    // The same, good until the next read.
    std::string_view readText();
    JsonNumber readNumber();
    bool readBool();
    // The next value's text as it stands, whatever it holds, for a JSON reader to parse.
    void captureValue(std::string& out);

    // The unread rest of the block, for a caller that reads a form it knows where it stands
    // (with the readers below) and then moves on to the end of what it read.
    const char* cursor() const { return pos_; }
    const char* blockEnd() const { return end_; }
    void skipTo(const char* p) { pos_ = p; }
    // Where the next character read stands in the stream, counted from its start.
    std::uint64_t offset() const { return base_ + static_cast<std::uint64_t>(pos_ ? pos_ - block_.get() : 0); }
    // Reads on from `at` in the stream, as a scanner made there would; raises Untaken when the
    // stream cannot be moved there.
    void restartAt(std::uint64_t at);
    // Readers over the text from p, taking what the readers above take in their quickest way:
    // each moves p past what it read and answers true, or answers false when the text there is
    // of another form or reaches end (the caller then reads it token by token).
    // A whole number of up to 18 digits, or a decimal of up to 15 digits without exponent, that
    // ends before end. The decimal is its digits over a power of ten, both exact doubles, so the
    // one division rounds as a full conversion does.
    static bool numberAt(const char*& at, const char* end, JsonNumber& number)
    {
        // Most numbers of a drawing are one digit, or one digit and a one-digit fraction: read as
        // digitsAt reads them, with fewer questions.
        if (end - at >= 4) {
            const unsigned first = static_cast<unsigned char>(at[0]) - unsigned{'0'};
            if (first < 10 && !jsonchars::isWordChar(at[1])) {
                number.type = JsonNumber::Type::Unsigned;
                number.unsignedValue = first;
                at += 1;
                return true;
            }
            const unsigned tenth = static_cast<unsigned char>(at[2]) - unsigned{'0'};
            if (first < 10 && at[1] == '.' && tenth < 10 && !jsonchars::isWordChar(at[3])) {
                number.type = JsonNumber::Type::Float;
                number.floatValue = static_cast<double>(first * 10 + tenth) / 1e1;
                at += 3;
                return true;
            }
        }
        return digitsAt(at, end, number);
    }
    // numberAt without its quick forms.
    static bool digitsAt(const char*& at, const char* end, JsonNumber& number)
    {
        static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const char* p = at;
        const bool negative = p < end && *p == '-';
        if (negative)
            ++p;
        const char* digits = p;
        std::uint64_t mantissa = 0;
        // Digits up to a limit (at most 19 whole ones, 16 in all with the fraction's), before end.
        auto readDigits = [&](std::ptrdiff_t most) {
            const char* const stop = end - p > most ? p + most : end;
            for (unsigned d = 0; p < stop && (d = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10; ++p)
                mantissa = mantissa * 10 + d;
        };
        readDigits(19);
        const std::ptrdiff_t whole = p - digits;
        if (whole == 0 || whole > 18 || (whole > 1 && *digits == '0'))
            return false;
        std::ptrdiff_t fraction = -1;
        if (p < end && *p == '.') {
            const char* first = ++p;
            readDigits(16 - whole);
            fraction = p - first;
            if (fraction == 0 || whole + fraction > 15)
                return false;
        }
        // The number must end here, before the block does, on no character a number goes on with.
        if (p == end || jsonchars::isWordChar(*p))
            return false;
        at = p;
        if (fraction >= 0) {
            const double value = static_cast<double>(mantissa) / kPowers[fraction];
            number.type = JsonNumber::Type::Float;
            number.floatValue = negative ? -value : value;
        } else if (negative) {
            number.type = JsonNumber::Type::Signed;
            number.signedValue = -static_cast<std::int64_t>(mantissa);
        } else {
            number.type = JsonNumber::Type::Unsigned;
            number.unsignedValue = mantissa;
        }
        return true;
    }
    // A string without escapes whose opening quote was read, up to and past its closing quote.
    static bool plainTextAt(const char*& at, const char* end, std::string_view& text)
    {
        for (const char* p = at;;) {
            while (p < end && jsonchars::isPlain(*p))
                ++p;
            if (p == end)
                return false;
            if (*p == '"') {
                text = std::string_view(at, static_cast<std::size_t>(p - at));
                at = p + 1;
                return true;
            }
            const std::size_t length = wellFormedLength(p, end);
            if (length == 0) // an escape, a control character, or a character the block cuts or that is not UTF-8
                return false;
            p += length;
        }
    }
    // The run of characters a literal is made of, ending before end.
    static bool wordAt(const char*& at, const char* end, std::string_view& run)
    {
        const char* p = at;
        while (p < end && jsonchars::isWordChar(*p))
            ++p;
        if (p == end)
            return false;
        run = std::string_view(at, static_cast<std::size_t>(p - at));
        at = p;
        return true;
    }
    // The length of the UTF-8 character at p when it is one the library takes and lies whole
    // before end; 0 otherwise.
    static std::size_t wellFormedLength(const char* p, const char* end);

private:
    // The next block of the text; false at its end.
    bool fill();
    int next()
    {
        if (pos_ == end_ && !fill())
            return -1;
        return static_cast<unsigned char>(*pos_++);
    }
    void skipSpace()
    {
        // Object lines hold no spacing inside: most calls find none.
        for (;;) {
            while (pos_ < end_ && isSpace(static_cast<unsigned char>(*pos_)))
                ++pos_;
            if (pos_ < end_ || !fill())
                return;
        }
    }
    static bool isSpace(unsigned char c) { return c <= ' ' && (c == ' ' || c == '\t' || c == '\n' || c == '\r'); }
    // The run of characters a number or literal is made of, copied when it crosses a block.
    std::string_view word();
    bool quickNumber(JsonNumber& number);
    void readStringRest(std::string& out);
    void readEscape(std::string& out);
    void readMultiByte(int lead, std::string& out);
    void captureString(std::string& out);

    std::istream& in_;
    std::unique_ptr<char[]> block_;
    const char* pos_ = nullptr;
    const char* end_ = nullptr;
    bool ended_ = false;
    // The stream offset of the block's first character.
    std::uint64_t base_ = 0;
    std::string word_;
    std::string text_;
};

} // namespace tessarel::cad
