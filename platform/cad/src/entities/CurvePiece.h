#pragma once
// Curves as pieces in the XY plane of the world: straight pieces and circular arcs. Lines, rays,
// arcs, circles and polylines are broken into pieces for closest points, intersections and
// extents. Drawings of this module are flat, so every curve is taken in its projection onto XY.
#include <vector>

#include "cad/AcGePoint2d.h"
#include "cad/AcGePoint3d.h"

namespace tessarel::cad::curve {

// Distance within which a point counts as on a curve. Guess: coordinates are millimetres of a
// building, where computed crossings and points carry errors far above the AcGe default.
inline constexpr double kOnCurveTol = 1e-6;

struct Piece {
    bool arc = false;
    // Straight: the points p0 + s * (p1 - p0), s within [sMin, sMax] ([0, 1] unless extended).
    AcGePoint2d p0, p1;
    double sMin = 0.0, sMax = 1.0;
    // Arc: centre, radius, start angle from X, signed sweep (positive counter-clockwise).
    AcGePoint2d centre;
    double radius = 0.0, startAngle = 0.0, sweep = 0.0;
    bool fullCircle = false; // an extended arc is its whole circle
};

Piece straightPiece(const AcGePoint2d& from, const AcGePoint2d& to);
// The segment of a polyline from `from` to `to` with bulge tan(sweep / 4); a bulge of (near) zero
// is straight.
Piece bulgePiece(const AcGePoint2d& from, const AcGePoint2d& to, double bulge);
Piece arcPiece(const AcGePoint2d& centre, double radius, double startAngle, double sweep);

// Lengths and points along a piece, by the fraction t of it (0 at its start, 1 at its end).
double length(const Piece& piece);
AcGePoint2d pointAt(const Piece& piece, double t);
// The fraction of the nearest point, within [0, 1], or unbounded for a straight piece when
// extended.
double closestFraction(const Piece& piece, const AcGePoint2d& pt, bool extended);
bool contains(const Piece& piece, const AcGePoint2d& pt, double tol = kOnCurveTol);

// The crossing points of two pieces within their ranges (each point once).
void intersect(const Piece& a, const Piece& b, std::vector<AcGePoint2d>& points);

// Grows min/max by the piece's extents.
void addExtents(const Piece& piece, AcGePoint2d& min, AcGePoint2d& max);

// Signed area between the piece and the origin-closing chords (shoelace term plus the arc's
// circular segment); summing over a closed chain gives the signed area it encloses.
double signedAreaTerm(const Piece& piece);

double normaliseAngle(double angle); // into [0, 2*pi)

} // namespace tessarel::cad::curve
