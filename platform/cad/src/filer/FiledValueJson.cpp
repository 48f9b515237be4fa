#include "cad/FiledValueJson.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "filer/FiledValueText.h"
#include "win32/Utf8.h"

namespace tessarel::cad {

using nlohmann::json;

std::string handleToHex(std::uint64_t handle)
{
    char buf[20];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, handle, 16);
    (void)ec;
    std::string text(buf, end);
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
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

std::string bytesToHex(const std::vector<std::uint8_t>& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t b : bytes) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 15]);
    }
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

bool integerFitsKind(FiledKind kind, std::int64_t value)
{
    static const std::pair<std::int64_t, std::int64_t> ranges[] = {
        {0, 0}, {INT8_MIN, INT8_MAX}, {INT16_MIN, INT16_MAX}, {INT32_MIN, INT32_MAX}, {INT64_MIN, INT64_MAX},
        {0, UINT8_MAX}, {0, UINT16_MAX}, {0, UINT32_MAX}};
    auto index = static_cast<size_t>(kind);
    if (index < std::size(ranges) && index > 0)
        return value >= ranges[index].first && value <= ranges[index].second;
    return true;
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

void appendReal(double v, std::string& out)
{
    if (std::isnan(v)) {
        out += "\"nan\"";
    } else if (std::isinf(v)) {
        out += v > 0 ? "\"inf\"" : "\"-inf\"";
    } else {
        // The serializer's own shortest form, so the text is the one a dump writes.
        char buf[64];
        // By length: a pair of pointers would append through a temporary string.
        const char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, static_cast<std::size_t>(end - buf));
    }
}

// A text as the serializer dumps it: quotes, backslashes and control characters escaped, the
// rest as its UTF-8 (always well formed from toUtf8, so the serializer would keep it as it is).
void appendText(const std::wstring& text, std::string& out)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (char c : toUtf8(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && c != '"' && c != '\\') {
            out += c;
            continue;
        }
        out += '\\';
        switch (c) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '\b': out += 'b'; break;
        case '\t': out += 't'; break;
        case '\n': out += 'n'; break;
        case '\f': out += 'f'; break;
        case '\r': out += 'r'; break;
        default:
            out += "u00";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    out += '"';
}

template <typename Integer> void appendInteger(Integer v, std::string& out)
{
    char buf[24];
    out.append(buf, static_cast<std::size_t>(std::to_chars(buf, buf + sizeof buf, v).ptr - buf));
}

} // namespace

void appendFiledValueJson(const FiledValue& value, std::string& out)
{
    // Kind names, hex digits and numbers need no escaping. Each kind's opening, made once.
    static const auto openings = [] {
        std::array<std::string, static_cast<size_t>(FiledKind::Bytes) + 1> texts;
        for (size_t k = 0; k < texts.size(); ++k)
            texts[k] = "[\"" + std::string(filedKindName(static_cast<FiledKind>(k))) + "\",";
        return texts;
    }();
    out += openings[static_cast<size_t>(value.kind)];
    switch (value.kind) {
    case FiledKind::Bool: out += value.integer != 0 ? "true" : "false"; break;
    case FiledKind::UInt64: appendInteger(static_cast<std::uint64_t>(value.integer), out); break;
    case FiledKind::Double: appendReal(value.real[0], out); break;
    case FiledKind::String: appendText(value.text, out); break;
    case FiledKind::BinaryChunk:
    case FiledKind::Bytes:
        out += '"';
        out += bytesToHex(value.bytes);
        out += '"';
        break;
    default:
        if (size_t n = coordinateCount(value.kind)) {
            out += '[';
            for (size_t i = 0; i < n; ++i) {
                if (i)
                    out += ',';
                appendReal(value.real[i], out);
            }
            out += ']';
        } else if (value.kind == FiledKind::Handle || isIdKind(value.kind)) {
            out += '"';
            out += handleToHex(static_cast<std::uint64_t>(value.integer));
            out += '"';
        } else {
            appendInteger(value.integer, out);
        }
    }
    out += ']';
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
