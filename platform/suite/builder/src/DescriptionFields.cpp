/*
 * Reads typed values out of one JSON object and turns whatever does not fit into a
 * DescriptionError that names the place and the key. The getters look a key up through at, check
 * kind and range, and end in refuse when a check fails, so a caller gets a usable value or an
 * exception. Points take a shared path through vertexOf, which reports a bad point as an empty
 * optional and leaves the wording to its caller.
 */
#include "DescriptionFields.h"

#include <cmath>

#include "win32/Utf8.h"

using nlohmann::json;

namespace tessarel::suite::description {
namespace {

// Static because list returns a reference: a local array would be gone before the caller could
// loop over it.
const json& emptyList()
{
    static const json empty = json::array();
    return empty;
}

bool inExtent(double value, Extent extent)
{
    // The finite test is needed for NaN, which compares false with the limit and would otherwise
    // pass as a coordinate.
    if (!std::isfinite(value) || std::fabs(value) > kLengthLimit)
        return false;
    switch (extent) {
    case Extent::kCoordinate: return true;
    case Extent::kLength: return value > 0.0;
    case Extent::kDistance: return value >= 0.0;
    }
    return false;
}

// These texts spell out the bounds inExtent applies; a change of kLengthLimit must be carried here
// and into the messages of point and verticesOf.
const char* extentText(Extent extent)
{
    switch (extent) {
    case Extent::kCoordinate: return "a number from -1000000000 to 1000000000";
    case Extent::kLength: return "a number greater than 0, at most 1000000000";
    case Extent::kDistance: return "a number from 0 to 1000000000";
    }
    return "a number";
}

// A coordinate or bulge of a point: [x, y] or [x, y, bulge].
std::optional<BuilderVertex> vertexOf(const json& p, bool withBulge)
{
    if (!p.is_array() || p.size() < 2 || p.size() > (withBulge ? 3u : 2u))
        return std::nullopt;
    for (const auto& v : p)
        if (!v.is_number() || !inExtent(v.get<double>(), Extent::kCoordinate))
            return std::nullopt;
    // A point without a third number gets bulge 0, a straight segment: [5, 2] becomes (5, 2, 0)
    // with bulge 0.
    return BuilderVertex{AcGePoint3d(p[0].get<double>(), p[1].get<double>(), 0.0),
                         p.size() > 2 ? p[2].get<double>() : 0.0};
}

} // namespace

Fields::Fields(const json& object, std::string where) : m_object(object), m_where(std::move(where))
{
    if (!object.is_object())
        throw DescriptionError(m_where + " must be an object {...}");
}

bool Fields::has(const char* key) const
{
    return m_object.contains(key);
}

const json& Fields::at(const char* key) const
{
    auto it = m_object.find(key);
    if (it == m_object.end())
        refuse(key, "is missing");
    return *it;
}

// Must always throw: at dereferences its iterator after this call, and whole ends on it without a
// return value.
void Fields::refuse(const char* key, const std::string& what) const
{
    throw DescriptionError(m_where + ": \"" + key + "\" " + what);
}

std::wstring Fields::text(const char* key, const std::optional<std::wstring>& fallback) const
{
    // The fallback stands in for a missing key only. A key present with null goes on to the type
    // check and is refused.
    if (!has(key) && fallback)
        return *fallback;
    const json& value = at(key);
    if (!value.is_string())
        refuse(key, "must be a text");
    return fromUtf8(value.get_ref<const std::string&>());
}

int Fields::whole(const char* key, std::optional<int> fallback, long long min, long long max) const
{
    if (!has(key) && fallback)
        return *fallback;
    const json& value = at(key);
    const std::string range = "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    if (value.is_number_integer()) {
        // Read as the widest kind the value has: a large unsigned number must not wrap.
        if (value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(max))
            refuse(key, range);
        // Both bounds are compared as long long before narrowing, so min and max must themselves
        // fit an int.
        if (value.get<long long>() < min || value.get<long long>() > max)
            refuse(key, range);
        return static_cast<int>(value.get<long long>());
    }
    if (value.is_number_float()) {
        double number = value.get<double>();
        // A number written with a fraction part passes if it is whole: 3.0 gives 3, while 3.5 is
        // refused because its floor is 3.
        if (!std::isfinite(number) || std::floor(number) != number || number < static_cast<double>(min) ||
            number > static_cast<double>(max))
            refuse(key, range);
        return static_cast<int>(number);
    }
    refuse(key, range);
}

double Fields::number(const char* key, std::optional<double> fallback, Extent extent) const
{
    // The fallback is returned without the extent check, so it may lie outside the range demanded
    // of written values.
    if (!has(key) && fallback)
        return *fallback;
    const json& value = at(key);
    if (!value.is_number() || !inExtent(value.get<double>(), extent))
        refuse(key, std::string("must be ") + extentText(extent));
    return value.get<double>();
}

AcGePoint3d Fields::point(const char* key) const
{
    auto vertex = vertexOf(at(key), false);
    if (!vertex)
        refuse(key, "must be a point [x, y] of numbers from -1000000000 to 1000000000");
    return vertex->pt;
}

std::vector<BuilderVertex> Fields::vertices(const char* key, size_t atLeast) const
{
    return verticesOf(at(key), *this, key, atLeast);
}

// Takes the list itself, using owner and key just to word the refusal, so it also serves lists
// nested in other values. One bad point refuses the whole list.
std::vector<BuilderVertex> verticesOf(const json& points, const Fields& owner, const char* key, size_t atLeast)
{
    const std::string what = "must be a list of at least " + std::to_string(atLeast) +
                             " points [x, y] or [x, y, bulge] of numbers from -1000000000 to 1000000000";
    if (!points.is_array() || points.size() < atLeast)
        owner.refuse(key, what);
    std::vector<BuilderVertex> vertices;
    for (const auto& p : points) {
        auto vertex = vertexOf(p, true);
        if (!vertex)
            owner.refuse(key, what);
        vertices.push_back(*vertex);
    }
    return vertices;
}

const json& Fields::list(const char* key) const
{
    // Unlike at, a missing key is no error here and reads as an empty list.
    if (!has(key))
        return emptyList();
    const json& value = at(key);
    if (!value.is_array())
        refuse(key, "must be a list [...]");
    return value;
}

} // namespace tessarel::suite::description
