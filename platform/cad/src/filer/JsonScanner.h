#pragma once
// Reads JSON text from a stream token by token, taking no more than the JSON library's own
// reader takes: spacing, strings (escapes, UTF-8 checked byte by byte), numbers and literals by
// the library's grammar. What it does not take raises JsonScanner::Untaken; no input is read
// twice and nothing nests, so any text is read in bounded memory per token.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace tessarel::cad {

// A number as the library classes it: a whole number without a sign that fits 64 bits unsigned,
// one with a sign that fits 64 bits signed, anything else a double.
struct JsonNumber {
    enum class Type { Unsigned, Signed, Float } type = Type::Unsigned;
    std::uint64_t unsignedValue = 0;
    std::int64_t signedValue = 0;
    double floatValue = 0.0;

    bool isInteger() const { return type != Type::Float; }
    // The number as the library converts it to these types.
    double toDouble() const;
    std::int64_t toInt64() const;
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
    static bool isSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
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
    std::string word_;
    std::string text_;
};

} // namespace tessarel::cad
