#include "mfc/FormatArg.h"

#include "mfc/CString.h"
#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

#include <charconv>
#include <cmath>
#include <clocale>
#include <cwchar>
#include <locale.h>
#include <string>
#include <vector>

namespace tessarel::mfc {

FormatArg::FormatArg(const CString& text) : kind_(Kind::WideText), wide_(text.GetString()) {}

namespace {

// The size prefix of a conversion, as the Windows runtime reads it.
enum class Size { Default, Char, Short, Long64, Wide, Narrow };

struct Spec {
    std::wstring flags;
    int width = -1;
    int precision = -1;
    Size size = Size::Default;
    wchar_t conversion = 0;

    bool leftAlign() const { return flags.find(L'-') != std::wstring::npos; }
};

locale_t cLocale()
{
    static locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

class Formatter {
public:
    Formatter(std::wstring& out, const wchar_t* format, std::span<const FormatArg> args)
        : out_(out), format_(format ? format : L""), args_(args)
    {
    }

    void run()
    {
        for (const wchar_t* p = format_; *p;) {
            if (*p != L'%') {
                out_ += *p++;
                continue;
            }
            const wchar_t* start = p++;
            if (*p == L'%') {
                out_ += *p++;
                continue;
            }
            Spec spec;
            p = parse(p, spec);
            if (!spec.conversion) {
                report("the format ends inside a conversion");
                return;
            }
            convert(spec, std::wstring_view(start, p - start));
        }
    }

private:
    const wchar_t* parse(const wchar_t* p, Spec& spec)
    {
        while (*p && std::wcschr(L"-+ #0", *p))
            spec.flags += *p++;
        spec.width = readCount(p);
        if (spec.width < -1) { // a negative * width aligns left
            spec.flags += L'-';
            spec.width = -spec.width;
        }
        if (*p == L'.') {
            ++p;
            spec.precision = readCount(p);
            if (spec.precision == -1)
                spec.precision = 0;
            else if (spec.precision < -1)
                spec.precision = -1;
        }
        p = readSize(p, spec.size);
        spec.conversion = *p;
        return *p ? p + 1 : p;
    }

    // Digits or *; -1 when neither is there.
    int readCount(const wchar_t*& p)
    {
        if (*p == L'*') {
            ++p;
            const FormatArg* arg = take();
            if (!arg || !isIntegral(*arg)) {
                report("a * width or precision takes an integer");
                return -1;
            }
            int value = static_cast<int>(arg->asSigned());
            return value == -1 ? -2 : value;
        }
        if (*p < L'0' || *p > L'9')
            return -1;
        int value = 0;
        while (*p >= L'0' && *p <= L'9')
            value = value * 10 + (*p++ - L'0');
        return value;
    }

    static const wchar_t* readSize(const wchar_t* p, Size& size)
    {
        // Compared a character at a time: a mismatch or the text's end stops each test.
        const bool i64 = p[0] == L'I' && p[1] == L'6' && p[2] == L'4';
        if (i64 || (p[0] == L'l' && p[1] == L'l')) {
            size = Size::Long64;
            return p + (i64 ? 3 : 2);
        }
        if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2') {
            return p + 3;
        }
        if (p[0] == L'h' && p[1] == L'h') {
            size = Size::Char;
            return p + 2;
        }
        switch (*p) {
        case L'h':
            size = Size::Short;
            return p + 1;
        case L'l': // long is 32 bits on Windows; on text it asks for wide text
        case L'w':
            size = Size::Wide;
            return p + 1;
        case L'I':
        case L'z':
        case L'j':
        case L't':
            size = Size::Long64;
            return p + 1;
        case L'L': // long double is double on Windows
            return p + 1;
        default:
            return p;
        }
    }

    void convert(const Spec& spec, std::wstring_view whole)
    {
        switch (spec.conversion) {
        case L'd':
        case L'i':
            return integer(spec, true);
        case L'u':
        case L'o':
        case L'x':
        case L'X':
            return integer(spec, false);
        case L'e':
        case L'E':
        case L'f':
        case L'F':
        case L'g':
        case L'G':
        case L'a':
        case L'A':
            return real(spec);
        case L'c':
        case L'C':
            return character(spec);
        case L's':
        case L'S':
            return text(spec);
        case L'p':
            return pointer(spec);
        default:
            report("unknown conversion " + toUtf8(whole));
            out_ += whole;
        }
    }

    void integer(const Spec& spec, bool isSigned)
    {
        const FormatArg* arg = take();
        if (!arg || !isIntegral(*arg))
            return mismatch(spec, arg);
        // Built only for the runtime's formatter: plain decimals are written without it.
        auto format = [&] { return prefix(spec) + L"ll" + spec.conversion; };
        if (isSigned) {
            long long value = arg->asSigned();
            switch (spec.size) {
            case Size::Char: value = static_cast<signed char>(value); break;
            case Size::Short: value = static_cast<short>(value); break;
            case Size::Long64: break;
            default: value = static_cast<int>(value); break;
            }
            if (!plainDecimal(spec, value))
                emit(format(), value);
        } else {
            unsigned long long value = arg->asUnsigned();
            switch (spec.size) {
            case Size::Char: value = static_cast<unsigned char>(value); break;
            case Size::Short: value = static_cast<unsigned short>(value); break;
            case Size::Long64: break;
            default: value = static_cast<unsigned int>(value); break;
            }
            if (spec.conversion != L'u' || !plainDecimal(spec, value))
                emit(format(), value);
        }
    }

    // A decimal conversion without flags, width or precision is only the digits: written without
    // the runtime's formatter, which costs many times more. False when the spec asks for more.
    template <class T>
    bool plainDecimal(const Spec& spec, T value)
    {
        if (!spec.flags.empty() || spec.width >= 0 || spec.precision >= 0)
            return false;
        char digits[24];
        const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
        out_.append(digits, written.ptr);
        return true;
    }

    // A fixed conversion without flags or width of a finite value is only its digits, which
    // to_chars writes as the C locale's printf does, for many times less. False otherwise.
    bool plainFixed(const Spec& spec, double value)
    {
        if ((spec.conversion != L'f' && spec.conversion != L'F') || !spec.flags.empty() || spec.width >= 0 ||
            !std::isfinite(value))
            return false;
        const int precision = spec.precision >= 0 ? spec.precision : 6;
        char digits[400];
        const std::to_chars_result written =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, precision);
        if (written.ec != std::errc())
            return false;
        out_.append(digits, written.ptr);
        return true;
    }

    void real(const Spec& spec)
    {
        const FormatArg* arg = take();
        if (!arg || arg->kind() != FormatArg::Kind::Real)
            return mismatch(spec, arg);
        if (plainFixed(spec, arg->real()))
            return;
        locale_t previous = uselocale(cLocale());
        emit(prefix(spec) + spec.conversion, arg->real());
        uselocale(previous);
    }

    void character(const Spec& spec)
    {
        const FormatArg* arg = take();
        if (!arg || !isIntegral(*arg))
            return mismatch(spec, arg);
        bool narrow = spec.size == Size::Short || (spec.conversion == L'C' && spec.size != Size::Wide);
        auto value = arg->asUnsigned();
        wchar_t ch = narrow ? static_cast<wchar_t>(static_cast<unsigned char>(value)) : static_cast<wchar_t>(value);
        pad(spec, std::wstring(1, ch));
    }

    void text(const Spec& spec)
    {
        const FormatArg* arg = take();
        if (!arg)
            return mismatch(spec, arg);
        // The argument's own type decides how it is read: a narrow text given to %s is shown as
        // the text it is rather than misread as wide.
        std::wstring value;
        switch (arg->kind()) {
        case FormatArg::Kind::WideText:
            value = arg->wide() ? arg->wide() : L"(null)";
            break;
        case FormatArg::Kind::NarrowText:
            value = arg->narrow() ? fromUtf8(arg->narrow()) : L"(null)";
            break;
        default:
            if (arg->kind() == FormatArg::Kind::Real || arg->asUnsigned() != 0)
                return mismatch(spec, arg);
            value = L"(null)"; // NULL, as the runtime shows it
        }
        if (spec.precision >= 0 && static_cast<size_t>(spec.precision) < value.size())
            value.resize(spec.precision);
        pad(spec, value);
    }

    void pointer(const Spec& spec)
    {
        const FormatArg* arg = take();
        if (!arg || arg->kind() == FormatArg::Kind::Real)
            return mismatch(spec, arg);
        auto value = arg->kind() == FormatArg::Kind::Pointer ? reinterpret_cast<std::uintptr_t>(arg->pointer())
                                                               : static_cast<std::uintptr_t>(arg->asUnsigned());
        // Windows shows a pointer as all its hex digits, upper case, without 0x.
        emit(L"%0" + std::to_wstring(sizeof(void*) * 2) + L"llX", static_cast<unsigned long long>(value));
    }

    static std::wstring prefix(const Spec& spec)
    {
        std::wstring format = L"%" + spec.flags;
        if (spec.width >= 0)
            format += std::to_wstring(spec.width);
        if (spec.precision >= 0)
            format += L"." + std::to_wstring(spec.precision);
        return format;
    }

    void pad(const Spec& spec, const std::wstring& value)
    {
        size_t width = spec.width > 0 ? static_cast<size_t>(spec.width) : 0;
        size_t fill = width > value.size() ? width - value.size() : 0;
        if (spec.leftAlign()) {
            out_ += value;
            out_.append(fill, L' ');
        } else {
            out_.append(fill, L' ');
            out_ += value;
        }
    }

    template <class T>
    void emit(const std::wstring& format, T value)
    {
        std::vector<wchar_t> buffer(128);
        for (;;) {
            int written = std::swprintf(buffer.data(), buffer.size(), format.c_str(), value);
            if (written >= 0) {
                out_.append(buffer.data(), written);
                return;
            }
            if (buffer.size() >= (1u << 24)) {
                report("a conversion does not fit");
                return;
            }
            buffer.resize(buffer.size() * 4);
        }
    }

    static bool isIntegral(const FormatArg& arg)
    {
        return arg.kind() == FormatArg::Kind::Signed || arg.kind() == FormatArg::Kind::Unsigned;
    }

    const FormatArg* take()
    {
        if (next_ >= args_.size())
            return nullptr;
        return &args_[next_++];
    }

    void mismatch(const Spec& spec, const FormatArg* arg)
    {
        std::string what = arg ? "argument " + std::to_string(next_) + " does not fit" : "missing argument";
        report(what + " for %" + toUtf8(std::wstring(1, spec.conversion)));
    }

    void report(const std::string& what)
    {
        diag::write("Format(\"" + toUtf8(format_) + "\"): " + what);
    }

    std::wstring& out_;
    const wchar_t* format_;
    std::span<const FormatArg> args_;
    size_t next_ = 0;
};

} // namespace

void appendFormatted(std::wstring& out, const wchar_t* format, std::span<const FormatArg> args)
{
    Formatter(out, format, args).run();
}

} // namespace tessarel::mfc
