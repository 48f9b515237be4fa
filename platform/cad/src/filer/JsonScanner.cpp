#include "filer/JsonScanner.h"

#include <array>
#include <charconv>
#include <istream>

namespace tessarel::cad {

namespace {

constexpr std::size_t kBlockSize = 1 << 16;
// No number or literal the writer gives comes near this; a longer run is left to the library.
constexpr std::size_t kLongestWord = 1024;
// Captured values (the header and the classes) nest two deep; a deeper one is left to the library.
constexpr std::size_t kDeepestCapture = 64;

// The library's number grammar, -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, over the whole run;
// whole when it has neither fraction nor exponent.
bool isNumber(std::string_view s, bool& whole)
{
    std::size_t i = 0;
    const std::size_t n = s.size();
    auto digit = [&](std::size_t k) { return k < n && s[k] >= '0' && s[k] <= '9'; };
    auto digits = [&] {
        if (!digit(i))
            return false;
        while (digit(i))
            ++i;
        return true;
    };
    if (i < n && s[i] == '-')
        ++i;
    if (!digit(i))
        return false;
    if (s[i] == '0')
        ++i;
    else
        digits();
    whole = true;
    if (i < n && s[i] == '.') {
        ++i;
        if (!digits())
            return false;
        whole = false;
    }
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (!digits())
            return false;
        whole = false;
    }
    return i == n;
}

} // namespace

std::size_t JsonScanner::wellFormedLength(const char* p, const char* end)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(p[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (static_cast<std::size_t>(end - p) < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

namespace {

void appendUtf8(unsigned codepoint, std::string& out)
{
    if (codepoint < 0x80) {
        out.push_back(static_cast<char>(codepoint));
    } else if (codepoint <= 0x7FF) {
        out.push_back(static_cast<char>(0xC0u | (codepoint >> 6u)));
        out.push_back(static_cast<char>(0x80u | (codepoint & 0x3Fu)));
    } else if (codepoint <= 0xFFFF) {
        out.push_back(static_cast<char>(0xE0u | (codepoint >> 12u)));
        out.push_back(static_cast<char>(0x80u | ((codepoint >> 6u) & 0x3Fu)));
        out.push_back(static_cast<char>(0x80u | (codepoint & 0x3Fu)));
    } else {
        out.push_back(static_cast<char>(0xF0u | (codepoint >> 18u)));
        out.push_back(static_cast<char>(0x80u | ((codepoint >> 12u) & 0x3Fu)));
        out.push_back(static_cast<char>(0x80u | ((codepoint >> 6u) & 0x3Fu)));
        out.push_back(static_cast<char>(0x80u | (codepoint & 0x3Fu)));
    }
}

} // namespace

JsonScanner::JsonScanner(std::istream& in) : in_(in), block_(new char[kBlockSize]) {}

bool JsonScanner::fill()
{
    if (ended_)
        return false;
    if (pos_)
        base_ += static_cast<std::uint64_t>(end_ - block_.get());
    in_.read(block_.get(), static_cast<std::streamsize>(kBlockSize));
    const std::streamsize got = in_.gcount();
    pos_ = block_.get();
    end_ = pos_ + (got > 0 ? got : 0);
    ended_ = got <= 0;
    return !ended_;
}

void JsonScanner::restartAt(std::uint64_t at)
{
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(at));
    if (!in_)
        throw Untaken{};
    pos_ = end_ = nullptr;
    ended_ = false;
    base_ = at;
}

void JsonScanner::skipByteOrderMark()
{
    if (pos_ == end_ && !fill())
        return;
    if (static_cast<unsigned char>(*pos_) != 0xEF)
        return;
    ++pos_;
    if (next() != 0xBB || next() != 0xBF)
        throw Untaken{};
}

std::string_view JsonScanner::word()
{
    if (std::string_view run; wordAt(pos_, end_, run))
        return run;
    // The run reaches the end of the block: gather it across blocks.
    word_.assign(pos_, static_cast<std::size_t>(end_ - pos_));
    pos_ = end_;
    while (fill()) {
        const char* p = pos_;
        while (p < end_ && jsonchars::isWordChar(*p) && word_.size() + static_cast<std::size_t>(p - pos_) <= kLongestWord)
            ++p;
        word_.append(pos_, static_cast<std::size_t>(p - pos_));
        pos_ = p;
        if (p < end_)
            break;
    }
    return word_;
}

bool JsonScanner::quickNumber(JsonNumber& number)
{
    return numberAt(pos_, end_, number);
}

JsonNumber JsonScanner::readNumber()
{
    skipSpace();
    if (JsonNumber number; quickNumber(number))
        return number;
    const std::string_view run = word();
    bool whole = false;
    if (run.size() > kLongestWord || !isNumber(run, whole))
        throw Untaken{};
    const char* first = run.data();
    const char* last = first + run.size();
    JsonNumber number;
    // Whole numbers that fit 64 bits are integers; the others are read as doubles, as by the library.
    if (whole && run[0] == '-') {
        if (auto [ptr, ec] = std::from_chars(first, last, number.signedValue); ec == std::errc() && ptr == last) {
            number.type = JsonNumber::Type::Signed;
            return number;
        }
    } else if (whole) {
        if (auto [ptr, ec] = std::from_chars(first, last, number.unsignedValue); ec == std::errc() && ptr == last)
            return number;
    }
    // Out of a double's range (refused, or read as zero) is for the library to answer.
    if (auto [ptr, ec] = std::from_chars(first, last, number.floatValue); ec != std::errc() || ptr != last)
        throw Untaken{};
    number.type = JsonNumber::Type::Float;
    return number;
}

bool JsonScanner::readBool()
{
    skipSpace();
    const std::string_view run = word();
    if (run == "true")
        return true;
    if (run == "false")
        return false;
    throw Untaken{};
}

void JsonScanner::readString(std::string& out)
{
    out.assign(readText());
}

std::string_view JsonScanner::readText()
{
    expect('"');
    // Most strings lie whole in the block with no escape: they are answered where they stand.
    if (std::string_view text; plainTextAt(pos_, end_, text))
        return text;
    text_.clear();
    readStringRest(text_);
    return text_;
}

void JsonScanner::readStringRest(std::string& out)
{
    for (;;) {
        const char* p = pos_;
        while (p < end_ && jsonchars::isPlain(*p))
            ++p;
        out.append(pos_, static_cast<std::size_t>(p - pos_));
        pos_ = p;
        const int c = next();
        if (c == '"')
            return;
        if (c == '\\')
            readEscape(out);
        else if (c < 0x20) // the end of the text, or a control character not escaped
            throw Untaken{};
        else if (c <= 0x7F)
            out.push_back(static_cast<char>(c));
        else
            readMultiByte(c, out);
    }
}

void JsonScanner::readEscape(std::string& out)
{
    auto codepoint = [this] {
        int value = 0;
        for (int i = 0; i < 4; ++i) {
            const int c = next();
            int digit = 0;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else
                throw Untaken{};
            value = value * 16 + digit;
        }
        return value;
    };
    switch (next()) {
    case '"': out.push_back('"'); return;
    case '\\': out.push_back('\\'); return;
    case '/': out.push_back('/'); return;
    case 'b': out.push_back('\b'); return;
    case 'f': out.push_back('\f'); return;
    case 'n': out.push_back('\n'); return;
    case 'r': out.push_back('\r'); return;
    case 't': out.push_back('\t'); return;
    case 'u': break;
    default: throw Untaken{};
    }
    int value = codepoint();
    if (value >= 0xD800 && value <= 0xDBFF) {
        // A high surrogate stands only before a low one.
        if (next() != '\\' || next() != 'u')
            throw Untaken{};
        const int low = codepoint();
        if (low < 0xDC00 || low > 0xDFFF)
            throw Untaken{};
        value = ((value - 0xD800) << 10) + (low - 0xDC00) + 0x10000;
    } else if (value >= 0xDC00 && value <= 0xDFFF) {
        throw Untaken{};
    }
    appendUtf8(static_cast<unsigned>(value), out);
}

// UTF-8 as the library checks it: no overlong form, no surrogate, nothing past U+10FFFF.
void JsonScanner::readMultiByte(int lead, std::string& out)
{
    auto follow = [&](int low, int high) {
        const int c = next();
        if (c < low || c > high)
            throw Untaken{};
        out.push_back(static_cast<char>(c));
    };
    out.push_back(static_cast<char>(lead));
    if (lead >= 0xC2 && lead <= 0xDF) {
        follow(0x80, 0xBF);
    } else if (lead == 0xE0) {
        follow(0xA0, 0xBF);
        follow(0x80, 0xBF);
    } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
        follow(0x80, 0xBF);
        follow(0x80, 0xBF);
    } else if (lead == 0xED) {
        follow(0x80, 0x9F);
        follow(0x80, 0xBF);
    } else if (lead == 0xF0) {
        follow(0x90, 0xBF);
        follow(0x80, 0xBF);
        follow(0x80, 0xBF);
    } else if (lead >= 0xF1 && lead <= 0xF3) {
        follow(0x80, 0xBF);
        follow(0x80, 0xBF);
        follow(0x80, 0xBF);
    } else if (lead == 0xF4) {
        follow(0x80, 0x8F);
        follow(0x80, 0xBF);
        follow(0x80, 0xBF);
    } else {
        throw Untaken{};
    }
}

void JsonScanner::captureValue(std::string& out)
{
    out.clear();
    const int first = peek();
    if (first == '"') {
        out.push_back(static_cast<char>(next()));
        captureString(out);
        return;
    }
    if (first != '{' && first != '[') {
        const std::string_view run = word();
        if (run.empty() || run.size() > kLongestWord)
            throw Untaken{};
        out.assign(run);
        return;
    }
    std::size_t depth = 0;
    for (;;) {
        const int c = next();
        if (c < 0)
            throw Untaken{};
        out.push_back(static_cast<char>(c));
        if (c == '"') {
            captureString(out);
        } else if (c == '{' || c == '[') {
            if (++depth > kDeepestCapture)
                throw Untaken{};
        } else if (c == '}' || c == ']') {
            if (--depth == 0)
                return;
        }
    }
}

// The rest of a string, up to its closing quote, as it stands.
void JsonScanner::captureString(std::string& out)
{
    for (;;) {
        const int c = next();
        if (c < 0)
            throw Untaken{};
        out.push_back(static_cast<char>(c));
        if (c == '"')
            return;
        if (c == '\\') {
            const int escaped = next();
            if (escaped < 0)
                throw Untaken{};
            out.push_back(static_cast<char>(escaped));
        }
    }
}

} // namespace tessarel::cad
