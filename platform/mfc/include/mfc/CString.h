#pragma once
// CString: the MFC string of a Unicode build, holding wchar_t text. Narrow text given to it is
// UTF-8 (the encoding of this platform's files and sources). Case mapping and case-insensitive
// comparison fold ASCII letters only, as the C library does in its default locale; the module's
// Chinese texts have no case.
#include "mfc/FormatArg.h"
#include "win32/WinTypes.h"

#include <compare>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const wchar_t* text);
    CString(const wchar_t* text, int length);
    // UTF-8 text.
    CString(const char* text);
    CString(const char* text, int length);
    explicit CString(wchar_t ch, int repeat = 1);

    CString& operator=(const wchar_t* text);
    CString& operator=(const char* text);
    CString& operator=(wchar_t ch);

    int GetLength() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    void Empty() { text_.clear(); }

    // Out-of-range indexes throw std::invalid_argument.
    wchar_t GetAt(int index) const;
    void SetAt(int index, wchar_t ch);
    wchar_t operator[](int index) const { return GetAt(index); }

    operator LPCTSTR() const { return text_.c_str(); }
    LPCTSTR GetString() const { return text_.c_str(); }

    // A writable buffer of at least minLength characters plus the terminator; the length is
    // undefined until ReleaseBuffer, which takes it from the terminator when given -1.
    LPTSTR GetBuffer();
    LPTSTR GetBuffer(int minLength);
    void ReleaseBuffer(int newLength = -1);

    CString& operator+=(const CString& text);
    CString& operator+=(const wchar_t* text);
    CString& operator+=(const char* text);
    CString& operator+=(wchar_t ch);
    CString& operator+=(char ch);

    // <0, 0 or >0 by code unit.
    int Compare(LPCTSTR other) const;
    int CompareNoCase(LPCTSTR other) const;

    // Index of the first match at or after start, -1 when none (also for a start out of range).
    int Find(wchar_t ch, int start = 0) const;
    int Find(LPCTSTR sub, int start = 0) const;
    int ReverseFind(wchar_t ch) const;
    int FindOneOf(LPCTSTR chars) const;

    // Arguments are clamped to the text, as MFC does.
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(LPCTSTR chars) const;
    CString SpanExcluding(LPCTSTR chars) const;

    CString& Trim();
    CString& Trim(wchar_t ch);
    CString& Trim(LPCTSTR chars);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t ch);
    CString& TrimLeft(LPCTSTR chars);
    CString& TrimRight();
    CString& TrimRight(wchar_t ch);
    CString& TrimRight(LPCTSTR chars);

    // Answer the number of replacements (removals); an empty old text replaces nothing.
    int Replace(wchar_t oldCh, wchar_t newCh);
    int Replace(LPCTSTR oldText, LPCTSTR newText);
    int Remove(wchar_t ch);
    // Answer the new length; the index is clamped to the text.
    int Insert(int index, wchar_t ch);
    int Insert(int index, LPCTSTR text);
    int Delete(int index, int count = 1);

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // The next token at or after start, skipping leading delimiters; start moves past it, or
    // becomes -1 (with an empty result) when no token is left. A negative start throws
    // std::invalid_argument.
    CString Tokenize(LPCTSTR delimiters, int& start) const;

    template <class... Args>
    void Format(LPCTSTR format, const Args&... args)
    {
        FormatArgs(format, {tessarel::mfc::FormatArg(args)...});
    }
    template <class... Args>
    void AppendFormat(LPCTSTR format, const Args&... args)
    {
        AppendFormatArgs(format, {tessarel::mfc::FormatArg(args)...});
    }

    friend bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
    friend bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.Compare(b) <=> 0; }
    friend std::strong_ordering operator<=>(const CString& a, const wchar_t* b) { return a.Compare(b) <=> 0; }

private:
    void FormatArgs(LPCTSTR format, std::initializer_list<tessarel::mfc::FormatArg> args);
    void AppendFormatArgs(LPCTSTR format, std::initializer_list<tessarel::mfc::FormatArg> args);
    void CheckIndex(int index) const;

    std::wstring text_;
};

using CStringW = CString;

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const wchar_t* b);
CString operator+(const wchar_t* a, const CString& b);
CString operator+(const CString& a, wchar_t b);
CString operator+(wchar_t a, const CString& b);
CString operator+(const CString& a, char b);

// Writes the text as UTF-8 (test messages, logs).
std::ostream& operator<<(std::ostream& out, const CString& text);

template <>
struct std::hash<CString> {
    std::size_t operator()(const CString& text) const noexcept
    {
        // Compare stops at a terminator, so the hash does too.
        return std::hash<std::wstring_view>()(std::wstring_view(text.GetString()));
    }
};
