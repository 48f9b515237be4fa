#include "PackedBoxTree.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace tessarel::suite::kernel {
namespace {

using packed::kGridBits;
constexpr std::uint32_t kGridSide = 1u << kGridBits;

// The Hilbert curve through the grid reads a point's bits from the top, one of x and one of y at
// a time, each pair naming a quadrant; the quadrant gives the curve's next two bits and may turn
// the way the bits below are read: with x and y swapped, both flipped, or both (turns that
// commute). Two such steps at a time come from one table, by turn and two bits of x and of y.
struct CurveStep {
    std::uint8_t places = 0; // the curve's next four bits
    std::uint8_t turn = 0;   // bit 0: swapped, bit 1: flipped
};

constexpr std::array<CurveStep, 4 * 16> curveSteps()
{
    std::array<CurveStep, 4 * 16> steps{};
    for (unsigned turn = 0; turn < 4; ++turn)
        for (unsigned bits = 0; bits < 16; ++bits) {
            unsigned now = turn, places = 0;
            for (int k = 1; k >= 0; --k) {
                unsigned bx = (bits >> (2 + k)) & 1, by = (bits >> k) & 1;
                if (now & 1)
                    std::swap(bx, by);
                if (now & 2) {
                    bx ^= 1;
                    by ^= 1;
                }
                places = places << 2 | ((3 * bx) ^ by);
                if (by == 0)
                    now ^= 1 | bx << 1;
            }
            steps[turn * 16 + bits] = CurveStep{static_cast<std::uint8_t>(places), static_cast<std::uint8_t>(now)};
        }
    return steps;
}

} // namespace

std::uint32_t packed::hilbertPlace(std::uint32_t x, std::uint32_t y)
{
    static_assert(kGridBits % 2 == 0);
    static constexpr std::array<CurveStep, 4 * 16> kSteps = curveSteps();
    std::uint32_t place = 0, turn = 0;
    for (int shift = kGridBits - 2; shift >= 0; shift -= 2) {
        const CurveStep step = kSteps[turn * 16 + (((x >> shift) & 3) << 2 | ((y >> shift) & 3))];
        place = place << 4 | step.places;
        turn = step.turn;
    }
    return place;
}

namespace {

// The numbers of the places, in the order of the places, those of one place in their own order:
// a stable pass for each grid side's worth of bits, from the low ones up, a few steps a value
// where a comparison sort takes a few dozen; a few values, fewer than a pass has buckets, are
// sorted with their numbers below their places.
std::vector<std::uint32_t> inCurveOrder(const std::vector<std::uint32_t>& places)
{
    const std::uint32_t count = static_cast<std::uint32_t>(places.size());
    std::vector<std::uint32_t> order(count), sorted(count);
    if (count < kGridSide) {
        std::vector<std::uint64_t> keyed(count);
        for (std::uint32_t i = 0; i < count; ++i)
            keyed[i] = std::uint64_t(places[i]) << 32 | i;
        std::sort(keyed.begin(), keyed.end());
        for (std::uint32_t i = 0; i < count; ++i)
            order[i] = static_cast<std::uint32_t>(keyed[i]);
        return order;
    }
    for (std::uint32_t i = 0; i < count; ++i)
        order[i] = i;
    for (std::uint32_t shift = 0; shift < 2 * kGridBits; shift += kGridBits) {
        const auto digit = [&](std::uint32_t i) { return (places[i] >> shift) & (kGridSide - 1); };
        std::vector<std::uint32_t> start(kGridSide + 1, 0);
        for (const std::uint32_t i : order)
            ++start[digit(i) + 1];
        for (std::uint32_t d = 0; d < kGridSide; ++d)
            start[d + 1] += start[d];
        for (const std::uint32_t i : order)
            sorted[start[digit(i)]++] = i;
        order.swap(sorted);
    }
    return order;
}

// A box that holds every box widened by it, whatever their coordinates: a coordinate that is not
// a number stays so, so that the node meets every query as its entry does.
void widen(PackedBox& into, const PackedBox& box)
{
    auto low = [](float& at, float v) { at = (std::isnan(at) || std::isnan(v)) ? std::numeric_limits<float>::quiet_NaN() : std::min(at, v); };
    auto high = [](float& at, float v) { at = (std::isnan(at) || std::isnan(v)) ? std::numeric_limits<float>::quiet_NaN() : std::max(at, v); };
    low(into.minX, box.minX);
    low(into.minY, box.minY);
    high(into.maxX, box.maxX);
    high(into.maxY, box.maxY);
}

} // namespace

PackedBoxTree::PackedBoxTree(const std::vector<Value>& values) : size_(values.size())
{
    if (values.empty())
        return;
    // The middles' span, over the middles that are finite; any other goes to the curve's start.
    double loX = HUGE_VAL, loY = HUGE_VAL, hiX = -HUGE_VAL, hiY = -HUGE_VAL;
    auto middle = [](const Value& v) {
        return std::pair<double, double>((double(v.box.minX) + v.box.maxX) / 2, (double(v.box.minY) + v.box.maxY) / 2);
    };
    for (const Value& v : values) {
        const auto [x, y] = middle(v);
        if (std::isfinite(x) && std::isfinite(y)) {
            loX = std::min(loX, x);
            hiX = std::max(hiX, x);
            loY = std::min(loY, y);
            hiY = std::max(hiY, y);
        }
    }
    const double side = std::max(hiX - loX, hiY - loY);
    const double last = kGridSide - 1;
    const double scale = side > 0 ? last / side : 0.0;
    std::vector<std::uint32_t> places;
    places.reserve(values.size());
    for (const Value& v : values) {
        const auto [x, y] = middle(v);
        std::uint32_t place = 0;
        if (std::isfinite(x) && std::isfinite(y))
            place = packed::hilbertPlace(static_cast<std::uint32_t>(std::clamp((x - loX) * scale, 0.0, last)),
                                 static_cast<std::uint32_t>(std::clamp((y - loY) * scale, 0.0, last)));
        places.push_back(place);
    }
    const std::vector<std::uint32_t> order = inCurveOrder(places);

    // The leaves, then each level above from the boxes of the one below, up to a single node.
    std::vector<PackedBox> boxes;
    boxes.reserve(values.size());
    slots_.reserve(values.size());
    for (const std::uint32_t i : order) {
        const Value& value = values[i];
        boxes.push_back(value.box);
        slots_.push_back(value.slot);
    }
    for (;;) {
        const std::uint32_t entries = static_cast<std::uint32_t>(boxes.size());
        const std::uint32_t nodes = (entries + kFanout - 1) / kFanout;
        levels_.push_back(Level{static_cast<std::uint32_t>(nodes_.size()), entries});
        std::vector<PackedBox> above(nodes);
        for (std::uint32_t n = 0; n < nodes; ++n) {
            packed::Group node{};
            PackedBox& around = above[n];
            around = boxes[n * kFanout];
            for (std::uint32_t lane = 0; lane < kFanout && n * kFanout + lane < entries; ++lane) {
                node.set(lane, boxes[n * kFanout + lane]);
                widen(around, boxes[n * kFanout + lane]);
            }
            nodes_.push_back(node);
        }
        if (nodes == 1)
            break;
        boxes.swap(above);
    }
}

void PackedBoxTree::valuesTo(std::vector<Value>& out) const
{
    if (size_ == 0)
        return;
    out.reserve(out.size() + size_);
    for (std::uint32_t entry = 0; entry < size_; ++entry)
        out.push_back(Value{nodes_[entry / kFanout].get(entry % kFanout), slots_[entry]});
}

} // namespace tessarel::suite::kernel
