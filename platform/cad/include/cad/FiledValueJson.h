#pragma once
// A filed value in a drawing file: a pair [kind name, value].
#include <nlohmann/json_fwd.hpp>

#include "cad/FiledValue.h"

namespace tessarel::cad {

nlohmann::json filedValueToJson(const FiledValue& value);
// Appends the text filedValueToJson(value).dump() gives, without building the JSON value.
void appendFiledValueJson(const FiledValue& value, std::string& out);
// Answers false when the item is not a pair of a known kind and a value of that kind.
bool filedValueFromJson(const nlohmann::json& item, FiledValue& value);

std::string handleToHex(std::uint64_t handle);
bool handleFromHex(std::string_view text, std::uint64_t& handle);

} // namespace tessarel::cad
