#pragma once
// The keys of a floor description: a key the format does not know is a slip ("beems" would build a
// floor with no beams), so it is refused with the line it stands on.
#include <string_view>

#include <nlohmann/json.hpp>

namespace tessarel::suite::description {

// Throws DescriptionError, with the key's line in `text` (the document as read), at the first key
// of an object the description format does not know. Objects of the wrong kind are left to the
// field checks.
void checkKnownKeys(const nlohmann::json& doc, std::string_view text);

} // namespace tessarel::suite::description
