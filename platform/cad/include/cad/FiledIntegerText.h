#pragma once
// The text of a pair of an integer kind, Bool, a handle or an id in a drawing file, inline for the
// drawing filer, which writes one for most values of each object.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

#include "cad/FiledValue.h"
#include "cad/HandleHex.h"

namespace tessarel::cad {

// Each kind's opening ["name", made once (kind names need no escaping).
struct FiledOpening {
    char text[16];
    std::size_t size;
};

inline const std::array<FiledOpening, static_cast<std::size_t>(FiledKind::Bytes) + 1> kFiledOpenings = [] {
    std::array<FiledOpening, static_cast<std::size_t>(FiledKind::Bytes) + 1> all{};
    for (std::size_t k = 0; k < all.size(); ++k) {
        const std::string text = "[\"" + std::string(filedKindName(static_cast<FiledKind>(k))) + "\",";
        all[k].size = std::min(text.size(), sizeof all[k].text);
        std::copy_n(text.begin(), all[k].size, all[k].text);
    }
    return all;
}();

inline char* putFiledOpening(char* at, FiledKind kind)
{
    const FiledOpening& opening = kFiledOpenings[static_cast<std::size_t>(kind)];
    std::memcpy(at, opening.text, sizeof opening.text);
    return at + opening.size;
}

// The pair's text put at `at`, which has room for kFiledNumberRoom characters; answers its end.
inline char* putFiledIntegerText(char* at, FiledKind kind, std::int64_t integer)
{
    at = putFiledOpening(at, kind);
    if (kind == FiledKind::Bool) {
        // Either word moved whole in one piece of eight (its literal is that long), then cut.
        std::memcpy(at, integer != 0 ? "true\0\0\0" : "false\0\0", 8);
        at += integer != 0 ? 4 : 5;
    } else if (kind == FiledKind::UInt64) {
        at = std::to_chars(at, at + 20, static_cast<std::uint64_t>(integer)).ptr;
    } else if (kind == FiledKind::Handle || isIdKind(kind)) {
        *at++ = '"';
        at = putHandleHex(at, static_cast<std::uint64_t>(integer));
        *at++ = '"';
    } else {
        at = std::to_chars(at, at + 20, integer).ptr;
    }
    *at++ = ']';
    return at;
}

} // namespace tessarel::cad
