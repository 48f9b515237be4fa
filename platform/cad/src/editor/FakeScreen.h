#pragma once
// The drawing window the stand-in pretends to show. GUESS: there is no screen, so one fixed
// view is assumed everywhere a pixel meets a drawing unit: a plan view (view direction +Z, no
// twist, world = UCS = display coordinates) of 1600 x 1000 pixels, one drawing unit per pixel,
// the drawing point (0, 0) at the bottom-left corner of the window (pixel y grows downwards).
// The pick box is PICKBOX pixels each side of the click, as in the CAD program.

namespace tessarel::cad::screen {

constexpr int kWidthPixels = 1600;
constexpr int kHeightPixels = 1000;
constexpr double kUnitsPerPixel = 1.0;

constexpr double kViewCentreX = kWidthPixels * kUnitsPerPixel / 2.0;
constexpr double kViewCentreY = kHeightPixels * kUnitsPerPixel / 2.0;
constexpr double kViewHeight = kHeightPixels * kUnitsPerPixel;

inline double worldToPixelX(double x) { return x / kUnitsPerPixel; }
inline double worldToPixelY(double y) { return kHeightPixels - y / kUnitsPerPixel; }
inline double pixelToWorldX(double px) { return px * kUnitsPerPixel; }
inline double pixelToWorldY(double py) { return (kHeightPixels - py) * kUnitsPerPixel; }

// Half the side of the pick box, in drawing units.
double pickAperture();

} // namespace tessarel::cad::screen
