// The hanger build drops a candidate bar that repeats an earlier one on the same main beam: the
// list it leaves must be the one the rule leaves asked candidate by candidate, with each main
// beam's candidates looked up in a table of lists.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "beam/commands/AutoBuildDiaoJin.h"
#include "common/IdValueHash.h"
#include "suite/base/KvCommon.h"

namespace {

using PosInfo = CAutoBuildDiaoJin::PosInfo;

constexpr double kSameTol = 1.0;
constexpr double kRepeatAngle = 0.017453292519943295;

// The rule, each main beam's candidates listed in a node table, every first one's direction read.
void RemoveRepeatedByTable(CArray<PosInfo>& list, const CAutoBuildDiaoJin::DirectionAt& directionAt)
{
    CommonLogic::IdValueMap<std::vector<int>> byMain;
    for (int i = 0; i < list.GetSize(); ++i)
        byMain[list[i].mainLiang].push_back(i);
    std::vector<bool> removed(list.GetSize(), false);
    for (int i = 0; i < list.GetSize(); ++i) {
        if (removed[i])
            continue;
        const PosInfo& first = list[i];
        const AcGeVector3d direction = directionAt(first.secondaryLiang, first.pt);
        const std::vector<int>& same = byMain[first.mainLiang];
        for (auto it = same.rbegin(); it != same.rend() && *it > i; ++it) {
            const int j = *it;
            if (removed[j] || !(list[j].pt.distanceTo(first.pt) < kSameTol))
                continue;
            if (kvcommon::IsParallel(directionAt(list[j].secondaryLiang, first.pt), direction, kRepeatAngle))
                removed[j] = true;
        }
    }
    CArray<PosInfo> kept;
    for (int i = 0; i < list.GetSize(); ++i)
        if (!removed[i])
            kept.Add(list[i]);
    list.RemoveAll();
    list.Append(kept);
}

// Ids by value alone: the rule reads no object.
AcDbObjectId Id(int n)
{
    AcDbObjectId id;
    return id.setFromOldId(static_cast<std::int64_t>(n) * 64);
}

} // namespace

TEST(HangerRepeatedCandidates, LeaveTheListTheRuleLeavesCandidateByCandidate)
{
    // A beam's direction turns along x, so that where it is asked matters; beam 0 is the null id.
    auto directionAt = [](AcDbObjectId beam, const AcGePoint3d& pt) {
        const double turn = static_cast<double>(beam.asOldId() / 64) * 0.3 + pt.x * 0.03;
        return AcGeVector3d(std::cos(turn), std::sin(turn), 0.0);
    };
    // Offsets about the repeat reach and the angle's edge.
    const double offsets[] = {0.0, 0.3, 0.999, 1.0, 1.001, 2.5};
    std::mt19937 random(51);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        const int count = static_cast<int>(random() % 40);
        const int mains = 1 + static_cast<int>(random() % 5);
        CArray<PosInfo> list;
        for (int i = 0; i < count; ++i) {
            PosInfo pos;
            const double x = static_cast<double>(random() % 3) + offsets[random() % 6];
            pos.pt = AcGePoint3d(x, offsets[random() % 6] * 0.5, 0.0);
            pos.mainLiang = Id(static_cast<int>(random() % static_cast<unsigned>(mains)));
            // Secondary beams whose directions lie a hair inside or outside the angle of others.
            pos.secondaryLiang = Id(1 + static_cast<int>(random() % 4));
            if (random() % 4 == 0)
                pos.secondaryLiang = pos.mainLiang;
            list.Add(pos);
        }
        CArray<PosInfo> expected;
        expected.Append(list);
        RemoveRepeatedByTable(expected, directionAt);
        CAutoBuildDiaoJin::RemoveRepeated(list, directionAt);
        ASSERT_EQ(list.GetSize(), expected.GetSize());
        for (int i = 0; i < list.GetSize(); ++i) {
            EXPECT_EQ(list[i].mainLiang, expected[i].mainLiang) << i;
            EXPECT_EQ(list[i].secondaryLiang, expected[i].secondaryLiang) << i;
            EXPECT_EQ(list[i].pt, expected[i].pt) << i;
        }
    }
}

TEST(HangerRepeatedCandidates, SmallLists_AsTheRuleLeavesThem)
{
    auto along = [](AcDbObjectId, const AcGePoint3d&) { return AcGeVector3d::kYAxis; };
    auto turned = [](AcDbObjectId beam, const AcGePoint3d&) {
        return beam.asOldId() / 64 == 2 ? AcGeVector3d(std::cos(0.02), std::sin(0.02), 0.0) : AcGeVector3d::kXAxis;
    };
    const struct {
        const char* name;
        std::vector<PosInfo> list;
        CAutoBuildDiaoJin::DirectionAt directionAt;
        std::size_t left;
    } cases[] = {
        {"none", {}, along, 0},
        {"one", {{{0, 0, 0}, 0, Id(1), Id(2)}}, along, 1},
        {"two at one point on one beam", {{{0, 0, 0}, 0, Id(1), Id(2)}, {{0.5, 0, 0}, 0, Id(1), Id(3)}}, along, 1},
        {"two at one point on two beams", {{{0, 0, 0}, 0, Id(1), Id(2)}, {{0, 0, 0}, 0, Id(4), Id(3)}}, along, 2},
        {"1 apart", {{{0, 0, 0}, 0, Id(1), Id(2)}, {{1, 0, 0}, 0, Id(1), Id(3)}}, along, 2},
        {"secondary beams turned apart", {{{0, 0, 0}, 0, Id(1), Id(2)}, {{0, 0, 0}, 0, Id(1), Id(3)}}, turned, 2},
        {"three at one point, the null beam", {{{0, 0, 0}, 0, Id(0), Id(2)}, {{0, 0, 0}, 0, Id(0), Id(3)},
                                               {{0, 0, 0}, 0, Id(1), Id(3)}}, along, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CArray<PosInfo> list, expected;
        for (const PosInfo& pos : c.list) {
            list.Add(pos);
            expected.Add(pos);
        }
        RemoveRepeatedByTable(expected, c.directionAt);
        CAutoBuildDiaoJin::RemoveRepeated(list, c.directionAt);
        ASSERT_EQ(static_cast<std::size_t>(list.GetSize()), c.left);
        ASSERT_EQ(list.GetSize(), expected.GetSize());
        for (int i = 0; i < list.GetSize(); ++i) {
            EXPECT_EQ(list[i].mainLiang, expected[i].mainLiang);
            EXPECT_EQ(list[i].secondaryLiang, expected[i].secondaryLiang);
        }
    }
}
