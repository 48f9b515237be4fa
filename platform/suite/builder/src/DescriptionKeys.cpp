#include "DescriptionKeys.h"

#include <algorithm>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "DescriptionFields.h"

using nlohmann::json;

namespace tessarel::suite::description {
namespace {

using Keys = std::vector<std::string_view>;
// A step from an object to one of its values: a key, or an index in a list.
using Step = std::variant<std::string, size_t>;

const Keys kTopKeys = {"floors", "components"};
const Keys kFloorKeys = {"name",  "order",    "storeyHeight", "baseElevation", "showId",  "drawing",
                         "axes",  "columns",  "walls",        "footings",      "foundations", "beams",
                         "slabs", "mats",     "pits",         "openings",      "rebar",   "containers"};
const Keys kComponentKeys = {"type", "floor", "name", "remark", "attributes", "vectorParms"};
const Keys kAxesKeys = {"x", "y"};
const Keys kHoleKeys = {"width", "height", "bottom"};
const Keys kSectionKeys = {"mat", "kind", "side", "size"};
const Keys kPitKeys = {"outline", "mat", "bottom", "slopes"};
const Keys kContainerKeys = {"rebar"};
// Shared by "footings" and "foundations". It holds the keys of a member placed at a point as well
// as those of one running from a point to another; only names are checked here, not which of them
// go together.
const Keys kFootingKeys = {"component", "width", "at", "depth", "from", "to", "bulge"};
const Keys kSlabKeys = {"component", "outline", "holes", "top", "slope", "spiral"};

// Gives the allowed keys for each member list of a floor. KeyCheck::floor loops over this map, so
// an entry added here is checked without further code, but its name must also stand in kFloorKeys
// or the floor itself is refused first. The map is built on the first call, and its views point at
// string literals, which outlive it.
const std::map<std::string_view, Keys>& memberKeys()
{
    static const std::map<std::string_view, Keys> keys = {
        {"columns", {"component", "at", "width", "depth", "bottom", "top", "gjData"}},
        {"walls", {"component", "from", "to", "thickness", "bulge", "doorFrame", "hole"}},
        {"footings", kFootingKeys},
        {"foundations", kFootingKeys},
        {"beams", {"component", "course", "width", "height", "kind", "archHeight", "tops", "topNormal"}},
        {"slabs", kSlabKeys},
        {"mats", {"component", "outline", "top", "slope", "spiral", "sections"}},
        {"pits", {"component", "pits"}},
        {"openings", {"component", "kind", "wall", "offset", "width", "facing"}},
        {"rebar", {"component", "kind",  "at",   "dir",        "outline",    "app",   "left",
                   "right",     "begin", "end",  "bulge",      "leftLabel",  "rightLabel", "angle",
                   "main",      "secondary", "type", "wall", "slabs", "mats"}},
    };
    return keys;
}

// The text of a JSON document that parsed, walked to find where a key stands.
class KeyLocator {
public:
    // Keeps only a view, so the caller's text must outlive the locator.
    explicit KeyLocator(std::string_view text) : m_text(text) {}

    // The line (from 1) of the key the last step names; 0 when it cannot be found.
    int lineOf(const std::vector<Step>& path)
    {
        // A UTF-8 byte order mark is stepped over by hand: skipSpace does not count it as space,
        // and enterMember would find it where it expects the opening brace and give up.
        m_at = m_text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
        m_line = 1;
        // Each step leaves m_at on the first character of the value it names, which is where the
        // next step starts. For floors, 0, "beems" the walk enters the list under "floors", then
        // its first object, then returns the line of "beems".
        for (size_t k = 0; k < path.size(); ++k) {
            skipSpace();
            if (const auto* key = std::get_if<std::string>(&path[k])) {
                if (!enterMember(*key))
                    return 0;
                // The key's own line is returned rather than m_line, because the value may start
                // on a later line than its key.
                if (k + 1 == path.size())
                    return m_keyLine;
            } else if (!enterItem(std::get<size_t>(path[k]))) {
                return 0;
            }
        }
        // Reached by an empty path or one that ends in an index: neither names a key.
        return 0;
    }

private:
    // peek and advance read m_text without a bounds check, so more() has to be true before either
    // is called.
    bool more() const { return m_at < m_text.size(); }
    char peek() const { return m_text[m_at]; }
    void advance()
    {
        // Lines are counted here and nowhere else, so the walk may move forward only through
        // advance; a direct jump of m_at would lose the newlines it passes.
        if (m_text[m_at] == '\n')
            ++m_line;
        ++m_at;
    }
    void skipSpace()
    {
        while (more() && (peek() == ' ' || peek() == '\t' || peek() == '\r' || peek() == '\n'))
            advance();
    }
    // At a string's opening quote: its decoded text, and past its closing quote.
    std::string readString()
    {
        const size_t start = m_at;
        bool escaped = false;
        advance();
        while (more() && peek() != '"') {
            // The character after a backslash is passed unseen, so an escaped quote does not end
            // the string.
            if (peek() == '\\') {
                escaped = true;
                advance();
            }
            if (more())
                advance();
        }
        if (more())
            advance();
        const std::string_view raw = m_text.substr(start, m_at - start);
        if (!escaped)
            return std::string(raw.substr(1, raw.size() >= 2 ? raw.size() - 2 : 0));
        return json::parse(raw).get<std::string>();
    }
    // Past one value, nested lists and objects included.
    void skipValue()
    {
        // Counts the open brackets. For [1, {"a": 2}] followed by a comma, depth goes 1, 2, 1, 0;
        // the comma inside is passed at depth 1 and the walk stops on the one after the list.
        int depth = 0;
        while (more()) {
            const char c = peek();
            if (c == '"') {
                // Strings are passed whole, so brackets and commas inside them do not disturb the
                // depth.
                readString();
            } else {
                if (c == '{' || c == '[')
                    ++depth;
                else if (c == '}' || c == ']')
                    --depth;
                // Depth falls below 0 when there is no value at all, as in an empty list. The
                // bracket belongs to the enclosing list and is left for the caller.
                if (depth < 0 || (depth == 0 && c == ','))
                    return;
                advance();
            }
            // At depth 0 a value is over once a comma or a closing bracket follows. The characters
            // of a number or of true pass through here one by one until that holds.
            if (depth == 0) {
                skipSpace();
                if (!more() || peek() == ',' || peek() == '}' || peek() == ']')
                    return;
            }
        }
    }
    // At an object: onto the value of the key.
    bool enterMember(const std::string& wanted)
    {
        if (!more() || peek() != '{')
            return false;
        advance();
        for (;;) {
            skipSpace();
            if (!more() || peek() != '"')
                return false;
            // Taken before the key is read and its value is skipped, since both may move m_line
            // on. A later key overwrites it, so after a match it belongs to the matched key.
            m_keyLine = m_line;
            const std::string key = readString();
            skipSpace();
            if (!more() || peek() != ':')
                return false;
            advance();
            skipSpace();
            // The first key in the text that matches is taken, with m_at already on its value.
            if (key == wanted)
                return true;
            skipValue();
            if (!more() || peek() != ',')
                return false;
            advance();
        }
    }
    // At a list: onto its item.
    bool enterItem(size_t index)
    {
        if (!more() || peek() != '[')
            return false;
        advance();
        for (size_t i = 0;; ++i) {
            skipSpace();
            // False here means the list ends right where the item should start, as with index 0 of
            // an empty list.
            if (i == index)
                return more() && peek() != ']';
            skipValue();
            if (!more() || peek() != ',')
                return false;
            advance();
        }
    }

    std::string_view m_text;
    size_t m_at = 0;
    int m_line = 1;
    int m_keyLine = 0;
};

// Checks the objects from the outside in, so an unknown key on a floor is reported before one on
// its members. Each nested check pushes its step on m_path and pops it afterwards; when object()
// throws, the path spells out where it stood.
class KeyCheck {
public:
    explicit KeyCheck(std::string_view text) : m_text(text) {}

    void document(const json& doc)
    {
        object(doc, kTopKeys, "the description");
        // Indexing a const json with a missing key is undefined, so contains() has to come first.
        // A value that is not a list is passed over here.
        if (doc.is_object() && doc.contains("floors") && doc["floors"].is_array())
            list(doc["floors"], "floors", [&](const json& f, size_t i) { floor(f, i); });
        if (doc.is_object() && doc.contains("components") && doc["components"].is_array())
            list(doc["components"], "components", [&](const json& c, size_t i) {
                object(c, kComponentKeys, "component " + nameOr(c, i));
            });
    }

private:
    // The quoted name, or the position counted from 1 when there is no text name: the second floor
    // without a name becomes "floor 2".
    static std::string nameOr(const json& object, size_t index)
    {
        if (object.is_object() && object.contains("name") && object["name"].is_string())
            return "\"" + object["name"].get<std::string>() + "\"";
        return std::to_string(index + 1);
    }

    // Pushes the key once and each index in turn, so that during each() the path leads to the very
    // item being checked.
    template <class Each> void list(const json& items, const std::string& key, Each each)
    {
        m_path.emplace_back(key);
        for (size_t i = 0; i < items.size(); ++i) {
            m_path.emplace_back(i);
            each(items[i], i);
            m_path.pop_back();
        }
        m_path.pop_back();
    }

    // The value under the key, when it is a list, item by item.
    template <class Each> void listIn(const json& owner, const std::string& key, Each each)
    {
        if (owner.contains(key) && owner[key].is_array())
            list(owner[key], key, each);
    }

    void floor(const json& f, size_t index)
    {
        const std::string where = "floor " + nameOr(f, index);
        object(f, kFloorKeys, where);
        if (!f.is_object())
            return;
        if (f.contains("axes")) {
            m_path.emplace_back(std::string("axes"));
            object(f["axes"], kAxesKeys, "the axes of " + where);
            m_path.pop_back();
        }
        // Named references rather than a structured binding: the lambda captures them.
        for (const auto& entry : memberKeys()) {
            const std::string_view listName = entry.first;
            const Keys& keys = entry.second;
            listIn(f, std::string(listName), [&](const json& m, size_t i) {
                member(m, listName, keys, "member " + std::to_string(i + 1) + " of \"" + std::string(listName) +
                                               "\" on " + where);
            });
        }
        listIn(f, "containers", [&](const json& c, size_t i) {
            object(c, kContainerKeys, "container " + std::to_string(i + 1) + " of " + where);
        });
    }

    void member(const json& m, std::string_view listName, const Keys& keys, const std::string& where)
    {
        object(m, keys, where);
        if (!m.is_object())
            return;
        // The nested objects of a member have key lists of their own. The list name decides which
        // are looked for, so "sections" is followed only in "mats" and the inner "pits" only in
        // "pits".
        if (listName == "walls" && m.contains("hole")) {
            m_path.emplace_back(std::string("hole"));
            object(m["hole"], kHoleKeys, "\"hole\" of " + where);
            m_path.pop_back();
        }
        if (listName == "mats")
            listIn(m, "sections", [&](const json& s, size_t i) {
                object(s, kSectionKeys, "section " + std::to_string(i + 1) + " of " + where);
            });
        if (listName == "pits")
            listIn(m, "pits", [&](const json& p, size_t i) {
                object(p, kPitKeys, "single pit " + std::to_string(i + 1) + " of " + where);
            });
    }

    void object(const json& o, const Keys& keys, const std::string& where)
    {
        if (!o.is_object())
            return;
        // The library keeps an object's keys sorted by default, so of two unknown keys the first
        // in that order is reported, not the first in the text.
        for (const auto& [key, value] : o.items())
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                // The key is not popped again: the throw below ends the whole check, and the
                // locator needs it as the last step.
                m_path.emplace_back(key);
                const int line = KeyLocator(m_text).lineOf(m_path);
                throw DescriptionError(where + ": unknown key \"" + key + "\"", line);
            }
    }

    std::string_view m_text;
    std::vector<Step> m_path;
};

} // namespace

void checkKnownKeys(const json& doc, std::string_view text)
{
    KeyCheck(text).document(doc);
}

} // namespace tessarel::suite::description
