// Whether a support object's spans run against its line of beam borders: answered along one
// straight border directly, as the polyline through the borders answers it.
#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "RecogniseFloor.h"
#include "beam/logic/LiangLogic_SpanSense.h"
#include "suite/entities/KvAcLiangZZ.h"

namespace {

using Span = std::pair<AcGePoint3d, AcGePoint3d>;

// Feeds the same spans and borders to SpansRunAgainst and to SpansRunAgainstJoinedLine and expects
// the same answer from both. Hand-picked shapes come first, then random ones from a fixed seed,
// with span ends set about one unit apart along the line, where the answer is most easily tipped.
// Each comparison builds its own support object, so no case depends on an earlier one. Agreement
// alone does not tell which way the spans run; only the last test also pins an actual answer.
class SpanSenseTest : public RecogniseFloor {
protected:
    // The answer along the border against the polyline's, for the spans given.
    void expectAsTheJoinedLine(const CGeBorder& border, const std::vector<Span>& spans, const std::string& what)
    {
        // Naming the vector type selects the overload below instead of this one.
        expectAsTheJoinedLine(std::vector<CGeBorder>{border}, spans, what);
    }
    void expectAsTheJoinedLine(const std::vector<CGeBorder>& line, const std::vector<Span>& spans,
                               const std::string& what)
    {
        // Built afresh for each comparison; the spans go in the order given, which matters where a
        // short first span leaves the answer to the next.
        CKvAcLiangZZ zz;
        for (const auto& [from, to] : spans)
            zz.InsertKua(-1, std::make_unique<CKvAcLiangKua>(from, to, 0.0, 0.0));
        CArray<CGeBorder> borders;
        for (const CGeBorder& border : line)
            borders.Add(border);
        EXPECT_EQ(liang_sort::SpansRunAgainstJoinedLine(zz, borders), liang_sort::SpansRunAgainst(zz, borders))
            << what;
        // Counts comparisons, so that a test can show its loops really ran. The fixture is made
        // anew for each test, so the count starts at 0.
        ++compared;
    }
    int compared = 0;
};

TEST_F(SpanSenseTest, AlongOneStraightBorder_AsTheJoinedLine)
{
    struct Line {
        AcGePoint3d from, to;
        const char* name;
    };
    const Line lines[] = {
        {{0, 0, 0}, {6000, 0, 0}, "rightwards"},
        {{6000, 0, 0}, {0, 0, 0}, "leftwards"},
        {{0, 0, 0}, {0, 6000, 0}, "upwards"},
        {{100, 200, 0}, {4100, 3200, 0}, "diagonal"},
        {{1e6 + 0.3, -2e6, 0}, {1e6 + 6000.3, -2e6 + 8000, 0}, "far out"},
        {{3e9, 3e9, 0}, {3e9 + 7000, 3e9 - 100, 0}, "farther"},
        {{0, 0, 500}, {6000, 0, -200}, "raised ends"},
        {{10, 10, 0}, {10.7, 10, 0}, "shorter than the tolerance"},
        {{10, 10, 0}, {10, 10, 0}, "no length"},
    };
    for (const Line& line : lines) {
        const CGeBorder border(line.from, line.to, 0.0);
        const AcGeVector3d d = line.to - line.from;
        // Measured in plan, without z: the line with raised ends counts as 6000 long, not about
        // 6041.
        const double len = std::hypot(d.x, d.y);
        // A border of no length has no direction; the x axis stands in, as dividing by a zero
        // length would give NaN coordinates.
        const AcGeVector3d u = len > 0 ? AcGeVector3d(d.x / len, d.y / len, 0) : AcGeVector3d(1, 0, 0);
        // The direction turned a quarter to the left: for the diagonal, u is (0.8, 0.6) and n is
        // (-0.6, 0.8).
        const AcGeVector3d n(-u.y, u.x, 0);
        // A point s along the line, off to its left and z above the start's own height. On the
        // rightwards line, at(1500, 300) is (1500, 300, 0).
        auto at = [&](double s, double off = 0.0, double z = 0.0) {
            return line.from + u * s + n * off + AcGeVector3d(0, 0, z);
        };
        const std::string name = line.name;
        // Along and against, apart on the line, beyond its ends, off to the side, raised.
        expectAsTheJoinedLine(border, {{at(0), at(len)}}, name + ": whole, along");
        expectAsTheJoinedLine(border, {{at(len), at(0)}}, name + ": whole, against");
        expectAsTheJoinedLine(border, {{at(0.25 * len, 300), at(0.75 * len, -300)}}, name + ": off the line");
        expectAsTheJoinedLine(border, {{at(-500), at(-100)}}, name + ": both before the start");
        expectAsTheJoinedLine(border, {{at(len + 50), at(len + 900)}}, name + ": both past the end");
        expectAsTheJoinedLine(border, {{at(len + 900), at(-900)}}, name + ": across both ends, against");
        expectAsTheJoinedLine(border, {{at(0.5 * len, 0, 900), at(0.2 * len, 0, -900)}}, name + ": raised points");
        // The first span too short on the line leaves it to the next, or to none.
        expectAsTheJoinedLine(border, {{at(100), at(100.5)}, {at(len), at(0)}}, name + ": short, then against");
        // Both spans are shorter than 1 along the line, so neither settles the direction.
        expectAsTheJoinedLine(border, {{at(100), at(100.5)}, {at(200), at(200.25)}}, name + ": all short");
        // The first span is 1600 long but square to the line: both its ends fall at 100 along it,
        // so their distance along the line is zero.
        expectAsTheJoinedLine(border, {{at(100, 800), at(100, -800)}, {at(0), at(len)}}, name + ": across, then along");
        // Ends apart by the tolerance and around it, both ways.
        for (double gap : {1.0, std::nextafter(1.0, 0.0), std::nextafter(1.0, 2.0), 1.0 - 1e-12, 1.0 + 1e-12,
                           1.0 - 1e-9, 1.0 + 1e-9, 1.0 - 1e-6, 1.0 + 1e-6, 0.999, 1.001}) {
            // to_string keeps six decimals, so several of these gaps read 1.000000 in a failure
            // message.
            const std::string g = name + ": gap " + std::to_string(gap);
            expectAsTheJoinedLine(border, {{at(0.3 * len), at(0.3 * len + gap)}}, g + " along");
            expectAsTheJoinedLine(border, {{at(0.3 * len + gap), at(0.3 * len)}}, g + " against");
            expectAsTheJoinedLine(border, {{at(len - gap), at(len + 40)}}, g + " to past the end");
            expectAsTheJoinedLine(border, {{at(gap, 70), at(-70, -70)}}, g + " from before the start");
        }
    }
    // Spans anywhere about a border in any direction, ends drawn near the tolerance apart.
    std::mt19937 random(51);
    std::uniform_real_distribution<double> coord(-1e5, 1e5), unit(-0.2, 1.2), side(-600, 600), small(-1e-9, 1e-9);
    for (int i = 0; i < 3000; ++i) {
        const AcGePoint3d from(coord(random), coord(random), 0), to(coord(random), coord(random), 0);
        const CGeBorder border(from, to, 0.0);
        const double len = from.distanceTo(to);
        const AcGeVector3d u = (to - from) / len;
        const double s = unit(random) * len;
        // A third of the gaps lie within 1e-9 of 1, the others between -0.6 and 3.6; odd cases
        // swap the sign, so both directions occur.
        const double gap = (i % 3 == 0 ? 1.0 + small(random) : unit(random) * 3.0) * (i % 2 ? 1 : -1);
        const AcGePoint3d a = from + u * s + AcGeVector3d(-u.y, u.x, 0) * side(random);
        // The sideways offset is drawn anew, so a and b may be far apart while their distance
        // along the border is still only gap.
        const AcGePoint3d b = from + u * (s + gap) + AcGeVector3d(-u.y, u.x, 0) * side(random);
        // The second span runs squarely against the border and settles the answer when the first
        // is too short to.
        expectAsTheJoinedLine(border, {{a, b}, {to, from}}, "random " + std::to_string(i));
    }
    // The nine fixed lines give 54 comparisons each, 486 in all, and the random loop adds 3000.
    EXPECT_GT(compared, 3000);
}

TEST_F(SpanSenseTest, AlongStraightBorders_AsTheJoinedLine)
{
    struct Line {
        std::vector<std::pair<AcGePoint3d, AcGePoint3d>> pieces;
        const char* name;
    };
    const double c30 = std::cos(0.5235987755982988), s30 = std::sin(0.5235987755982988);
    const double c50 = std::cos(0.8726646259971648), s50 = std::sin(0.8726646259971648);
    const Line lines[] = {
        {{{{0, 0, 0}, {3000, 0, 0}}, {{3000, 0, 0}, {6000, 0, 0}}}, "two pieces end to end"},
        {{{{6000, 0, 0}, {3000, 0, 0}}, {{3000, 0, 0}, {0, 0, 0}}}, "two pieces leftwards"},
        {{{{0, 0, 0}, {0, 3000, 0}}, {{0, 3000, 0}, {0, 3000, 0}}, {{0, 3000, 0}, {0, 7000, 0}}}, "a piece of no length"},
        {{{{0, 0, 0}, {2500, 0, 0}}, {{2900, 0, 0}, {6000, 0, 0}}}, "a gap between"},
        {{{{0, 0, 0}, {3500, 0, 0}}, {{3000, 0, 0}, {6000, 0, 0}}}, "overlapping"},
        {{{{0, 0, 0}, {3000, 0, 0}}, {{3000, 0, 0}, {3000 + 3000 * c30, 3000 * s30, 0}}}, "bent 30 degrees"},
        {{{{0, 0, 0}, {3000, 0, 0}}, {{3000, 0, 0}, {3000 + 3000 * c50, 3000 * s50, 0}}}, "bent 50 degrees"},
        {{{{0, 0, 0}, {3000, 0, 0}}, {{3000, 0, 0}, {0, 0, 0}}}, "turning back"},
        {{{{0, 0, 0}, {2000, 1000, 0}}, {{2000, 1000, 0}, {4000, 0, 0}}, {{4000, 0, 0}, {6000, 1000, 0}}}, "zigzag"},
        {{{{0, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {6000, 0, 0}}}, "first of no length"},
        {{{{1e6, 2e6, 0}, {1e6 + 3000, 2e6 + 10, 0}}, {{1e6 + 3000, 2e6 + 10, 0}, {1e6 + 6000, 2e6, 0}}}, "far out"},
        {{{{0, 0, 300}, {3000, 0, 300}}, {{3000, 0, 300}, {6000, 0, 0}}}, "raised"},
    };
    for (const Line& line : lines) {
        std::vector<CGeBorder> borders;
        // Both ends of each piece in turn, so piece p has vertices 2p and 2p + 1, and a joint
        // where pieces meet appears twice.
        std::vector<AcGePoint3d> vertices;
        for (const auto& [from, to] : line.pieces) {
            borders.emplace_back(from, to, 0.0);
            vertices.push_back(from);
            vertices.push_back(to);
        }
        const std::string name = line.name;
        const AcGePoint3d first = vertices.front(), last = vertices.back();
        expectAsTheJoinedLine(borders, {{first, last}}, name + ": end to end");
        expectAsTheJoinedLine(borders, {{last, first}}, name + ": end to end, against");
        // Takes each ordered pair, a vertex with itself included; that span has only the sideways
        // shift below for its length.
        for (std::size_t v = 0; v < vertices.size(); ++v)
            for (std::size_t w = 0; w < vertices.size(); ++w) {
                // The shift is along y: sideways for lines along x, but along the line itself for
                // the one running upwards.
                const AcGeVector3d off(0, v % 2 ? 150.0 : -150.0, 0);
                expectAsTheJoinedLine(borders, {{vertices[v], vertices[w] + off}},
                                      name + ": vertices " + std::to_string(v) + ", " + std::to_string(w));
            }
        // Steps over neighbouring vertices and not only over pieces. Between pieces that meet, the
        // step has no length and is skipped; between 2500 and 2900 it is the gap itself, and
        // between 3500 and 3000 it runs backwards over the overlap.
        for (std::size_t v = 0; v + 1 < vertices.size(); ++v) {
            const AcGeVector3d d = vertices[v + 1] - vertices[v];
            const double len = d.length();
            if (len == 0.0)
                continue;
            // The length here includes z, so on the sloping piece of the raised line a gap of 1 is
            // only about 0.995 in plan.
            const AcGeVector3d u = d / len;
            const AcGePoint3d mid = vertices[v] + d / 2.0;
            for (double gap : {1.0, std::nextafter(1.0, 0.0), std::nextafter(1.0, 2.0), 1.0 - 1e-9, 1.0 + 1e-9,
                               1.0 - 1e-6, 1.0 + 1e-6, 0.5, 2.0}) {
                const std::string g = name + ": piece " + std::to_string(v) + ", gap " + std::to_string(gap);
                expectAsTheJoinedLine(borders, {{mid, mid + u * gap}}, g + " along");
                expectAsTheJoinedLine(borders, {{mid + u * gap, mid}}, g + " against");
                // Reaches gap to each side of the piece's end, so the ends are 2 * gap apart: a
                // gap of 0.5 puts them 1 apart.
                expectAsTheJoinedLine(borders, {{vertices[v + 1] - u * gap, vertices[v + 1] + u * gap}},
                                      g + " about the joint");
            }
        }
    }
    // Lines of two to four pieces heading within 60 degrees either way of the first, joined,
    // apart or overlapping; span ends about the joints and apart by about the tolerance.
    std::mt19937 random(37);
    std::uniform_real_distribution<double> coord(-1e5, 1e5), turn(-1.05, 1.05), length(0.0, 5000.0),
        joint(-300.0, 300.0), side(-500.0, 500.0), unit(0.0, 1.0), small(-1e-9, 1e-9);
    for (int i = 0; i < 3000; ++i) {
        const int pieces = 2 + i % 3;
        const double heading = unit(random) * 6.283185307179586;
        std::vector<CGeBorder> borders;
        std::vector<AcGePoint3d> vertices;
        AcGePoint3d at(coord(random), coord(random), 0);
        for (int p = 0; p < pieces; ++p) {
            // Each turn is taken from the first piece's heading, not from the piece before, so
            // turns do not add up along the line.
            const double angle = heading + (p == 0 ? 0.0 : turn(random));
            // In every seventh case the second piece has no length.
            const double len = i % 7 == 0 && p == 1 ? 0.0 : length(random);
            const AcGePoint3d to = at + AcGeVector3d(std::cos(angle), std::sin(angle), 0) * len;
            borders.emplace_back(at, to, 0.0);
            vertices.push_back(at);
            vertices.push_back(to);
            // Every fourth line is joined end to end. In the others the next piece starts up to
            // 300 ahead, leaving a gap, or up to 300 behind, overlapping.
            at = i % 4 == 0 ? to : to + AcGeVector3d(std::cos(heading), std::sin(heading), 0) * joint(random);
        }
        // The end of some piece other than the last, so the span lies about a joint: with four
        // pieces the index is 1, 3 or 5.
        const AcGePoint3d near = vertices[1 + 2 * (i % (pieces - 1))];
        const AcGeVector3d u(std::cos(heading), std::sin(heading), 0);
        const AcGeVector3d n(-u.y, u.x, 0);
        const double gap = (i % 3 == 0 ? 1.0 + small(random) : 3.0 * unit(random)) * (i % 2 ? 1 : -1);
        const AcGePoint3d a = near + u * side(random) + n * side(random);
        // Moved along the first heading only, so against a piece that turns away from it the
        // distance along that piece is less than gap.
        const AcGePoint3d b = a + u * gap;
        expectAsTheJoinedLine(borders, {{a, b}, {vertices.back(), vertices.front()}}, "random " + std::to_string(i));
    }
}

TEST_F(SpanSenseTest, OtherLines_AreTheJoinedLinesAnswer)
{
    // A curved border, or none, leaves the answer to the joined line; straight ones agree with it.
    CKvAcLiangZZ zz;
    // Runs from 6000 back to 0, against both straight borders below.
    zz.InsertKua(-1, std::make_unique<CKvAcLiangKua>(AcGePoint3d(6000, 0, 0), AcGePoint3d(0, 0, 0), 0.0, 0.0));
    const CGeBorder arc(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 0.3);
    const CGeBorder first(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 0.0);
    const CGeBorder second(AcGePoint3d(3000, 0, 0), AcGePoint3d(6000, 0, 0), 0.0);
    // Covers no border at all, an arc alone, and two straight borders in order and in reverse,
    // where the line jumps from 6000 back to 0.
    for (const std::vector<CGeBorder>& line :
         std::vector<std::vector<CGeBorder>>{{}, {arc}, {first, second}, {second, first}, {arc, second}}) {
        CArray<CGeBorder> borders;
        for (const CGeBorder& b : line)
            borders.Add(b);
        EXPECT_EQ(liang_sort::SpansRunAgainstJoinedLine(zz, borders), liang_sort::SpansRunAgainst(zz, borders))
            << line.size() << " borders";
    }
    CArray<CGeBorder> two;
    two.Add(first);
    two.Add(second);
    // Pins the answer itself; the comparisons above would also hold if both functions returned
    // false every time.
    EXPECT_TRUE(liang_sort::SpansRunAgainst(zz, two));
}

} // namespace
