#pragma once
// One object of a floor description read field by field. Every value is checked for its kind and
// range as it is read; a refusal names the object and the field.
#include <climits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cad/AcGePoint3d.h"
#include "suite/builder/FloorBuilder.h"

namespace tessarel::suite::description {

class DescriptionError : public std::runtime_error {
public:
    explicit DescriptionError(const std::string& what, int line = 0) : std::runtime_error(what), m_line(line) {}
    // The line of the description the reason stands on, from 1; 0 when it names none.
    int line() const { return m_line; }

private:
    int m_line;
};

// What a length or a coordinate may be: drawings keep finite numbers, and products of two stay
// far from overflow.
inline constexpr double kLengthLimit = 1e9;

enum class Extent {
    kCoordinate, // -1e9 to 1e9
    kLength,     // greater than 0, up to 1e9
    kDistance,   // 0 to 1e9
};

class Fields {
public:
    // `where` names the object in messages: floor "首层", component "KL1", ...
    Fields(const nlohmann::json& object, std::string where);

    const std::string& where() const { return m_where; }
    bool has(const char* key) const;
    const nlohmann::json& at(const char* key) const;

    std::wstring text(const char* key, const std::optional<std::wstring>& fallback = std::nullopt) const;
    int whole(const char* key, std::optional<int> fallback, long long min = INT_MIN, long long max = INT_MAX) const;
    double number(const char* key, std::optional<double> fallback, Extent extent) const;
    AcGePoint3d point(const char* key) const;
    // [[x, y], [x, y, bulge], ...] with at least `atLeast` points.
    std::vector<BuilderVertex> vertices(const char* key, size_t atLeast) const;
    // The list under the key; an empty one when the key is missing.
    const nlohmann::json& list(const char* key) const;

    [[noreturn]] void refuse(const char* key, const std::string& what) const;

private:
    const nlohmann::json& m_object;
    std::string m_where;
};

// The points of an outline or a course, read from a list of points.
std::vector<BuilderVertex> verticesOf(const nlohmann::json& points, const Fields& owner, const char* key,
                                      size_t atLeast);

} // namespace tessarel::suite::description
