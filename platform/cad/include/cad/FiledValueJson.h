#pragma once
// A filed value in a drawing file: a pair [kind name, value].
#include <nlohmann/json_fwd.hpp>

#include "cad/FiledValue.h"

namespace tessarel::cad {

nlohmann::json filedValueToJson(const FiledValue& value);
// Appends the text filedValueToJson(value).dump() gives, without building the JSON value.
void appendFiledValueJson(const FiledValue& value, std::string& out);
// The same for a value of the kind with these contents, without a FiledValue: an integer kind,
// Bool, a handle or an id (its handle's value); Double or a kind of coordinates; a text; bytes.
void appendFiledInteger(FiledKind kind, std::int64_t integer, std::string& out);
void appendFiledReals(FiledKind kind, const std::array<double, 3>& real, std::string& out);
void appendFiledText(std::wstring_view text, std::string& out);
void appendFiledBytes(FiledKind kind, const std::uint8_t* bytes, std::size_t size, std::string& out);
// The text of a real value as appendFiledReals appends it, put at `at`, which has room for
// kFiledNumberRoom characters; answers its end.
constexpr std::size_t kFiledNumberRoom = 192;
char* putFiledReals(char* at, FiledKind kind, const std::array<double, 3>& real);
// The same for a text of at most kFiledShortText characters, with room for kFiledShortTextRoom.
constexpr std::size_t kFiledShortText = 64;
constexpr std::size_t kFiledShortTextRoom = 16 + 6 * kFiledShortText + 3;
char* putFiledText(char* at, std::wstring_view text);
// Answers false when the item is not a pair of a known kind and a value of that kind.
bool filedValueFromJson(const nlohmann::json& item, FiledValue& value);

std::string handleToHex(std::uint64_t handle);
bool handleFromHex(std::string_view text, std::uint64_t& handle);

} // namespace tessarel::cad
