#include "cad/FiledValueJson.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "cad/FiledIntegerText.h"
#include "filer/FiledValueText.h"
#include "win32/DecimalDigits.h"
#include "win32/Utf8.h"
#include "win32/Utf8Buffer.h"

namespace tessarel::cad {

using nlohmann::json;

std::string handleToHex(std::uint64_t handle)
{
    char buf[kHandleHexChars];
    return std::string(buf, putHandleHex(buf, handle));
}

bool handleFromHex(std::string_view text, std::uint64_t& handle)
{
    if (text.empty() || text.size() > 16)
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), handle, 16);
    return ec == std::errc() && end == text.data() + text.size();
}

namespace {

// JSON has no NaN or infinity; such doubles are written as text.
json realToJson(double v)
{
    if (std::isnan(v))
        return "nan";
    if (std::isinf(v))
        return v > 0 ? "inf" : "-inf";
    return v;
}

bool realFromJson(const json& j, double& v)
{
    if (j.is_number()) {
        v = j.get<double>();
        return true;
    }
    return j.is_string() && realFromText(j.get_ref<const std::string&>(), v);
}

void appendHex(const std::uint8_t* bytes, std::size_t size, std::string& text)
{
    static const char digits[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < size; ++i) {
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 15]);
    }
}

std::string bytesToHex(const std::vector<std::uint8_t>& bytes)
{
    std::string text;
    appendHex(bytes.data(), bytes.size(), text);
    return text;
}

} // namespace

bool realFromText(std::string_view text, double& v)
{
    if (text == "nan")
        v = std::nan("");
    else if (text == "inf")
        v = HUGE_VAL;
    else if (text == "-inf")
        v = -HUGE_VAL;
    else
        return false;
    return true;
}

bool bytesFromHex(std::string_view text, std::vector<std::uint8_t>& bytes)
{
    if (text.size() % 2)
        return false;
    bytes.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        unsigned v = 0;
        auto [end, ec] = std::from_chars(text.data() + i, text.data() + i + 2, v, 16);
        if (ec != std::errc() || end != text.data() + i + 2)
            return false;
        bytes.push_back(static_cast<std::uint8_t>(v));
    }
    return true;
}

size_t coordinateCount(FiledKind kind)
{
    switch (kind) {
    case FiledKind::Point2d:
    case FiledKind::Vector2d: return 2;
    case FiledKind::Point3d:
    case FiledKind::Vector3d:
    case FiledKind::Scale3d: return 3;
    default: return 0;
    }
}

json filedValueToJson(const FiledValue& value)
{
    json v;
    switch (value.kind) {
    case FiledKind::Bool: v = value.integer != 0; break;
    case FiledKind::UInt64: v = static_cast<std::uint64_t>(value.integer); break;
    case FiledKind::Double: v = realToJson(value.real[0]); break;
    case FiledKind::String: v = toUtf8(value.text); break;
    case FiledKind::BinaryChunk:
    case FiledKind::Bytes: v = bytesToHex(value.bytes); break;
    default:
        if (size_t n = coordinateCount(value.kind)) {
            v = json::array();
            for (size_t i = 0; i < n; ++i)
                v.push_back(realToJson(value.real[i]));
        } else if (value.kind == FiledKind::Handle || isIdKind(value.kind)) {
            v = handleToHex(static_cast<std::uint64_t>(value.integer));
        } else {
            v = value.integer;
        }
    }
    return json::array({std::string(filedKindName(value.kind)), std::move(v)});
}

namespace {


// A text as the serializer dumps it: quotes, backslashes and control characters escaped, the
// rest as its UTF-8 (always well formed from toUtf8, so the serializer would keep it as it is),
// put at `at`, which has room for 6 characters for each of utf8's and the quotes; answers its end.
// Runs that need no escape are copied whole.
char* putText(char* at, std::string_view utf8)
{
    static const char hex[] = "0123456789abcdef";
    *at++ = '"';
    std::size_t plain = 0; // where the run not put yet starts
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && c != '"' && c != '\\')
            continue;
        at = std::copy(utf8.begin() + static_cast<std::ptrdiff_t>(plain), utf8.begin() + static_cast<std::ptrdiff_t>(i), at);
        plain = i + 1;
        *at++ = '\\';
        switch (c) {
        case '"': *at++ = '"'; break;
        case '\\': *at++ = '\\'; break;
        case '\b': *at++ = 'b'; break;
        case '\t': *at++ = 't'; break;
        case '\n': *at++ = 'n'; break;
        case '\f': *at++ = 'f'; break;
        case '\r': *at++ = 'r'; break;
        default:
            at = std::copy_n("u00", 3, at);
            *at++ = hex[byte >> 4];
            *at++ = hex[byte & 15];
        }
    }
    at = std::copy(utf8.begin() + static_cast<std::ptrdiff_t>(plain), utf8.end(), at);
    *at++ = '"';
    return at;
}

// The same for a text of at most kFiledShortText characters, made UTF-8 on the stack.
char* putShortText(char* at, std::wstring_view text)
{
    char utf8[4 * kFiledShortText];
    return putText(at, std::string_view(utf8, toUtf8(text, utf8)));
}

// The same appended to out. Most texts of a drawing are short.
void appendText(std::wstring_view text, std::string& out)
{
    if (text.size() <= kFiledShortText) {
        char put[6 * kFiledShortText + 2];
        out.append(put, static_cast<std::size_t>(putShortText(put, text) - put));
        return;
    }
    const std::string utf8 = toUtf8(text);
    const std::size_t size = out.size();
    out.resize(size + 6 * utf8.size() + 2);
    out.resize(static_cast<std::size_t>(putText(out.data() + size, utf8) - out.data()));
}

} // namespace

char* putFiledReal(char* at, double v)
{
    auto copy = [at](std::string_view text) { return std::copy(text.begin(), text.end(), at); };
    if (std::isnan(v))
        return copy("\"nan\"");
    if (std::isinf(v))
        return copy(v > 0 ? "\"inf\"" : "\"-inf\"");
    // A whole number below 10^15 has its own digits as its shortest form, which the serializer
    // writes as they stand with ".0": written so without searching for them. Below 10^15 the
    // magnitude converts to an integer exactly when it is whole.
    if (const double magnitude = std::fabs(v); magnitude < 1e15) {
        if (const auto whole = static_cast<std::uint64_t>(magnitude); static_cast<double>(whole) == magnitude) {
            if (std::signbit(v))
                *at++ = '-';
            at = whole <= std::numeric_limits<std::uint32_t>::max()
                     ? putDecimalDigits(at, static_cast<std::uint32_t>(whole))
                     : std::to_chars(at, at + 16, whole).ptr;
            *at++ = '.';
            *at++ = '0';
            return at;
        }
    }
    // The serializer's own shortest form, so the text is the one a dump writes.
    return nlohmann::detail::to_chars(at, at + 64, v);
}

char* putFiledReals(char* at, FiledKind kind, const std::array<double, 3>& real)
{
    return putFiledRealsWith(at, kind, real, putFiledReal);
}

// A number is put together here and appended at once: the drawing file writes one for each
// value of each object.
void appendFiledInteger(FiledKind kind, std::int64_t integer, std::string& out)
{
    char pair[kFiledNumberRoom];
    out.append(pair, static_cast<std::size_t>(putFiledIntegerText(pair, kind, integer) - pair));
}

void appendFiledReals(FiledKind kind, const std::array<double, 3>& real, std::string& out)
{
    char pair[kFiledNumberRoom];
    out.append(pair, static_cast<std::size_t>(putFiledReals(pair, kind, real) - pair));
}

char* putFiledText(char* at, std::wstring_view text)
{
    const FiledOpening& opening = kFiledOpenings[static_cast<size_t>(FiledKind::String)];
    at = putShortText(std::copy_n(opening.text, opening.size, at), text);
    *at++ = ']';
    return at;
}

void appendFiledText(std::wstring_view text, std::string& out)
{
    const FiledOpening& opening = kFiledOpenings[static_cast<size_t>(FiledKind::String)];
    out.append(opening.text, opening.size);
    appendText(text, out);
    out += ']';
}

void appendFiledBytes(FiledKind kind, const std::uint8_t* bytes, std::size_t size, std::string& out)
{
    const FiledOpening& opening = kFiledOpenings[static_cast<size_t>(kind)];
    out.append(opening.text, opening.size);
    out += '"';
    appendHex(bytes, size, out);
    out += "\"]";
}

void appendFiledValueJson(const FiledValue& value, std::string& out)
{
    switch (value.kind) {
    case FiledKind::String: appendFiledText(value.text, out); return;
    case FiledKind::BinaryChunk:
    case FiledKind::Bytes: appendFiledBytes(value.kind, value.bytes.data(), value.bytes.size(), out); return;
    case FiledKind::Double:
    case FiledKind::Point2d:
    case FiledKind::Point3d:
    case FiledKind::Vector2d:
    case FiledKind::Vector3d:
    case FiledKind::Scale3d: appendFiledReals(value.kind, value.real, out); return;
    default: appendFiledInteger(value.kind, value.integer, out); return;
    }
}

bool filedValueFromJson(const json& item, FiledValue& value)
{
    if (!item.is_array() || item.size() != 2 || !item[0].is_string())
        return false;
    auto kind = filedKindFromName(item[0].get_ref<const std::string&>());
    if (!kind)
        return false;
    value = FiledValue{};
    value.kind = *kind;
    const json& v = item[1];
    switch (*kind) {
    case FiledKind::Bool:
        if (!v.is_boolean())
            return false;
        value.integer = v.get<bool>() ? 1 : 0;
        return true;
    case FiledKind::Double: return realFromJson(v, value.real[0]);
    case FiledKind::String:
        if (!v.is_string())
            return false;
        value.text = fromUtf8(v.get_ref<const std::string&>());
        return true;
    case FiledKind::BinaryChunk:
    case FiledKind::Bytes: return v.is_string() && bytesFromHex(v.get_ref<const std::string&>(), value.bytes);
    case FiledKind::UInt64:
        if (!v.is_number_unsigned())
            return false;
        value.integer = static_cast<std::int64_t>(v.get<std::uint64_t>());
        return true;
    default: break;
    }
    if (size_t n = coordinateCount(*kind)) {
        if (!v.is_array() || v.size() != n)
            return false;
        for (size_t i = 0; i < n; ++i) {
            if (!realFromJson(v[i], value.real[i]))
                return false;
        }
        return true;
    }
    if (*kind == FiledKind::Handle || isIdKind(*kind)) {
        std::uint64_t h = 0;
        if (!v.is_string() || !handleFromHex(v.get_ref<const std::string&>(), h))
            return false;
        value.integer = static_cast<std::int64_t>(h);
        return true;
    }
    if (!v.is_number_integer())
        return false;
    value.integer = v.get<std::int64_t>();
    // The value must fit its kind, or a reader would silently get another number.
    return integerFitsKind(*kind, value.integer);
}

} // namespace tessarel::cad
