// Shape numbers are those an ordered map of the keys gives, numbering each new key as it first
// comes: equal keys, zeros of both signs, keys one a prefix of another, NaNs anywhere, and many
// keys drawn from a few values. Keys told apart to the bit are numbered as a scan of the kept
// keys comparing their bytes would number them.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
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
    auto ofPointers = [](const Keys& keys) {
        std::vector<const std::vector<double>*> pointers;
        for (const std::vector<double>& key : keys)
            pointers.push_back(&key);
        return banjinshapes::NumberShapes(pointers);
    };
    for (const auto& [name, keys] : cases) {
        EXPECT_EQ(banjinshapes::NumberShapes(keys), ByOrderedMap(keys)) << name;
        EXPECT_EQ(ofPointers(keys), ByOrderedMap(keys)) << name;
    }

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
            EXPECT_EQ(ofPointers(keys), ByOrderedMap(keys)) << "round " << round << " NaN " << withNaN;
        }
}

// The numbering to the bit as first thought of: each key against every kept one, byte by byte.
std::vector<int> ByScanningBytes(const Keys& keys)
{
    Keys kept;
    std::vector<int> numbers;
    for (const std::vector<double>& key : keys) {
        int number = -1;
        for (std::size_t k = 0; k < kept.size() && number < 0; ++k)
            if (kept[k].size() == key.size() &&
                (key.empty() || std::memcmp(kept[k].data(), key.data(), key.size() * sizeof(double)) == 0))
                number = static_cast<int>(k);
        if (number < 0) {
            number = static_cast<int>(kept.size());
            kept.push_back(key);
        }
        numbers.push_back(number);
    }
    return numbers;
}

// Each key given in turn: its number, whether it was kept, and that a kept key's values moved in
// (the given key left empty) while a known one stays as given.
std::vector<int> ByBitKeys(const Keys& keys, std::vector<char>* addedOut = nullptr)
{
    banjinshapes::BitKeys table;
    std::vector<int> numbers;
    for (const std::vector<double>& given : keys) {
        std::vector<double> key = given;
        bool added = true;
        const int number = table.take(key, added);
        numbers.push_back(number);
        if (addedOut)
            addedOut->push_back(added);
        EXPECT_EQ(key.empty(), added || given.empty());
        if (!added) {
            EXPECT_EQ(key.size(), given.size());
        }
        EXPECT_EQ(table.key(number).size(), given.size());
        EXPECT_TRUE(given.empty() ||
                    std::memcmp(table.key(number).data(), given.data(), given.size() * sizeof(double)) == 0);
    }
    EXPECT_EQ(table.size(), numbers.empty() ? 0 : *std::max_element(numbers.begin(), numbers.end()) + 1);
    return numbers;
}

TEST(ShapeNumbers, BitKeysAreNumberedAsAScanOfTheirBytes)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const double otherNaN = std::bit_cast<double>(std::bit_cast<std::uint64_t>(nan) | 1);
    const std::vector<double> square = {1, 0, 0, 0, 1, 0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0};
    std::vector<double> negZero = square, lastApart = square, withNaN = square, withOtherNaN = square;
    negZero[1] = -0.0;
    lastApart.back() = 1e-300;
    withNaN[9] = nan;
    withOtherNaN[9] = otherNaN;
    const std::vector<double> prefix(square.begin(), square.end() - 3);
    const std::vector<std::pair<std::string, Keys>> cases = {
        {"none", {}},
        {"one, again", {square, square}},
        {"zeros of either sign apart", {square, negZero, square, negZero}},
        {"last element apart by a hair", {lastApart, square, lastApart}},
        {"a prefix, and empty keys", {square, prefix, {}, prefix, {}, square}},
        {"a NaN equals its own bits", {withNaN, square, withNaN}},
        {"NaNs of other bits apart", {withNaN, withOtherNaN, withOtherNaN, withNaN}},
    };
    for (const auto& [name, keys] : cases)
        EXPECT_EQ(ByBitKeys(keys), ByScanningBytes(keys)) << name;

    // A crowd of one key, and many distinct keys (the table grown many times), mixed at random.
    Keys crowd(5000, square);
    std::vector<char> added;
    EXPECT_EQ(ByBitKeys(crowd, &added), std::vector<int>(crowd.size(), 0));
    EXPECT_EQ(std::count(added.begin(), added.end(), 1), 1);
    std::mt19937 rng(11);
    const double values[] = {0.0, -0.0, 1.0, 2.5, -3.0, 1e300, nan, otherNaN};
    for (int round = 0; round < 20; ++round) {
        std::uniform_int_distribution<int> value(0, 7), length(0, round < 10 ? 3 : 6);
        Keys keys(round < 10 ? 300 : 3000);
        for (std::vector<double>& key : keys) {
            key.resize(static_cast<std::size_t>(length(rng)));
            for (double& v : key)
                v = values[value(rng)];
        }
        EXPECT_EQ(ByBitKeys(keys), ByScanningBytes(keys)) << "round " << round;
    }
}

} // namespace
