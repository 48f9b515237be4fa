#include "entities/CurvePiece.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessarel::cad::curve {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kStraightBulge = 1e-12;

AcGePoint2d arcPoint(const Piece& p, double angle)
{
    return {p.centre.x + p.radius * std::cos(angle), p.centre.y + p.radius * std::sin(angle)};
}

double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

// Fraction of the arc's sweep at which the direction of pt lies, in [0, 2*pi / |sweep|).
double arcFraction(const Piece& p, const AcGePoint2d& pt)
{
    double a = std::atan2(pt.y - p.centre.y, pt.x - p.centre.x);
    double turn = p.sweep >= 0 ? normaliseAngle(a - p.startAngle) : normaliseAngle(p.startAngle - a);
    double sweep = std::abs(p.sweep);
    return sweep > 0 ? turn / sweep : 0.0;
}

void addUnique(std::vector<AcGePoint2d>& points, const AcGePoint2d& pt)
{
    for (const AcGePoint2d& q : points) {
        if (std::hypot(q.x - pt.x, q.y - pt.y) <= kOnCurveTol)
            return;
    }
    points.push_back(pt);
}

// The at most two crossing points of two carriers, held without an allocation.
struct Candidates {
    AcGePoint2d pts[2];
    int count = 0;
    void push_back(const AcGePoint2d& pt) { pts[count++] = pt; }
    const AcGePoint2d* begin() const { return pts; }
    const AcGePoint2d* end() const { return pts + count; }
};

// Crossings of the carrier line of a straight piece with the circle of an arc piece.
void lineCircle(const Piece& line, const Piece& circle, Candidates& out)
{
    AcGeVector2d d = line.p1 - line.p0;
    AcGeVector2d f = line.p0 - circle.centre;
    double a = d.dotProduct(d);
    if (a == 0.0)
        return;
    double b = 2.0 * f.dotProduct(d);
    double c = f.dotProduct(f) - circle.radius * circle.radius;
    double disc = b * b - 4.0 * a * c;
    // A tangent line touches in one point; allow for rounding in the discriminant.
    double scale = std::max(1.0, circle.radius);
    if (disc < 0.0) {
        double s = -b / (2.0 * a);
        AcGePoint2d foot = line.p0 + d * s;
        if (std::abs(foot.distanceTo(circle.centre) - circle.radius) <= kOnCurveTol * scale)
            out.push_back(foot);
        return;
    }
    double root = std::sqrt(disc);
    out.push_back(line.p0 + d * ((-b - root) / (2.0 * a)));
    out.push_back(line.p0 + d * ((-b + root) / (2.0 * a)));
}

void circleCircle(const Piece& p, const Piece& q, Candidates& out)
{
    AcGeVector2d between = q.centre - p.centre;
    double dist = between.length();
    if (dist <= kOnCurveTol)
        return; // concentric: no crossing points (coincident arcs overlap, they do not cross)
    double a = (p.radius * p.radius - q.radius * q.radius + dist * dist) / (2.0 * dist);
    double h2 = p.radius * p.radius - a * a;
    AcGeVector2d u = between / dist;
    AcGePoint2d base = p.centre + u * a;
    if (h2 < 0.0) {
        if (std::abs(dist - (p.radius + q.radius)) <= kOnCurveTol ||
            std::abs(dist - std::abs(p.radius - q.radius)) <= kOnCurveTol)
            out.push_back(base);
        return;
    }
    double h = std::sqrt(h2);
    AcGeVector2d n(-u.y, u.x);
    out.push_back(base + n * h);
    out.push_back(base - n * h);
}

// Whether two straight pieces within their ends lie too far apart for any point to be within
// kOnCurveTol of both: a point contains accepts lies within 2 * kOnCurveTol of the piece's box on
// each axis, so boxes more than twice that apart (with room for rounding) share none.
bool apart(const Piece& a, const Piece& b)
{
    if (a.sMin != 0.0 || a.sMax != 1.0 || b.sMin != 0.0 || b.sMax != 1.0)
        return false;
    constexpr double gap = 8.0 * kOnCurveTol;
    return std::min(a.p0.x, a.p1.x) - std::max(b.p0.x, b.p1.x) > gap ||
           std::min(b.p0.x, b.p1.x) - std::max(a.p0.x, a.p1.x) > gap ||
           std::min(a.p0.y, a.p1.y) - std::max(b.p0.y, b.p1.y) > gap ||
           std::min(b.p0.y, b.p1.y) - std::max(a.p0.y, a.p1.y) > gap;
}

} // namespace

double normaliseAngle(double angle)
{
    double a = std::fmod(angle, kTwoPi);
    if (a < 0)
        a += kTwoPi;
    return a >= kTwoPi ? 0.0 : a;
}

Piece straightPiece(const AcGePoint2d& from, const AcGePoint2d& to)
{
    Piece p;
    p.p0 = from;
    p.p1 = to;
    return p;
}

Piece bulgePiece(const AcGePoint2d& from, const AcGePoint2d& to, double bulge)
{
    // Most sides are straight: their chord is not needed.
    if (std::abs(bulge) < kStraightBulge)
        return straightPiece(from, to);
    double chord = from.distanceTo(to);
    if (chord == 0.0)
        return straightPiece(from, to);
    double sweep = 4.0 * std::atan(bulge);
    double radius = chord / (2.0 * std::abs(std::sin(sweep / 2.0)));
    // The centre lies on the chord's bisector, to the left for a counter-clockwise arc.
    AcGeVector2d along = (to - from) / chord;
    AcGeVector2d left(-along.y, along.x);
    double sagittaToCentre = radius * std::cos(sweep / 2.0); // signed: negative past a half circle
    AcGePoint2d mid(0.5 * (from.x + to.x), 0.5 * (from.y + to.y));
    AcGePoint2d centre = mid + left * (bulge > 0 ? sagittaToCentre : -sagittaToCentre);
    Piece p = arcPiece(centre, radius, std::atan2(from.y - centre.y, from.x - centre.x), sweep);
    p.p0 = from;
    p.p1 = to;
    return p;
}

Piece arcPiece(const AcGePoint2d& centre, double radius, double startAngle, double sweep)
{
    Piece p;
    p.arc = true;
    p.centre = centre;
    p.radius = radius;
    p.startAngle = startAngle;
    p.sweep = sweep;
    p.p0 = arcPoint(p, startAngle);
    p.p1 = arcPoint(p, startAngle + sweep);
    return p;
}

double length(const Piece& piece)
{
    return piece.arc ? piece.radius * std::abs(piece.sweep) : piece.p0.distanceTo(piece.p1);
}

AcGePoint2d pointAt(const Piece& piece, double t)
{
    if (piece.arc)
        return arcPoint(piece, piece.startAngle + t * piece.sweep);
    return piece.p0 + (piece.p1 - piece.p0) * t;
}

double closestFraction(const Piece& piece, const AcGePoint2d& pt, bool extended)
{
    if (!piece.arc) {
        AcGeVector2d d = piece.p1 - piece.p0;
        double len2 = d.dotProduct(d);
        if (len2 == 0.0)
            return 0.0;
        double s = (pt - piece.p0).dotProduct(d) / len2;
        return extended ? s : std::clamp(s, 0.0, 1.0);
    }
    double t = arcFraction(piece, pt);
    if (t <= 1.0)
        return t;
    // Beyond the arc's end: the nearer end point.
    return pt.distanceTo(piece.p0) < pt.distanceTo(piece.p1) ? 0.0 : 1.0;
}

bool contains(const Piece& piece, const AcGePoint2d& pt, double tol)
{
    if (!piece.arc) {
        AcGeVector2d d = piece.p1 - piece.p0;
        double len = d.length();
        if (len == 0.0)
            return pt.distanceTo(piece.p0) <= tol;
        double s = (pt - piece.p0).dotProduct(d) / (len * len);
        if (s < piece.sMin - tol / len || s > piece.sMax + tol / len)
            return false;
        return std::abs(cross(d, pt - piece.p0)) / len <= tol;
    }
    if (std::abs(pt.distanceTo(piece.centre) - piece.radius) > tol)
        return false;
    if (piece.fullCircle)
        return true;
    double slack = piece.radius > 0 ? tol / piece.radius : 0.0;
    double turn = arcFraction(piece, pt) * std::abs(piece.sweep);
    return turn <= std::abs(piece.sweep) + slack || turn >= kTwoPi - slack;
}

void intersect(const Piece& a, const Piece& b, std::vector<AcGePoint2d>& points)
{
    Candidates candidates;
    if (!a.arc && !b.arc) {
        if (apart(a, b))
            return;
        AcGeVector2d da = a.p1 - a.p0, db = b.p1 - b.p0;
        double denom = cross(da, db);
        double scale = da.length() * db.length();
        if (scale == 0.0 || std::abs(denom) <= 1e-12 * scale)
            return; // parallel or collinear: no single crossing point
        double s = cross(b.p0 - a.p0, db) / denom;
        candidates.push_back(a.p0 + da * s);
    } else if (a.arc && b.arc) {
        circleCircle(a, b, candidates);
    } else {
        lineCircle(a.arc ? b : a, a.arc ? a : b, candidates);
    }
    for (const AcGePoint2d& pt : candidates) {
        if (contains(a, pt) && contains(b, pt))
            addUnique(points, pt);
    }
}

void addExtents(const Piece& piece, AcGePoint2d& min, AcGePoint2d& max)
{
    auto grow = [&](const AcGePoint2d& p) {
        min.x = std::min(min.x, p.x);
        min.y = std::min(min.y, p.y);
        max.x = std::max(max.x, p.x);
        max.y = std::max(max.y, p.y);
    };
    grow(piece.p0);
    grow(piece.p1);
    if (!piece.arc)
        return;
    for (int quarter = 0; quarter < 4; ++quarter) {
        AcGePoint2d extreme = arcPoint(piece, quarter * std::numbers::pi / 2.0);
        if (piece.fullCircle || contains(piece, extreme))
            grow(extreme);
    }
}

double signedAreaTerm(const Piece& piece)
{
    double term = 0.5 * (piece.p0.x * piece.p1.y - piece.p1.x * piece.p0.y);
    if (piece.arc) {
        double s = piece.sweep;
        term += 0.5 * piece.radius * piece.radius * (s - std::sin(s));
    }
    return term;
}

} // namespace tessarel::cad::curve
