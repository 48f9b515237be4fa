// Shape numbers are those an ordered map of the keys gives, numbering each new key as it first
// comes: equal keys, zeros of both signs, keys one a prefix of another, NaNs anywhere, and many
// keys drawn from a few values.
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "slab/ShapeNumbers.h"

namespace {

using Keys = std::vector<std::vector<double>>;

// The numbering as first written: a map from key to the number it was given.
std::vector<int> ByOrderedMap(const Keys& keys)
{
    std::map<std::vector<double>, int> shapeOf;
    std::vector<int> numbers;
    for (const std::vector<double>& key : keys)
        numbers.push_back(shapeOf.emplace(key, static_cast<int>(shapeOf.size())).first->second);
    return numbers;
}

TEST(ShapeNumbers, AreThoseOfAnOrderedMapOfTheKeys)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // An outline's key: closing, elevation, normal, then x, y and bulge of each vertex.
    const std::vector<double> square = {1, 0, 0, 0, 1, 0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0};
    std::vector<double> negZero = square;
    negZero[1] = -0.0;
    negZero[5] = -0.0;
    std::vector<double> lastDiffers = square;
    lastDiffers.back() = 0.5;
    std::vector<double> prefix(square.begin(), square.end() - 3);
    std::vector<double> nanAtFront = square, nanInside = square, nanLast = square, nanOther = square;
    nanAtFront[0] = nan;
    nanInside[9] = nan;
    nanLast.back() = nan;
    nanOther[9] = nan;
    nanOther[12] = 99;
    std::vector<double> infinite = square;
    infinite[8] = inf;
    const std::vector<std::pair<std::string, Keys>> cases = {
        {"none", {}},
        {"one", {square}},
        {"all equal", {square, square, square}},
        {"zeros of either sign", {square, negZero, square, negZero}},
        {"last element apart", {square, lastDiffers, square, lastDiffers}},
        {"a prefix", {square, prefix, square, prefix, {}}},
        {"empty keys", {{}, {}, square}},
        {"infinite", {infinite, square, infinite}},
        {"NaN at the front", {square, nanAtFront, square, nanAtFront}},
        {"NaN inside, later elements apart", {nanInside, square, nanOther, lastDiffers, nanInside}},
        {"NaN last", {square, nanLast, lastDiffers, nanLast}},
    };
    for (const auto& [name, keys] : cases)
        EXPECT_EQ(banjinshapes::NumberShapes(keys), ByOrderedMap(keys)) << name;

    // Many keys of a few values each, zeros of both signs among them, with and without NaNs.
    std::mt19937 rng(5);
    const double values[] = {0.0, -0.0, 1.0, 2.5, -3.0, 1e300, nan};
    for (int withNaN = 0; withNaN < 2; ++withNaN)
        for (int round = 0; round < 20; ++round) {
            std::uniform_int_distribution<int> value(0, withNaN ? 6 : 5), length(0, 4);
            Keys keys(200);
            for (std::vector<double>& key : keys) {
                key.resize(static_cast<std::size_t>(length(rng)));
                for (double& v : key)
                    v = values[value(rng)];
            }
            EXPECT_EQ(banjinshapes::NumberShapes(keys), ByOrderedMap(keys)) << "round " << round << " NaN " << withNaN;
        }
}

} // namespace
