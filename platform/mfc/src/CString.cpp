/*
 * A CString wraps one std::wstring, text_, and gives it the MFC interface of int lengths and
 * indexes, with -1 for not found. Null text pointers are read as empty text, and narrow strings
 * are decoded from UTF-8. Most cutting goes through Mid, which clamps its range, while GetAt,
 * SetAt and a negative Tokenize start throw std::invalid_argument. Formatting is left to
 * appendFormatted, whose result is built apart and then stored.
 */
#include "mfc/CString.h"

#include "win32/Crt.h"
#include "win32/Utf8.h"

#include <algorithm>
#include <cwchar>
#include <ostream>
#include <stdexcept>

namespace {

// A string_view must not be built from a null pointer, so null becomes an empty view here.
std::wstring_view view(LPCTSTR text)
{
    return text ? std::wstring_view(text) : std::wstring_view();
}

bool isBlank(wchar_t c)
{
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}

// When high is below low, low wins.
int clamp(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

CString::CString(const wchar_t* text) : text_(view(text)) {}

CString::CString(const wchar_t* text, int length) : text_(text && length > 0 ? std::wstring(text, length) : std::wstring())
{
}

CString::CString(const char* text) : text_(text ? tessarel::fromUtf8(text) : std::wstring()) {}

// The length counts bytes of UTF-8, not characters.
CString::CString(const char* text, int length)
    : text_(text && length > 0 ? tessarel::fromUtf8(std::string_view(text, length)) : std::wstring())
{
}

// A negative repeat gives an empty string; unclamped it would convert to a huge size.
CString::CString(wchar_t ch, int repeat) : text_(std::max(repeat, 0), ch) {}

CString& CString::operator=(const wchar_t* text)
{
    text_ = view(text);
    return *this;
}

CString& CString::operator=(const char* text)
{
    text_ = text ? tessarel::fromUtf8(text) : std::wstring();
    return *this;
}

CString& CString::operator=(wchar_t ch)
{
    text_.assign(1, ch);
    return *this;
}

void CString::CheckIndex(int index) const
{
    if (index < 0 || index >= GetLength())
        throw std::invalid_argument("CString index out of range");
}

wchar_t CString::GetAt(int index) const
{
    CheckIndex(index);
    return text_[index];
}

void CString::SetAt(int index, wchar_t ch)
{
    CheckIndex(index);
    text_[index] = ch;
}

LPTSTR CString::GetBuffer()
{
    return text_.data();
}

// Grows the text itself with null characters, so GetLength counts the padding until ReleaseBuffer
// cuts it off. The pointer holds until the string is next changed.
LPTSTR CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        text_.resize(minLength, L'\0');
    return text_.data();
}

// A negative length means up to the first null: after GetBuffer(260) and writing "abc" with its
// null, the length becomes 3. A length beyond the buffer is cut to it, so this never extends the
// text.
void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0)
        newLength = static_cast<int>(std::wcslen(text_.c_str()));
    text_.resize(std::min<size_t>(newLength, text_.size()));
}

CString& CString::operator+=(const CString& text)
{
    text_ += text.text_;
    return *this;
}

CString& CString::operator+=(const wchar_t* text)
{
    text_ += view(text);
    return *this;
}

CString& CString::operator+=(const char* text)
{
    if (text)
        text_ += tessarel::fromUtf8(text);
    return *this;
}

CString& CString::operator+=(wchar_t ch)
{
    text_ += ch;
    return *this;
}

CString& CString::operator+=(char ch)
{
    // Goes through unsigned char so that a byte such as 0xE9 becomes 0x00E9 instead of being
    // sign-extended. A single char is not decoded as UTF-8, unlike a narrow string.
    text_ += static_cast<wchar_t>(static_cast<unsigned char>(ch));
    return *this;
}

int CString::Compare(LPCTSTR other) const
{
    // wcscmp promises just the sign of its result, so it is reduced to -1, 0 or 1. The comparison
    // stops at an embedded null.
    return sign(std::wcscmp(text_.c_str(), other ? other : L""));
}

int CString::CompareNoCase(LPCTSTR other) const
{
    return _wcsicmp(text_.c_str(), other ? other : L"");
}

int CString::Find(wchar_t ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    auto at = text_.find(ch, start);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Find(LPCTSTR sub, int start) const
{
    // Unlike the search for a character, start may equal the length, where an empty sub is still
    // found: searching "abc" for "" from 3 gives 3.
    if (!sub || start < 0 || start > GetLength())
        return -1;
    auto at = text_.find(sub, start);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t ch) const
{
    auto at = text_.rfind(ch);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(LPCTSTR chars) const
{
    auto set = view(chars);
    if (set.empty())
        return -1;
    auto at = text_.find_first_of(set);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    // The start is clamped first because the room left for count depends on it: Mid(3, 10) of
    // "hello" takes 2 characters, "lo", and Mid(9, 1) gives an empty string.
    first = clamp(first, 0, GetLength());
    count = clamp(count, 0, GetLength() - first);
    return CString(text_.data() + first, count);
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Right(int count) const
{
    // Clamped before the start is computed from it, so Right(10) of "abc" starts at 0 and gives
    // the whole text.
    count = clamp(count, 0, GetLength());
    return Mid(GetLength() - count, count);
}

CString CString::SpanIncluding(LPCTSTR chars) const
{
    // With an empty set the first character already ends the span, so the result is empty;
    // SpanExcluding gives the whole text in that case.
    auto end = text_.find_first_not_of(view(chars));
    return Left(end == std::wstring::npos ? GetLength() : static_cast<int>(end));
}

CString CString::SpanExcluding(LPCTSTR chars) const
{
    auto set = view(chars);
    auto end = set.empty() ? std::wstring::npos : text_.find_first_of(set);
    return Left(end == std::wstring::npos ? GetLength() : static_cast<int>(end));
}

CString& CString::Trim()
{
    // Cutting the tail first leaves fewer characters to move when the front is erased.
    return TrimRight().TrimLeft();
}

CString& CString::Trim(wchar_t ch)
{
    return TrimRight(ch).TrimLeft(ch);
}

CString& CString::Trim(LPCTSTR chars)
{
    return TrimRight(chars).TrimLeft(chars);
}

CString& CString::TrimLeft()
{
    auto first = std::find_if_not(text_.begin(), text_.end(), isBlank);
    text_.erase(text_.begin(), first);
    return *this;
}

CString& CString::TrimLeft(wchar_t ch)
{
    // When the text consists of ch alone the search gives npos, and min turns that into the full
    // length, so everything is erased.
    text_.erase(0, std::min(text_.find_first_not_of(ch), text_.size()));
    return *this;
}

CString& CString::TrimLeft(LPCTSTR chars)
{
    auto set = view(chars);
    if (!set.empty())
        text_.erase(0, std::min(text_.find_first_not_of(set), text_.size()));
    return *this;
}

CString& CString::TrimRight()
{
    auto last = std::find_if_not(text_.rbegin(), text_.rend(), isBlank);
    // base() of the reverse iterator points just past the last character kept; for an all-blank
    // text it is begin(), which empties the string.
    text_.erase(last.base(), text_.end());
    return *this;
}

CString& CString::TrimRight(wchar_t ch)
{
    auto last = text_.find_last_not_of(ch);
    text_.erase(last == std::wstring::npos ? 0 : last + 1);
    return *this;
}

CString& CString::TrimRight(LPCTSTR chars)
{
    auto set = view(chars);
    if (!set.empty()) {
        auto last = text_.find_last_not_of(set);
        text_.erase(last == std::wstring::npos ? 0 : last + 1);
    }
    return *this;
}

int CString::Replace(wchar_t oldCh, wchar_t newCh)
{
    int count = 0;
    for (auto& c : text_) {
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(LPCTSTR oldText, LPCTSTR newText)
{
    auto from = view(oldText);
    auto to = view(newText);
    // An empty search text would match without advancing and the loop would not end.
    if (from.empty())
        return 0;
    int count = 0;
    std::wstring out;
    size_t start = 0;
    // Searches the old text and skips past each match, so inserted text is not searched again:
    // replacing "a" by "aa" in "aaa" gives six letters and a count of 3. Since text_ stays
    // unchanged meanwhile, both arguments may point into it.
    for (size_t at; (at = text_.find(from, start)) != std::wstring::npos; start = at + from.size()) {
        out.append(text_, start, at - start);
        out += to;
        ++count;
    }
    if (count) {
        out.append(text_, start);
        text_ = std::move(out);
    }
    return count;
}

int CString::Remove(wchar_t ch)
{
    auto removed = std::erase(text_, ch);
    return static_cast<int>(removed);
}

int CString::Insert(int index, wchar_t ch)
{
    text_.insert(text_.begin() + clamp(index, 0, GetLength()), ch);
    return GetLength();
}

int CString::Insert(int index, LPCTSTR text)
{
    // An index outside the text is clamped, so one past the end appends and a negative one inserts
    // at the front.
    text_.insert(clamp(index, 0, GetLength()), view(text));
    return GetLength();
}

int CString::Delete(int index, int count)
{
    index = clamp(index, 0, GetLength());
    // The count is limited to what follows index: Delete(3, 10) on "hello" leaves "hel" and
    // returns 3.
    text_.erase(index, clamp(count, 0, GetLength() - index));
    return GetLength();
}

CString& CString::MakeUpper()
{
    // Converts the letters a to z and leaves others, such as accented ones, as they are.
    for (auto& c : text_)
        if (c >= L'a' && c <= L'z')
            c = static_cast<wchar_t>(c - L'a' + L'A');
    return *this;
}

CString& CString::MakeLower()
{
    for (auto& c : text_)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(text_.begin(), text_.end());
    return *this;
}

// Gives the next token and moves start past the delimiter behind it. Runs of delimiters are
// skipped: "a,,b" split at "," gives "a" with start 2, then "b" with start 5, then an empty string
// with start -1. Callers must stop at -1, because passing it back in throws.
CString CString::Tokenize(LPCTSTR delimiters, int& start) const
{
    if (start < 0)
        throw std::invalid_argument("CString::Tokenize: negative start");
    auto set = view(delimiters);
    if (set.empty()) {
        // As MFC: the rest of the text, and the position is left where it was.
        if (start < GetLength())
            return Mid(start);
    } else if (start < GetLength()) {
        auto first = text_.find_first_not_of(set, start);
        if (first != std::wstring::npos) {
            auto end = text_.find_first_of(set, first);
            if (end == std::wstring::npos)
                end = text_.size();
            // Steps over the delimiter; for the last token this lands one past the length, which
            // the next call takes as the end.
            start = static_cast<int>(end) + 1;
            return Mid(static_cast<int>(first), static_cast<int>(end - first));
        }
    }
    start = -1;
    return CString();
}

void CString::FormatArgs(LPCTSTR format, std::initializer_list<tessarel::mfc::FormatArg> args)
{
    std::wstring out;
    tessarel::mfc::appendFormatted(out, format, std::span(args.begin(), args.size()));
    // Stored after formatting is finished, so an argument may refer to this string's old text.
    text_ = std::move(out);
}

void CString::AppendFormatArgs(LPCTSTR format, std::initializer_list<tessarel::mfc::FormatArg> args)
{
    // Formatted apart first: an argument may be this string's own text.
    std::wstring out;
    tessarel::mfc::appendFormatted(out, format, std::span(args.begin(), args.size()));
    text_ += out;
}

namespace {
template <class A, class B>
CString joined(const A& a, const B& b)
{
    // Copies the left side, then lets the type of b choose the += overload, so null pointers and
    // single chars are treated as they are there.
    CString out(a);
    out += b;
    return out;
}
} // namespace

CString operator+(const CString& a, const CString& b) { return joined(a, b); }
CString operator+(const CString& a, const wchar_t* b) { return joined(a, b); }
CString operator+(const wchar_t* a, const CString& b) { return joined(a, b); }
CString operator+(const CString& a, wchar_t b) { return joined(a, b); }
CString operator+(wchar_t a, const CString& b) { return joined(a, b); }
CString operator+(const CString& a, char b) { return joined(a, b); }

std::ostream& operator<<(std::ostream& out, const CString& text)
{
    // Narrow streams receive the text as UTF-8, the encoding the narrow constructors read.
    return out << tessarel::toUtf8(text.GetString());
}
